// Ad mediation for a machine that has none: every video is the placeholder panel.
#pragma once

#include "desktop/stand_in/stand_in_host.h"
#include "platform/services/ad_mediation.h"

namespace skarnwall {

class LocalAdMediation : public AdMediation {
public:
    explicit LocalAdMediation(StandInHost& standInHost) : host(standInHost) {}

    /// For tests: the errors that initialising and loading end in.
    struct Faults {
        std::optional<MediationError> init;
        std::optional<MediationError> load;
    } faults;

    std::string pluginVersion() const override { return "local stand-in"; }
    void Init(const std::string& appKey) override;
    std::unique_ptr<MediatedAd> CreateRewardedAd(const std::string& adUnitId) override;

private:
    StandInHost& host;
};

}  // namespace skarnwall
