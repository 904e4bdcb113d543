// Lays sprites and their smaller copies out on pages, in shelves.
#pragma once

#include "desktop/graphics/atlas_index.h"
#include "desktop/graphics/bitmap.h"

namespace skarnwall {

class Packer {
public:
    /// `Pack` fills in the entry's levels, so it must stay where it is. Throws when no page can hold it.
    void Add(AtlasEntry& entry, Bitmap bitmap);
    std::vector<Bitmap> Pack();

private:
    struct Piece {
        Sprite* sprite = nullptr;
        size_t level = 0;
        Bitmap bitmap;
        /// The top left corner of its margin.
        int page = 0, x = 0, y = 0;
    };

    /// Gives every piece its place and returns the heights of the pages.
    std::vector<int> Arrange();
    static void Paste(const Piece& piece, Bitmap& page);

    std::vector<Piece> pieces;
};

}  // namespace skarnwall
