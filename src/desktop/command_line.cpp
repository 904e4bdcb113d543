/*
 * Registers the shared options on a CLI11 app and runs the parse that fills `GameOptions`.
 * Registration keeps references to the options object, so it must live until `ParseCommandLine`
 * returns. A program can add options of its own to the same app before it parses.
 */
#include "desktop/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

namespace skarnwall {
namespace {

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;

Vec2 ParseSize(const std::string& text) {
    std::istringstream in(text);
    int width = 0;
    int height = 0;
    char times = 0;
    // Reading the last number must run into the end of the text: "1280x720" passes, while
    // "1280x720p" stops at the p and fails.
    const bool wellFormed = in >> width >> times >> height && times == 'x' && in.eof();
    if (!wellFormed || std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kShortestSide, kLongestSide));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

void AddGameOptions(CLI::App& app, GameOptions& options) {
    app.add_option("--data-dir", options.dataFolder, "Folder for saves and downloads")->option_text("DIR");
    app.add_option("--settings", options.settingsFile, "JSON file that overrides fields of the settings")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
           "Size of the view in pixels, such as 1280x720")
        ->option_text("WxH");
}

bool ParseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        // CLI11 reports `--help` and `--version` by throwing a `Success`, whose text `exit`
        // prints. Other parse errors are not caught here and reach the caller.
        app.parse(argc, argv);
        return true;
    } catch (const CLI::Success& answer) {
        app.exit(answer);
        return false;
    }
}

}  // namespace skarnwall
