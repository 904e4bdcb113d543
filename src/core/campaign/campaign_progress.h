// What the end of a level changes: the frontier, the stored results and the rubies.
#pragma once

#include "core/records/campaign_data.h"
#include "core/records/result_data.h"
#include "core/records/system_data.h"

namespace skarnwall {

/// The rubies that winning a level would pay now: the full reward once, a tenth of it from then on.
int WinReward(const ResultData& results, int mapIndex, int levelIndex);

/// Stores a win, pays its reward, and moves the frontier on if the level was the frontier.
void RecordWin(const JsonData& campaign, SystemData& profile, ResultData& results, const ResultLevel& result);

/// Stores a loss, unless the level has been won before.
void RecordLoss(ResultData& results, const ResultLevel& result);

/// Moves a frontier that lies outside the campaign to the nearest level inside it.
void ClampFrontier(const JsonData& campaign, SystemData& profile);

}  // namespace skarnwall
