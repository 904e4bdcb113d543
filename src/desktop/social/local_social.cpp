/*
 * Answers at once, within the call, from the score book on this machine; an empty callback is
 * allowed.
 */
#include "desktop/social/local_social.h"

#include "desktop/social/leaderboard_panel.h"
#include "platform/engine.h"

namespace skarnwall {

void LocalSocial::Authenticate(Answer answer) {
    if (answer) answer(true);
}

void LocalSocial::ReportScore(std::int64_t score, const std::string& leaderboard, Answer answer) {
    const bool kept = book.Record(leaderboard, score);
    if (answer) answer(kept);
}

void LocalSocial::ShowLeaderboard() {
    // The handle keeps a second request from opening another panel.
    if (!panel) panel = &OpenLeaderboardPanel(engine().world.persistentScene(), book.best());
}

}  // namespace skarnwall
