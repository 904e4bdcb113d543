/*
 * Stores the sprite list as fields separated by white space and reads it back. Reader and writer
 * must agree on the order of fields, and a level count tells the reader how many texture regions
 * follow. Names are read as single words, so one with a space in it would not survive the trip.
 */
#include "desktop/graphics/atlas_index.h"

#include <fstream>
#include <limits>
#include <stdexcept>

namespace skarnwall {
namespace {

constexpr const char* kIndexFile = "/index.txt";

std::istream& operator>>(std::istream& in, Vec2& point) {
    return in >> point.x >> point.y;
}

// Brings its own leading space, so the writer puts separators only before the other fields.
std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << ' ' << point.x << ' ' << point.y;
}

}  // namespace

std::vector<AtlasEntry> ReadAtlasIndex(const std::string& folder) {
    std::ifstream in(folder + kIndexFile);
    std::vector<AtlasEntry> entries;
    for (std::string name; in >> name;) {
        Sprite& sprite = entries.emplace_back(AtlasEntry{name, {}}).sprite;
        int levels = 0;
        in >> sprite.pixels >> sprite.pivot >> sprite.border >> sprite.hollow >> levels;
        // Testing `in` too stops a wrong count from adding levels after a read has failed.
        while (in && levels-- > 0) {
            TextureRegion& level = sprite.levels.emplace_back();
            in >> level.texture >> level.uv.min >> level.uv.max;
        }
    }
    // A file that did not open, or a field that is no number, leaves the stream failed short of
    // its end.
    if (!in.eof()) throw std::runtime_error("cannot read " + folder + kIndexFile);
    return entries;
}

void WriteAtlasIndex(const std::vector<AtlasEntry>& entries, const std::string& folder) {
    std::ofstream out(folder + kIndexFile);
    // Enough digits for each float to read back as exactly the same value.
    out.precision(std::numeric_limits<float>::max_digits10);
    for (const auto& [name, sprite] : entries) {
        out << name << sprite.pixels << sprite.pivot << ' ' << sprite.border << ' ' << sprite.hollow << ' '
            << sprite.levels.size();
        for (const TextureRegion& level : sprite.levels) {
            out << ' ' << level.texture << level.uv.min << level.uv.max;
        }
        out << '\n';
    }
    // Flushing first brings out errors that buffered writes have not met yet.
    if (!out.flush()) throw std::runtime_error("cannot write " + folder + kIndexFile);
}

std::string AtlasPagePath(const std::string& folder, int page) {
    return folder + "/page_" + std::to_string(page) + ".png";
}

}  // namespace skarnwall
