// The snapshot of every input control of the main window that the style
// generator reads. Each field bears the name of its control; a row of like
// controls is a fixed-size array indexed as the control's row.
//
// Indexes: T_ fields 0 body text, 1 text inside tables; L_ fields 0 link,
// 1 visited, 2 active, 3 hover; Ta_ fields 0 outer border (table),
// 1 cell border (td).
//
// A default-constructed record is the window's state at start: "pt" in the
// sixteen unit fields, T_Option1 at 1, every other option at 0, checks off,
// every other text empty.
#pragma once

#include <array>
#include <string>

namespace tavisko {

struct StyleSettings {
    using Text2 = std::array<std::string, 2>;
    using Text4 = std::array<std::string, 4>;
    using Check2 = std::array<bool, 2>;
    using Check4 = std::array<bool, 4>;

    // Text tab "文字"
    int T_Option1 = 1;  // 0 separate settings for body and tables, 1 the same
    Text2 T_Cmb_Font{};
    Text2 T_Cmb_FontSize1{};
    Text2 T_Cmb_FontSize2{"pt", "pt"};
    Text2 T_T_Color{};
    Check2 T_Check_Bold{};
    Check2 T_Check_Italic{};

    // Link tab "リンク"
    Text4 L_T_Color{};
    Check4 L_Check_Bold{};
    Check4 L_Check_Italic{};
    Check4 L_Check_OverLine{};
    Check4 L_Check_UnderLine{};
    Check4 L_Check_CenterLine{};
    Text4 L_T_BColor{};

    // Table tab "テーブル"
    Text2 Ta_T_Color{};
    Text2 Ta_Cmb_Width1{};
    Text2 Ta_Cmb_Width2{"pt", "pt"};
    Text2 Ta_Cmb_Style{};
    Text2 Ta_Cmb_Margin1{};
    Text2 Ta_Cmb_Margin2{"pt", "pt"};
    Text2 Ta_Cmb_Padding1{};
    Text2 Ta_Cmb_Padding2{"pt", "pt"};
    Text2 Ta_T_BColor{};

    // Background tab "背景"
    std::string BG_T_Color;
    std::string BG_T_Image;
    int BG_Op_ImgSet1 = 0;        // 0 tile, 1 repeat-x, 2 repeat-y, 3 once
    int BG_Op_ImgSet2Side = 0;    // 0 left, 1 centre, 2 right
    int BG_Op_ImgSet2Length = 0;  // 0 top, 1 centre, 2 bottom
    int BG_Op_Scroll = 0;         // 0 scrolls, 1 fixed

    // Scroll bar tab "スクロールバー"
    std::array<std::string, 8> Bar_T_Color{};

    // Other tab "その他"
    std::string Oth_Cmb_Margin1;
    std::string Oth_Cmb_Margin2 = "pt";
    int Oth_Op_Border = 0;  // 0 no border, 1 with a border
    std::string Oth_T_Color;
    std::string Oth_Cmb_BWidth1;
    std::string Oth_Cmb_BWidth2 = "pt";
    std::string Oth_Cmb_BStyle;
    Text2 Oth_Cmb_LSpase1{};  // 0 line spacing, 1 letter spacing
    Text2 Oth_Cmb_LSpase2{"pt", "pt"};
    Text2 Oth_Cmb_Mouse{};      // 0 over the page, 1 over links
    Text4 Oth_Cmb_LinkZure1{};  // hover shift: 0 up, 1 down, 2 right, 3 left
    Text4 Oth_Cmb_LinkZure2{"pt", "pt", "pt", "pt"};

    bool operator==(const StyleSettings&) const = default;
};

}  // namespace tavisko
