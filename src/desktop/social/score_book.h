// The best scores that this machine's player has reported, kept in a file of the data folder.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace skarnwall {

class ScoreBook {
public:
    static constexpr size_t kPlaces = 5;

    /// A damaged file counts as an empty one.
    explicit ScoreBook(const std::string& dataFolder);

    /// False, and nothing changes, when the file cannot be written.
    bool Record(const std::string& leaderboard, std::int64_t score);
    /// Distinct scores, the highest first. The game has one leaderboard, so this is that one's.
    std::vector<std::int64_t> best() const;

private:
    std::string path;
    std::map<std::string, std::vector<std::int64_t>> boards;
};

}  // namespace skarnwall
