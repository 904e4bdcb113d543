// The controller of the menu scene. Its operations lie by subject in main_menu.cpp and the folders beside it.
#pragma once

#include <array>

#include "core/play_controler.h"
#include "menu/menu_controls.h"
#include "services/live_menu.h"

namespace skarnwall {

class MainMenu : public LiveMenu, public MenuControls {
public:
    static constexpr std::array<std::string_view, 13> SupportedLocales{
        "en", "vi", "zh", "ar", "de", "id", "ms", "he", "nl", "my", "sq", "fr", "ko"};
    /// Both pagers have a page for the radar and then one for each battery level.
    static constexpr int kRadarPage = 1;
    static constexpr int kPageCount = kRadarPage + kMissileLevels;
    static constexpr int kAdRubies = 20;
    static constexpr int kShareRubies = 100;

    /// How a change of panel is dressed.
    enum class Transition { CoverAndUncover = 1, Cover, Uncover, Cut };

    MainMenu(PlayControler& controller, const Settings& gameSettings)
        : game(controller), profile(controller.systemData), settings(gameSettings) {}

    /// Null while the menu scene is not loaded. A battle finds the chosen level in `PlayControler`.
    static MainMenu* Instance() { return static_cast<MainMenu*>(LiveMenu::Instance()); }

    /// The map that is shown, and the level of the last preview (null before the first).
    const MapData* map = nullptr;
    const LevelData* level = nullptr;

    void Awake() override;
    void Start() override;

    // Tabs and panels

    /// Marks the tab and opens its dialog, and does the opposite for the others.
    void OnMenuTag(MenuTab type);
    static void OnDialogOpen(GameObject& ob);
    static void OnDialogClose(GameObject& ob);
    void OnLevelManager(Transition type);
    void OnMainMenu(Transition type);

    void OnShop() { OnMenuTag(MenuTab::Shop); }
    void OnDefense();
    void OnGuide();
    void OnSetting() { OnMenuTag(MenuTab::Setting); }
    void OnRanking();
    void OnShopClose() { CloseTab(MenuTab::Shop); }
    void OnDefenseClose() { CloseTab(MenuTab::Defense); }
    void OnGuideClose() { CloseTab(MenuTab::Guide); }
    void OnSettingClose() { CloseTab(MenuTab::Setting); }
    void OnGuideItem(int item);

    /// Both battle entries ignore every call after the first.
    void OnLevel();
    void OnPve();
    void OnQuit();

    // Counters. With an amount the profile changes at once, unsaved, and the label runs after it.

    void UpdateRuby(std::optional<int> num = {}) { UpdateCounter(profile.ruby, *rubyText, num); }
    void UpdatePower(std::optional<int> num = {}) { UpdateCounter(profile.power, *powerText, num); }
    void UpdateMedal(std::optional<int> num = {}) { UpdateCounter(profile.medal, *medalText, num); }
    /// Turns rubies into power and saves the profile.
    void updatePower(int num);

    // Settings

    /// Shows the stored settings.
    void updateUI();
    void OnSettingMusic();
    void OnSettingSound();
    void OnSettingVibrate();
    void ChangeLanguage(std::string_view lang);
    void UpdateLanguageButtonSprites(std::string_view selectedLocale);
    void OnChangeLanguage();

    // Level map

    void onNextMap() { TurnMap(+1); }
    void onPrevMap() { TurnMap(-1); }
    /// Previews the level of the shown map that has this number.
    void OnLevelInfo(int lv);
    void OnLevelInfoClose();

    // Upgrades. A purchase checks neither price nor cap: its button is usable only when both allow it.

    void OnDefenseItem(int item);
    void OnUpdateRadarRefresh(const DetectUpdateItem& item1, const DetectUpdateItem& item2) const;
    void OnUpdateAntiAirRefresh(const DetectUpdateItem& item1, const DetectUpdateItem& item2,
                                const AntiAirData& antiAirDt) const;
    void OnUpdateAntiTankRefresh(const DetectUpdateItem& item1) const;
    void OnUpdateRadarRadius();
    void OnUpdateRadarSuper();
    void OnUpdateAntiAirRadius();
    void OnUpdateAntiAirSpeed();
    /// No page offers this one.
    void OnUpdateAntiTankDelay();
    void ActiveBtnUnlock();
    void OnBtnUnlock();

    // Shop. Every grant is saved at once.

    void BuyProduct(const std::string& productId);
    /// Writes the store's prices on the packs.
    void IapInit();
    void GrantPack(int pack) override { GrantRubies(kPackRubies(pack)); }
    void OnShop1() { GrantPack(1); }
    void OnShop2() { GrantPack(2); }
    void OnShop3() { GrantPack(3); }
    void OnShop4() { GrantPack(4); }
    void OnShop5() { GrantPack(5); }
    void OnShop6() { GrantPack(6); }
    void OnShopFree() { GrantRubies(kAdRubies); }
    void ShareClicked();
    /// Adds a line with the time of day to the ad log, which keeps only its end.
    void AppendMediationDebug(std::string_view message) override;
    void updateError(std::string_view err) { debugText->SetText(err); }

private:
    static constexpr float kCurtainSeconds = 0.5f;

    void CloseTab(MenuTab type);
    /// Starts it in place of a change that is still waiting, which would undo it.
    void ChangePanel(Sequence change);
    void UpdateCounter(int& stored, Label& label, std::optional<int> amount);
    void ReturnPooledWidgets();

    Sequence DelayHiddenFullDeactivate(float delaySeconds);
    Sequence DelayHiddenDeactivate(float delaySeconds);
    Sequence DelayHiddenCloseDeactivate(float delaySeconds);
    Sequence DelayMainMenuDeactivate(float delaySeconds);
    Sequence DelayPlayDeactivate(float delaySeconds);
    Sequence DelayPlayPVEDeactivate(float delaySeconds);
    Sequence LoadPlayScene();
    Sequence LoadPlayPveScene();

    void ShowVibration();

    void SelectMap(int mapIndex);
    void TurnMap(int by);
    /// Builds the level map at once, and shows it after the delay.
    Sequence DelayLevelManagerDeactivate(float delaySeconds);
    /// Returns the position of the button that carries the marker, if one does.
    std::optional<Vec2> PlaceLevelButtons();
    void ScrollMapTo(std::optional<Vec2> marked);

    DetectUpdateItem TakeRow(std::string_view titleKey, std::string_view contentKey, void (MainMenu::*buy)());
    AntiAirData& pageBattery() { return profile.antiAir(updateDefenseIndex - kRadarPage); }
    /// Call it once the upgrade is made, so that the rubies and what they bought are in the same save.
    void Pay(int& price, int nextPrice);
    void RefreshRows();

    void StartShop();
    void GrantRubies(int amount);
    void ShowShareReward();

    PlayControler& game;
    SystemData& profile;
    const Settings& settings;

    SequenceId panelChange{};
    bool isOpenLevelInfoDialog = false;
    bool isLoadingPlayScene = false;
    bool isLoadingPveScene = false;
    /// The store's prices are on the packs.
    bool initIap = false;
    /// The upgrade page that is shown, and its rows if it has any.
    int updateDefenseIndex = 0;
    std::optional<DetectUpdateItem> updateDefenseItem1;
    std::optional<DetectUpdateItem> updateDefenseItem2;
};

}  // namespace skarnwall
