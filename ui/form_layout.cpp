/*
 * Defines the tables that the header declares: each tab page's controls are constexpr arrays of
 * ControlDesign, built by small helpers that fill in the height and width the design gives each
 * kind of control. Frames with rows share one child array and pass a firstRow index. So one table
 * serves both inner text frames or all four link frames, and the builder puts the index in place
 * of "(i)". Pages lists the pages in tab order, the three PageWidgetDesigns place the widgets the
 * window makes itself, and ControlName spells a row member's name. Every figure is in twips.
 */
#include "ui/form_layout.h"

namespace tavisko::ui {
namespace {

// Heights and widths that the design gives once for every control of a kind.
constexpr int RowHeight = 255;   // labels, check boxes, option buttons
// Text fields are 15 twips taller than a row and lists 45 taller, so they sit on the same y as
// their row's label but reach a little lower.
constexpr int TextHeight = 270;  // colour fields
constexpr int ListHeight = 300;  // drop-down lists
constexpr int ColourFieldWidth = 1095;
// In every row a unit list starts 840 twips right of its number list (735 wide plus a 105 gap):
// 840 and 1680 in the text rows, 1320 and 2160 in the table rows, 480 and 1320 in the link-shift
// rows.
constexpr int NumberListWidth = 735;  // number and unit lists
constexpr int WideListWidth = 1575;   // font, border-style and cursor lists
// A swatch starts 1200 twips right of its colour field (1095 wide plus 105), e.g. field at 840 and
// swatch at 2040 on the text page, 1680 and 2880 on the scroll-bar page.
constexpr int SwatchWidth = 375;

using K = ControlKind;
using Children = std::span<const ControlDesign>;

// Height defaults to a row's; the long link-shift note passes 735 so it spans two rows.
constexpr ControlDesign Label(std::string_view name, std::string_view caption, int x, int y,
                              int width, int height = RowHeight) {
    return {K::Label, name, caption, x, y, width, height};
}
// The caption stays empty; the builder takes the caption for each row from captions by row index,
// e.g. eight scroll-bar captions for the scroll-bar frame's eight rows.
constexpr ControlDesign RowLabel(std::string_view name, std::span<const std::string_view> captions,
                                 int x, int y, int width) {
    return {.kind = K::Label,
            .name = name,
            .caption = {},
            .x = x,
            .y = y,
            .width = width,
            .height = RowHeight,
            .rowCaptions = captions};
}
// Every colour field has the same width; Text below is the one field that takes its own, the image
// URL field at 3495.
constexpr ControlDesign Colour(std::string_view name, int x, int y) {
    return {K::TextBox, name, {}, x, y, ColourFieldWidth, TextHeight};
}
constexpr ControlDesign Text(std::string_view name, int x, int y, int width) {
    return {K::TextBox, name, {}, x, y, width, TextHeight};
}
constexpr ControlDesign Swatch(std::string_view name, int x, int y) {
    return {K::Swatch, name, {}, x, y, SwatchWidth, RowHeight};
}
// Number lists take the default width; the font, border-style and cursor lists pass WideListWidth.
constexpr ControlDesign List(std::string_view name, int x, int y, int width = NumberListWidth) {
    return {K::ComboBox, name, {}, x, y, width, ListHeight};
}
// The unit list that follows a number list.
constexpr ControlDesign Unit(std::string_view name, int x, int y) {
    ControlDesign list = List(name, x, y);
    // The column word tells this unit list apart from the number list on the same row in the
    // accessible name; check boxes and option buttons take their caption as column instead.
    list.column = "単位";
    return list;
}
constexpr ControlDesign Check(std::string_view name, std::string_view caption, int x, int y,
                              int width) {
    return {K::CheckBox, name, caption, x, y, width, RowHeight};
}
// Height defaults to a row's; the body-border options pass 300, the same height as a list.
constexpr ControlDesign Option(std::string_view name, std::string_view caption, int x, int y,
                               int width, int height = RowHeight) {
    return {K::OptionButton, name, caption, x, y, width, height};
}
// A panel has no caption and always a row's height; its children's x and y count from the panel.
constexpr ControlDesign Panel(std::string_view name, int x, int y, int width, Children children) {
    return {.kind = K::Panel,
            .name = name,
            .caption = {},
            .x = x,
            .y = y,
            .width = width,
            .height = RowHeight,
            .children = children};
}
// With the defaults (firstRow -1, one row, step 0) the content appears once and keeps the index
// the frame got. The scroll-bar frame passes 0, 8, 360: its row i lies 360 × i twips lower, from y
// 360 down to 2880, inside its 3375 height.
constexpr ControlDesign Frame(std::string_view name, std::string_view caption, int x, int y,
                              int width, int height, Children children, int firstRow = -1,
                              int rowCount = 1, int rowStep = 0) {
    return {.kind = K::Frame,
            .name = name,
            .caption = caption,
            .x = x,
            .y = y,
            .width = width,
            .height = height,
            .children = children,
            .firstRow = firstRow,
            .rowCount = rowCount,
            .rowStep = rowStep};
}

// A frame whose controls' names begin with words other than its caption.
constexpr ControlDesign NamedAs(std::string_view words, ControlDesign frame) {
    // frame is a copy, so the result is a new constexpr value and the table entries stay constant.
    frame.nameCaption = words;
    return frame;
}

// Tab 0, text. The two inner frames hold the same rows, index 0 and 1.
constexpr ControlDesign TextRows[] = {
    Label("T_Lbl_Font(i)", "フォント", 120, 360, 720),
    List("T_Cmb_Font(i)", 840, 360, WideListWidth),
    Label("T_Lbl_FontSize(i)", "大きさ", 120, 720, 720),
    List("T_Cmb_FontSize1(i)", 840, 720),
    Unit("T_Cmb_FontSize2(i)", 1680, 720),
    Label("T_Lbl_Color(i)", "色", 120, 1080, 720),
    Colour("T_T_Color(i)", 840, 1080),
    Swatch("T_Lbl_ColorSelect(i)", 2040, 1080),
    Label("T_Lbl_At(i)", "属性", 120, 1440, 720),
    Check("T_Check_Bold(i)", "太字", 840, 1440, 720),
    Check("T_Check_Italic(i)", "斜体", 1560, 1440, 960),
};
// The two inner frames pass row 0 and 1, so "T_Cmb_Font(i)" becomes "T_Cmb_Font(0)" in the body
// frame and "T_Cmb_Font(1)" in the table frame.
constexpr ControlDesign TextFrameContent[] = {
    Label("T_Lbl_Option1", "適応範囲", 120, 300, 1080),
    Option("T_Option1(1)", "本文・テーブル同一設定", 1200, 360, 2880),
    Option("T_Option1(0)", "本文・テーブル別設定", 1200, 600, 2880),
    Frame("Frame_T_Body", "本文＆テーブル内", 120, 960, 2655, 1935, TextRows, 0),
    Frame("Frame_T_Table", "テーブル内", 2880, 960, 2655, 1935, TextRows, 1),
};
// At y 360 the page's frame starts just below the 360-twip tab strip, because positions count from
// the container's top.
constexpr ControlDesign TextPage[] = {
    Frame("Frame_Text", "文字", 120, 360, 5655, 3015, TextFrameContent),
};

// Tab 1, links: four frames, one per link state.
constexpr ControlDesign LinkRows[] = {
    Label("L_Lbl_Color(i)", "文字色", 120, 360, 600),
    Colour("L_T_Color(i)", 720, 360),
    Swatch("L_Lbl_ColorSelect(i)", 1920, 360),
    Label("L_Lbl_At(i)", "属性", 120, 720, 600),
    Check("L_Check_Bold(i)", "太字", 720, 720, 720),
    Check("L_Check_Italic(i)", "斜体", 1440, 720, 720),
    Label("L_Lbl_Deco(i)", "修飾", 120, 1080, 600),
    Check("L_Check_OverLine(i)", "上線", 720, 1080, 720),
    Check("L_Check_UnderLine(i)", "下線", 1440, 1080, 720),
    Check("L_Check_CenterLine(i)", "打消線", 2160, 1080, 900),
    Label("L_Lbl_BColor(i)", "背景色", 120, 1440, 600),
    Colour("L_T_BColor(i)", 720, 1440),
    Swatch("L_Lbl_BColorSelect(i)", 1920, 1440),
};
// A two-by-two grid of frames; each of the rows 0 to 3 is used by exactly one frame.
constexpr ControlDesign LinkFrameContent[] = {
    Frame("Frame_L_Link1", "未訪問", 120, 240, 3135, 1815, LinkRows, 0),
    Frame("Frame_L_Link2", "訪問済み", 3360, 240, 3135, 1815, LinkRows, 1),
    Frame("Frame_L_Link3", "訪問中", 120, 2160, 3135, 1815, LinkRows, 2),
    Frame("Frame_L_Link4", "カーソルが触れた時", 3360, 2160, 3135, 1815, LinkRows, 3),
};
constexpr ControlDesign LinkPage[] = {
    Frame("Frame_Link", "リンク", 120, 360, 6615, 4095, LinkFrameContent),
};

// Tab 2, table: outer border (index 0) and cell border (index 1).
constexpr ControlDesign TableRows[] = {
    Label("Ta_Lbl_Color(i)", "枠の色", 120, 360, 1200),
    Colour("Ta_T_Color(i)", 1320, 360),
    Swatch("Ta_Lbl_ColorSelect(i)", 2520, 360),
    Label("Ta_Lbl_Width(i)", "枠の太さ", 120, 720, 1200),
    List("Ta_Cmb_Width1(i)", 1320, 720),
    Unit("Ta_Cmb_Width2(i)", 2160, 720),
    Label("Ta_Lbl_Style(i)", "枠のスタイル", 120, 1080, 1200),
    List("Ta_Cmb_Style(i)", 1320, 1080, WideListWidth),
    Label("Ta_Lbl_Margin(i)", "枠の外の余白", 120, 1440, 1200),
    List("Ta_Cmb_Margin1(i)", 1320, 1440),
    Unit("Ta_Cmb_Margin2(i)", 2160, 1440),
    Label("Ta_Lbl_Padding(i)", "枠の内の余白", 120, 1800, 1200),
    List("Ta_Cmb_Padding1(i)", 1320, 1800),
    Unit("Ta_Cmb_Padding2(i)", 2160, 1800),
    Label("Ta_Lbl_BColor(i)", "背景色", 120, 2160, 1200),
    Colour("Ta_T_BColor(i)", 1320, 2160),
    Swatch("Ta_Lbl_BColorSelect(i)", 2520, 2160),
};
// Outer border is row 0 and cell border row 1, side by side.
constexpr ControlDesign TableFrameContent[] = {
    Frame("Frame_Ta_Outside", "外枠", 120, 240, 3135, 2655, TableRows, 0),
    Frame("Frame_Ta_Inside", "セル枠", 3360, 240, 3135, 2655, TableRows, 1),
};
constexpr ControlDesign TablePage[] = {
    Frame("Frame1(0)", "テーブル", 120, 360, 6615, 3015, TableFrameContent),
};

// Tab 3, background. Each option group lies on a panel of its own; the
// buttons' positions inside the frame are the panel's plus their own.
constexpr ControlDesign ArrangementOptions[] = {
    Option("BG_Op_ImgSet1(0)", "敷き詰める", 0, 0, 1200),
    Option("BG_Op_ImgSet1(1)", "横に並べる", 1200, 0, 1200),
    Option("BG_Op_ImgSet1(2)", "縦に並べる", 2400, 0, 1200),
    Option("BG_Op_ImgSet1(3)", "１つだけ表示", 3600, 0, 1410),
};
// Each group has a panel of its own, so choosing a horizontal place does not clear the vertical
// one. A button at 600 on a panel at 2040 lands at 2640 in the frame.
constexpr ControlDesign HorizontalOptions[] = {
    Option("BG_Op_ImgSet2Side(0)", "左", 0, 0, 600),
    Option("BG_Op_ImgSet2Side(1)", "中", 600, 0, 600),
    Option("BG_Op_ImgSet2Side(2)", "右", 1200, 0, 600),
};
constexpr ControlDesign VerticalOptions[] = {
    Option("BG_Op_ImgSet2Length(0)", "上", 0, 0, 600),
    Option("BG_Op_ImgSet2Length(1)", "中", 600, 0, 600),
    Option("BG_Op_ImgSet2Length(2)", "下", 1200, 0, 600),
};
// The two widths, 1920 + 2400, add up to the panel's 4320.
constexpr ControlDesign ScrollOptions[] = {
    Option("BG_Op_Scroll(0)", "背景スクロールする", 0, 0, 1920),
    Option("BG_Op_Scroll(1)", "背景スクロールしない", 1920, 0, 2400),
};
// Neither these names nor the frame carry a row index, so the names are used as written; option
// names carry their own fixed indexes.
constexpr ControlDesign BackgroundRows[] = {
    Label("BG_Lbl_Color", "色", 120, 360, 1200),
    Colour("BG_T_Color", 1320, 360),
    Swatch("BG_Lbl_ColorSelect", 2520, 360),
    Label("BG_Lbl_Image", "画像(URL)", 120, 720, 1200),
    Text("BG_T_Image", 1320, 720, 3495),
    Label("BG_Lbl_ImgSet1", "画像の並べ方", 120, 1080, 1200),
    Panel("BG_Picture1", 1320, 1080, 5010, ArrangementOptions),
    Label("BG_Lbl_ImgSet2", "画像表示位置", 120, 1440, 1200),
    Label("BG_Lbl_ImgSet2Side", "横方向", 1320, 1440, 720),
    Panel("BG_Picture2", 2040, 1440, 1800, HorizontalOptions),
    Label("BG_Lbl_ImgSet2Length", "縦方向", 1320, 1800, 720),
    Panel("BG_Picture3", 2040, 1800, 1800, VerticalOptions),
    Label("BG_Lbl_Scroll", "スクロール", 120, 2160, 1200),
    Panel("BG_Picture4", 1320, 2160, 4320, ScrollOptions),
};
constexpr ControlDesign BackgroundPage[] = {
    Frame("Frame_Background", "背景", 120, 360, 6375, 2655, BackgroundRows),
};

// Tab 4, scroll bar: eight rows, 360 apart.
constexpr std::string_view ScrollBarCaptions[] = {
    "基本色",           "バーの色",         "背景の色",         "矢印の色",
    "左・上枠外側の色", "左・上枠内側の色", "右・下枠外側の色", "右・下枠内側の色",
};
// One row that the scroll-bar frame repeats eight times, index 0 to 7.
constexpr ControlDesign ScrollBarRow[] = {
    RowLabel("Bar_Lbl(i)", ScrollBarCaptions, 120, 360, 1560),
    Colour("Bar_T_Color(i)", 1680, 360),
    Swatch("Bar_Lbl_ColorSelect(i)", 2880, 360),
};
// The controls' names begin with "スクロールバー", without the version note that the frame's caption
// carries.
constexpr ControlDesign ScrollBarPage[] = {
    NamedAs("スクロールバー", Frame("Frame_scrollbar", "スクロールバー(IE5.5以上)", 120, 360, 3495,
                                    3375, ScrollBarRow, 0, 8, 360)),
};

// Tab 5, other: four frames.
constexpr std::string_view SpacingCaptions[] = {"行間", "字間"};
// The frame repeats this row twice, 360 apart: line spacing at y 360 as row 0, letter spacing at y
// 720 as row 1.
constexpr ControlDesign SpacingRow[] = {
    RowLabel("Oth_Lbl_LSpase(i)", SpacingCaptions, 120, 360, 600),
    List("Oth_Cmb_LSpase1(i)", 720, 360),
    Unit("Oth_Cmb_LSpase2(i)", 1560, 360),
};
constexpr std::string_view CursorCaptions[] = {"通常", "リンク"};
// Built like SpacingRow: row 0 is the normal cursor, row 1 the link cursor.
constexpr ControlDesign CursorRow[] = {
    RowLabel("Oth_Lbl_Mouse(i)", CursorCaptions, 120, 360, 600),
    List("Oth_Cmb_Mouse(i)", 720, 360, WideListWidth),
};
// A single group of controls with no row index; the two border options at y 720 form one group
// inside this frame.
constexpr ControlDesign BodyBorderRows[] = {
    Label("Oth_Lbl_Padding", "余白", 120, 360, 1200),
    List("Oth_Cmb_Margin1", 1320, 360),
    Unit("Oth_Cmb_Margin2", 2160, 360),
    Label("Oth_Lbl_Border", "枠", 120, 720, 1200),
    Option("Oth_Op_Border(0)", "枠なし", 1320, 720, 840, 300),
    Option("Oth_Op_Border(1)", "枠あり", 2160, 720, 900, 300),
    Label("Oth_Lbl_BColor", "枠の色", 120, 1080, 1200),
    Colour("Oth_T_Color", 1320, 1080),
    Swatch("Oth_Lbl_ColorSelect", 2520, 1080),
    Label("Oth_Lbl_BWidth", "枠の太さ", 120, 1440, 1200),
    List("Oth_Cmb_BWidth1", 1320, 1440),
    Unit("Oth_Cmb_BWidth2", 2160, 1440),
    Label("Oth_Lbl_BStyle", "枠のスタイル", 120, 1800, 1200),
    List("Oth_Cmb_BStyle", 1320, 1800, WideListWidth),
};
// Not a repeated row: each of the four directions writes its index into its names, two per line,
// in two columns starting at 120 and 2280.
constexpr ControlDesign LinkShiftRows[] = {
    Label("Oth_Lbl_LinkZure(0)", "上", 120, 360, 360),
    List("Oth_Cmb_LinkZure1(0)", 480, 360),
    Unit("Oth_Cmb_LinkZure2(0)", 1320, 360),
    Label("Oth_Lbl_LinkZure(1)", "下", 2280, 360, 360),
    List("Oth_Cmb_LinkZure1(1)", 2640, 360),
    Unit("Oth_Cmb_LinkZure2(1)", 3480, 360),
    Label("Oth_Lbl_LinkZure(2)", "右", 120, 720, 360),
    List("Oth_Cmb_LinkZure1(2)", 480, 720),
    Unit("Oth_Cmb_LinkZure2(2)", 1320, 720),
    Label("Oth_Lbl_LinkZure(3)", "左", 2280, 720, 360),
    List("Oth_Cmb_LinkZure1(3)", 2640, 720),
    Unit("Oth_Cmb_LinkZure2(3)", 3480, 720),
    Label("Oth_Lbl_LinkZureNote",
          "※あまり大きい値を設定するとリンクをクリック出来なくなる事があります。", 4320, 360, 2175,
          735),
};
constexpr ControlDesign OtherPage[] = {
    Frame("Frame_Space", "間隔", 120, 480, 2415, 1215, SpacingRow, 0, 2, 360),
    Frame("Frame_Mouse", "マウスカーソル", 120, 1800, 2415, 1215, CursorRow, 0, 2, 360),
    Frame("Frame_BodyBorder", "全体枠", 2640, 480, 3135, 2535, BodyBorderRows),
    Frame("Frame_LinkZure", "リンク接触時の文字・画像のずれ", 120, 3120, 6615, 1215, LinkShiftRows),
};

}  // namespace

// The window builds page i from Pages[i], so the order here is the tab order. The Preview and
// Source entries hold empty spans, and the window fills those pages itself.
const std::array<PageDesign, 8> Pages{{
    {"文字", TextPage},
    {"リンク", LinkPage},
    {"テーブル", TablePage},
    {"背景", BackgroundPage},
    {"スクロールバー", ScrollBarPage},
    {"その他", OtherPage},
    {"プレビュー", {}},
    {"ソース", {}},
}};

// Placed from the container's top like page controls: y 360 and height 4095 end at 4455, inside
// the 4575-twip tab container.
const PageWidgetDesign PreviewView{"WebBrowser1", {}, 120, 360, 6615, 4095};
// The source box ends at 4095, leaving room for its note, which starts at 4200.
const PageWidgetDesign SourceBox{"T_Source", {}, 120, 360, 6615, 3735};
const PageWidgetDesign SourceNote{
    "Lbl_Source", "※ここに表示されたソースをHTMLファイルの<HEAD>～</HEAD>の間に入れて下さい。",
    120,          4200,
    6615,         255};

// ("T_T_Color", 1) gives "T_T_Color(1)". Index 0 still adds "(0)", and only a negative index, such
// as the -1 of a page's top level, leaves the name alone.
std::string ControlName(std::string_view name, int index) {
    std::string result(name);
    if (index >= 0) result += "(" + std::to_string(index) + ")";
    return result;
}

}  // namespace tavisko::ui
