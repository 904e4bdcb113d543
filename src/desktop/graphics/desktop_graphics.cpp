/*
 * Turns the atlas index and pictures from memory into sprites whose levels name texture ids. Each
 * id stands for a loader in `sources`, so building the list reads the index but no pixels, and a
 * missing picture file shows up only when its loader runs.
 */
#include "desktop/graphics/desktop_graphics.h"

#include <memory>
#include <stdexcept>

#include "desktop/graphics/atlas_index.h"
#include "desktop/graphics/picture_file.h"

namespace skarnwall {
namespace {

// Halvings 0, 1 and 2: a side of 1024 is offered at 1024, 512 and 256. `DecodePictureFile` accepts
// no more than 3 halvings, which limits this to 4.
constexpr int kPictureLevels = 3;

}  // namespace

DesktopGraphics::DesktopGraphics(const std::string& atlasFolder) {
    std::map<int, TextureId> pages;
    const auto textureOfPage = [&](int page) {
        // Many sprites share a page, so it is registered once and its id reused.
        if (!pages.contains(page)) {
            const std::string path = AtlasPagePath(atlasFolder, page);
            pages[page] = sources.Add({.load = [path] { return LoadPng(path); }, .resident = true});
        }
        return pages[page];
    };

    for (auto& [name, art] : ReadAtlasIndex(atlasFolder)) {
        // Until here the field holds a page number from the index; from here on, a texture id.
        for (TextureRegion& level : art.levels) level.texture = textureOfPage(level.texture);
        if (art.levels.empty()) {
            AddPictureLevels(art, [path = atlasFolder + "/" + name + ".png"](int halvings) {
                Bitmap bitmap = LoadPng(path);
                while (halvings-- > 0) bitmap = Halved(bitmap);
                return bitmap;
            });
        }
        sprites.emplace(std::move(name), std::move(art));
    }
}

const Sprite& DesktopGraphics::sprite(std::string_view name) {
    const auto found = sprites.find(name);
    if (found == sprites.end()) throw std::runtime_error("there is no art named " + std::string(name));
    return found->second;
}

const Sprite* DesktopGraphics::DecodePicture(std::string_view bytes) {
    const std::optional<PictureSize> size = CheckPicture(bytes);
    // Checked before anything is stored, so a bad file leaves no sprite or texture behind.
    if (!size) return nullptr;
    // A deque keeps its elements in place as it grows, so pointers returned earlier stay valid.
    Sprite& picture = decoded.emplace_back();
    picture.pixels = {static_cast<float>(size->width), static_cast<float>(size->height)};
    // Shared, because every level's loader needs the file's bytes after the caller's view is gone.
    AddPictureLevels(picture, [file = std::make_shared<const std::string>(bytes)](int halvings) {
        return DecodePictureFile(*file, halvings).value();
    });
    return &picture;
}

void DesktopGraphics::AddPictureLevels(Sprite& picture, const std::function<Bitmap(int)>& load) {
    for (int level = 0; level < kPictureLevels; ++level) {
        picture.levels.push_back({sources.Add({[load, level] { return load(level); }}), kWholeTexture});
    }
}

}  // namespace skarnwall
