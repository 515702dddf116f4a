// The folder tests/data, which the test runner names in TAVISKO_TEST_DATA,
// and the reference cases stored there: NAME.settings with one expected
// output per variant, NAME.compact.css, NAME.expanded.css,
// NAME.compact-preview.css and NAME.expanded-preview.css (each optional).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "style/style_block.h"

namespace tavisko::testing {

inline std::filesystem::path TestDataDir() {
    const char* dir = std::getenv("TAVISKO_TEST_DATA");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path("tests/data");
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct OutputVariant {
    const char* suffix;
    LayoutMode layout;
    bool previewClasses;
};

inline constexpr OutputVariant kOutputVariants[] = {
    {".compact.css", LayoutMode::Compact, false},
    {".expanded.css", LayoutMode::Expanded, false},
    {".compact-preview.css", LayoutMode::Compact, true},
    {".expanded-preview.css", LayoutMode::Expanded, true},
};

struct ReferenceCase {
    std::filesystem::path settings;   // NAME.settings
    std::filesystem::path reference;  // NAME<suffix>
    OutputVariant variant;
};

// Every stored reference output, paired with its settings file.
inline std::vector<ReferenceCase> ReferenceCases() {
    std::vector<ReferenceCase> cases;
    for (const auto& entry : std::filesystem::directory_iterator(TestDataDir())) {
        if (entry.path().extension() != ".settings") continue;
        for (const OutputVariant& variant : kOutputVariants) {
            std::filesystem::path reference = entry.path();
            reference.replace_extension(variant.suffix);
            if (std::filesystem::exists(reference))
                cases.push_back({entry.path(), reference, variant});
        }
    }
    return cases;
}

}  // namespace tavisko::testing
