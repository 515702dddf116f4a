// The largest file Tavisko reads: settings files, templates and the input of
// tavisko-css. Far above any real page or settings file, it keeps a stream
// that never ends (a device, a generator behind a pipe) from filling memory.
#pragma once

#include <cstddef>

namespace tavisko {

inline constexpr std::size_t kInputLimitBytes = std::size_t{256} * 1024 * 1024;
inline constexpr const char* kInputLimitText = "256 MiB";

}  // namespace tavisko
