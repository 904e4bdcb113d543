// How one run of the game is set up.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math.h"

namespace skarnwall {

struct GameOptions {
    /// Empty for the user's own.
    std::string dataFolder;
    /// Overrides fields of the shipped settings; may be empty.
    std::string settingsFile;
    Vec2 size{1280, 720};
    std::uint64_t seed = 1;
    /// Stands in for the system's language unless it is empty.
    std::string language;
    /// Whether to open the sound device.
    bool sound = false;
};

}  // namespace skarnwall
