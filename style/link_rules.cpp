// The link-state rules, the link cursor rule and the preview classes.
#include <array>
#include <string_view>

#include "style/style_groups.h"
#include "style/vocabularies.h"

namespace tavisko::groups {
namespace {

// Index of the hover state in kLinkStates and in the L_ rows; only its rule can take the shift
// offsets.
constexpr std::size_t kHoverState = 3;

// The selector written in the link rules, and the class selector that replaces it in the preview
// classes.
struct LinkState {
    std::string_view selector;
    std::string_view previewClass;
};

constexpr std::array<LinkState, 4> kLinkStates{{
    {"A:link{ ", ".link{ "},
    {"A:visited{ ", ".visited{ "},
    {"A:active{ ", ".active{ "},
    {"A:hover{ ", ".hover{ "},
}};

// A shift up is an offset from the bottom, a shift right one from the left.
constexpr std::array<std::string_view, 4> kOffsetProperties{
    "bottom : ", "top : ", "left : ", "right : "};

// Only the distances count: the unit row Oth_Cmb_LinkZure2 holds "pt" by default, so it never
// shows whether a shift was set.
bool AnyHoverOffset(const StyleSettings& s) {
    for (const std::string& distance : s.Oth_Cmb_LinkZure1) {
        if (!distance.empty()) return true;
    }
    return false;
}

bool StateIsSet(const StyleSettings& s, std::size_t i) {
    return !s.L_T_Color[i].empty() || !s.L_T_BColor[i].empty() || s.L_Check_Bold[i] ||
           s.L_Check_Italic[i] || s.L_Check_OverLine[i] || s.L_Check_UnderLine[i] ||
           s.L_Check_CenterLine[i];
}

// "text-decoration : " + the checked words + ";" (no trailing blank); only the
// first word goes without a leading blank.
Cell TextDecoration(const StyleSettings& s, std::size_t i) {
    // Called only when a check is set; overline and underline checked give "text-decoration :
    // overline underline;".
    return Cell::Declaration({"text-decoration : ", s.L_Check_OverLine[i] ? "overline" : "",
                              s.L_Check_UnderLine[i] ? " underline" : "",
                              s.L_Check_CenterLine[i] ? " line-through" : "", ";"});
}

}  // namespace

// The 28 cells are four states of seven slots: selector, colour, bold, italic, decoration,
// background and close. Unset slots stay empty for WriteGroup to skip; the decoration slot alone
// is taken only when used.
CellList AssembleLinkGroup(const StyleSettings& s) {
    CellList links(28);
    const bool hoverOffsets = AnyHoverOffset(s);
    std::size_t next = 0;
    for (std::size_t i = 0; i < kLinkStates.size(); ++i) {
        const bool offsets = i == kHoverState && hoverOffsets;
        // Hover still gets a rule when only the shift distances are set.
        if (!StateIsSet(s, i) && !offsets) continue;

        links[next++] = Cell::Selector(kLinkStates[i].selector);
        if (!s.L_T_Color[i].empty())
            links[next] = Cell::Declaration({"color : ", s.L_T_Color[i], "; "});
        ++next;
        if (s.L_Check_Bold[i]) links[next] = Cell::Declaration({"font-weight : bold; "});
        ++next;
        if (s.L_Check_Italic[i]) links[next] = Cell::Declaration({"font-style : italic; "});
        ++next;
        if (s.L_Check_OverLine[i] || s.L_Check_UnderLine[i] || s.L_Check_CenterLine[i]) {
            links[next++] = TextDecoration(s, i);
        }
        if (!s.L_T_BColor[i].empty()) {
            links[next] = Cell::Declaration({"background-color : ", s.L_T_BColor[i], "; "});
        }
        ++next;
        // The seven slots leave no room, so five cells are added: position, plus one per direction
        // in kOffsetProperties order.
        if (offsets) {
            links.Grow(5);
            links[next++] = Cell::Declaration({"position : relative; "});
            for (std::size_t k = 0; k < kOffsetProperties.size(); ++k) {
                // An empty distance writes nothing; distance "3" with unit "px" at index 2 gives
                // "left : 3px; ", a shift right.
                if (!s.Oth_Cmb_LinkZure1[k].empty()) {
                    links[next] = Cell::Declaration({kOffsetProperties[k], s.Oth_Cmb_LinkZure1[k],
                                                     s.Oth_Cmb_LinkZure2[k], "; "});
                }
                ++next;
            }
        }
        links[next++] = Cell::Close();
    }
    return links;
}

CellList AssembleLinkCursorGroup(const StyleSettings& s) {
    CellList cursor(3);
    // A name that is not in the map makes no rule at all, as for the page cursor.
    const auto value = LookUpKeyword(CursorValues, s.Oth_Cmb_Mouse[1]);
    if (value) {
        cursor[0] = Cell::Selector("A{ ");
        // The value already ends in "; ", so "ポインタ" gives "cursor : pointer; ".
        cursor[1] = Cell::Declaration({"cursor : ", *value});
        cursor[2] = Cell::Close();
    }
    return cursor;
}

std::string_view PreviewClassOf(std::string_view selector) {
    for (const LinkState& state : kLinkStates) {
        // Matches the whole selector, "{ " included: "A:hover{ " gives ".hover{ ", and any other
        // text gives an empty view.
        if (selector == state.selector) return state.previewClass;
    }
    return {};
}

}  // namespace tavisko::groups
