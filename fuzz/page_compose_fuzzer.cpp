// Fuzzes the page composer against a byte-by-byte reference of the merge:
// a template that is not well-formed UTF-8, or that has fewer than three
// lines, gives its problem and no page, and the block is not asked for;
// otherwise the page is the first three lines, the block exactly as given,
// then every further line, each template line ending with CRLF whatever
// ended it in the template (CR LF, a CR alone, or the end of the text). A LF
// alone ends no line. The block holds odd line ends of its own, which must
// come through untouched.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "preview/page_compose.h"
#include "utf8_reference.h"

namespace {

using tavisko::TemplateProblem;

constexpr std::string_view kBlock = "<style>\r\nA{ }\rB{ }\nC{ }\r\n</style>\r\n";

struct Reference {
    TemplateProblem problem = TemplateProblem::None;
    std::string page;
};

// The merge, one byte at a time: a line is cut at each CR (taking a LF
// right after it along as part of the line end); the text after the last
// line end, if any, is one more line.
Reference Merge(std::string_view bytes) {
    if (!tavisko::fuzz::IsWellFormedUtf8(bytes)) return {TemplateProblem::NotUtf8, {}};
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // some bytes of a line that has not ended yet were seen
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += bytes[i];
            open = true;
        }
    }
    if (open) lines.push_back(line);
    if (lines.size() < 3) return {TemplateProblem::TooFewLines, {}};

    Reference merged;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 3) merged.page += kBlock;
        merged.page += lines[i];
        merged.page += "\r\n";
    }
    if (lines.size() == 3) merged.page += kBlock;
    return merged;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    int calls = 0;
    const tavisko::ComposedPage page = tavisko::ComposePreviewPage(bytes, [&calls] {
        ++calls;
        return std::string(kBlock);
    });
    const Reference expected = Merge(bytes);
    FUZZ_CHECK(page.problem == expected.problem);
    FUZZ_CHECK(page.text == expected.page);
    FUZZ_CHECK(calls == (expected.problem == TemplateProblem::None ? 1 : 0));
    return 0;
}
