// The menu's level map: its buttons, its paging and the preview of a level.
#include "core/campaign/campaign_progress.h"
#include "menu/level_map/level_button.h"
#include "menu/main_menu.h"
#include "platform/ui/canvas.h"

namespace skarnwall {
namespace {

/// A little above the middle, which lowers the road from under the heading.
constexpr float kRestingHeight = 0.6f;

/// How many levels of the map may be played, from its first.
int OpenLevels(const MapData& map, const SystemData& profile) {
    if (map.mapIndex < profile.mapIndex) return static_cast<int>(map.levels.size());
    return map.mapIndex == profile.mapIndex ? profile.levelIndex + 1 : 0;
}

}  // namespace

void MainMenu::SelectMap(int mapIndex) {
    map = &game.mapData.maps.at(mapIndex);
    mapName->SetKey(map->map);
    profile.selectedMapIndex = mapIndex;
}

void MainMenu::TurnMap(int by) {
    if (isOpenLevelInfoDialog) OnLevelInfoClose();
    const int next = map->mapIndex + by;
    if (next < 0 || next >= std::ssize(game.mapData.maps)) return;
    SelectMap(next);
    game.SaveProfile();
    ChangePanel(DelayLevelManagerDeactivate(0));
}

Sequence MainMenu::DelayLevelManagerDeactivate(float delaySeconds) {
    levelManagerMap->sprite = game.GetSprite(map->url);
    const std::optional<Vec2> marked = PlaceLevelButtons();
    co_await Seconds(delaySeconds);

    btnPrev->SetActive(map->mapIndex != 0);
    btnNext->SetActive(map->mapIndex + 1 < std::ssize(game.mapData.maps));
    levelManager->SetActive(true);
    mainMenu->SetActive(false);
    ScrollMapTo(marked);
}

std::optional<Vec2> MainMenu::PlaceLevelButtons() {
    using enum LevelButton::State;
    game.ReturnbtnMapLevelInUse();
    const int open = OpenLevels(*map, profile);
    const float heightScale = canvas->size().y / Canvas::kReferenceSize.y;

    std::vector<Vec2> stops;
    for (const LevelData& lv : map->levels) {
        stops.push_back({lv.button.x, lv.button.y * heightScale});
        const ResultLevel* result = game.resultGameLevel.find(map->mapIndex, lv.levelIndex);
        const auto state = lv.levelIndex >= open ? Locked : (result && result->isWin ? Won : Open);

        GameObject& button = game.GetbtnMapLevel(stops.back(), *levelManagerContent);
        button.Get<LevelButton>().Show(lv, state, lv.levelIndex == open - 1);
        button.Get<Button>().onClick.Connect(*this, [this, number = lv.level] { OnLevelInfo(number); });
    }
    mapScenery->Show(map->mapIndex, stops, open);
    return open > 0 ? std::optional(stops.at(open - 1)) : std::nullopt;
}

void MainMenu::ScrollMapTo(std::optional<Vec2> marked) {
    ScrollView& scroll = *levelManagerScrollRect;
    if (!marked) return scroll.SetNormalizedPosition({0, 0});
    // Sideways the mark comes as near the middle as it can, the content being wider than the view by its size
    // delta. Up and down the map only leans towards it, which keeps the rest of the road in sight.
    const float x = 0.5f + marked->x / scroll.content.sizeDelta.x;
    const float y = kRestingHeight + marked->y / (2 * canvas->size().y);
    scroll.SetNormalizedPosition({Clamp01(x), Clamp01(y)});
}

void MainMenu::OnLevelInfo(int lv) {
    const auto found = std::ranges::find(map->levels, lv, &LevelData::level);
    if (found == map->levels.end()) return;
    level = &*found;
    const ResultData& results = game.resultGameLevel;
    levelPreview.Show(*level, results.find(map->mapIndex, level->levelIndex),
                      WinReward(results, map->mapIndex, level->levelIndex));
    OnDialogOpen(*levelInfoDialog);
    isOpenLevelInfoDialog = true;
}

void MainMenu::OnLevelInfoClose() {
    OnDialogClose(*levelInfoDialog);
    isOpenLevelInfoDialog = false;
}

}  // namespace skarnwall
