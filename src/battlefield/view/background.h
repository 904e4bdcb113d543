// Fits the backdrop's rectangle in the world to the shape of the screen, with its bottom edge in the soil.
#pragma once

#include "core/pools/backdrop_panel.h"

namespace skarnwall {

/// For the single field. It sits on the object of the backdrop's `RectTransform`.
class BackgroundWordSpace : public Component, public BackdropSurface {
public:
    /// The backdrop's height in world units, once it has started.
    float publicHeight = 30;

    void Start() override;

    float backdropHeight() const override { return publicHeight; }
    bool doubleWidth() const override { return false; }
};

/// For the double field: twice as wide, and centred on it.
class BackgroundWordSpacex2 : public BackgroundWordSpace {
public:
    void Start() override;

    bool doubleWidth() const override { return true; }
};

/// Hangs the pools' backdrop panel under `surface`, showing the downloaded picture of that number.
/// `rate` is the field's width in screens.
void ShowBackdrop(GameObject& surface, int rate, int pictureNumber);

}  // namespace skarnwall
