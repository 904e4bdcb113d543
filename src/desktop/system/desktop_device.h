// The desktop machine, with or without a window.
#pragma once

#include "platform/services/device.h"

namespace skarnwall {

class DesktopDevice : public Device {
public:
    /// An empty `language` means the system's.
    DesktopDevice(Vec2 viewSize, const std::string& wishedDataFolder, std::string language);

    Vec2 screenSize() const override { return size; }
    std::string systemLanguage() const override { return languageCode; }
    std::string localTime() const override;
    std::string dataFolder() const override { return data; }
    std::string assetFolder() const override { return assets; }

    /// Rumbles the game controllers that the window has opened.
    void Vibrate() override;
    void KeepScreenAwake() override;
    void CopyToClipboard(const std::string& text) override;
    void RequestQuit() override { quitting = true; }

    bool quitRequested() const { return quitting; }
    /// What the game copied last, also without a display.
    const std::string& clipboard() const { return copied; }
    /// How often the game has asked for a vibration.
    int vibrations() const { return vibrationCount; }

private:
    Vec2 size;
    std::string languageCode;
    std::string assets;
    std::string data;
    std::string copied;
    int vibrationCount = 0;
    bool toldOfNoVibration = false;
    bool quitting = false;
};

}  // namespace skarnwall
