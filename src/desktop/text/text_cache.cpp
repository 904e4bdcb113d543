/*
 * Keeps text measures and painted images in two maps that share one lookup. A miss calls the
 * typesetter, and a new image is also registered with the texture sources. EndPicture advances the
 * clock by which unused images are dropped, together with their textures.
 */
#include "desktop/text/text_cache.h"

namespace skarnwall {
namespace {

constexpr size_t kMostMeasures = 4096;
constexpr std::int64_t kPicturesKept = 60;

}  // namespace

template <typename Value, typename Make>
Value& TextCache::FindOrMake(Map<Value>& map, const TextRequest& request, float pixelsPerUnit, Make make) {
    const auto& [text, style, box, locale] = request;
    const auto found = map.find(BasicKey<std::string_view>{text, locale, style, box, pixelsPerUnit});
    if (found != map.end()) return found->second;
    BasicKey<std::string> key{std::string(text), std::string(locale), style, box, pixelsPerUnit};
    return map.emplace(std::move(key), make()).first->second;
}

TextMetrics TextCache::Measure(const TextRequest& request) {
    if (measured.size() > kMostMeasures) measured.clear();
    return FindOrMake(measured, request, 0, [&] { return typesetter.Measure(request); });
}

TextImage TextCache::Render(const TextRequest& request, float pixelsPerUnit) {
    Painted& entry = FindOrMake(painted, request, pixelsPerUnit, [&] {
        Typesetter::Glyphs glyphs = typesetter.Paint(request, pixelsPerUnit);
        const Vec2 pixels{static_cast<float>(glyphs.bitmap.width), static_cast<float>(glyphs.bitmap.height)};
        // The size is read above, before the bitmap moves into the source, which hands out a copy
        // at each call.
        const TextureId texture = sources.Add({[bitmap = std::move(glyphs.bitmap)] { return bitmap; }});
        return Painted{{{texture, kWholeTexture}, pixels, glyphs.align}};
    });
    entry.lastPicture = picture;
    return entry.image;
}

void TextCache::EndPicture() {
    if (++picture % kPicturesKept != 0) return;
    std::erase_if(painted, [this](const auto& entry) {
        // Sweeps come every 60 pictures: an image last used at 60 survives the one at 120 and goes
        // at 180.
        const bool stale = picture - entry.second.lastPicture > kPicturesKept;
        if (stale) sources.Remove(entry.second.image.region.texture);
        return stale;
    });
}

}  // namespace skarnwall
