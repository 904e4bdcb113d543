// Plays a game without a display and without pacing. It acts only through pointer events, so whatever stops
// a player stops it too. See `controls.h` for what a name refers to.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "desktop/desktop_game.h"
#include "desktop/window/pacer.h"

namespace skarnwall {

class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Every command throws `DriveError` when it fails. Seconds are game time, or real time while that stands.
class Driver {
public:
    static constexpr float kDefaultPatience = 600;

    explicit Driver(DesktopGame& driven);

    /// How many seconds a command waits before it fails.
    float patience = kDefaultPatience;
    /// Takes pictures between frames as a window of 60 Hz would, so that all that runs before a picture runs
    /// too, short of turning it into pixels. Off by default: scripts run quicker without, and the rules play
    /// the same either way.
    bool drawsPictures = false;
    /// How many of those have been taken.
    std::int64_t pictures() const { return picturesTaken; }

    /// Runs until the control is visible and, unless `wanted` is empty, one of its labels shows that.
    void Until(std::string_view name, std::string_view wanted = {});
    /// `what` names the condition in the failure.
    void Until(const std::function<bool()>& condition, std::string_view what = "the condition");
    /// Scrolls the control into view, waits until it is usable, and presses and releases on it.
    void Tap(std::string_view name);
    /// Waits likewise, then drags it to a place on the battlefield, or on to the centre of a visible control.
    void Drag(std::string_view name, float worldX);
    void Drag(std::string_view name, std::string_view onto);
    void TapField(float worldX);
    void Wait(float seconds);
    void RunFrames(int count);
    void Expect(std::string_view name, std::string_view wanted) const;

    /// One JSON line for each control. Its rect is left, top, width and height, as in a shot.
    std::string Dump() const;
    Bitmap Picture();
    /// Writes the picture as a PNG file.
    void Shot(const std::string& path);

    /// The commands above, one a line; `#` opens a comment line. A failure names its line.
    /// `dump` writes to `out`, or else to standard output.
    void RunScript(std::string_view script);
    void RunScript(std::istream& script, std::ostream& out);

    // Single events, at screen pixels from the bottom left. One frame follows each.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Wheel(Vec2 point, float notches);
    void TapAt(Vec2 point);
    /// Presses, moves in several steps and releases.
    void DragBetween(Vec2 from, Vec2 to);

    // Queries run no frame.
    /// Null unless it is visible.
    GameObject* find(std::string_view name) const;
    bool visible(std::string_view name) const { return find(name) != nullptr; }
    bool usable(std::string_view name) const;
    /// These two throw unless it is visible.
    std::string text(std::string_view name) const;
    Rect rect(std::string_view name) const;
    /// The screen point just above the ground at that x. Throws when it is out of view.
    Vec2 fieldPoint(float worldX) const;

private:
    GameObject& require(std::string_view name) const;
    /// Says why a control is not the one with the wanted text.
    std::string mismatch(std::string_view name, std::string_view wanted) const;
    /// Looks every `interval` frames. False when the patience has run out.
    bool RunUntil(const std::function<bool()>& condition, int interval);
    /// Returns where to press.
    Vec2 AwaitUsable(std::string_view name);
    void ScrollIntoView(GameObject& control);
    /// Draws the present picture as the window does, without showing it.
    void TakePicture();

    DesktopGame& game;
    Engine& engine;
    /// Dealt out in whole pictures of a perfect display, so that the same run takes the same pictures.
    Pacer pacer;
    DrawList drawn;
    std::int64_t picturesTaken = 0;
};

}  // namespace skarnwall
