/*
 * Plays at random by rolling a deed, doing it through the driver and then checking the game. Each
 * deed is noted before it is done, so that the report of a fault ends with the deed that caused
 * it. An error in one of the game's handlers is only stored when it happens; the next check turns
 * it into a failure. Every so often the monkey must find its way home from wherever it is, and
 * then enters a battle, so that a long run does not stay in one corner.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>

#include <array>
#include <vector>

#include "core/scene_names.h"
#include "drive/controls.h"
#include "monkey/invariants.h"

namespace skarnwall {
namespace {

constexpr size_t kStoryLength = 24;
/// A player who finds no way out within this many taps is stuck.
constexpr int kStepsHome = 80;
/// The field that a tap or a drop may aim at, in world units, both battle kinds together.
constexpr float kFieldFrom = -8;
constexpr float kFieldTo = 208;

/// The exits a lost player would look for, the nearest first.
constexpr std::array kExits{
    "btnAlert",
    "btnStoreCancel",
    "btnAdClose",
    "btnShareCancel",
    "btnCloseLeaderboard",
    "btnLevelInfoClose",
    "btnDefenseClose",
    "btnShopClose",
    "btnGuideClose",
    "btnSettingClose",
    "menuMainMenu",
    "btnMenuInGameMainMenu",
    "btnMenuInGameGiveUp",
    "btnQuit",
    "btnGameMenu",
    "btnPlayPause",
    "btnMainMenu",
    "btnBack",
};

// The missile buttons share the prefix of the anti-air weapons but cannot be dragged:
// "btnWeaponAntiAirLv2" passes, "btnWeaponAntiAirLv2Missile" does not.
bool Draggable(std::string_view name) {
    return name.starts_with("btnBuildingLv") || name == "btnWeaponRadar" || name == "btnWeaponAntiTank" ||
           (name.starts_with("btnWeaponAntiAirLv") && !name.ends_with("Missile"));
}

// Keeps the buttons that nothing hinders at this moment. The list is made anew for each choice,
// since a single frame can change which controls are there.
std::vector<GameObject*> UsableControls(Engine& engine) {
    std::vector<GameObject*> usable;
    for (GameObject* control : controls::All(engine)) {
        if (control->name.starts_with("btn") && controls::Obstacle(*control).empty())
            usable.push_back(control);
    }
    return usable;
}

}  // namespace

Monkey::Monkey(DesktopGame& game, Driver& drives, std::uint64_t seed)
    : engine(game.engine()), driver(drives), random(seed) {
    // A player sees the game, and much of the battle's screen is only worked out for a picture.
    driver.drawsPictures = true;
    // The handler holds `this`, so the monkey must stay where it is for as long as the engine can
    // report errors. Only the first error is kept, as later ones may just follow from it.
    engine.onHandlerError.Connect([this](std::string_view what) {
        if (handlerError.empty()) handlerError = what;
    });
}

// For 360 seconds of game time the loop gives up after 1080 seconds on the real clock, however
// little game time has passed by then.
void Monkey::Play(double gameSeconds, double homeEvery) {
    const double start = engine.clock.now();
    // Pauses stop game time, so real time bounds the run as well.
    const double realEnd = engine.clock.realNow() + 3 * gameSeconds;
    double nextHome = start + homeEvery;
    while (engine.clock.now() - start < gameSeconds && engine.clock.realNow() < realEnd) {
        if (engine.clock.now() >= nextHome) {
            GoHome();
            EnterBattle();
            // Counted from the end of the trip and not from the planned time, so a slow way home
            // does not set off the next trip at once.
            nextHome = engine.clock.now() + homeEvery;
        } else {
            Act();
        }
        Check();
    }
    // Even a run too short for a trip home has to show once that there is a way back.
    GoHome();
    Check();
}

void Monkey::Act() {
    // The upper end is not included, so the roll is a percentage. Away from the menu that makes 55
    // in 100 taps, 17 drags, 10 taps on the field, 17 waits and 1 trip home. At the menu the first
    // 20 go to entering a battle, which leaves 35 for taps.
    const int roll = random.Range(0, 100);
    if (atHome() && roll < 20) {
        EnterBattle();
    } else if (roll < 55) {
        TapSomething();
    } else if (roll < 72) {
        DragSomething();
    } else if (roll < 82) {
        TapTheField();
    } else if (roll < 99) {
        const float seconds = random.Range(0.1f, 6.0f);
        Note(fmt::format("wait {:.1f}", seconds));
        driver.Wait(seconds);
    } else {
        GoHome();
        EnterBattle();
    }
    ++deeds;
}

void Monkey::TapSomething() {
    const std::vector<GameObject*> usable = UsableControls(engine);
    // Nothing can be tapped, for instance while a scene changes; the wait lets frames pass so that
    // play can go on.
    if (usable.empty()) {
        Note("wait 0.5, nothing to tap");
        driver.Wait(0.5f);
        return;
    }
    GameObject& control = *usable[static_cast<size_t>(random.Range(0, static_cast<int>(usable.size())))];
    Note("tap " + control.name);
    // Taps the place and not the name, because several controls can bear the same name, as the
    // level buttons of the map do.
    driver.TapAt(controls::ScreenRect(control).center());
}

void Monkey::DragSomething() {
    std::vector<GameObject*> draggable = UsableControls(engine);
    std::erase_if(draggable, [](const GameObject* control) { return !Draggable(control->name); });
    if (draggable.empty()) return TapTheField();
    const GameObject& control =
        *draggable[static_cast<size_t>(random.Range(0, static_cast<int>(draggable.size())))];
    const float x = random.Range(kFieldFrom, kFieldTo);
    Note(fmt::format("drag {} {:.1f}", control.name, x));
    // Only the driver's refusal is swallowed. `Fail` throws the same type, so a check made inside
    // this block would be lost.
    try {
        driver.Drag(control.name, x);
    } catch (const DriveError&) {
        // That place is out of view: the finger lands nowhere on the field.
    }
}

void Monkey::TapTheField() {
    const float x = random.Range(kFieldFrom, kFieldTo);
    Note(fmt::format("tap-field {:.1f}", x));
    try {
        driver.TapField(x);
    } catch (const DriveError&) {
        // No field, or that place is out of view.
    }
}

// The flag starts as false and is turned over first, so the first battle is a level, the second a
// duel, and so on.
void Monkey::EnterBattle() {
    // Left to chance, a player at the menu mostly finds the duel, which is one tap away.
    wantsLevel = !wantsLevel;
    if (!wantsLevel) return Press("btnDuel");
    Press("btnCampaign");
    driver.Wait(1);
    std::vector<GameObject*> levels = UsableControls(engine);
    std::erase_if(levels, [](const GameObject* control) { return control->name != "btnMapLevel"; });
    // No level within reach is not a fault; the monkey simply plays on from where it is.
    if (levels.empty()) return;
    GameObject& level = *levels[static_cast<size_t>(random.Range(0, static_cast<int>(levels.size())))];
    Note("tap a btnMapLevel");
    driver.TapAt(controls::ScreenRect(level).center());
    Press("btnPlayLevel");
}

// Gives up silently when the control is still not usable after the wait, so callers must not count
// on the tap having happened.
void Monkey::Press(const char* name) {
    if (!driver.usable(name)) driver.Wait(1);
    if (!driver.usable(name)) return;
    Note(std::string("tap ") + name);
    driver.Tap(name);
}

// The loaded scene alone is not enough: the campaign button must be usable too, which it is not
// while something hinders it.
bool Monkey::atHome() const {
    return engine.world.isLoaded(kMenuScene) && driver.usable("btnCampaign");
}

void Monkey::GoHome() {
    Note("go home");
    for (int step = 0; step < kStepsHome; ++step) {
        if (atHome()) return;
        // Searched from the top at every step, so an alert is closed before the panel that it
        // covers.
        const auto exit =
            std::ranges::find_if(kExits, [this](const char* name) { return driver.usable(name); });
        if (exit != kExits.end()) Press(*exit);
        // Waits even when no exit was found, since one may appear once a change of scene is
        // through.
        driver.Wait(1);
        Check();
    }
    Fail("no way back to the menu");
}

void Monkey::Check() {
    if (!handlerError.empty()) Fail("a handler failed: " + handlerError);
    if (const std::string fault = invariants::FirstFault(engine); !fault.empty()) Fail(fault);
    for (const char* name : {kMenuScene, kPlayScene, kPlayPVEScene}) {
        // Counts a scene when it differs from the last one seen, so staying in it adds nothing:
        // menu, duel, menu makes two visits to the menu.
        if (engine.world.isLoaded(name) && lastScene != name) {
            lastScene = name;
            ++visits[name];
        }
    }
}

void Monkey::Note(std::string deed) {
    if (onDeed) onDeed(deed);
    story.push_back(std::move(deed));
    if (story.size() > kStoryLength) story.pop_front();
}

void Monkey::Fail(const std::string& fault) const {
    std::string told = fmt::format("{} after {} deeds, at {:.1f} s of game time; the last deeds:", fault,
                                   deeds, engine.clock.now());
    for (const std::string& deed : story) told += "\n  " + deed;
    throw DriveError(told);
}

}  // namespace skarnwall
