// The one panel of hills and clouds behind every battle, laid out at random each time.
#pragma once

#include "platform/scene/game_object.h"

namespace skarnwall {

/// On each cloud of the panel. A larger `size` is a nearer cloud; `direction` is 1 or -1.
class DriftingCloud {
public:
    virtual void Init(int size, int direction) = 0;
    /// Follows `Init` on the double field.
    virtual void Initx2(int size, int direction) = 0;
    virtual void Stop() = 0;

protected:
    ~DriftingCloud() = default;
};

/// What fits the backdrop to the screen; it is looked for in the scene that the panel is hung in.
class BackdropSurface {
public:
    /// In world units.
    virtual float backdropHeight() const = 0;
    virtual bool doubleWidth() const = 0;

protected:
    ~BackdropSurface() = default;
};

class BackdropPanel {
public:
    /// The template's children: first the hills, then the clouds.
    static constexpr int kHills = 3;
    static constexpr int kClouds = 16;

    BackdropPanel(ObjectTemplate build, Scene& homeScene)
        : panelTemplate(std::move(build)), home(homeScene) {}

    /// Makes the panel, hidden, unless it exists.
    void Make();
    GameObject& Show(GameObject& parent, float rate);
    void Hide();

private:
    void ScatterClouds(float rate);

    ObjectTemplate panelTemplate;
    Scene& home;
    Handle<GameObject> panel;
};

}  // namespace skarnwall
