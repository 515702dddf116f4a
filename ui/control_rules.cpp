/*
 * Enables or disables named controls of the main window from tables, one table per rule, looking
 * each control up with FindControl. Each public Apply*Rule passes an empty filter, so it reaches
 * all of its controls. ApplyAllRules runs the four rules with the caller's filter and then
 * disables the controls that never get enabled, so controls built later can be given their state
 * in a second pass. A name missing from the window stops the program inside FindControl.
 */
#include "ui/control_rules.h"

#include <QGroupBox>
#include <array>
#include <span>
#include <string_view>

#include "ui/accessible_names.h"
#include "ui/control_lookup.h"

namespace tavisko::ui {
namespace {

// Each list is in the order in which its rule sets the controls.
constexpr std::string_view BorderControls[] = {
    "Oth_Lbl_BColor",  "Oth_T_Color",     "Oth_Lbl_ColorSelect", "Oth_Lbl_BWidth",
    "Oth_Cmb_BWidth1", "Oth_Cmb_BWidth2", "Oth_Lbl_BStyle",      "Oth_Cmb_BStyle",
};

// Position controls are not in this list, so the image rule leaves them as the arrangement rule
// left them.
constexpr std::string_view ImageControls[] = {
    "BG_Lbl_ImgSet1",   "BG_Op_ImgSet1(0)", "BG_Op_ImgSet1(1)", "BG_Op_ImgSet1(2)",
    "BG_Op_ImgSet1(3)", "BG_Lbl_Scroll",    "BG_Op_Scroll(0)",  "BG_Op_Scroll(1)",
};

// Which position controls each arrangement (0 tile, 1 side by side, 2 one
// above another, 3 once) enables.
struct ArrangementTarget {
    std::string_view control;
    std::array<bool, 4> enabledFor;
};
// Each array is indexed by the arrangement number: arrangement 1 enables BG_Lbl_ImgSet2 and the
// Length controls (Vertical[1]) and disables the Side ones (Horizontal[1] is false).
constexpr std::array<bool, 4> AnyPosition{false, true, true, true};
constexpr std::array<bool, 4> Horizontal{false, false, true, true};
constexpr std::array<bool, 4> Vertical{false, true, false, true};
constexpr ArrangementTarget ArrangementControls[] = {
    {"BG_Lbl_ImgSet2", AnyPosition},      {"BG_Lbl_ImgSet2Side", Horizontal},
    {"BG_Lbl_ImgSet2Length", Vertical},   {"BG_Op_ImgSet2Side(0)", Horizontal},
    {"BG_Op_ImgSet2Side(1)", Horizontal}, {"BG_Op_ImgSet2Side(2)", Horizontal},
    {"BG_Op_ImgSet2Length(0)", Vertical}, {"BG_Op_ImgSet2Length(1)", Vertical},
    {"BG_Op_ImgSet2Length(2)", Vertical},
};

constexpr std::string_view TableTextControls[] = {
    "Frame_T_Table", "T_Lbl_Font(1)",        "T_Lbl_FontSize(1)",  "T_Lbl_Color(1)",
    "T_Lbl_At(1)",   "T_Cmb_Font(1)",        "T_Cmb_FontSize1(1)", "T_Cmb_FontSize2(1)",
    "T_T_Color(1)",  "T_Lbl_ColorSelect(1)", "T_Check_Bold(1)",    "T_Check_Italic(1)",
};

// Controls of the table page that stay disabled whatever is chosen.
constexpr std::string_view NeverEnabledControls[] = {
    "Ta_Lbl_Margin(1)",  "Ta_Cmb_Margin1(1)",  "Ta_Cmb_Margin2(1)",
    "Ta_Lbl_Padding(0)", "Ta_Cmb_Padding1(0)", "Ta_Cmb_Padding2(0)",
};

// The filter is checked before the lookup, so a control it excludes need not exist yet.
void SetEnabled(QWidget& form, std::span<const std::string_view> controls, bool enabled,
                const ControlFilter& only) {
    for (std::string_view name : controls) {
        if (Takes(only, name)) FindControl(form, name)->setEnabled(enabled);
    }
}

void Border(QWidget& form, int index, const ControlFilter& only) {
    // Every index other than 1 disables these controls, out-of-range values included.
    SetEnabled(form, BorderControls, index == 1, only);
}

void Image(QWidget& form, const QString& imageText, const ControlFilter& only) {
    // Only an empty text disables them; a single blank enables them.
    SetEnabled(form, ImageControls, !imageText.isEmpty(), only);
}

void Arrangement(QWidget& form, int index, const ControlFilter& only) {
    // An out-of-range index leaves every control as it was, unlike the other rules.
    if (index < 0 || index > 3) return;
    for (const ArrangementTarget& target : ArrangementControls) {
        if (!Takes(only, target.control)) continue;
        FindControl(form, target.control)
            ->setEnabled(target.enabledFor[static_cast<std::size_t>(index)]);
    }
}

void TextScope(QWidget& form, int index, const ControlFilter& only) {
    // The caption and the renaming of controls depend on Frame_T_Body's own name passing the
    // filter, while the table controls depend on theirs.
    if (Takes(only, "Frame_T_Body")) {
        auto* body = FindControlAs<QGroupBox>(form, "Frame_T_Body");
        body->setTitle(index == 1 ? QStringLiteral("本文＆テーブル内") : QStringLiteral("本文"));
        // Its controls' accessible names say what the frame now says.
        NameControlsOf(*body);
    }
    // Index 0 enables these controls; 1 or any other value disables them.
    SetEnabled(form, TableTextControls, index == 0, only);
}

}  // namespace

void ApplyBorderRule(QWidget& form, int index) {
    Border(form, index, {});
}

void ApplyImageRule(QWidget& form, const QString& imageText) {
    Image(form, imageText, {});
}

void ApplyArrangementRule(QWidget& form, int index) {
    Arrangement(form, index, {});
}

void ApplyTextScopeRule(QWidget& form, int index) {
    TextScope(form, index, {});
}

// The five name sets do not overlap, so the order of the steps does not change the result.
void ApplyAllRules(QWidget& form, const StyleSettings& settings, const ControlFilter& only) {
    Border(form, settings.Oth_Op_Border, only);
    Image(form, QString::fromStdString(settings.BG_T_Image), only);
    Arrangement(form, settings.BG_Op_ImgSet1, only);
    TextScope(form, settings.T_Option1, only);
    // This step uses the same filter, so these controls are disabled on pages built later as well.
    SetEnabled(form, NeverEnabledControls, false, only);
}

}  // namespace tavisko::ui
