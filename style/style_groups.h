// The steps of BuildStyleBlock, one per rule group. Internal to the
// generator.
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

// The class selector (".link{ " ...) that stands for a link-state selector
// cell in the preview classes.
std::string_view PreviewClassOf(std::string_view selector);

// Appends an empty cell at the end and returns it.
Cell& AppendCell(CellList& list);

}  // namespace tavisko::groups
