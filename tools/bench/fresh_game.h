// A game as the benchmarks start it: on a data folder of its own, past its first start, and strict.
#pragma once

#include "drive/driver.h"
#include "support/temp_folder.h"

namespace skarnwall {

/// The folder holds the content already, so that the game asks for no download.
GameOptions OptionsIn(const TempFolder& scratch);
/// Any handler error throws from then on.
void RunToMenu(DesktopGame& game, Driver& driver);

}  // namespace skarnwall
