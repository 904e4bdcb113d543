// A seeded player that does anything a player can do, anywhere, and checks after each deed that the game
// still holds together: no handler error, no negative stock, no pooled object in two places, no number
// that is not finite, and always a way back to the menu. It looks at the game as a window at 60 Hz shows it,
// so that all that is worked out only for a picture is checked too.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "drive/driver.h"
#include "platform/random.h"

namespace skarnwall {

class Monkey {
public:
    /// The game must be new: the monkey hears its handler errors from the start. The driver takes pictures
    /// from now on.
    Monkey(DesktopGame& game, Driver& drives, std::uint64_t seed);

    /// Plays for that much game time, going home to the menu every `homeEvery` seconds of it. Throws
    /// `DriveError` at the first fault, with the deeds that led to it.
    void Play(double gameSeconds, double homeEvery = 600);

    /// Hears every deed as it is done.
    std::function<void(const std::string&)> onDeed;
    int deeds = 0;
    /// How often each scene was entered.
    std::map<std::string, int> visits;

private:
    void Act();
    void TapSomething();
    void DragSomething();
    void TapTheField();
    /// Taps its way back to the menu's main panel, the way a player would look for an exit.
    void GoHome();
    bool atHome() const;
    /// From the menu into a duel or a level, in turn.
    void EnterBattle();
    /// Taps the control if it is usable now or after a second.
    void Press(const char* name);
    void Check();
    void Note(std::string deed);
    [[noreturn]] void Fail(const std::string& fault) const;

    Engine& engine;
    Driver& driver;
    Random random;
    std::string handlerError;
    std::string lastScene;
    bool wantsLevel = false;
    /// The latest deeds, for the report of a fault.
    std::deque<std::string> story;
};

}  // namespace skarnwall
