// Makes the level map's scrolled content larger than the screen, in proportion to the screen's height.
#pragma once

#include "platform/ui/rect_transform.h"

namespace skarnwall {

class ContentMapScaler : public Component {
public:
    /// `scrolled` stretches over its view.
    ContentMapScaler(RectTransform& menuCanvas, RectTransform& scrolled)
        : canvas(menuCanvas), content(scrolled) {}

    void Start() override { content.sizeDelta = {600, canvas.size().y * 1.3125f - canvas.size().y}; }

private:
    RectTransform& canvas;
    RectTransform& content;
};

}  // namespace skarnwall
