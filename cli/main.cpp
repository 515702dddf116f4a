// tavisko-css: the style block (or the whole preview page) for a settings
// file, on standard output, for scripts and tests.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "preview/page_compose.h"
#include "settings/settings_file.h"
#include "style/css_file.h"
#include "style/style_block.h"

namespace {

constexpr int kBadInput = 2;

constexpr std::string_view kUsage =
    "usage: tavisko-css [--expanded] [--preview-classes] [--template FILE] [SETTINGS_FILE | -]\n"
    "       tavisko-css --css [SETTINGS_FILE | -]\n"
    "\n"
    "Writes the CSS style block for the settings in SETTINGS_FILE (standard input\n"
    "when it is '-' or missing) to standard output, with CRLF line ends.\n"
    "\n"
    "  --expanded         one declaration a line (default: one rule a line)\n"
    "  --preview-classes  repeat the link rules under .link, .visited, .active, .hover\n"
    "  --template FILE    write the whole page: FILE's first three lines, the block,\n"
    "                     then the rest of FILE\n"
    "  --css              write a plain CSS file instead: @charset \"UTF-8\"; and the\n"
    "                     rules one declaration a line, without the style element\n"
    "  --help             show this text\n"
    "\n"
    "Settings file: one setting a line, Name=value or Name[i]=value; empty lines\n"
    "and lines starting with '#' are skipped.\n";

struct Options {
    tavisko::LayoutMode layout = tavisko::LayoutMode::Compact;
    bool previewClasses = false;
    std::optional<std::string> templatePath;
    bool cssFile = false;
    std::string settingsPath = "-";
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "tavisko-css: %s\n", message.c_str());
    return kBadInput;
}

// The display name of an input path in messages.
std::string Shown(const std::string& path) {
    return path == "-" ? "standard input" : path;
}

// Reads a whole file, or standard input for "-". On failure returns nothing
// and sets why.
std::optional<std::string> ReadAll(const std::string& path, std::string& why) {
    std::FILE* file = stdin;
    if (path != "-") {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            why = "is a directory";
            return std::nullopt;
        }
        file = std::fopen(path.c_str(), "rb");
        if (file == nullptr) {
            why = std::strerror(errno);
            return std::nullopt;
        }
    }
    std::string text;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    if (file != stdin) std::fclose(file);
    if (failed) {
        why = std::strerror(error);
        return std::nullopt;
    }
    return text;
}

// Parses the arguments; returns the exit status to leave with, or nothing to go on.
std::optional<int> ParseArguments(const std::vector<std::string_view>& args, Options& options) {
    bool pathGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && arg == "--help") {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            return 0;
        }
        if (!optionsEnded && arg == "--expanded") {
            options.layout = tavisko::LayoutMode::Expanded;
        } else if (!optionsEnded && arg == "--preview-classes") {
            options.previewClasses = true;
        } else if (!optionsEnded && arg == "--css") {
            options.cssFile = true;
        } else if (!optionsEnded && arg == "--template") {
            if (i + 1 == args.size()) return Fail("--template needs a file (see --help)");
            options.templatePath = std::string(args[++i]);
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            return Fail("unknown option '" + std::string(arg) + "' (see --help)");
        } else if (pathGiven) {
            return Fail("more than one settings file given (see --help)");
        } else {
            options.settingsPath = std::string(arg);
            pathGiven = true;
        }
    }
    if (options.cssFile && (options.previewClasses || options.templatePath)) {
        return Fail("--css goes with neither --preview-classes nor --template (see --help)");
    }
    return std::nullopt;
}

std::string_view DescribeTemplateProblem(tavisko::TemplateProblem problem) {
    switch (problem) {
    case tavisko::TemplateProblem::NotUtf8:
        return "text is not valid UTF-8";
    case tavisko::TemplateProblem::TooFewLines:
        return "fewer than three lines";
    case tavisko::TemplateProblem::None:
        break;
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto status =
            ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc), options)) {
        return *status;
    }

    std::string why;
    std::optional<std::string> templateText;
    if (options.templatePath) {
        templateText = ReadAll(*options.templatePath, why);
        if (!templateText) return Fail(*options.templatePath + ": cannot read template: " + why);
    }

    const std::optional<std::string> settingsText = ReadAll(options.settingsPath, why);
    if (!settingsText) return Fail(Shown(options.settingsPath) + ": cannot read: " + why);
    const tavisko::SettingsFileResult parsed = tavisko::ParseSettingsFile(*settingsText);
    if (!parsed.ok()) {
        return Fail(Shown(options.settingsPath) + ":" + std::to_string(parsed.errorLine) + ": " +
                    parsed.error);
    }

    auto makeBlock = [&] {
        return tavisko::BuildStyleBlock(parsed.settings, options.layout, options.previewClasses);
    };
    std::string output;
    if (options.cssFile) {
        output = tavisko::BuildCssFile(parsed.settings);
    } else if (templateText) {
        tavisko::ComposedPage page = tavisko::ComposePreviewPage(*templateText, makeBlock);
        if (!page.ok()) {
            return Fail(*options.templatePath + ": cannot use template: " +
                        std::string(DescribeTemplateProblem(page.problem)));
        }
        output = std::move(page.text);
    } else {
        output = makeBlock();
    }

    if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tavisko-css: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
