// The list of text cells in which the generator assembles a group of rules
// before writing it. A cell is empty (an unset slot, never written) or holds
// one piece of a rule: a selector with its opening brace, one declaration, or
// the closing brace. A cell's text is the concatenation of a few pieces that
// are string views into the settings record or into constant texts, so
// assembling a group copies no text.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tavisko {

enum class CellRole : unsigned char { Empty, Selector, Declaration, Close };

class Cell {
public:
    static constexpr std::size_t kMaxPieces = 5;

    Cell() = default;
    Cell(CellRole role, std::initializer_list<std::string_view> pieces);

    CellRole role() const { return role_; }
    bool empty() const { return role_ == CellRole::Empty; }
    std::string Text() const;
    void AppendTo(std::string& out) const;

private:
    CellRole role_ = CellRole::Empty;
    unsigned char count_ = 0;
    std::array<std::string_view, kMaxPieces> pieces_{};
};

class CellList {
public:
    // A list of the given number of empty cells.
    explicit CellList(std::size_t size) : cells_(size) {}

    // Appends empty cells at the end, keeping what the list holds.
    void Grow(std::size_t more) { cells_.resize(cells_.size() + more); }

    std::size_t size() const { return cells_.size(); }
    Cell& operator[](std::size_t index) { return cells_.at(index); }
    const Cell& operator[](std::size_t index) const { return cells_.at(index); }

    // True when some cell holds a selector, that is when the list holds a rule.
    bool HoldsRule() const;

    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

private:
    std::vector<Cell> cells_;
};

// Cell builders. A declaration is "property : " + value pieces + "; ".
Cell Selector(std::string_view text);
Cell Close();
Cell Declaration(std::initializer_list<std::string_view> pieces);

}  // namespace tavisko
