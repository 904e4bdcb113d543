/*
 * Answers questions about the machine and performs small actions on it through SDL. Actions that
 * need a display are skipped when SDL's video subsystem is not running, yet vibrations are still
 * counted and copied text is still remembered.
 */
#include "desktop/system/desktop_device.h"

#include <SDL.h>

#include <ctime>
#include <utility>

#include "desktop/owned.h"
#include "desktop/system/locations.h"
#include "platform/log.h"

namespace skarnwall {
namespace {

constexpr Uint16 kRumbleStrength = 0xa000;
constexpr Uint32 kRumbleMilliseconds = 250;

std::string PreferredLanguage() {
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // SDL lists the preferred locale first. No list, or no language in it, gives "en".
    return locales && locales->language ? locales->language : "en";
}

bool HasDisplay() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool Rumble() {
    bool felt = false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // SDL finds a stick by instance id only if it has been opened; the others give null and
        // are passed over.
        SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        // `|=` does not stop at the first success, so every opened stick gets its rumble.
        felt |=
            stick && SDL_JoystickRumble(stick, kRumbleStrength, kRumbleStrength, kRumbleMilliseconds) == 0;
    }
    return felt;
}

}  // namespace

DesktopDevice::DesktopDevice(Vec2 viewSize, const std::string& wishedDataFolder, std::string language)
    : size(viewSize),
      languageCode(language.empty() ? PreferredLanguage() : std::move(language)),
      assets(FindAssetFolder()),
      data(PrepareDataFolder(wishedDataFolder)) {}

std::string DesktopDevice::localTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Writes into our own `local`, where plain localtime would use a buffer shared by the whole
    // process.
    localtime_r(&now, &local);
    return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}

void DesktopDevice::Vibrate() {
    ++vibrationCount;
    // The order matters: without a display nothing is tried or logged, and the flag is set only
    // after a rumble fails, so the warning appears once.
    if (!HasDisplay() || Rumble() || std::exchange(toldOfNoVibration, true)) return;
    log::Warning("Nothing here can vibrate; playing without vibration");
}

void DesktopDevice::KeepScreenAwake() {
    if (HasDisplay()) SDL_DisableScreenSaver();
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
    copied = text;
    if (HasDisplay() && SDL_SetClipboardText(text.c_str()) != 0) {
        log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
    }
}

}  // namespace skarnwall
