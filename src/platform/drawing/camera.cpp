/*
 * Derives the view from the current screen size, and lists the camera with the stage while it is
 * enabled.
 */
#include "platform/drawing/camera.h"

#include "platform/engine.h"

namespace skarnwall {

float Camera::aspect() const {
    const Vec2 screen = engine().screenSize();
    return screen.x / screen.y;
}

Affine Camera::worldToScreen() const {
    const Vec2 screen = engine().screenSize();
    // With 600 pixels of height and size 5, one unit is 60 pixels.
    const float pixelsPerUnit = screen.y / (2 * orthographicSize);
    return Affine::Of(screen / 2 - object().position() * pixelsPerUnit, 0, {pixelsPerUnit, pixelsPerUnit});
}

void Camera::OnEnable() {
    engine().stage.cameras.Add(*this);
}

void Camera::OnDisable() {
    engine().stage.cameras.Remove(*this);
}

}  // namespace skarnwall
