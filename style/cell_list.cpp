#include "style/cell_list.h"

#include <algorithm>
#include <cstring>

namespace tavisko {

void CellTexts::Grow(std::size_t needed) {
    const std::size_t capacity = std::max(2 * capacity_, needed);
    auto larger = std::make_unique_for_overwrite<char[]>(capacity);
    std::memcpy(larger.get(), text_.get(), used_);
    text_ = std::move(larger);
    capacity_ = capacity;
}

bool CellList::HoldsRule() const {
    for (const Cell& cell : cells_) {
        if (cell.role() == CellRole::Selector) return true;
    }
    return false;
}

}  // namespace tavisko
