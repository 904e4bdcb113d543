#include "scenes/game.h"

namespace skarnwall {

Game::Game(Platform platform, Settings gameSettings, std::uint64_t seed)
    : settings(std::move(gameSettings)), engine(platform, seed) {}

}  // namespace skarnwall
