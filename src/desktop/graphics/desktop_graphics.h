// The atlas, the large pictures and the text, as texture ids. It needs no display.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "desktop/graphics/texture_sources.h"
#include "desktop/text/text_cache.h"
#include "platform/services/graphics.h"

namespace skarnwall {

class DesktopGraphics : public Graphics {
public:
    explicit DesktopGraphics(const std::string& atlasFolder);

    const Sprite& sprite(std::string_view name) override;
    const Sprite* DecodePicture(std::string_view bytes) override;
    TextMetrics MeasureText(const TextRequest& request) override { return text.Measure(request); }
    TextImage RenderText(const TextRequest& request, float pixelsPerUnit) override {
        return text.Render(request, pixelsPerUnit);
    }

    const TextureSources& textures() const { return sources; }
    /// Call it after each picture is shown, so that text that is no longer drawn can go.
    void EndPicture() { text.EndPicture(); }

private:
    /// Each size of a large picture is a texture of its own, so only the size that is drawn takes memory.
    void AddPictureLevels(Sprite& picture, const std::function<Bitmap(int halvings)>& load);

    TextureSources sources;
    TextCache text{sources};
    std::map<std::string, Sprite, std::less<>> sprites;
    std::deque<Sprite> decoded;
};

}  // namespace skarnwall
