// Turns a draw list into pixels without a display, by the rules that the window's renderer follows.
#pragma once

#include "desktop/graphics/texture_sources.h"
#include "platform/drawing/draw_list.h"

namespace skarnwall {

Bitmap Rasterise(const DrawList& list, const TextureSources& textures, Vec2 size);

}  // namespace skarnwall
