// What the services, which last the whole run, ask of the menu while there is one.
#pragma once

#include <string_view>

#include "platform/scene/singleton.h"

namespace skarnwall {

class LiveMenu : public Singleton<LiveMenu> {
public:
    /// Pays a ruby pack, counted from 1, and saves the profile.
    virtual void GrantPack(int pack) = 0;
    virtual void AppendMediationDebug(std::string_view message) = 0;
};

}  // namespace skarnwall
