/*
 * Moves pictures between PNG files and RGBA bitmaps, and filters them. Files and bytes in memory
 * share one reader, which has SDL convert the decoded picture straight into the bitmap's own
 * memory. Halving and colour bleeding share an average that weights each colour by its alpha.
 */
#include "desktop/graphics/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "desktop/owned.h"

namespace skarnwall {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// An opaque pixel with red 200 and a clear black one average to red 200 with alpha 128: the clear
// one halves the alpha but does not touch the colour.
class Average {
public:
    void Add(Pixel pixel) {
        red += pixel.r * pixel.a;
        green += pixel.g * pixel.a;
        blue += pixel.b * pixel.a;
        alpha += pixel.a;
        ++count;
    }

    Pixel result() const {
        // With only clear pixels there is no colour to share out, and the division below would be
        // by zero.
        if (alpha == 0) return {};
        const auto share = [](int sum, int weight) {
            return static_cast<std::uint8_t>((sum + weight / 2) / weight);
        };
        return {share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, count)};
    }

private:
    int red = 0, green = 0, blue = 0, alpha = 0, count = 0;
};

// The surface borrows the bitmap's pixels, so the bitmap must outlive it and its vector must not
// be resized meanwhile. RGBA32 means the byte order r, g, b, a on every machine, as in `Pixel`.
Surface SurfaceOver(Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                      bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

// Takes over the stream and closes it on every path; a null stream gives nothing.
std::optional<Bitmap> ReadPng(SDL_RWops* stream) {
    const Owned<SDL_RWops, SDL_RWclose> source(stream);
    const Surface decoded(source ? IMG_LoadPNG_RW(source.get()) : nullptr);
    if (!decoded) return std::nullopt;
    Bitmap bitmap(decoded->w, decoded->h);
    // Otherwise the copy would blend with the clear bitmap and darken translucent pixels.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr) != 0) return std::nullopt;
    return bitmap;
}

}  // namespace

Pixel Bitmap::nearest(int x, int y) const {
    return at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            Average average;
            // Visits a block of two by two. For a width of 5 the half is 3 wide, and its last
            // column reads column 4 twice, since `nearest` clamps 5 to 4.
            for (int i = 0; i < 4; ++i) average.Add(bitmap.nearest(2 * x + i % 2, 2 * y + i / 2));
            half.at(x, y) = average.result();
        }
    }
    return half;
}

void BleedColors(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a != 0) continue;
            Average average;
            for (int i = 0; i < 9; ++i) average.Add(bitmap.nearest(x + i % 3 - 1, y + i / 3 - 1));
            bitmap.at(x, y) = average.result();
            // Still clear, so the pixel has no weight in later averages. That makes it sound to
            // work in place: colour spreads by one pixel and no further.
            bitmap.at(x, y).a = 0;
        }
    }
}

std::optional<Bitmap> DecodePng(std::string_view bytes) {
    return ReadPng(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

Bitmap LoadPng(const std::string& path) {
    std::optional<Bitmap> bitmap = ReadPng(SDL_RWFromFile(path.c_str(), "rb"));
    if (!bitmap) throw std::runtime_error("cannot read " + path + ": " + SDL_GetError());
    return std::move(*bitmap);
}

// Taken by value because the surface needs pixels that are not const.
void SavePng(Bitmap bitmap, const std::string& path) {
    const Surface surface = SurfaceOver(bitmap);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace skarnwall
