/*
 * Turns real time into whole pictures and pays it out as frames: `BeginPicture` moves the due time
 * on and adds credit, which `TakeFrame` then spends until less than one frame is left.
 */
#include "desktop/window/pacer.h"

#include <algorithm>

#include "platform/timing/clock.h"

namespace skarnwall {
namespace {

constexpr int kUsualRate = 60;
constexpr double kRoundingSlack = 1e-6;

int PictureRate(int refreshRate) {
    // A display of 59.94 Hz calls itself 59, and more pictures than steps would show nothing new.
    return refreshRate <= kUsualRate + 1 ? kUsualRate : std::min(refreshRate, Clock::kStepsPerSecond);
}

}  // namespace

Pacer::Pacer(int refreshRate, Time start) : picturesPerSecond(PictureRate(refreshRate)), due(start) {}

void Pacer::BeginPicture(Time now, double longestCatchUp) {
    const auto period = Time::duration(std::chrono::seconds(1)) / picturesPerSecond;
    // At 60 pictures a second and 40 ms late, two whole periods have passed, so three pictures are
    // counted, `due` lands 10 ms ahead and 0.05 s is credited.
    const auto pictures = 1 + std::max(now - due, Time::duration::zero()) / period;
    due += pictures * period;
    credit += std::min(static_cast<double>(pictures) / picturesPerSecond, longestCatchUp);
}

bool Pacer::TakeFrame(float framesPerSecond) {
    const double frame = 1 / static_cast<double>(framesPerSecond);
    if (credit + kRoundingSlack < frame) return false;
    credit -= frame;
    return true;
}

}  // namespace skarnwall
