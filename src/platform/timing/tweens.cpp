/*
 * Moves values over whole steps of game time. `Tweens::Add` registers a tween, and `Tweens::Step`
 * advances those whose object still exists. An empty object handle marks a tween as over, whether
 * it ended, was cancelled or lost its object, and the next sweep erases it.
 */
#include "platform/timing/tweens.h"

#include "platform/engine.h"

namespace skarnwall {

Tween& Tween::SetEase(Ease curve) {
    ease = curve;
    return *this;
}

Tween& Tween::Loop() {
    repeat = Repeat::Loop;
    return *this;
}

Tween& Tween::PingPong() {
    repeat = Repeat::PingPong;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    complete = std::move(action);
    return *this;
}

void Tween::Step() {
    const double elapsed = static_cast<double>(++steps) / Clock::kStepsPerSecond;
    // A length of 0 counts as one full round, so such a tween ends on its first step.
    const double rounds = seconds > 0 ? elapsed / seconds : 1;
    const auto show = [this](double t) { apply(Eased(ease, static_cast<float>(t))); };
    if (repeat == Repeat::Loop) return show(std::fmod(rounds, 1));
    // Rises and falls in turn: 0.25 rounds show 0.25, 1.25 rounds show 0.75, and 2 rounds show 0
    // again.
    if (repeat == Repeat::PingPong) return show(1 - std::abs(std::fmod(rounds, 2) - 1));
    // Compared as floats: 24 steps equal 0.2f here, but as a double 0.2 is still below 0.2f and
    // would cost another step.
    if (static_cast<float>(elapsed) < seconds) return show(rounds);

    // Ended before its callbacks run, so that one that throws does not come round again.
    object = {};
    show(1);
    if (complete) complete();
}

Tween& Tweens::Value(GameObject& object, float from, float to, float seconds,
                     std::function<void(float)> onUpdate) {
    return Add(object, seconds,
               [=, update = std::move(onUpdate)](float t) { update(std::lerp(from, to, t)); });
}

Tween& Tweens::MoveX(GameObject& object, float worldX, float seconds) {
    return Value(object, object.position().x, worldX, seconds, [&object](float x) {
        // Reads y afresh at each step, so other code may move the object vertically meanwhile.
        object.SetPosition({x, object.position().y});
    });
}

Tween& Tweens::MoveLocal(GameObject& object, Vec2 localPosition, float seconds) {
    return Add(object, seconds, [&object, from = object.localPosition, to = localPosition](float t) {
        object.localPosition = {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
    });
}

void Tweens::Cancel(TweenId id) {
    for (const auto& tween : running) {
        // Only marked, not erased, as a callback may cancel while `Step` walks the list.
        if (tween->number == id) tween->object = {};
    }
}

void Tweens::Cancel(const GameObject& object) {
    for (const auto& tween : running) {
        if (tween->object == &object) tween->object = {};
    }
}

Tween& Tweens::Add(GameObject& object, float seconds, std::function<void(float)> apply) {
    // Held by pointer, so the returned reference survives growth of `running`, though not the
    // tween's own end.
    Tween& tween = *running.emplace_back(std::make_unique<Tween>());
    tween.number = ++lastId;
    tween.object = &object;
    tween.seconds = seconds;
    tween.apply = std::move(apply);
    return tween;
}

void Tweens::Step() {
    // Tweens added by a callback wait for the next step.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        Tween& tween = *running[i];
        if (tween.object) engine.Guarded([&] { tween.Step(); });
    }
    std::erase_if(running, [](const auto& tween) { return !tween->object; });
}

}  // namespace skarnwall
