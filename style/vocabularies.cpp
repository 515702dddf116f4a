/*
 * Returns the keyword of the first entry whose name matches, so an earlier duplicate name wins.
 */
#include "style/vocabularies.h"

namespace tavisko {

std::optional<std::string_view> LookUpKeyword(std::span<const KeywordEntry> map,
                                              std::string_view name) {
    for (const KeywordEntry& entry : map) {
        if (entry.name == name) return entry.keyword;
    }
    return std::nullopt;
}

}  // namespace tavisko
