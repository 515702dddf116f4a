/*
 * Gathers the warnings for a settings record in two passes. The first pass walks a table of
 * checked fields, finds each one in the settings field table and flags every non-empty text that
 * the CSS colour or number parser rejects. The second pass compares text colours with the
 * backgrounds under them, building each background by compositing the set colour layers over
 * white. The same table also gives DescribeField the Japanese label for a field name and row
 * index.
 */
#include "checks/field_warnings.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>

#include "style/css_values.h"
#include "style/settings_fields.h"

namespace tavisko {
namespace {

// Chooses the parser a field's texts must satisfy: ParseCssColour for colours, IsCssNumber for
// numbers.
enum class Check { Colour, Number };

// The fields whose texts are checked, with what each member stands for.
struct CheckedField {
    std::string_view name;
    Check check;
    // One label per member of a row, in row order; a single field has exactly one.
    std::span<const std::string_view> places;
};

constexpr std::string_view TextColours[] = {"本文の文字色", "テーブル内の文字色"};
constexpr std::string_view LinkColours[] = {"未訪問リンクの文字色", "訪問済みリンクの文字色",
                                            "訪問中リンクの文字色",
                                            "カーソルが触れた時のリンクの文字色"};
constexpr std::string_view LinkBackgrounds[] = {"未訪問リンクの背景色", "訪問済みリンクの背景色",
                                                "訪問中リンクの背景色",
                                                "カーソルが触れた時のリンクの背景色"};
constexpr std::string_view BorderColours[] = {"外枠の色", "セル枠の色"};
constexpr std::string_view TableBackgrounds[] = {"テーブルの背景色", "セルの背景色"};
constexpr std::string_view PageBackground[] = {"背景色"};
constexpr std::string_view ScrollBarColours[] = {
    "スクロールバーの基本色",           "スクロールバーのバーの色",
    "スクロールバーの背景の色",         "スクロールバーの矢印の色",
    "スクロールバーの左・上枠外側の色", "スクロールバーの左・上枠内側の色",
    "スクロールバーの右・下枠外側の色", "スクロールバーの右・下枠内側の色"};
constexpr std::string_view PageBorderColour[] = {"全体枠の色"};
constexpr std::string_view FontSizes[] = {"本文の文字の大きさ", "テーブル内の文字の大きさ"};
constexpr std::string_view BorderWidths[] = {"外枠の太さ", "セル枠の太さ"};
constexpr std::string_view TableMargins[] = {"外枠の外の余白", "セル枠の外の余白"};
constexpr std::string_view TablePaddings[] = {"外枠の内の余白", "セル枠の内の余白"};
constexpr std::string_view PageMargin[] = {"全体枠の余白"};
constexpr std::string_view PageBorderWidth[] = {"全体枠の太さ"};
constexpr std::string_view Spacings[] = {"行間", "字間"};
constexpr std::string_view LinkShifts[] = {"リンクのずれ（上）", "リンクのずれ（下）",
                                           "リンクのずれ（右）", "リンクのずれ（左）"};

// Each name here must be known to FindSettingsField, because FindFieldWarnings uses its result
// without a check.
constexpr CheckedField CheckedFields[] = {
    {"T_Cmb_FontSize1", Check::Number, FontSizes},
    {"T_T_Color", Check::Colour, TextColours},
    {"L_T_Color", Check::Colour, LinkColours},
    {"L_T_BColor", Check::Colour, LinkBackgrounds},
    {"Ta_T_Color", Check::Colour, BorderColours},
    {"Ta_Cmb_Width1", Check::Number, BorderWidths},
    {"Ta_Cmb_Margin1", Check::Number, TableMargins},
    {"Ta_Cmb_Padding1", Check::Number, TablePaddings},
    {"Ta_T_BColor", Check::Colour, TableBackgrounds},
    {"BG_T_Color", Check::Colour, PageBackground},
    {"Bar_T_Color", Check::Colour, ScrollBarColours},
    {"Oth_Cmb_Margin1", Check::Number, PageMargin},
    {"Oth_T_Color", Check::Colour, PageBorderColour},
    {"Oth_Cmb_BWidth1", Check::Number, PageBorderWidth},
    {"Oth_Cmb_LSpase1", Check::Number, Spacings},
    {"Oth_Cmb_LinkZure1", Check::Number, LinkShifts},
};

const std::string NotColourMessage =
    "CSS の色として読めません（#FF8000、red、rgb(255, 128, 0) などの形で書きます）";
const std::string NotNumberMessage = "数値として読めません（12、1.5、-2 などの形で書きます）";

// A layer of colour: the text of a field, which may be empty or no colour.
struct Layer {
    // Only a reference is held, so a Layer lives no longer than the initializer list built for a
    // single call.
    const std::string& text;
};

// The opaque colour that the layers, topmost first, make on a white page;
// nothing when one that shows is a colour without a known value.
std::optional<Rgba> Background(std::initializer_list<Layer> layers) {
    // Layers are collected topmost first and stop at the first opaque one, because nothing below
    // it can show through.
    std::vector<Rgba> shown;
    for (const Layer& layer : layers) {
        const std::optional<CssColour> colour = ParseCssColour(layer.text);
        if (!colour) continue;  // unset, or dropped by the browser
        // A parsed colour with no rgba value makes the whole background unknown, so its contrast
        // is never measured.
        if (!colour->rgba) return std::nullopt;
        shown.push_back(*colour->rgba);
        if (colour->rgba->a >= 1.0) break;
    }
    Rgba result{255, 255, 255, 1.0};
    // Reverse order paints the bottom layer first. A half-transparent cell over an unset table
    // over an opaque page keeps two layers, the page and then the cell.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) result = Composite(*it, result);
    return result;
}

struct ContrastCheck {
    std::string_view field;
    int index;
    const std::string& text;
    std::optional<Rgba> background;
    std::string_view subject;  // what the message calls the text colour
};

void CheckContrast(const ContrastCheck& check, std::vector<FieldWarning>& warnings) {
    const std::optional<CssColour> text = ParseCssColour(check.text);
    // If either side has no known colour, the check is skipped without a warning.
    if (!text || !text->rgba || !check.background) return;
    // Translucent text is first painted onto the background, so the ratio is measured against the
    // colour that is seen.
    const Rgba shown = Composite(*text->rgba, *check.background);
    const double ratio = ContrastRatio(shown, *check.background);
    if (ratio >= MinimumContrast) return;
    std::string message(check.subject);
    message +=
        "と背景色のコントラスト比が " + FormatContrastRatio(ratio) + ":1 です（4.5:1 以上を推奨）";
    warnings.push_back({check.field, check.index, WarningKind::LowContrast, ratio, message});
}

}  // namespace

std::vector<FieldWarning> FindFieldWarnings(const StyleSettings& settings) {
    std::vector<FieldWarning> warnings;
    // The field table hands out mutable views; the copy keeps settings const.
    StyleSettings record = settings;
    for (const CheckedField& checked : CheckedFields) {
        const SettingsField* field = FindSettingsField(checked.name);
        // A span over the copy's own strings, one for each row member, or one for a single field.
        const std::span<std::string> texts = field->Texts(record);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string& text = texts[i];
            if (text.empty()) continue;
            // Single fields get -1, the same as the FieldWarning default.
            const int index = field->isRow ? static_cast<int>(i) : -1;
            if (checked.check == Check::Colour && !ParseCssColour(text)) {
                warnings.push_back(
                    {field->name, index, WarningKind::NotColour, 0, NotColourMessage});
            } else if (checked.check == Check::Number && !IsCssNumber(text)) {
                warnings.push_back(
                    {field->name, index, WarningKind::NotNumber, 0, NotNumberMessage});
            }
        }
    }

    const std::string& page = settings.BG_T_Color;
    CheckContrast({"T_T_Color", 0, settings.T_T_Color[0], Background({{page}}), "文字色"},
                  warnings);

    // A table colour that is no colour is dropped, and the cells take the
    // body's colour as when it is empty.
    const bool ownTableText =
        settings.T_Option1 == 0 && ParseCssColour(settings.T_T_Color[1]).has_value();
    // When T_Option1 is 0 and the table colour parses, cells show T_T_Color[1]; otherwise they
    // show the body colour, and the warning names index 0.
    const int tableIndex = ownTableText ? 1 : 0;
    const bool tableBackground = ParseCssColour(settings.Ta_T_BColor[0]).has_value() ||
                                 ParseCssColour(settings.Ta_T_BColor[1]).has_value();
    // With neither its own text colour nor a table background, the table shows the body text on
    // the page, which the body check above has covered.
    if (ownTableText || tableBackground) {
        // Layers run cell over table over page, topmost first, as Background expects.
        CheckContrast({"T_T_Color", tableIndex, settings.T_T_Color[tableIndex],
                       Background({{settings.Ta_T_BColor[1]}, {settings.Ta_T_BColor[0]}, {page}}),
                       "テーブル内の文字色"},
                      warnings);
    }

    // One check for each of the four link states, pairing L_T_Color[i] with L_T_BColor[i].
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        CheckContrast({"L_T_Color", i, settings.L_T_Color[at],
                       Background({{settings.L_T_BColor[at]}, {page}}), "文字色"},
                      warnings);
    }
    return warnings;
}

std::string_view DescribeField(std::string_view field, int index) {
    for (const CheckedField& checked : CheckedFields) {
        if (checked.name != field) continue;
        // A negative index reads the first label; an index past the labels gives an empty view.
        const std::size_t at = index < 0 ? 0 : static_cast<std::size_t>(index);
        return at < checked.places.size() ? checked.places[at] : std::string_view{};
    }
    return {};
}

std::string FormatContrastRatio(double ratio) {
    // The small allowance keeps 21 from reading 20.99 after rounding errors;
    // it never lifts a ratio that falls short of the minimum to read as it.
    double cut = std::floor(ratio * 100.0 + 1e-7) / 100.0;
    // For a ratio of 4.5 minus 1e-11, ratio times 100 plus 1e-7 floors to 450, so cut is 4.50
    // while the ratio is short; setting it to 4.49 keeps it below the minimum.
    if (ratio < MinimumContrast && cut >= MinimumContrast) cut = MinimumContrast - 0.01;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", cut);
    return text;
}

}  // namespace tavisko
