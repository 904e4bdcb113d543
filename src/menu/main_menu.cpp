// The menu's shell: tabs, panels, curtains, counters and the ways into a battle.
#include "menu/main_menu.h"

#include <limits>

#include "core/localization_manager.h"
#include "core/scene_names.h"
#include "menu/pager.h"
#include "platform/engine.h"
#include "platform/services/social.h"
#include "platform/timing/animator.h"
#include "services/analytics/analytics_init.h"

namespace skarnwall {
namespace {

constexpr float kCounterSeconds = 0.5f;
// In page order, the radar first, since `OnGuideItem` indexes it by page number.
constexpr std::array<std::string_view, MainMenu::kPageCount> kGuideKeys{"guide_radar",     "guide_anti_air1",
                                                                        "guide_anti_air2", "guide_anti_air3",
                                                                        "guide_anti_air4", "guide_anti_air5"};

// The curtain is hidden only after the wait, so a sequence stopped midway would leave it on
// screen. It is held by reference and must outlive the wait.
Sequence ShowFor(GameObject& curtain, float seconds) {
    curtain.SetActive(true);
    co_await Seconds(seconds);
    curtain.SetActive(false);
}

}  // namespace

void MainMenu::Awake() {
    // The stored index may lie outside the maps, so it is clamped. At least one map must exist, or
    // the bounds would cross.
    SelectMap(std::clamp(profile.selectedMapIndex, 0, static_cast<int>(game.mapData.maps.size()) - 1));
    LocalizationManager::Instance()->onLanguageChanged.Connect(*this, [this] { OnChangeLanguage(); });
}

void MainMenu::Start() {
    quitBtn->SetActive(false);
    OnMenuTag(MenuTab::PlayPVE);
    // `OnLevel` leaves this state behind when it starts a battle, so the menu comes back on the
    // level map, from under the curtain. `OnPve` does not set it.
    if (game.mainMenuState == MainMenuState::LevelStarted) {
        OnLevelManager(Transition::Uncover);
    } else {
        OnMainMenu(Transition::Cut);
    }
    // Without an amount these only write the stored counts on the labels.
    UpdateRuby();
    UpdatePower();
    UpdateMedal();
    updateUI();
    StartShop();
}

void MainMenu::OnMenuTag(MenuTab type) {
    for (const auto& [tab, controls] : tabs) {
        const bool selected = tab == type;
        // A tab already in the right state is skipped, so its dialog is not triggered again. Going
        // from Shop to Guide closes one dialog, opens the other and leaves the remaining tabs
        // alone.
        if (controls.marker->activeSelf() == selected) continue;
        controls.marker->SetActive(selected);
        if (controls.dialog) (selected ? OnDialogOpen : OnDialogClose)(*controls.dialog);
    }
}

// Leaves no other tab marked in its place. The tab must have a dialog, as there is no null check
// here, unlike in `OnMenuTag`.
void MainMenu::CloseTab(MenuTab type) {
    tabs.at(type).marker->SetActive(false);
    OnDialogClose(*tabs.at(type).dialog);
}

void MainMenu::OnDialogOpen(GameObject& ob) {
    ob.Get<Animator>().SetTrigger("open");
}

void MainMenu::OnDialogClose(GameObject& ob) {
    ob.Get<Animator>().SetTrigger("close");
}

void MainMenu::OnLevelManager(Transition type) {
    OnMenuTag(MenuTab::Play);
    game.mainMenuState = MainMenuState::LevelMap;
    float buildDelay = 0;
    switch (type) {
        case Transition::CoverAndUncover:
            StartSequence(DelayHiddenFullDeactivate(kCurtainSeconds));
            // The panels are swapped once the first curtain has had its time, so the change
            // happens out of sight.
            buildDelay = kCurtainSeconds;
            AnalyticsInit::Instance()->StartGamePlay();
            break;
        case Transition::Cover: StartSequence(DelayHiddenDeactivate(kCurtainSeconds)); break;
        case Transition::Uncover: StartSequence(DelayHiddenCloseDeactivate(kCurtainSeconds)); break;
        case Transition::Cut: break;
        default: return;
    }
    ChangePanel(DelayLevelManagerDeactivate(buildDelay));
}

void MainMenu::OnMainMenu(Transition type) {
    AnalyticsInit::Instance()->EndGamePlay();
    // Guarded so that a dialog that is not open gets no "close" trigger.
    if (isOpenLevelInfoDialog) OnLevelInfoClose();
    game.mainMenuState = MainMenuState::MainPanel;
    if (type == Transition::Cut) {
        ChangePanel(DelayMainMenuDeactivate(0));
    } else if (type == Transition::CoverAndUncover) {
        StartSequence(DelayHiddenFullDeactivate(kCurtainSeconds));
        ChangePanel(DelayMainMenuDeactivate(kCurtainSeconds));
    }
}

// Curtains are started outside this slot, so replacing a panel change never stops one halfway.
void MainMenu::ChangePanel(Sequence change) {
    StopSequence(panelChange);
    panelChange = StartSequence(std::move(change));
}

// Takes twice the delay: with 0.5 the screen is covered until 0.5 s and uncovered until 1 s. The
// panel change waits one delay, so it falls between the two.
Sequence MainMenu::DelayHiddenFullDeactivate(float delaySeconds) {
    co_await DelayHiddenDeactivate(delaySeconds);
    co_await DelayHiddenCloseDeactivate(delaySeconds);
}

Sequence MainMenu::DelayHiddenDeactivate(float delaySeconds) {
    return ShowFor(*hiddenAnimationOpen, delaySeconds);
}

Sequence MainMenu::DelayHiddenCloseDeactivate(float delaySeconds) {
    return ShowFor(*hiddenAnimationClose, delaySeconds);
}

Sequence MainMenu::DelayMainMenuDeactivate(float delaySeconds) {
    co_await Seconds(delaySeconds);
    mainMenu->SetActive(true);
    // Done after the wait, so the map keeps its buttons until it is about to be hidden.
    game.ReturnbtnMapLevelInUse();
    levelManager->SetActive(false);
}

void MainMenu::OnGuide() {
    OnMenuTag(MenuTab::Guide);
    OnGuideItem(SwipeGuideControl::Instance()->currentPage());
}

void MainMenu::OnGuideItem(int item) {
    // Pages count from 1 and keys from 0, so page 1 shows "guide_radar". Other numbers leave the
    // text as it is.
    if (item >= 1 && item <= kPageCount) guideText->SetKey(kGuideKeys[item - 1]);
}

void MainMenu::OnRanking() {
    OnMenuTag(MenuTab::Ranking);
    engine().platform.social.ShowLeaderboard();
}

void MainMenu::OnQuit() {
    engine().platform.device.RequestQuit();
}

// The stored count jumps at once while the label catches up: 100 with an amount of 20 is stored as
// 120, and the label runs from 100 to 120.
void MainMenu::UpdateCounter(int& stored, Label& label, std::optional<int> amount) {
    if (!amount) return label.SetText(std::to_string(stored));

    // The count comes from a file, so it may already be at an end of its range.
    using Limits = std::numeric_limits<int>;
    // The sum is made in double, which holds every int exactly, so it cannot overflow before the
    // clamp. 2147483640 plus 20 ends at 2147483647.
    const double from = stored;
    const double to = std::clamp<double>(from + *amount, Limits::min(), Limits::max());
    stored = static_cast<int>(to);
    // The ends are captured by value, because the tween calls this after the function has
    // returned.
    const auto show = [&label, from, to](float share) {
        label.SetText(std::to_string(std::llrint(Lerp(from, to, share))));
    };
    engine().tweens.Value(label.object(), 0, 1, kCounterSeconds, show).SetEase(Ease::OutCubic);
}

void MainMenu::updatePower(int num) {
    // Both counters change before the save, so the file never holds one half of the exchange.
    UpdateRuby(-num);
    UpdatePower(num);
    game.SaveProfile();
}

void MainMenu::OnLevel() {
    // The null check comes first, so a call without a chosen level does not use up the single
    // start.
    if (!level || std::exchange(isLoadingPlayScene, true)) return;
    AnalyticsInit::Instance()->LogLevelStart(level->level);
    game.mainMenuState = MainMenuState::LevelStarted;
    game.chosenMap = map;
    game.chosenLevel = level;
    // Not shown through `ShowFor`: this curtain must stay until the scenes are swapped.
    hiddenAnimationOpen->SetActive(true);
    StartSequence(DelayPlayDeactivate(kCurtainSeconds));
}

void MainMenu::OnPve() {
    if (std::exchange(isLoadingPveScene, true)) return;
    OnMenuTag(MenuTab::PlayPVE);
    hiddenAnimationOpen->SetActive(true);
    StartSequence(DelayPlayPVEDeactivate(kCurtainSeconds));
}

Sequence MainMenu::DelayPlayDeactivate(float delaySeconds) {
    co_await Seconds(delaySeconds);
    // The wait comes first, so the buttons vanish behind the curtain, and the swap comes last.
    ReturnPooledWidgets();
    co_await LoadPlayScene();
}

Sequence MainMenu::DelayPlayPVEDeactivate(float delaySeconds) {
    co_await Seconds(delaySeconds);
    ReturnPooledWidgets();
    co_await LoadPlayPveScene();
}

Sequence MainMenu::LoadPlayScene() {
    return engine().world.SwapScenes(kMenuScene, kPlayScene);
}

Sequence MainMenu::LoadPlayPveScene() {
    return engine().world.SwapScenes(kMenuScene, kPlayPVEScene);
}

/// They hang under this scene's canvas, and would be unloaded with it.
void MainMenu::ReturnPooledWidgets() {
    game.ReturnbtnMapLevelInUse();
    game.ReturnbtnUpdateItemInUse();
}

}  // namespace skarnwall
