// Pixels in memory, and their way into and out of picture files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skarnwall {

/// Alpha is straight.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows from the top.
struct Bitmap {
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

    int width;
    int height;
    std::vector<Pixel> pixels;

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// The nearest pixel, for a place that may lie outside.
    Pixel nearest(int x, int y) const;
};

/// Half the size, rounded up. Colours count by their alpha, so clear pixels darken no edge.
Bitmap Halved(const Bitmap& bitmap);
/// Gives clear pixels the colour of their visible neighbours, which is what bilinear filtering mixes in.
void BleedColors(Bitmap& bitmap);

/// Nothing when the bytes are no whole PNG file.
std::optional<Bitmap> DecodePng(std::string_view bytes);
/// Both throw, naming the file.
Bitmap LoadPng(const std::string& path);
void SavePng(Bitmap bitmap, const std::string& path);

}  // namespace skarnwall
