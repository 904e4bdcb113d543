// An ordered list of pointers whose members may join and leave while it is being walked.
#pragma once

#include <algorithm>
#include <vector>

namespace skarnwall {

template <typename T>
class Roster {
public:
    void Add(T& member) {
        // A roster that nobody walks, such as the renderers of a game without a display, must not grow.
        if (members.size() == members.capacity()) Compact();
        members.push_back(&member);
    }

    void Remove(T& member) {
        const auto found = std::find(members.begin(), members.end(), &member);
        if (found == members.end()) return;
        *found = nullptr;
        hasGaps = true;
    }

    /// Those who join during the walk wait for the next one. `visit` must not throw.
    template <typename Visit>
    void ForEach(Visit visit) {
        Compact();
        ++walks;
        for (size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) visit(*members[i]);
        }
        --walks;
    }

    /// The member that joined last, or null.
    T* newest() const {
        const auto found = std::find_if(members.rbegin(), members.rend(), [](T* member) { return member; });
        return found == members.rend() ? nullptr : *found;
    }

private:
    void Compact() {
        if (!hasGaps || walks > 0) return;
        std::erase(members, nullptr);
        hasGaps = false;
    }

    std::vector<T*> members;
    int walks = 0;
    bool hasGaps = false;
};

}  // namespace skarnwall
