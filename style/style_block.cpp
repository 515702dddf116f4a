#include "style/style_block.h"

#include "style/style_groups.h"

namespace tavisko {
namespace {

constexpr std::string_view kCrlf = "\r\n";

// Writes a group in the layout: Compact joins each rule's cells on one line,
// Expanded puts every non-empty cell on a line of its own.
void WriteGroup(std::string& out, const CellList& group, LayoutMode layout) {
    if (!group.HoldsRule()) return;
    for (const Cell& cell : group) {
        if (cell.empty()) continue;
        out += cell.text();
        if (layout == LayoutMode::Expanded || cell.role() == CellRole::Close) out += kCrlf;
    }
}

// The link rules again under the classes .link, .visited, .active, .hover:
// a line break before each class selector and none elsewhere, so every class
// rule stands on one line whatever the layout, the last one left open for
// the "-->" that follows.
void WritePreviewClasses(std::string& out, const CellList& links) {
    for (const Cell& cell : links) {
        if (cell.role() == CellRole::Selector) {
            out += kCrlf;
            out += groups::PreviewClassOf(cell.text());
        } else {
            out += cell.text();
        }
    }
}

}  // namespace

std::string BuildStyleBlock(const StyleSettings& settings, LayoutMode layout,
                            bool withPreviewClasses) {
    using namespace groups;

    // Assembly order matters only where one group takes cells from another:
    // the tr,td rule is formed from the body's text cells before the body
    // rule grows, and receives the spacing declarations with it.
    CellList links = AssembleLinkGroup(settings);
    CellList body = AssembleBodyTextCells(settings);
    CellList trtd = FormTrTdRule(settings, body);
    CellList table = AssembleTableGroup(settings);
    AssembleBodyLook(settings, body, trtd);
    CellList cursor = AssembleLinkCursorGroup(settings);
    AssembleBodyBox(settings, body);

    std::string out = "<style type='text/css'>\r\n<!--\r\n";
    for (const CellList* group : {&links, &cursor, &body, &trtd, &table}) {
        WriteGroup(out, *group, layout);
    }
    if (withPreviewClasses) WritePreviewClasses(out, links);
    out += "-->\r\n</style>\r\n";
    return out;
}

}  // namespace tavisko
