// The fixture for the engine's own rules: an engine with nothing in it, on the desktop's services.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace skarnwall {

/// Writes what happens to it into a shared journal.
class Probe : public Component {
public:
    explicit Probe(std::vector<std::string>& lines) : journal(lines) {}

    std::function<void(Collider&)> onContact;

    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void OnTriggerEnter(Collider& other) override;

private:
    void Note(const std::string& what) { journal.push_back(object().name + " " + what); }

    std::vector<std::string>& journal;
};

class EngineTest : public GameTest {
protected:
    /// The desktop's own game only lends its services, and never runs.
    void SetUp() override {
        Start();
        bare.emplace(engine().platform, 1);
        bare->onHandlerError.Connect([this](std::string_view what) { errors.emplace_back(what); });
    }

    void TearDown() override {
        bare.reset();
        EXPECT_THAT(errors, testing::IsEmpty());
        GameTest::TearDown();
    }

    GameObject& Add(std::string name = {}) { return bare->world.persistentScene().Add(std::move(name)); }
    void Run(int frames) {
        while (frames-- > 0) bare->RunFrame();
    }
    /// What was noted since the last call.
    std::vector<std::string> Journal() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    std::vector<std::string> errors;
    std::optional<Engine> bare;
};

inline void Probe::OnTriggerEnter(Collider& other) {
    Note("touches " + other.object().name);
    if (onContact) onContact(other);
}

}  // namespace skarnwall
