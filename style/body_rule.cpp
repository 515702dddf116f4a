// The body rule: text settings in fixed cells 0-10, then background, image,
// scroll-bar colours, spacing, cursor, padding and page border in the order
// they are set.
#include <array>
#include <optional>
#include <string_view>

#include "style/style_groups.h"
#include "style/vocabularies.h"

namespace tavisko::groups {
namespace {

constexpr std::array<std::string_view, 4> kRepeat{
    "background-repeat : repeat; ", "background-repeat : repeat-x; ",
    "background-repeat : repeat-y; ", "background-repeat : no-repeat; "};
constexpr std::array<std::string_view, 3> kHorizontal{"left ", "center ", "right "};
constexpr std::array<std::string_view, 3> kVertical{"top", "center", "bottom"};
constexpr std::array<std::string_view, 2> kAttachment{"background-attachment : scroll; ",
                                                      "background-attachment : fixed; "};

constexpr std::array<std::string_view, 8> kScrollbarProperties{
    "scrollbar-base-color : ",       "scrollbar-face-color : ",    "scrollbar-track-color : ",
    "scrollbar-arrow-color : ",      "scrollbar-3dlight-color : ", "scrollbar-highlight-color : ",
    "scrollbar-darkshadow-color : ", "scrollbar-shadow-color : "};

// The entry of an option group's table, or nothing for an index outside it.
template <std::size_t N>
std::optional<std::string_view> Choice(const std::array<std::string_view, N>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

void AppendDeclaration(CellList& list, std::initializer_list<std::string_view> pieces) {
    AppendCell(list) = Cell::Declaration(pieces);
}

// Font family, size, colour, bold and italic of one text index, into the
// five cells from first on.
void FillTextCells(const StyleSettings& s, std::size_t i, CellList& body, std::size_t first) {
    if (!s.T_Cmb_Font[i].empty()) {
        body[first] = Cell::Declaration({"font-family : ", s.T_Cmb_Font[i], "; "});
    }
    if (!s.T_Cmb_FontSize1[i].empty()) {
        body[first + 1] =
            Cell::Declaration({"font-size : ", s.T_Cmb_FontSize1[i], s.T_Cmb_FontSize2[i], "; "});
    }
    if (!s.T_T_Color[i].empty())
        body[first + 2] = Cell::Declaration({"color : ", s.T_T_Color[i], "; "});
    if (s.T_Check_Bold[i]) body[first + 3] = Cell::Declaration({"font-weight : bold; "});
    if (s.T_Check_Italic[i]) body[first + 4] = Cell::Declaration({"font-style : italic; "});
}

void AppendImage(const StyleSettings& s, CellList& body) {
    const int arrangement = s.BG_Op_ImgSet1;
    AppendDeclaration(body, {"background-image : url(", s.BG_T_Image, "); "});
    if (auto repeat = Choice(kRepeat, arrangement)) AppendDeclaration(body, {*repeat});
    if (arrangement != 0) {
        // Horizontal words carry a trailing blank, vertical words none.
        std::string_view horizontal, vertical;
        if (arrangement == 2 || arrangement == 3) {
            horizontal = Choice(kHorizontal, s.BG_Op_ImgSet2Side).value_or("");
        }
        if (arrangement == 1 || arrangement == 3) {
            vertical = Choice(kVertical, s.BG_Op_ImgSet2Length).value_or("");
        }
        AppendDeclaration(body, {"background-position : ", horizontal, vertical, "; "});
    }
    if (auto attachment = Choice(kAttachment, s.BG_Op_Scroll))
        AppendDeclaration(body, {*attachment});
}

}  // namespace

Cell& AppendCell(CellList& list) {
    list.Grow(1);
    return list[list.size() - 1];
}

CellList AssembleBodyTextCells(const StyleSettings& s) {
    CellList body(11);
    body[0] = Cell::Selector("body{ ");
    FillTextCells(s, 0, body, 1);
    FillTextCells(s, 1, body, 6);
    return body;
}

void AssembleBodyLook(const StyleSettings& s, CellList& body, CellList& trtd) {
    if (!s.BG_T_Color.empty()) AppendDeclaration(body, {"background-color : ", s.BG_T_Color, "; "});
    if (!s.BG_T_Image.empty()) AppendImage(s, body);
    for (std::size_t i = 0; i < kScrollbarProperties.size(); ++i) {
        if (!s.Bar_T_Color[i].empty()) {
            AppendDeclaration(body, {kScrollbarProperties[i], s.Bar_T_Color[i], "; "});
        }
    }

    // The same two declarations go into the body rule and the tr,td rule,
    // which exists whenever spacing is set; its "}" moves back two cells.
    const bool lineHeight = !s.Oth_Cmb_LSpase1[0].empty();
    const bool letterSpacing = !s.Oth_Cmb_LSpase1[1].empty();
    if (lineHeight || letterSpacing) {
        trtd.Grow(2);
        trtd[6] = Cell();
        if (lineHeight) {
            const Cell cell = Cell::Declaration(
                {"line-height : ", s.Oth_Cmb_LSpase1[0], s.Oth_Cmb_LSpase2[0], "; "});
            AppendCell(body) = cell;
            trtd[6] = cell;
        }
        if (letterSpacing) {
            const Cell cell = Cell::Declaration(
                {"letter-spacing : ", s.Oth_Cmb_LSpase1[1], s.Oth_Cmb_LSpase2[1], "; "});
            AppendCell(body) = cell;
            trtd[7] = cell;
        }
        trtd[8] = Cell::Close();
    }

    // An empty field, or a name not in the map, writes no cursor.
    if (auto cursor = LookUpKeyword(CursorValues, s.Oth_Cmb_Mouse[0])) {
        AppendDeclaration(body, {"cursor : ", *cursor});
    }
}

void AssembleBodyBox(const StyleSettings& s, CellList& body) {
    if (!s.Oth_Cmb_Margin1.empty()) {
        AppendDeclaration(body, {"padding : ", s.Oth_Cmb_Margin1, s.Oth_Cmb_Margin2, "; "});
    }
    if (s.Oth_Op_Border == 1) {
        if (!s.Oth_T_Color.empty()) {
            AppendDeclaration(body, {"border-color : ", s.Oth_T_Color, "; "});
        }
        if (!s.Oth_Cmb_BWidth1.empty()) {
            AppendDeclaration(body,
                              {"border-width : ", s.Oth_Cmb_BWidth1, s.Oth_Cmb_BWidth2, "; "});
        }
        // "標準" and names outside the map write no border-style at all.
        const auto keyword = LookUpKeyword(BodyBorderStyleKeywords, s.Oth_Cmb_BStyle);
        if (keyword && !keyword->empty()) {
            AppendDeclaration(body, {"border-style : ", *keyword, "; "});
        }
    }
    AppendCell(body) = Cell::Close();
}

}  // namespace tavisko::groups
