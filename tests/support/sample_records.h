// Sample settings records shared by tests and benchmarks.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "style/style_settings.h"

namespace tavisko::testing {

// Every field set, the table text separate, every option off its start
// value: the largest block the window can make.
inline StyleSettings EveryFieldSet() {
    StyleSettings s;
    // 0 keeps the table text settings apart from the body's; SampleRecords sets 1 for its
    // same-scope copy.
    s.T_Option1 = 0;
    // Each two-entry field gets two different values, so output built from the wrong entry does
    // not match.
    s.T_Cmb_Font = {"ＭＳ Ｐゴシック", "MS UI Gothic"};
    s.T_Cmb_FontSize1 = {"12", "10"};
    s.T_Cmb_FontSize2 = {"pt", "px"};
    s.T_T_Color = {"#333333", "#000080"};
    s.T_Check_Bold = {true, true};
    s.T_Check_Italic = {true, true};
    // All four-entry arrays share this loop, so its bound must match the size of every one of
    // them.
    for (std::size_t i = 0; i < 4; ++i) {
        s.L_T_Color[i] = "#0000FF";
        s.L_Check_Bold[i] = s.L_Check_Italic[i] = true;
        s.L_Check_OverLine[i] = s.L_Check_UnderLine[i] = s.L_Check_CenterLine[i] = true;
        s.L_T_BColor[i] = "#FFFFCC";
        s.Oth_Cmb_LinkZure1[i] = "1";
        s.Oth_Cmb_LinkZure2[i] = "px";
    }
    for (std::size_t i = 0; i < 2; ++i) {
        s.Ta_T_Color[i] = "#999999";
        s.Ta_Cmb_Width1[i] = "1";
        s.Ta_Cmb_Style[i] = "二重線";
        s.Ta_Cmb_Margin1[i] = "2";
        s.Ta_Cmb_Padding1[i] = "3";
        s.Ta_T_BColor[i] = "#F0F0F0";
        s.Oth_Cmb_LSpase1[i] = "1.5";
        s.Oth_Cmb_LSpase2[i] = "em";
        s.Oth_Cmb_Mouse[i] = "ポインタ";
    }
    s.BG_T_Color = "#FFFFFF";
    s.BG_T_Image = "images/background.png";
    // Each option group takes its last choice: index 3 of four, 2 of three, 1 of two.
    s.BG_Op_ImgSet1 = 3;
    s.BG_Op_ImgSet2Side = 2;
    s.BG_Op_ImgSet2Length = 2;
    s.BG_Op_Scroll = 1;
    for (std::size_t i = 0; i < 8; ++i) s.Bar_T_Color[i] = "#C0C0C0";
    s.Oth_Cmb_Margin1 = "10";
    s.Oth_Op_Border = 1;
    s.Oth_T_Color = "#808080";
    s.Oth_Cmb_BWidth1 = "2";
    s.Oth_Cmb_BStyle = "枠凸型";
    return s;
}

// Named records for tests that hold for every record.
inline std::vector<std::pair<const char*, StyleSettings>> SampleRecords() {
    // Differs from EveryFieldSet only in T_Option1, so any difference in output comes from that
    // option alone.
    StyleSettings sameScope = EveryFieldSet();
    sameScope.T_Option1 = 1;
    StyleSettings linksOnly;
    // Only two fields leave their start values, at entries 3 and 2 rather than the first.
    linksOnly.L_Check_UnderLine[3] = true;
    linksOnly.Oth_Cmb_LinkZure1[2] = "2";
    // "start" is the default-constructed record, with no field changed.
    return {{"start", StyleSettings()},
            {"every field set", EveryFieldSet()},
            {"every field set, same scope", sameScope},
            {"links only", linksOnly}};
}

}  // namespace tavisko::testing
