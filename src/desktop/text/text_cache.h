// Remembers measured and painted text. Asking again for the same allocates nothing.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "desktop/graphics/texture_sources.h"
#include "desktop/text/typesetter.h"

namespace skarnwall {

class TextCache {
public:
    explicit TextCache(TextureSources& textureSources) : sources(textureSources) {}

    TextMetrics Measure(const TextRequest& request);
    TextImage Render(const TextRequest& request, float pixelsPerUnit);
    /// Drops the images that have not been asked for in a while.
    void EndPicture();

private:
    /// The maps own their strings and are searched with views.
    template <typename String>
    struct BasicKey {
        String text;
        String locale;
        TextStyle style;
        Vec2 box;
        float pixelsPerUnit = 0;

        template <typename Other>
        bool operator==(const BasicKey<Other>& other) const {
            return text == other.text && locale == other.locale && style == other.style && box == other.box &&
                   pixelsPerUnit == other.pixelsPerUnit;
        }
    };

    struct Hash {
        using is_transparent = void;

        template <typename String>
        size_t operator()(const BasicKey<String>& key) const {
            return std::hash<std::string_view>{}(key.text) ^
                   std::hash<float>{}(key.box.x + key.pixelsPerUnit);
        }
    };

    template <typename Value>
    using Map = std::unordered_map<BasicKey<std::string>, Value, Hash, std::equal_to<>>;

    struct Painted {
        TextImage image;
        std::int64_t lastPicture = 0;
    };

    template <typename Value, typename Make>
    static Value& FindOrMake(Map<Value>& map, const TextRequest& request, float pixelsPerUnit, Make make);

    TextureSources& sources;
    Typesetter typesetter;
    Map<TextMetrics> measured;
    Map<Painted> painted;
    std::int64_t picture = 0;
};

}  // namespace skarnwall
