#include "style/style_block.h"

#include "style/style_groups.h"

namespace tavisko {
namespace groups {

void WriteGroup(std::string& out, const CellList& group, LayoutMode layout) {
    for (const Cell& cell : group) {
        if (cell.empty()) continue;
        cell.AppendTo(out);
        if (layout == LayoutMode::Expanded || cell.role() == CellRole::Close) out += "\r\n";
    }
}

}  // namespace groups

std::string BuildStyleBlock(const StyleSettings& settings, LayoutMode layout,
                            bool withPreviewClasses) {
    using namespace groups;

    // Assembly order matters only where one group takes cells from another:
    // the tr,td rule is formed from the body's text cells before the body
    // rule grows, and receives the spacing declarations with it.
    const CellList links = AssembleLinkGroup(settings);
    CellList body = AssembleBodyTextCells(settings);
    CellList trtd = FormTrTdRule(settings, body);
    const CellList table = AssembleTableGroup(settings);
    AssembleBodyLook(settings, body, trtd);
    const CellList cursor = AssembleLinkCursorGroup(settings);
    AssembleBodyBox(settings, body);

    std::string out;
    out.reserve(1024);
    out += "<style type='text/css'>\r\n<!--\r\n";
    const CellList* order[] = {&links, &cursor, &body, &trtd, &table};
    for (const CellList* group : order) {
        if (group->HoldsRule()) WriteGroup(out, *group, layout);
    }
    if (withPreviewClasses) WritePreviewClasses(out, links);
    out += "-->\r\n</style>\r\n";
    return out;
}

}  // namespace tavisko
