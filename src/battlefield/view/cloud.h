// A cloud of the backdrop. It crosses the field again and again until it is stopped.
#pragma once

#include "core/pools/backdrop_panel.h"
#include "platform/scene/game_object.h"
#include "platform/timing/tweens.h"

namespace skarnwall {

class Cloud : public Component, public DriftingCloud {
public:
    /// Over the single field; `direction` is 1 for rightwards and -1 for leftwards.
    void Init(int speed, int direction) override;
    /// Over the double field, always leftwards.
    void Initx2(int speed, int direction) override;
    void Stop() override;

private:
    /// The measures of a field's sky.
    struct Sky {
        float middle;
        /// From the middle to where clouds leave and enter.
        float reach;
        /// Over the speed: the seconds of a drift from x = 0 to the right end.
        float slowness;
    };

    void Drift(Sky sky, float speed, float direction);

    TweenId tweenId = kNoTween;
};

}  // namespace skarnwall
