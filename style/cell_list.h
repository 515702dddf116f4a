// The list of text cells in which the generator assembles a group of rules
// before writing it. A cell is empty (an unset slot, never written) or holds
// one piece of a rule, as its own text: a selector with its opening brace,
// one declaration, or the closing brace "}".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tavisko {

enum class CellRole : std::uint8_t { Empty, Selector, Declaration, Close };

class Cell {
public:
    // An empty cell.
    Cell() = default;

    // A selector ends in "{ ", e.g. "body{ ".
    static Cell Selector(std::string_view text) {
        return Cell(CellRole::Selector, std::string(text));
    }
    // A declaration is its pieces joined: "font-size : " + "12" + "pt" + "; ".
    static Cell Declaration(std::initializer_list<std::string_view> pieces);
    static Cell Close() { return Cell(CellRole::Close, "}"); }

    CellRole role() const { return role_; }
    bool empty() const { return role_ == CellRole::Empty; }
    const std::string& text() const { return text_; }

private:
    Cell(CellRole role, std::string text) : role_(role), text_(std::move(text)) {}

    CellRole role_ = CellRole::Empty;
    std::string text_;
};

class CellList {
public:
    // A list of the given number of empty cells.
    explicit CellList(std::size_t size) : cells_(size) {}

    // Appends empty cells at the end, keeping what the list holds.
    void Grow(std::size_t more) { cells_.resize(cells_.size() + more); }

    std::size_t size() const { return cells_.size(); }
    Cell& operator[](std::size_t index) { return cells_[index]; }
    const Cell& operator[](std::size_t index) const { return cells_[index]; }

    // True when some cell holds a selector, that is when the list holds a rule.
    bool HoldsRule() const;

    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

private:
    std::vector<Cell> cells_;
};

}  // namespace tavisko
