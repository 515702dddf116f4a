// The steps of BuildStyleBlock, one per rule group. Internal to the
// generator: every cell they make points into the settings record or into
// constant texts, so the record must outlive the lists.
#pragma once

#include <string>

#include "style/cell_list.h"
#include "style/style_block.h"
#include "style/style_settings.h"

namespace tavisko::groups {

// The four link-state rules, with the hover offsets in the hover rule.
CellList AssembleLinkGroup(const StyleSettings& s);

// "A{ " with the link cursor; holds no rule unless Oth_Cmb_Mouse[1] is a
// cursor name.
CellList AssembleLinkCursorGroup(const StyleSettings& s);

// Body cells 0 to 10: the selector, then the five text declarations of the
// body text (cells 1-5) and of the table text (cells 6-10).
CellList AssembleBodyTextCells(const StyleSettings& s);

// The tr,td rule, taken from the body's text cells; empties body cells 6-10.
// The result holds no rule when nothing calls for one.
CellList FormTrTdRule(const StyleSettings& s, CellList& body);

// The table rule (outer border) and the td rule (cell border).
CellList AssembleTableGroup(const StyleSettings& s);

// Background, image, scroll-bar colours, spacing (added to the tr,td rule as
// well) and page cursor, appended to the body rule.
void AssembleBodyLook(const StyleSettings& s, CellList& body, CellList& trtd);

// Page padding and page border, then the body rule's closing brace.
void AssembleBodyBox(const StyleSettings& s, CellList& body);

// Writes a group in the layout: Compact joins each rule's cells on one line,
// Expanded puts every non-empty cell on a line of its own.
void WriteGroup(std::string& out, const CellList& group, LayoutMode layout);

// The link rules again under the classes .link, .visited, .active, .hover:
// each class rule on one line behind a line break, whatever the layout, the
// last one left open for the "-->" that follows.
void WritePreviewClasses(std::string& out, const CellList& links);

// Appends an empty cell at the end and returns it.
Cell& AppendCell(CellList& list);

}  // namespace tavisko::groups
