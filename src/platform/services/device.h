// The machine that the game runs on.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math.h"

namespace skarnwall {

class Device {
public:
    virtual ~Device() = default;

    /// The view in pixels as it was at the start. A window of another size shows the same view, scaled.
    virtual Vec2 screenSize() const = 0;
    /// A language code such as "en" or "vi".
    virtual std::string systemLanguage() const = 0;
    /// The local time of day as "HH:mm:ss".
    virtual std::string localTime() const = 0;

    /// The player's own folder, for saves and downloads.
    virtual std::string dataFolder() const = 0;
    /// What ships with the game: `text/`, `campaign/`, `sound/` and `content/`. An absolute path.
    virtual std::string assetFolder() const = 0;

    virtual void Vibrate() = 0;
    virtual void KeepScreenAwake() = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    /// Ends the application after this frame.
    virtual void RequestQuit() = 0;
};

}  // namespace skarnwall
