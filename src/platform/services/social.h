// The player's account and the leaderboards. Answers arrive on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace skarnwall {

class Social {
public:
    using Answer = std::function<void(bool success)>;

    virtual ~Social() = default;

    virtual void Authenticate(Answer answer) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboard, Answer answer) = 0;
    virtual void ShowLeaderboard() = 0;
};

}  // namespace skarnwall
