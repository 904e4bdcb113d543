// The player's screen in a duel. It draws the player's side whenever that changes, keeps the duel's clocks
// with the rule that ends it, and pays the result out.
#pragma once

#include "duel/screen/upgrade_row.h"
#include "duel/side/player_state.h"
#include "platform/timing/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/layouts.h"

namespace skarnwall {

class BattleUI : public Component {
public:
    /// Of the full income-share bar, in canvas units.
    static constexpr float kProgressWidth = 545;
    /// Income, defence budget, damage and attack budget.
    static constexpr int kTotals = 4;
    using Totals = ByLevel<Label*, kTotals>;

    // Read-outs

    Label* balanceText = nullptr;
    Label* incomeText = nullptr;
    Label* leftName = nullptr;
    Label* rightName = nullptr;
    Color ownColor;
    Color enemyColor;
    /// The player's share of all income, and the layout that holds it to the player's end of the bar.
    RectTransform* progressRectTransform = nullptr;
    LayoutGroup* gridLayoutLine = nullptr;
    Label* BattleTime = nullptr;
    /// The countdown to the first attack.
    GameObject* truceBanner = nullptr;
    Label* BattleStartTimeout = nullptr;
    /// The countdown of a side without income.
    GameObject* endGameBanner = nullptr;
    Label* endGameReason = nullptr;
    /// What the end of the countdown will decide.
    Label* endGameRule = nullptr;
    Label* endGame = nullptr;

    // The view

    GameObject* btnLeft = nullptr;
    GameObject* btnRight = nullptr;
    Image* zoomImage = nullptr;
    const Sprite* spritezoomIn = nullptr;
    const Sprite* spritezoomOut = nullptr;
    Image* btnBorderLight = nullptr;
    const Sprite* spriteLight = nullptr;
    const Sprite* spriteUnLight = nullptr;

    // Trays

    /// By `DuelTray`.
    std::array<GameObject*, kDuelTrays> trays{};
    /// Holds the trays to the outer end of the half on screen, clear of the launch button.
    LayoutGroup* gridLayoutBtns = nullptr;
    GameObject* btnBack = nullptr;
    GameObject* btnWar = nullptr;
    Button* btnFire = nullptr;
    ByBuilding<GameObject*> btnBuildingLv;
    GameObject* btnWeaponRadar = nullptr;
    ByLevel<GameObject*> btnWeaponAntiAirLv;
    ByLevel<GameObject*> btnWeaponAntiAirMissileLv;
    GameObject* btnMultiple = nullptr;
    ByLevel<GameObject*> btnAttackMissileLv;
    /// Says what to do next in order to attack.
    Label* attackGuide = nullptr;
    UpgradeRow btnMenuRadarRadius;
    ByLevel<UpgradeRow> btnMenuAntiAirRadius;
    ByLevel<UpgradeRow> btnMenuAntiAirReload;
    ByLevel<UpgradeRow> btnMenuAttackReload;

    // Menu and result

    GameObject* menuInGame = nullptr;
    Label* menuTitle = nullptr;
    /// Says under the result's title why the duel ended.
    Label* menuReason = nullptr;
    /// Stands in for the title while the duel runs.
    GameObject* menuInGameNotice = nullptr;
    GameObject* btnMenuInGameBack = nullptr;
    GameObject* btnMenuInGameGiveUp = nullptr;
    GameObject* btnMenuInGameMainMenu = nullptr;
    Totals totalText;
    Totals totalEnemyText;
    /// Holds the picture, the medals and the rubies.
    GameObject* menuInGameResult = nullptr;
    Image* winImage = nullptr;
    const Sprite* spriteWin = nullptr;
    const Sprite* spriteLoss = nullptr;
    Label* medalUp = nullptr;
    GameObject* coinwin = nullptr;
    GameObject* coinloss = nullptr;

    /// The player's side; null until the duel starts.
    PlayerState* state = nullptr;
    /// Whole seconds of game time since the start.
    float elapsedTime = 0;

    GameObject*& tray(DuelTray which) { return trays.at(static_cast<size_t>(which)); }

    void Awake() override;

    void Refresh(const PlayerState& s);
    void RefreshAttacked(const PlayerState& s) { Load4(s); }
    void RefreshOther(const PlayerState& s);
    /// The share bar and the end rule.
    void RefreshEnemy(const PlayerState& enemy);

    void StartTimer() { StartSequence(UpdateTimerCoroutine()); }
    void StopTimer() { StopAllSequences(); }

private:
    void Init();
    void ShowSides(const PlayerState& s);
    void RefreshHalf(const PlayerState& s);

    void RefreshTrays(const PlayerState& s);
    void LoadWeapons(const PlayerState& s);
    void LoadInterceptors(const PlayerState& s);
    /// The attack tray, if it is open, and the upgrade tray.
    void Load4(const PlayerState& s);
    void LoadMenu(const PlayerState& s);

    void UpdateProgress(float rate);
    void StartCountdown();
    void DisplayTime(float timeToDisplay);
    Sequence UpdateTimerCoroutine();
    void DisplayTimeUp(float timeToDisplay);
    void StartEndCountdown();
    void CancelEndCountdown();
    void StopClocks();

    void RefreshMenu(const PlayerState& s);
    void ShowResult(const PlayerState& s);
    /// Changes the profile by the result, saves it and reports the medals. Gives the change in medals.
    int PayOut(const PlayerState& s);

    /// Of the end countdown.
    TweenId tweenId = kNoTween;
    bool medalApplied = false;
    /// Won, or lost as a negative figure.
    int medalChange = 0;
};

}  // namespace skarnwall
