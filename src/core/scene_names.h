// The game's scenes. The boot scene stays loaded; each of the others replaces the one before it.
#pragma once

namespace skarnwall {

inline constexpr const char* kPreloadScene = "PreloadScene";
inline constexpr const char* kMenuScene = "MenuScene";
inline constexpr const char* kPlayScene = "PlayScene";
inline constexpr const char* kPlayPVEScene = "PlayPVEScene";

}  // namespace skarnwall
