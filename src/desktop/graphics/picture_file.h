// Decoding of a JPEG or PNG file from an unknown source, at the size that is needed.
#pragma once

#include "desktop/graphics/bitmap.h"

namespace skarnwall {

struct PictureSize {
    int width;
    int height;
};

/// Nothing when the file is damaged, cut short or too large for a texture.
std::optional<PictureSize> CheckPicture(std::string_view bytes);
/// The picture halved 0 to 3 times; nothing where `CheckPicture` gives nothing.
std::optional<Bitmap> DecodePictureFile(std::string_view bytes, int halvings);

}  // namespace skarnwall
