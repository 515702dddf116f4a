#include "style/style_block.h"

#include "style/copy_bytes.h"
#include "style/style_groups.h"

namespace tavisko {
namespace {

using tavisko::CellList;

constexpr std::string_view kCrlf = "\r\n";

// The assembled groups of one block, in the order they are written, and
// the texts of their cells.
struct AssembledBlock {
    const CellTexts& texts;
    CellList links;
    CellList cursor;
    CellList body;
    CellList trtd;
    CellList table;
};

// Writes a group in the layout: Compact joins each rule's cells on one line,
// Expanded puts every non-empty cell on a line of its own.
template <typename Put>
void WriteGroup(Put& put, const CellTexts& texts, const CellList& group, LayoutMode layout) {
    if (!group.HoldsRule()) return;
    for (const Cell& cell : group) {
        if (cell.empty()) continue;
        put(texts.TextOf(cell));
        if (layout == LayoutMode::Expanded || cell.role() == CellRole::Close) put(kCrlf);
    }
}

// The link rules again under the classes .link, .visited, .active, .hover:
// a line break before each class selector and none elsewhere, so every class
// rule stands on one line whatever the layout, the last one left open for
// the "-->" that follows.
template <typename Put>
void WritePreviewClasses(Put& put, const CellTexts& texts, const CellList& links) {
    for (const Cell& cell : links) {
        if (cell.role() == CellRole::Selector) {
            put(kCrlf);
            put(groups::PreviewClassOf(texts.TextOf(cell)));
        } else {
            put(texts.TextOf(cell));
        }
    }
}

template <typename Put>
void WriteBlock(Put& put, const AssembledBlock& block, LayoutMode layout, bool withPreviewClasses) {
    put("<style type='text/css'>\r\n<!--\r\n");
    for (const CellList* group :
         {&block.links, &block.cursor, &block.body, &block.trtd, &block.table}) {
        WriteGroup(put, block.texts, *group, layout);
    }
    if (withPreviewClasses) WritePreviewClasses(put, block.texts, block.links);
    put("-->\r\n</style>\r\n");
}

}  // namespace

std::string BuildStyleBlock(const StyleSettings& settings, LayoutMode layout,
                            bool withPreviewClasses) {
    using namespace groups;

    // Assembly order matters only where one group takes cells from another:
    // the tr,td rule is formed from the body's text cells before the body
    // rule grows, and receives the spacing declarations with it.
    CellTexts texts;
    CellList links = AssembleLinkGroup(settings, texts);
    CellList body = AssembleBodyTextCells(settings, texts);
    CellList trtd = FormTrTdRule(settings, texts, body);
    CellList table = AssembleTableGroup(settings, texts);
    AssembleBodyLook(settings, texts, body, trtd);
    CellList cursor = AssembleLinkCursorGroup(settings, texts);
    AssembleBodyBox(settings, texts, body);
    const AssembledBlock block{texts,           std::move(links), std::move(cursor),
                               std::move(body), std::move(trtd),  std::move(table)};

    // Measure first, then copy into a string of exactly that size.
    std::size_t size = 0;
    auto count = [&size](std::string_view piece) { size += piece.size(); };
    WriteBlock(count, block, layout, withPreviewClasses);

    std::string out(size, '\0');
    char* at = out.data();
    auto copy = [&at](std::string_view piece) { at = CopyBytes(at, piece.data(), piece.size()); };
    WriteBlock(copy, block, layout, withPreviewClasses);
    return out;
}

}  // namespace tavisko
