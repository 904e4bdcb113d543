// A whole game: the engine with its scenes defined and the boot scene on its way.
#pragma once

#include "core/settings.h"
#include "platform/engine.h"

namespace skarnwall {

class Game {
public:
    /// Throws, with one line that names the file and the field, when the shipped content is broken.
    Game(Platform platform, Settings gameSettings, std::uint64_t seed);

    const Settings settings;
    Engine engine;
};

}  // namespace skarnwall
