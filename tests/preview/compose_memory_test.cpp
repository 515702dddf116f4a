// The page composer's memory: composing a page holds the page and a few
// bytes more, however many lines the template has. Every allocation of this
// test program is counted, so the figure is exact rather than timed.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "preview/page_compose.h"

namespace {

// Bytes now allocated through operator new, and the most seen since the
// last reset.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

// Each block carries its size in front, so that delete knows what it frees.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* CountedAlloc(std::size_t size) {
    auto* raw = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (raw == nullptr) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(raw) = size;
    const std::size_t live = liveBytes += size;
    std::size_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return raw + kHeader;
}

void CountedFree(void* p) {
    if (p == nullptr) return;
    auto* raw = static_cast<unsigned char*>(p) - kHeader;
    liveBytes -= *reinterpret_cast<std::size_t*>(raw);
    std::free(raw);
}

}  // namespace

void* operator new(std::size_t size) {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size);
}
void operator delete(void* p) noexcept {
    CountedFree(p);
}
void operator delete[](void* p) noexcept {
    CountedFree(p);
}
void operator delete(void* p, std::size_t) noexcept {
    CountedFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    CountedFree(p);
}

namespace tavisko {
namespace {

// A million lines of nothing but their line end, the most lines a template
// of that size can have (LF alone ends no line: one long line).
TEST(ComposePreviewPage, HoldsLittleMoreThanThePage) {
    for (const std::string_view lineEnd : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(lineEnd == "\n" ? "LF" : lineEnd == "\r" ? "CR" : "CR LF");
        std::string text = "<html>\r\n<head>\r\n<title>t</title>\r\n";
        for (int line = 0; line < (1 << 20); ++line) text += lineEnd;

        peakBytes = liveBytes.load();
        const std::size_t before = liveBytes;
        const ComposedPage page = ComposePreviewPage(text, [] { return std::string("B\r\n"); });
        ASSERT_TRUE(page.ok());
        EXPECT_LE(peakBytes - before, page.text.size() + 4096);
    }
}

}  // namespace
}  // namespace tavisko
