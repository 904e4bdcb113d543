// Runs a game scene, or bare SDL for comparison, in a 1280 x 720 window at 60 pictures a second, and prints
// its processor time and peak memory.
#pragma once

#include <string_view>

namespace skarnwall {

/// The modes are `menu`, `battle` (the heavy duel), `backdrop` (bare SDL drawing the title picture) and
/// `panels` (the same with 40 panels on it). Returns the exit status.
int RunWindowFigures(std::string_view mode, double seconds);

}  // namespace skarnwall
