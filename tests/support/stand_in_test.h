// The fixture for watching what the game asks of one service: a whole game, with that service replaced.
#pragma once

#include <optional>

#include "support/game_test.h"

namespace skarnwall {

class StandInTest : public GameTest {
protected:
    void TearDown() override {
        game.reset();
        GameTest::TearDown();
    }

    /// Runs the first frame. The desktop's own game only lends its other services, and never runs.
    void StartWith(Audio* audio, Analytics* analytics) {
        Start();
        const Platform& real = engine().platform;
        game.emplace(Platform{real.device, real.graphics, audio ? *audio : real.audio, real.http,
                              real.network, real.social, analytics ? *analytics : real.analytics, real.store,
                              real.directAds, real.adMediation, real.shareSheet},
                     desktop().settings, 1);
        Run(Clock::kStep);
    }

    void Run(float seconds) {
        for (long frame = std::lround(seconds * Clock::kStepsPerSecond); frame > 0; --frame)
            game->engine.RunFrame();
    }

    std::optional<Game> game;
};

}  // namespace skarnwall
