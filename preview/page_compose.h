// The Qt-free half of the preview page: merges a template and a style block
// into the text of temp.html. Used by the window's preview
// writer (preview_page.h) and by `tavisko-css --template`.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tavisko {

enum class TemplateProblem {
    None,
    NotUtf8,      // the template bytes are not well-formed UTF-8
    TooFewLines,  // the template ends before its third line
};

struct ComposedPage {
    TemplateProblem problem = TemplateProblem::None;
    std::string text;  // the page, when problem is None
    bool ok() const { return problem == TemplateProblem::None; }
};

// Composes the preview page from the whole template file.
//
// The template must be valid UTF-8; a byte order mark, if any, is kept as
// part of line 1. A line ends at CR LF or at a CR alone; a LF alone ends no
// line and stays in its line. The last line may end at the end of the text,
// and a line end at the very end makes no further empty line. The template
// needs at least three lines.
//
// The page is lines 1 to 3, each followed by CRLF, then the block exactly as
// makeBlock returns it, then every further line followed by CRLF, and
// nothing after. makeBlock is called once, and only when the template can
// be used; on a problem, text is empty.
ComposedPage ComposePreviewPage(std::string_view templateBytes,
                                const std::function<std::string()>& makeBlock);

}  // namespace tavisko
