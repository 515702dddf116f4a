// The tr,td rule, which carries text settings into table cells, and the
// table and td rules for the outer and the cell borders.
#include "style/style_groups.h"
#include "style/vocabularies.h"

namespace tavisko::groups {
namespace {

bool SpacingSet(const StyleSettings& s) {
    return !s.Oth_Cmb_LSpase1[0].empty() || !s.Oth_Cmb_LSpase1[1].empty();
}

void EmptyTableTextCells(CellList& body) {
    for (std::size_t cell = 6; cell <= 10; ++cell) body[cell] = Cell();
}

bool FrameIsSet(const StyleSettings& s, std::size_t i) {
    return !s.Ta_T_Color[i].empty() || !s.Ta_Cmb_Width1[i].empty() || !s.Ta_Cmb_Style[i].empty() ||
           !s.Ta_Cmb_Margin1[i].empty() || !s.Ta_Cmb_Padding1[i].empty() ||
           !s.Ta_T_BColor[i].empty();
}

// Selector at first, six declaration slots, "}" at close.
void FillFrameRule(const StyleSettings& s, std::size_t i, std::string_view selector,
                   CellList& group, std::size_t first, std::size_t close) {
    group[first] = Cell::Selector(selector);
    if (!s.Ta_T_Color[i].empty()) {
        group[first + 1] = Cell::Declaration({"border-color : ", s.Ta_T_Color[i], "; "});
    }
    if (!s.Ta_Cmb_Width1[i].empty()) {
        group[first + 2] =
            Cell::Declaration({"border-width : ", s.Ta_Cmb_Width1[i], s.Ta_Cmb_Width2[i], "; "});
    }
    // "標準" and names outside the map write no border-style; the rule is
    // still made for the field being set.
    const auto keyword = LookUpKeyword(BorderStyleKeywords, s.Ta_Cmb_Style[i]);
    if (keyword && !keyword->empty()) {
        group[first + 3] = Cell::Declaration({"border-style : ", *keyword, "; "});
    }
    if (!s.Ta_Cmb_Margin1[i].empty()) {
        group[first + 4] =
            Cell::Declaration({"margin : ", s.Ta_Cmb_Margin1[i], s.Ta_Cmb_Margin2[i], "; "});
    }
    if (!s.Ta_Cmb_Padding1[i].empty()) {
        group[first + 5] =
            Cell::Declaration({"padding : ", s.Ta_Cmb_Padding1[i], s.Ta_Cmb_Padding2[i], "; "});
    }
    if (!s.Ta_T_BColor[i].empty()) {
        group[first + 6] = Cell::Declaration({"background-color : ", s.Ta_T_BColor[i], "; "});
    }
    group[close] = Cell::Close();
}

}  // namespace

CellList FormTrTdRule(const StyleSettings& s, CellList& body) {
    CellList trtd(7);
    if (s.T_Option1 == 0) {
        // Separate settings: the table text's declarations leave the body rule.
        bool made = SpacingSet(s);
        for (std::size_t cell = 6; cell <= 10; ++cell) made = made || !body[cell].empty();
        if (made) {
            trtd[0] = Cell::Selector("tr,td{ ");
            for (std::size_t k = 1; k <= 5; ++k) trtd[k] = body[k + 5];
            trtd[6] = Cell::Close();
        }
    } else {
        // Same settings: the body's size, weight and style are repeated;
        // family and colour are inherited anyway.
        if (!body[2].empty() || !body[4].empty() || !body[5].empty() || SpacingSet(s)) {
            trtd[0] = Cell::Selector("tr,td{ ");
            trtd[1] = body[2];
            trtd[2] = body[4];
            trtd[3] = body[5];
            trtd[6] = Cell::Close();
        }
    }
    EmptyTableTextCells(body);
    return trtd;
}

CellList AssembleTableGroup(const StyleSettings& s) {
    CellList group(18);
    std::size_t next = 0;
    if (FrameIsSet(s, 0)) {
        FillFrameRule(s, 0, "table{ ", group, 0, 7);
        next = 8;
    }
    if (FrameIsSet(s, 1)) FillFrameRule(s, 1, "td{ ", group, next, 15);
    return group;
}

}  // namespace tavisko::groups
