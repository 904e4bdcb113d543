/*
 * Gathers bitmaps with their halved copies, lays them out on shelves and copies them onto pages.
 * `Add` only queues pieces and reserves an empty region for each level. `Pack` then lets `Arrange`
 * choose the places and `Paste` copy the texels and fill in those regions through the sprite
 * pointers, so it comes after the last `Add`.
 */
#include "atlas/packer.h"

#include <stdexcept>

namespace skarnwall {
namespace {

constexpr int kPageSide = 2048;
/// Each piece's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int kMargin = 1;
constexpr size_t kMostLevels = 3;

// A 24 x 8 bitmap is halved; 23 x 23 and 100 x 7 are not.
bool WorthHalving(const Bitmap& bitmap) {
    return std::max(bitmap.width, bitmap.height) >= 24 && std::min(bitmap.width, bitmap.height) >= 8;
}

// With a border of 0 the whole bitmap must be clear. A border that leaves no inside gives true.
bool IsClearInside(const Bitmap& bitmap, int border) {
    for (int y = border; y < bitmap.height - border; ++y) {
        for (int x = border; x < bitmap.width - border; ++x) {
            if (bitmap.at(x, y).a != 0) return false;
        }
    }
    return true;
}

Vec2 Point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

void Packer::Add(AtlasEntry& entry, Bitmap bitmap) {
    // The longest side that fits is 2046, which the two margins bring to 2048.
    if (std::max(bitmap.width, bitmap.height) + 2 * kMargin > kPageSide) {
        throw std::runtime_error(entry.name + " is too large for the atlas");
    }
    entry.sprite.hollow = IsClearInside(bitmap, static_cast<int>(entry.sprite.border));
    std::vector<TextureRegion>& levels = entry.sprite.levels;
    // A 64 x 64 bitmap gives 64, 32 and 16 and stops at three levels; 30 x 30 gives 30 and 15.
    for (;; bitmap = Halved(bitmap)) {
        BleedColors(bitmap);
        pieces.push_back({&entry.sprite, levels.size(), bitmap});
        levels.emplace_back();
        if (levels.size() == kMostLevels || !WorthHalving(bitmap)) return;
    }
}

std::vector<Bitmap> Packer::Pack() {
    std::vector<Bitmap> pages;
    for (const int height : Arrange()) pages.emplace_back(kPageSide, height);
    for (const Piece& piece : pieces) Paste(piece, pages[static_cast<size_t>(piece.page)]);
    return pages;
}

std::vector<int> Packer::Arrange() {
    // Tallest first, so the piece that opens a shelf sets a height that the rest of the shelf fits
    // under.
    std::ranges::stable_sort(pieces, std::greater{}, [](const Piece& piece) { return piece.bitmap.height; });
    std::vector<int> heights;
    // Starts as if a shelf were full, so the first piece opens the first page.
    int x = kPageSide;
    int shelfTop = 0;
    for (Piece& piece : pieces) {
        const int width = piece.bitmap.width + 2 * kMargin;
        const int height = piece.bitmap.height + 2 * kMargin;
        if (x + width > kPageSide) {
            if (heights.empty() || heights.back() + height > kPageSide) heights.push_back(0);
            x = 0;
            shelfTop = heights.back();
            heights.back() += height;
        }
        piece.page = static_cast<int>(heights.size()) - 1;
        piece.x = x;
        piece.y = shelfTop;
        x += width;
    }
    return heights;
}

void Packer::Paste(const Piece& piece, Bitmap& page) {
    for (int y = 0; y < piece.bitmap.height + 2 * kMargin; ++y) {
        for (int x = 0; x < piece.bitmap.width + 2 * kMargin; ++x) {
            page.at(piece.x + x, piece.y + y) = piece.bitmap.nearest(x - kMargin, y - kMargin);
        }
    }

    // A copy of an odd-sized picture ends inside its last texel.
    const Vec2 size = piece.sprite->pixels / static_cast<float>(1 << piece.level);
    const Vec2 topLeft = Point(piece.x + kMargin, piece.y + kMargin);
    const Vec2 texel{1.0f / static_cast<float>(page.width), 1.0f / static_cast<float>(page.height)};
    // Corners are bottom left, then top right, as fractions of the page.
    piece.sprite->levels[piece.level] = {
        piece.page, {(topLeft + Vec2{0, size.y}) * texel, (topLeft + Vec2{size.x, 0}) * texel}};
}

}  // namespace skarnwall
