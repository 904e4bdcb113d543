// Sign-in and leaderboard for a machine without an account service. Nothing leaves the machine.
#pragma once

#include "desktop/engine_access.h"
#include "desktop/social/score_book.h"
#include "platform/scene/game_object.h"
#include "platform/services/social.h"

namespace skarnwall {

class LocalSocial : public Social {
public:
    LocalSocial(const std::string& dataFolder, EngineAccess access)
        : book(dataFolder), engine(std::move(access)) {}

    /// The local player is always signed in.
    void Authenticate(Answer answer) override;
    void ReportScore(std::int64_t score, const std::string& leaderboard, Answer answer) override;
    void ShowLeaderboard() override;

    const ScoreBook& scores() const { return book; }

private:
    ScoreBook book;
    EngineAccess engine;
    Handle<GameObject> panel;
};

}  // namespace skarnwall
