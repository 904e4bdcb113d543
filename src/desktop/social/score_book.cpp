/*
 * Keeps a short ranked list for each leaderboard in memory and mirrors all of them to one JSON
 * file with every recorded score.
 */
#include "desktop/social/score_book.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"

namespace skarnwall {
namespace {

// Sorting comes first because `unique` drops only neighbouring duplicates: 5, 9, 5, 7 becomes 9,
// 7, 5.
void Rank(std::vector<std::int64_t>& scores) {
    std::ranges::sort(scores, std::greater{});
    scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
    scores.resize(std::min(scores.size(), ScoreBook::kPlaces));
}

}  // namespace

ScoreBook::ScoreBook(const std::string& dataFolder) : path(dataFolder + "/leaderboard.json") {
    if (!files::Exists(path)) return;
    try {
        boards = nlohmann::json::parse(files::Read(path)).get<decltype(boards)>();
    } catch (const std::exception& error) {
        log::Warning("Starting a new leaderboard, since {} cannot be read: {}", path, error.what());
    }
    // The file may hold unsorted, repeated or too many scores, so its lists are ranked like new
    // ones.
    for (auto& [name, scores] : boards) Rank(scores);
}

bool ScoreBook::Record(const std::string& leaderboard, std::int64_t score) {
    // Changes a copy, which replaces `boards` only once the file is written; memory and file
    // therefore agree after a failure.
    auto updated = boards;
    updated[leaderboard].push_back(score);
    Rank(updated[leaderboard]);
    try {
        files::WriteAtomically(path, nlohmann::json(updated).dump() + '\n');
    } catch (const FileError& error) {
        log::Warning("The score was not kept: {}", error.what());
        return false;
    }
    boards = std::move(updated);
    return true;
}

std::vector<std::int64_t> ScoreBook::best() const {
    return boards.empty() ? std::vector<std::int64_t>() : boards.begin()->second;
}

}  // namespace skarnwall
