/*
 * Finds the game's assets from the place of the running program, settles where its data goes, and
 * turns paths into addresses. A wished data folder wins over the environment, where XDG_DATA_HOME
 * comes before HOME. Failures to find or make a folder end in an exception.
 */
#include "desktop/system/locations.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace skarnwall {
namespace {

namespace fs = std::filesystem;

fs::path PathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path UserDataFolder() {
    // An unset, empty or relative XDG_DATA_HOME fails this test, and HOME decides instead.
    if (const fs::path base = PathInEnvironment("XDG_DATA_HOME"); base.is_absolute())
        return base / "skarnwall";
    const fs::path home = PathInEnvironment("HOME");
    if (home.empty()) throw std::runtime_error("HOME is not set; name a data folder with --data-dir");
    return home / ".local/share/skarnwall";
}

}  // namespace

std::string FindAssetFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* place : {"assets", SKARNWALL_INSTALLED_ASSETS}) {
        // Folds ".." by text alone: "../share" from /opt/game/bin gives /opt/game/share.
        const fs::path folder = (programFolder / place).lexically_normal();
        if (fs::exists(folder / "atlas")) return folder;
    }
    throw std::runtime_error("cannot find the game's assets from " + programFolder.string());
}

std::string PrepareDataFolder(const std::string& wish) {
    const fs::path folder = fs::absolute(wish.empty() ? UserDataFolder() : fs::path(wish));
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot make the data folder {}: {} (name another with --data-dir)", folder.string(),
                        error.message()));
    }
    // The folder must exist by now, since canonical fails on a missing path.
    return fs::canonical(folder);
}

std::string FileUrl(const std::string& path) {
    constexpr std::string_view kPlainMarks = "/-._~";
    std::string url = "file://";
    for (const char letter : path) {
        // Unsigned, because isalnum is undefined for negative values. The two UTF-8 bytes of "é"
        // become "%C3%A9".
        const auto byte = static_cast<unsigned char>(letter);
        if ((byte < 0x80 && std::isalnum(byte)) || kPlainMarks.find(letter) != std::string_view::npos) {
            url += letter;
        } else {
            url += fmt::format("%{:02X}", byte);
        }
    }
    return url;
}

}  // namespace skarnwall
