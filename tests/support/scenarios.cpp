// Makes a test, `Scenario.<name>`, of each script `tests/scenarios/<name>.drive`. Each plays a first start.

#include <set>

#include "platform/files.h"
#include "support/game_test.h"

namespace skarnwall {
namespace {

namespace fs = std::filesystem;

class Scenario : public GameTest {
public:
    explicit Scenario(fs::path path) : script(std::move(path)) {}

    void TestBody() override {
        Start();
        driver().RunScript(files::Read(script));
    }

private:
    fs::path script;
};

bool RegisterScenarios() {
    std::error_code absent;
    // With the error code, a missing folder gives an empty range instead of an exception before
    // `main`.
    const fs::directory_iterator folder(SKARNWALL_SOURCE_DIR "/tests/scenarios", absent);
    // The set sorts the paths, as a folder is listed in no particular order.
    for (const fs::path& script : std::set<fs::path>(begin(folder), end(folder))) {
        if (script.extension() != ".drive") continue;
        // The script's path is passed as the source file, so the test is reported there.
        // GoogleTest deletes the object, hence the `release`.
        testing::RegisterTest("Scenario", script.stem().c_str(), nullptr, nullptr, script.c_str(), 1,
                              [script] { return std::make_unique<Scenario>(script).release(); });
    }
    return true;
}

// Initialising this constant registers the tests before `main` runs them.
[[maybe_unused]] const bool kRegistered = RegisterScenarios();

}  // namespace
}  // namespace skarnwall
