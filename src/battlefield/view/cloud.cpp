/*
 * Moves a cloud with one tween at a time; when it completes, the cloud jumps to the opposite end
 * and the next drift begins.
 */
#include "battlefield/view/cloud.h"

#include "platform/engine.h"

namespace skarnwall {

void Cloud::Init(int speed, int direction) {
    Drift({.middle = 50, .reach = 65, .slowness = 2000}, static_cast<float>(speed),
          static_cast<float>(direction));
}

void Cloud::Initx2(int speed, int /*direction*/) {
    Drift({.middle = 100, .reach = 115, .slowness = 4000}, static_cast<float>(speed), -1);
}

void Cloud::Stop() {
    engine().tweens.Cancel(tweenId);
}

void Cloud::Drift(Sky sky, float speed, float direction) {
    Stop();
    const float rightEnd = sky.middle + sky.reach;
    // Rightwards over the single field at speed 20, the full 115 from x = 0 takes 100 seconds;
    // from the entry at -15 it is 130 / 115 of that, about 113.
    const float seconds =
        std::abs(sky.slowness / speed * (rightEnd * direction - object().position().x) / rightEnd);
    const auto comeRound = [=, this] {
        object().SetPosition({sky.middle - sky.reach * direction, object().position().y});
        Drift(sky, speed, direction);
    };
    tweenId = engine()
                  .tweens.MoveX(object(), sky.middle + sky.reach * direction, seconds)
                  .OnComplete(comeRound)
                  .id();
}

}  // namespace skarnwall
