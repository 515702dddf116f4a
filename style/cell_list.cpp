#include "style/cell_list.h"

#include <cassert>

namespace tavisko {

Cell::Cell(CellRole role, std::initializer_list<std::string_view> pieces) : role_(role) {
    assert(pieces.size() <= kMaxPieces);
    for (std::string_view piece : pieces) pieces_[count_++] = piece;
}

std::string Cell::Text() const {
    std::string text;
    AppendTo(text);
    return text;
}

void Cell::AppendTo(std::string& out) const {
    for (unsigned char i = 0; i < count_; ++i) out.append(pieces_[i]);
}

bool CellList::HoldsRule() const {
    for (const Cell& cell : cells_) {
        if (cell.role() == CellRole::Selector) return true;
    }
    return false;
}

Cell Selector(std::string_view text) { return Cell(CellRole::Selector, {text}); }

Cell Close() { return Cell(CellRole::Close, {"}"}); }

Cell Declaration(std::initializer_list<std::string_view> pieces) {
    return Cell(CellRole::Declaration, pieces);
}

}  // namespace tavisko
