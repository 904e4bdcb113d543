// The one window that the drawing benchmarks share, 1280 x 720 as the game opens it.
#pragma once

#include "desktop/window/window.h"

namespace skarnwall {

inline constexpr Vec2 kBenchWindowSize{1280, 720};
/// The game frames of one picture, at speed 1 and 60 pictures a second.
inline constexpr int kFramesPerPicture = 2;

/// Null where there is no display.
Window* BenchWindow();
void CloseBenchWindow();

}  // namespace skarnwall
