// Box2D alone, holding copies of the bodies that a game's two worlds hold at one moment: the yardstick for a
// step of the game. Its movers move as the game moves its missiles; its debris falls as the game's does.
#pragma once

#include <memory>
#include <vector>

class b2Body;
class b2World;

namespace skarnwall {

class Engine;

class BareContacts {
public:
    explicit BareContacts(const Engine& engine);
    BareContacts(const BareContacts&) = delete;
    BareContacts& operator=(const BareContacts&) = delete;
    ~BareContacts();

    /// Moves each mover on, finds the contacts that begin, and steps the debris.
    void Step();

    int movers() const { return static_cast<int>(moving.size()); }
    int resting() const { return restingCount; }
    int debris() const;
    /// Since the start.
    long contacts() const;

private:
    class Filter;

    struct Mover {
        b2Body* body;
        float speed;
    };

    std::unique_ptr<Filter> filter;
    std::unique_ptr<b2World> triggers;
    std::unique_ptr<b2World> fragments;
    std::vector<Mover> moving;
    int restingCount = 0;
    int steps = 0;
};

}  // namespace skarnwall
