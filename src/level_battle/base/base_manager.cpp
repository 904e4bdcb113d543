/*
 * Handles the stage around a base: backdrop and curtain, game speed, range lights, vibration, and
 * clearing the field. Player settings are read from and written to the shared profile, while the
 * speed lives in the engine clock and is only mirrored in a label.
 */
#include "level_battle/base/base_manager.h"

#include <fmt/core.h>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/radar.h"
#include "battlefield/placement/deployment.h"
#include "battlefield/view/background.h"
#include "core/audio_manager.h"
#include "core/play_controler.h"
#include "platform/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace skarnwall {
namespace {

constexpr float kCurtainSeconds = 0.5f;
constexpr float kTopSpeed = 2;
constexpr float kSpeedStep = 0.5f;

SystemData& Profile() {
    return PlayControler::Instance()->systemData;
}

}  // namespace

void BaseManager::OpenStage(int pictureNumber) {
    ShowBorderLight();
    // Callers may pass a remainder of a division by the picture count, so 0 stands for the last
    // picture.
    ShowBackdrop(*backgroundCanvasTF, 1,
                 pictureNumber == 0 ? PlayControler::kBackgroundCount : pictureNumber);
    // An invocation, so that a restart in this half second cannot leave the curtain in the pointer's way.
    Invoke([this] { hiddenAnimationClose->SetActive(false); }, kCurtainSeconds);
}

void BaseManager::ClearField() {
    PlayControler::Instance()->Reset();
    // The lists hold plain pointers, so clearing them destroys no unit, and it counts no loss and
    // emits no `unitLost`.
    buildings.clear();
    radars.clear();
    antiAirs.clear();
    antiTanks.clear();
    enemies.clear();
    targetEnemies.clear();
}

void BaseManager::ChangeSpeed() {
    const float scale = engine().clock.timeScale;
    // Steps through 1, 1.5 and 2, then back to 1. A scale of 0 means a pause, which this must not
    // end.
    if (scale > 0) SetSpeed(scale < kTopSpeed ? scale + kSpeedStep : 1);
}

void BaseManager::SetSpeed(float timeScale) const {
    engine().clock.timeScale = timeScale;
    speed->SetText(fmt::format("{}x", timeScale));
}

void BaseManager::OnOffBorderLight() {
    // Flips the stored setting and keeps the new value, which is saved and then applied to the
    // radars and batteries already standing.
    const bool shown = Profile().settingBorderLight = !Profile().settingBorderLight;
    PlayControler::Instance()->SaveProfile();
    for (const Radar* radar : radars) ShowRange(radar->object(), shown);
    for (const AntiAir* battery : antiAirs) ShowRange(battery->object(), shown);
    ShowBorderLight();
}

void BaseManager::ShowBorderLight() const {
    btnBorderLight->sprite = Profile().settingBorderLight ? spriteLight : spriteUnLight;
}

void BaseManager::Vibrate() {
    if (Profile().setting.vibrate) engine().platform.device.Vibrate();
}

void BaseManager::Quit() {
    hiddenAnimationOpen->SetActive(true);
    PlayControler::Instance()->ReturnbgPanel();
    AudioManager::Instance()->StopMusic();
}

}  // namespace skarnwall
