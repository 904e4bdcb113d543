#include "desktop/social/local_social.h"

#include "platform/log.h"

namespace skarnwall {

void LocalSocial::Authenticate(Answer answer) {
    if (answer) answer(true);
}

void LocalSocial::ReportScore(std::int64_t score, const std::string& leaderboard, Answer answer) {
    const bool kept = book.Record(leaderboard, score);
    if (answer) answer(kept);
}

void LocalSocial::ShowLeaderboard() {
    for (const std::int64_t score : book.best()) log::Info("Leaderboard: {}", score);
}

}  // namespace skarnwall
