// Text on an interface element. It wraps if its style says so, and shrinks to fit.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/graphic.h"

namespace skarnwall {

class Label : public Graphic, public ContentSize {
public:
    explicit Label(TextStyle textStyle = {}, Color textColor = kWhite) : style(textStyle), color(textColor) {}

    TextStyle style;
    Color color;
    /// A dark copy underneath, for text that stands on a picture.
    bool shadow = false;
    /// The element is as wide as the text, up to its `sizeDelta`.
    bool fitWidth = false;

    void SetText(std::string_view text);
    /// Shows an entry of the string tables and follows the selected language, until the next `SetText`.
    void SetKey(std::string_view key);

    std::string_view text() const;
    /// Empty unless it is bound to an entry.
    std::string_view key() const { return bound ? std::string_view(content) : std::string_view(); }
    /// How the text sits in the element as it was last laid out.
    TextMetrics metrics() const;
    /// Where its text stands, in screen pixels. A wrapped text is given the whole width of its box, since its
    /// lines may lean either way.
    Rect screenTextRect() const;

    void Draw(Painter& painter, Rect rect) override;
    Vec2 preferredSize(Vec2 sizeDelta) const override;

private:
    TextRequest request(Vec2 box) const;

    std::string content;
    bool bound = false;
};

}  // namespace skarnwall
