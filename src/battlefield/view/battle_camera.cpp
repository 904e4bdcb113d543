#include "battlefield/view/battle_camera.h"

#include "platform/drawing/camera.h"
#include "platform/engine.h"

namespace skarnwall {
namespace {

constexpr float kZoomScale = 0.5f;
constexpr float kPanSeconds = 0.5f;

}  // namespace

void FixedWidthBottomAlignCamera::UpdateCamera() {
    orthographicSize = targetWidth / object().Get<Camera>().aspect() * 0.5f;
    Frame(object().position().x, 1);
}

void FixedWidthBottomAlignCamera::InitCamera(BattleSide side) {
    cameraLeft = side == BattleSide::Left;
    object().SetPosition({restingX(cameraLeft), object().position().y});
}

void FixedWidthBottomAlignCamera::ZoomInOut() {
    ZoomInOutPVE(true);
    onZoom.Emit(zoom);
}

void FixedWidthBottomAlignCamera::ZoomInOutPVE(bool left) {
    zoom = !zoom;
    // A pan that ran on would carry the camera to the place of the old zoom, and off the field.
    engine().tweens.Cancel(object());
    Frame(restingX(left), zoom ? kZoomScale : 1);
}

void FixedWidthBottomAlignCamera::ResizeCanvas() const {
    const auto& camera = object().Get<Camera>();
    canvas->sizeDelta = Vec2{camera.aspect(), 1} * (2 * camera.orthographicSize);
    canvas->object().SetPosition(object().position());
}

void FixedWidthBottomAlignCamera::Pan(bool left) {
    cameraLeft = left;
    engine().tweens.Cancel(object());
    engine().tweens.MoveX(object(), restingX(left), kPanSeconds).SetEase(Ease::OutQuad);
}

float FixedWidthBottomAlignCamera::restingX(bool left) const {
    // At either zoom the view reaches `kViewMargin` beyond the end that it shows.
    const float fromEnd = targetWidth / 2 * (zoom ? kZoomScale : 1) - field::kViewMargin;
    return left ? fromEnd : field::kDuelWidth - fromEnd;
}

void FixedWidthBottomAlignCamera::Frame(float x, float scale) const {
    object().Get<Camera>().orthographicSize = orthographicSize * scale;
    object().SetPosition({x, (bottomWorldY + orthographicSize) * scale});
}

}  // namespace skarnwall
