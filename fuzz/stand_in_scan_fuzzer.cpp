// Fuzzes the preview's check of whether a page may name a font of the list
// against a position-by-position reference: at some place of the page a
// name of the list starts, its ASCII letters matched in any case and each
// blank of the name matched by one or more CSS blanks of the page; or one
// of the out-of-sight markers stands in the page, in any case.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check.h"
#include "preview/preview_styles.h"

namespace {

constexpr std::array<std::string_view, 5> kMarkers{"\\", "&#", "<link", "@import", "<script"};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether name starts at page[at].
bool StartsAt(std::string_view page, std::size_t at, std::string_view name) {
    std::size_t i = at;
    for (const char n : name) {
        if (n == ' ') {
            if (i >= page.size() || !IsBlank(page[i])) return false;
            while (i < page.size() && IsBlank(page[i])) ++i;
            continue;
        }
        if (i >= page.size() || Lower(page[i]) != Lower(n)) return false;
        ++i;
    }
    return true;
}

bool Reference(std::string_view page) {
    for (std::size_t at = 0; at < page.size(); ++at) {
        for (const tavisko::FaceStandIn& standIn : tavisko::FaceStandIns) {
            if (StartsAt(page, at, standIn.name)) return true;
        }
        for (std::string_view marker : kMarkers) {
            if (StartsAt(page, at, marker)) return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(tavisko::MayNameStandInFace(page) == Reference(page));
    return 0;
}
