// The list of sprites that the packer writes and the game reads: plain text, one sprite a line.
#pragma once

#include <string>
#include <vector>

#include "platform/drawing/sprite.h"

namespace skarnwall {

struct AtlasEntry {
    std::string name;
    /// Its textures are page numbers. One without levels is a large picture, in the file `<name>.png`.
    Sprite sprite;
};

/// Both throw, naming the file.
std::vector<AtlasEntry> ReadAtlasIndex(const std::string& folder);
void WriteAtlasIndex(const std::vector<AtlasEntry>& entries, const std::string& folder);

std::string AtlasPagePath(const std::string& folder, int page);

}  // namespace skarnwall
