// Packs the rasterised art into atlas pages and writes their index. The build runs it.
//
//     skarnwall-atlas SVG_FOLDER PNG_FOLDER ATLAS_FOLDER NAME...

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "atlas/packer.h"

namespace skarnwall {
namespace {

/// Too large for a page; the build puts their files beside the pages.
constexpr std::string_view kPictureGroup = "pictures/";

/// A sprite without levels, from the attributes of the drawing's root element.
Sprite DescribeDrawing(const std::string& path) {
    // A file that cannot be opened is not checked for here; the first read below fails and throws.
    std::ifstream file(path);
    std::string root;
    while (root.find("<svg") == std::string::npos) {
        // Reads one piece up to each '>', so a leading `<?xml ...?>` is passed over and `root`
        // ends up as the opening tag without its '>'.
        if (!std::getline(file, root, '>')) throw std::runtime_error(path + " is no SVG drawing");
    }
    // An attribute may start a new line, but the search below expects a space before its name.
    std::ranges::replace(root, '\n', ' ');

    const auto read = [&](const std::string& attribute, auto&... numbers) {
        // The leading space keeps "width" from matching inside "stroke-width".
        const std::string opening = " " + attribute + "=\"";
        const size_t at = root.find(opening);
        // An absent attribute leaves the sprite's default.
        if (at == std::string::npos) return;
        std::istringstream value(root.substr(at + opening.size()));
        // Reads the numbers in turn, parted by white space: "0.5 1" fills both halves of the
        // pivot.
        if (!(value >> ... >> numbers)) throw std::runtime_error(path + " has a bad " + attribute);
    };
    Sprite sprite;
    read("width", sprite.pixels.x);
    read("height", sprite.pixels.y);
    read("data-pivot", sprite.pivot.x, sprite.pivot.y);
    read("data-border", sprite.border);
    if (sprite.pixels.x < 1 || sprite.pixels.y < 1) throw std::runtime_error(path + " states no size");
    return sprite;
}

void BuildAtlas(const std::string& svgFolder, const std::string& pngFolder, const std::string& atlasFolder,
                const std::vector<std::string>& names) {
    std::vector<AtlasEntry> entries;
    // The packer keeps pointers to the sprites in `entries`, so the vector must not reallocate
    // while it grows.
    entries.reserve(names.size());
    Packer packer;
    for (const std::string& name : names) {
        entries.push_back({name, DescribeDrawing(svgFolder + "/" + name + ".svg")});
        // Such a picture still gets its index entry, but without levels.
        if (name.starts_with(kPictureGroup)) continue;
        packer.Add(entries.back(), LoadPng(pngFolder + "/" + name + ".png"));
    }

    std::filesystem::create_directories(atlasFolder);
    int page = 0;
    // Afterwards `page` is the number of pages written. With three new pages, the loop below
    // starts at page 3 and removes leftovers until one is missing.
    for (const Bitmap& bitmap : packer.Pack()) SavePng(bitmap, AtlasPagePath(atlasFolder, page++));
    while (std::filesystem::remove(AtlasPagePath(atlasFolder, page))) ++page;
    // Has to follow `Pack`, which fills in the levels.
    WriteAtlasIndex(entries, atlasFolder);
}

}  // namespace
}  // namespace skarnwall

int main(int argc, char** argv) try {
    if (argc < 4) throw std::runtime_error("needs SVG_FOLDER PNG_FOLDER ATLAS_FOLDER NAME...");
    skarnwall::BuildAtlas(argv[1], argv[2], argv[3], {argv + 4, argv + argc});
    return 0;
} catch (const std::exception& error) {
    std::cerr << "skarnwall-atlas: " << error.what() << '\n';
    return 1;
}
