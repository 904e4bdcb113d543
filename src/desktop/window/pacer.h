// Decides when the next picture is due and how many frames come before it. It reads no clock itself.
#pragma once

#include <chrono>

namespace skarnwall {

/// Real time is dealt out in whole pictures, so that jitter never changes the number of frames in one.
class Pacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// After a longer stall the game carries on from where it stood.
    static constexpr double kLongestCatchUp = 0.1;

    /// `refreshRate` is the display's, in hertz; 0 when unknown.
    Pacer(int refreshRate, Time start);

    /// Sleep until then.
    Time nextPicture() const { return due; }
    void BeginPicture(Time now, double longestCatchUp = kLongestCatchUp);
    /// Whether the picture has time left for a frame at this rate, which is then spent.
    bool TakeFrame(float framesPerSecond);

private:
    int picturesPerSecond;
    Time due;
    /// Real seconds that no frame has been run for yet.
    double credit = 0;
};

}  // namespace skarnwall
