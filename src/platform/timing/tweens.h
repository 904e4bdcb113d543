// Values and positions that move over game time. A tween outlasts its object's deactivation, not its
// destruction.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/timing/easing.h"

namespace skarnwall {

class Engine;
class GameObject;

using TweenId = int;
inline constexpr TweenId kNoTween = -1;

class Tween {
public:
    Tween& SetEase(Ease curve);
    /// Starts over at the end, for ever.
    Tween& Loop();
    /// Runs back and forth, for ever.
    Tween& PingPong();
    Tween& OnComplete(std::function<void()> action);

    TweenId id() const { return number; }

private:
    friend class Tweens;
    enum class Repeat { Never, Loop, PingPong };

    void Step();

    TweenId number = kNoTween;
    /// Empty once it has ended.
    Handle<GameObject> object;
    /// Takes the eased share of the way.
    std::function<void(float)> apply;
    std::function<void()> complete;
    float seconds = 0;
    std::int64_t steps = 0;
    Ease ease = Ease::Linear;
    Repeat repeat = Repeat::Never;
};

class Tweens {
public:
    explicit Tweens(Engine& home) : engine(home) {}

    /// Hands the value to `onUpdate` at every step, the last time exactly `to`.
    Tween& Value(GameObject& object, float from, float to, float seconds,
                 std::function<void(float)> onUpdate);
    /// Moves the world x and leaves y alone.
    Tween& MoveX(GameObject& object, float worldX, float seconds);
    Tween& MoveLocal(GameObject& object, Vec2 localPosition, float seconds);

    /// A cancelled tween does not complete. An id that has ended is harmless.
    void Cancel(TweenId id);
    void Cancel(const GameObject& object);

private:
    friend class Engine;

    Tween& Add(GameObject& object, float seconds, std::function<void(float)> apply);
    void Step();

    Engine& engine;
    std::vector<std::unique_ptr<Tween>> running;
    TweenId lastId = 0;
};

}  // namespace skarnwall
