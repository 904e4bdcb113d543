// The panel that both local ad services show in place of a video.
#pragma once

#include "desktop/stand_in/stand_in_host.h"

namespace skarnwall {

/// Counts a few seconds down and closes. `watched` is false when the player closed it sooner.
void PlayPlaceholderAd(StandInHost& host, const std::function<void(bool watched)>& ended);

}  // namespace skarnwall
