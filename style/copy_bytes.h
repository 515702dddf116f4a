// Copying the short texts the generator is made of. Most pieces are a few
// to a few dozen bytes long; for those, two overlapping fixed-size moves are
// much cheaper than a call to memcpy or a byte loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tavisko {

// Copies n bytes from from to to (not overlapping); returns to + n.
inline char* CopyBytes(char* to, const char* from, std::size_t n) {
    if (n <= 16) {
        if (n >= 8) {
            std::uint64_t head, tail;
            std::memcpy(&head, from, 8);
            std::memcpy(&tail, from + n - 8, 8);
            std::memcpy(to, &head, 8);
            std::memcpy(to + n - 8, &tail, 8);
        } else if (n >= 4) {
            std::uint32_t head, tail;
            std::memcpy(&head, from, 4);
            std::memcpy(&tail, from + n - 4, 4);
            std::memcpy(to, &head, 4);
            std::memcpy(to + n - 4, &tail, 4);
        } else if (n > 0) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
        return to + n;
    }
    if (n <= 32) {
        char head[16], tail[16];
        std::memcpy(head, from, 16);
        std::memcpy(tail, from + n - 16, 16);
        std::memcpy(to, head, 16);
        std::memcpy(to + n - 16, tail, 16);
        return to + n;
    }
    std::memcpy(to, from, n);
    return to + n;
}

}  // namespace tavisko
