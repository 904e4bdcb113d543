// Shapes, wraps, shrinks and paints text with Pango. It remembers nothing; see `TextCache`.
#pragma once

#include <memory>

#include "desktop/graphics/bitmap.h"
#include "platform/services/graphics.h"

namespace skarnwall {

class Typesetter {
public:
    struct Glyphs {
        /// White on clear. The block of text is at its centre.
        Bitmap bitmap;
        TextAlign align{};
    };

    Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    TextMetrics Measure(const TextRequest& request);
    Glyphs Paint(const TextRequest& request, float pixelsPerUnit);

private:
    class Paragraph;

    /// Made at the first need, because finding the fonts takes a while.
    Paragraph& paragraph();

    std::unique_ptr<Paragraph> reused;
};

}  // namespace skarnwall
