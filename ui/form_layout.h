// The fixed design of the main window's eight tab pages: every frame, panel,
// label, field, swatch, check box and option button with its name, caption
// and rectangle in twips. A builder turns these tables into widgets.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tavisko::ui {

enum class ControlKind {
    Frame,     // a captioned frame holding other controls
    Panel,     // a borderless panel that makes its option buttons a group
    Label,     // a caption
    Swatch,    // a clickable colour label beside a colour field
    TextBox,   // a single-line text field
    ComboBox,  // an editable drop-down list
    CheckBox,
    OptionButton,
};

// One control. A name ending in "(i)" stands for a member of a row and gets
// the row index of its frame in place of the i. Positions count from the top
// left corner of the parent: the tab container for the top level of a page,
// the frame or panel otherwise.
struct ControlDesign {
    ControlKind kind;
    std::string_view name;
    std::string_view caption;
    int x;
    int y;
    int width;
    int height;
    // Frames and panels: their content, repeated for rows firstRow ..
    // firstRow + rowCount - 1, each rowStep twips below the one before.
    std::span<const ControlDesign> children{};
    int firstRow = -1;  // -1: the frame passes on the row index it got itself
    int rowCount = 1;
    int rowStep = 0;
    // Labels whose caption differs by row: one caption per row index.
    std::span<const std::string_view> rowCaptions{};
    // The accessible name of a control is built from the caption of its
    // frame, the caption of its row (the label before it) and, in rows of
    // several, its column: the caption of a check box or option button, the
    // tool tip of a swatch, or this word (the unit list after its number).
    std::string_view column{};
    // Frames: the words that begin their controls' names, where these are
    // not the frame's caption.
    std::string_view nameCaption{};
};

struct PageDesign {
    std::string_view caption;
    std::span<const ControlDesign> controls;
};

// The tab pages of SSTab1 in order; the Preview and Source pages hold
// widgets of their own and are empty here.
extern const std::array<PageDesign, 8> Pages;

// A widget that the window makes itself on the Preview or Source page (the
// web view, the source box and its note), placed in twips from the tab
// container's top left like the controls of the pages.
struct PageWidgetDesign {
    std::string_view name;
    std::string_view caption;  // the note's text; empty for the others
    int x;
    int y;
    int width;
    int height;
};

extern const PageWidgetDesign PreviewView;  // on the Preview page
extern const PageWidgetDesign SourceBox;    // on the Source page
extern const PageWidgetDesign SourceNote;   // under the source box

// The name of member index of a row ("Name(3)"), or the name alone for a
// negative index.
std::string ControlName(std::string_view name, int index);

}  // namespace tavisko::ui
