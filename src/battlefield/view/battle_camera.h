// The battle camera shows a fixed width of the world on any screen, with its bottom edge in the soil.
#pragma once

#include "battlefield/field.h"
#include "core/records/battle_side.h"
#include "platform/scene/singleton.h"
#include "platform/signal.h"

namespace skarnwall {

class RectTransform;

/// It sits on the object of the `Camera`.
class FixedWidthBottomAlignCamera : public Singleton<FixedWidthBottomAlignCamera> {
public:
    /// World units across the view; each battle scene sets its own.
    float targetWidth = 50;
    /// The world height of the view's bottom edge when it is not zoomed in.
    float bottomWorldY = 0;
    /// A rectangle of the world that `ResizeCanvas` fits to the view.
    RectTransform* canvas = nullptr;
    /// Half the view's height when it is not zoomed in.
    float orthographicSize = 0;
    bool zoom = false;
    /// The left half of a duel's field is shown.
    bool cameraLeft = false;
    /// Raised by `ZoomInOut` with the new `zoom`.
    Signal<bool> onZoom;

    void Start() override { UpdateCamera(); }

    void UpdateCamera();
    void InitCamera(BattleSide side);
    /// The zoom toggles of a level battle and of a duel.
    void ZoomInOut();
    void ZoomInOutPVE(bool left);
    void OnLeft() { Pan(true); }
    void OnRight() { Pan(false); }
    void ResizeCanvas() const;

private:
    void Pan(bool left);
    /// Where the camera stands to show one end of the field at the present zoom.
    float restingX(bool left) const;
    void Frame(float x, float scale) const;
};

}  // namespace skarnwall
