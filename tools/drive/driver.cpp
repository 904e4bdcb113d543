#include "drive/driver.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "drive/controls.h"
#include "drive/rasteriser.h"
#include "platform/drawing/camera.h"
#include "platform/ui/scroll_view.h"

namespace skarnwall {
namespace {

/// Asking whether a control is usable lays its canvas out, which costs many frames' worth.
constexpr int kFramesBetweenRaycasts = 6;
constexpr int kDragSteps = 8;
/// Clear of the trays below and of the bar above, at every zoom and shape.
constexpr float kFieldHeight = 3;
constexpr float kScrollNotches = 0.5f;
constexpr std::chrono::microseconds kRealFrame{1'000'000 / Clock::kStepsPerSecond};

std::int64_t FramesIn(float seconds) {
    return std::llround(static_cast<double>(seconds) * Clock::kStepsPerSecond);
}

/// How far a rectangle sticks out of a window, over all sides.
float Protrusion(Rect rect, Rect window) {
    const Vec2 before = window.min - rect.min;
    const Vec2 after = rect.max - window.max;
    return std::max({before.x, after.x, 0.0f}) + std::max({before.y, after.y, 0.0f});
}

constexpr int kPictureRate = 60;

}  // namespace

Driver::Driver(DesktopGame& driven) : game(driven), engine(driven.engine()), pacer(kPictureRate, {}) {
    // As in the window, the frames of a picture come before it.
    pacer.BeginPicture(pacer.nextPicture());
}

void Driver::Until(std::string_view name, std::string_view wanted) {
    const auto satisfied = [&] {
        GameObject* control = find(name);
        return control && (wanted.empty() || controls::Shows(*control, wanted));
    };
    if (!RunUntil(satisfied, 1))
        throw DriveError(fmt::format("after {} s, {}", patience, mismatch(name, wanted)));
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what) {
    if (!RunUntil(condition, 1))
        throw DriveError(fmt::format("after {} s, still waiting for {}", patience, what));
}

void Driver::Tap(std::string_view name) {
    TapAt(AwaitUsable(name));
}

void Driver::Drag(std::string_view name, float worldX) {
    const Vec2 from = AwaitUsable(name);
    DragBetween(from, fieldPoint(worldX));
}

void Driver::Drag(std::string_view name, std::string_view onto) {
    const Vec2 from = AwaitUsable(name);
    DragBetween(from, rect(onto).center());
}

void Driver::TapField(float worldX) {
    TapAt(fieldPoint(worldX));
}

void Driver::Wait(float seconds) {
    RunFrames(static_cast<int>(FramesIn(seconds)));
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The speed is read before each frame, as the window's loop does.
        while (drawsPictures && !pacer.TakeFrame(engine.clock.framesPerSecond())) TakePicture();
        // Time cannot be hurried for a download, so while one is in flight the game runs at its real pace.
        game.http.Await(kRealFrame);
        engine.RunFrame();
    }
}

void Driver::Expect(std::string_view name, std::string_view wanted) const {
    if (!controls::Shows(require(name), wanted)) throw DriveError(mismatch(name, wanted));
}

std::string Driver::Dump() const {
    std::string lines;
    for (GameObject* control : controls::All(engine)) {
        const Rect area = controls::ScreenRect(*control);
        const nlohmann::ordered_json line{
            {"name", control->name},
            {"text", controls::Text(*control)},
            {"rect",
             {std::lround(area.min.x), std::lround(engine.screenSize().y - area.max.y),
              std::lround(area.size().x), std::lround(area.size().y)}},
            {"usable", controls::Obstacle(*control).empty()}};
        lines += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    }
    return lines;
}

Bitmap Driver::Picture() {
    DrawList list;
    engine.Draw(list, engine.screenSize());
    Bitmap picture = Rasterise(list, game.graphics.textures(), engine.screenSize());
    engine.AfterDraw();
    game.graphics.EndPicture();
    return picture;
}

void Driver::TakePicture() {
    engine.Draw(drawn, engine.screenSize());
    engine.AfterDraw();
    game.graphics.EndPicture();
    ++picturesTaken;
    pacer.BeginPicture(pacer.nextPicture());
}

void Driver::Shot(const std::string& path) {
    SavePng(Picture(), path);
}

void Driver::Press(Vec2 point) {
    engine.pointer().Press(point);
    RunFrames(1);
}

void Driver::Move(Vec2 point) {
    engine.pointer().Move(point);
    RunFrames(1);
}

void Driver::Release(Vec2 point) {
    engine.pointer().Release(point);
    // Like a finger, so that no shot shows a hovered control.
    engine.pointer().Leave();
    RunFrames(1);
}

void Driver::Wheel(Vec2 point, float notches) {
    engine.pointer().Wheel(point, notches);
    RunFrames(1);
}

void Driver::TapAt(Vec2 point) {
    // Within one frame, so that a sliding control cannot slip away in between.
    engine.pointer().Press(point);
    Release(point);
}

void Driver::DragBetween(Vec2 from, Vec2 to) {
    Press(from);
    for (int step = 1; step < kDragSteps; ++step) Move(Lerp(from, to, static_cast<float>(step) / kDragSteps));
    Move(to);
    Release(to);
}

GameObject* Driver::find(std::string_view name) const {
    return controls::Find(engine, name);
}

bool Driver::usable(std::string_view name) const {
    GameObject* control = find(name);
    return control && controls::Obstacle(*control).empty();
}

std::string Driver::text(std::string_view name) const {
    return controls::Text(require(name));
}

Rect Driver::rect(std::string_view name) const {
    return controls::ScreenRect(require(name));
}

Vec2 Driver::fieldPoint(float worldX) const {
    const Camera* camera = engine.stage.mainCamera();
    if (!camera) throw DriveError("there is no battlefield");
    const Vec2 point = camera->WorldToScreen({worldX, kFieldHeight});
    if (!Rect{{}, engine.screenSize()}.contains(point)) {
        throw DriveError(fmt::format("x = {} is out of view", worldX));
    }
    return point;
}

GameObject& Driver::require(std::string_view name) const {
    if (GameObject* control = find(name)) return *control;
    throw DriveError(mismatch(name, {}));
}

std::string Driver::mismatch(std::string_view name, std::string_view wanted) const {
    GameObject* control = find(name);
    if (!control) return fmt::format("{} is not visible", name);
    return fmt::format(R"({} shows "{}", not "{}")", name, controls::Text(*control), wanted);
}

bool Driver::RunUntil(const std::function<bool()>& condition, int interval) {
    for (std::int64_t left = FramesIn(patience); !condition(); left -= interval) {
        if (left <= 0) return false;
        RunFrames(interval);
    }
    return true;
}

Vec2 Driver::AwaitUsable(std::string_view name) {
    const auto reached = [&] {
        if (usable(name)) return true;
        if (GameObject* control = find(name)) ScrollIntoView(*control);
        return false;
    };
    if (RunUntil(reached, kFramesBetweenRaycasts)) return rect(name).center();
    GameObject* control = find(name);
    throw DriveError(fmt::format("after {} s, {} {}", patience, name,
                                 control ? controls::Obstacle(*control) : "is not visible"));
}

void Driver::ScrollIntoView(GameObject& control) {
    const auto* view = control.parent() ? control.parent()->FindInParents<ScrollView>() : nullptr;
    if (!view) return;
    const Rect window = controls::ScreenRect(view->object()).clippedTo({{}, engine.screenSize()});
    const auto protrusion = [&] { return Protrusion(controls::ScreenRect(control), window); };
    // Which way a notch moves the content is the view's business, so try both for as long as each helps.
    for (const float notches : {kScrollNotches, -kScrollNotches}) {
        float before = protrusion();
        while (before > 0) {
            engine.pointer().Wheel(window.center(), notches);
            const float after = protrusion();
            if (after >= before) break;
            before = after;
        }
    }
    // The wheel runs one way only; a view that also scrolls the other way is dragged.
    if (!window.contains(controls::ScreenRect(control).center())) {
        const Vec2 offset = controls::ScreenRect(control).center() - window.center();
        DragBetween(window.center(), window.center() - offset / 2);
    }
}

}  // namespace skarnwall
