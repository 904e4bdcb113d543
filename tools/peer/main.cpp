// skarnwall-peer: one machine of a networked duel, without a display. It prints a line whenever the session
// or the duel moves on, and runs until it is terminated.

#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "core/scene_names.h"
#include "desktop/command_line.h"
#include "spar/match.h"
#include "support/temp_folder.h"

namespace skarnwall {
namespace {

// The pause between two frames keeps the endless loop from taking up a whole processor core.
constexpr std::chrono::milliseconds kPause{1};

/// Such as "port 7777, client 1, sides Left Right, duel".
std::string Describe(const NetworkManager& session, const SearchingController& search) {
    if (!session.listening()) return "no session";
    std::string line = fmt::format("port {}", session.serverAddress().port);
    // Left out of the line when the session has no client number of its own.
    if (const auto own = session.localClientId()) line += fmt::format(", client {}", *own);
    line += ", sides";
    for (const NetworkPlayer* player : session.players()) {
        line += player->Side() == BattleSide::Left ? " Left" : " Right";
    }
    // The order of the tests matters: a search that has stopped means the duel is on, whatever the
    // enemy's panel shows. Only while it runs does that panel tell a match from a search.
    return line + (!search.running() ? ", duel" : search.Enemy->activeSelf() ? ", matched" : ", searching");
}

// Returns only when the command line leaves nothing to do. After that the loop has no end of its
// own and is left by an exception or by the end of the process.
void Serve(int argc, char** argv) {
    using Entry = void (SearchingController::*)();
    // The keys are also the words that the command line accepts, so the lookup with `roles.at`
    // further down cannot miss, and a new role needs just one more entry.
    const std::map<std::string, Entry> roles{{"host", &SearchingController::StartHost},
                                             {"server", &SearchingController::StartServer},
                                             {"client", &SearchingController::StartClient}};
    GameOptions options;
    std::string role;
    CLI::App app("Joins a networked duel of Skarnwall at the address of the settings.", "skarnwall-peer");
    AddGameOptions(app, options);
    app.add_option("ROLE", role, "What this machine is")->required()->check(CLI::IsMember(roles));
    if (!ParseCommandLine(app, argc, argv)) return;
    // Must outlive the game that keeps its data there, hence the place before it.
    const TempFolder scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.path;

    DesktopGame game(options);
    Engine& engine = game.engine();
    Driver driver(game);
    while (!engine.world.isLoaded(kMenuScene)) {
        // An alert can stand in front of the menu, so it is tapped away whenever it is usable;
        // otherwise a second passes.
        driver.usable("btnAlert") ? driver.Tap("btnAlert") : driver.Wait(1);
    }
    // Needs the menu, which the loop above has waited for. The search comes back idle, so the
    // chosen role alone decides what it does next.
    SearchingController& search = OpenEndlessSearch(engine, driver);
    (search.*roles.at(role))();

    for (std::string last;; std::this_thread::sleep_for(kPause)) {
        const std::string now = Describe(*NetworkManager::Instance(), search);
        // Stores the new line and compares it with the one before, so only a change is printed.
        // `last` starts empty and a description is never empty, so the first state is printed too.
        // `std::endl` flushes, which lets another program follow the output as it happens.
        if (now != std::exchange(last, now)) std::cout << now << std::endl;
        driver.RunFrames(1);
    }
}

}  // namespace
}  // namespace skarnwall

int main(int argc, char** argv) try {
    skarnwall::Serve(argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "skarnwall-peer: " << error.what() << '\n';
    return 1;
}
