// Which batches of a picture may be drawn once and kept, for as long as they stay the same.
#pragma once

#include <vector>

#include "platform/drawing/draw_list.h"

namespace skarnwall {

/// For each batch of `now`: whether it draws the same as the batch at its place in `before` and lies clear of
/// every batch under it that does not. Those can be drawn ahead of the others without changing a pixel. None
/// is when the background differs.
std::vector<bool> StillBatches(const DrawList& now, const DrawList& before);

}  // namespace skarnwall
