// What an installation may configure. The player's own choices are in the profile instead.
#pragma once

#include <string>

namespace skarnwall {

struct Settings {
    /// Base addresses of the music and the pictures, without a slash at the end.
    std::string contentUrl;
    std::string mirrorUrl;
};

}  // namespace skarnwall
