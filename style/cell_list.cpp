/*
 * Builds declaration cells by joining their pieces into one text, and tells whether a list holds a
 * selector.
 */
#include "style/cell_list.h"

namespace tavisko {

Cell Cell::Declaration(std::initializer_list<std::string_view> pieces) {
    // Sums the piece lengths first so the text is reserved once before the joining.
    std::size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces) text += piece;
    return Cell(CellRole::Declaration, std::move(text));
}

bool CellList::HoldsRule() const {
    for (const Cell& cell : cells_) {
        if (cell.role() == CellRole::Selector) return true;
    }
    return false;
}

}  // namespace tavisko
