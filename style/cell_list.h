// The list of text cells in which the generator assembles a group of rules
// before writing it. A cell is empty (an unset slot, never written) or holds
// one piece of a rule: a selector with its opening brace, one declaration, or
// the closing brace "}". The texts of all cells of one block lie end to end
// in one CellTexts buffer, and a cell names its part of it, so cells are
// small values that copy freely between lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "style/copy_bytes.h"

namespace tavisko {

enum class CellRole : std::uint8_t { Empty, Selector, Declaration, Close };

class Cell {
public:
    Cell() = default;

    CellRole role() const { return role_; }
    bool empty() const { return role_ == CellRole::Empty; }

private:
    friend class CellTexts;
    Cell(CellRole role, std::size_t offset, std::size_t length)
        : offset_(static_cast<std::uint32_t>(offset)),
          length_(static_cast<std::uint32_t>(length)),
          role_(role) {}

    std::uint32_t offset_ = 0;
    std::uint32_t length_ = 0;
    CellRole role_ = CellRole::Empty;
};

// Makes cells and holds their texts. Cells made by one CellTexts are read
// through it.
class CellTexts {
public:
    CellTexts() : text_(std::make_unique_for_overwrite<char[]>(4096)), capacity_(4096) {}

    // A selector ends in "{ ", e.g. "body{ ".
    Cell Selector(std::string_view text) { return Make(CellRole::Selector, {text}); }
    // A declaration is its pieces joined: "font-size : " + "12" + "pt" + "; ".
    Cell Declaration(std::initializer_list<std::string_view> pieces) {
        return Make(CellRole::Declaration, pieces);
    }
    Cell Close() { return Make(CellRole::Close, {"}"}); }

    std::string_view TextOf(const Cell& cell) const {
        return std::string_view(text_.get() + cell.offset_, cell.length_);
    }

private:
    // Inline, so that the cell is built where it goes rather than packed into
    // a return value.
    Cell Make(CellRole role, std::initializer_list<std::string_view> pieces) {
        std::size_t length = 0;
        for (std::string_view piece : pieces) length += piece.size();
        char* at = Reserve(length);
        for (std::string_view piece : pieces) at = CopyBytes(at, piece.data(), piece.size());
        const Cell cell(role, used_, length);
        used_ += length;
        return cell;
    }

    // Room for length more characters; where they go.
    char* Reserve(std::size_t length) {
        if (used_ + length > capacity_) Grow(used_ + length);
        return text_.get() + used_;
    }
    void Grow(std::size_t needed);

    // A buffer left uninitialised: its first used_ characters hold the texts.
    std::unique_ptr<char[]> text_;
    std::size_t capacity_;
    std::size_t used_ = 0;
};

class CellList {
public:
    // A list of the given number of empty cells.
    explicit CellList(std::size_t size) : cells_(size) {}

    // Makes room for growth to the given size without moving the cells later.
    void Reserve(std::size_t capacity) { cells_.reserve(capacity); }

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
