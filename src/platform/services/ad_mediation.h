// A service that mediates rewarded videos from many networks. Its events arrive later, on the main thread.
#pragma once

#include <string>
#include <variant>

#include "platform/signal.h"

namespace skarnwall {

struct MediationError {
    std::string message;
    /// Some networks give their codes as text.
    std::optional<std::variant<int, std::string>> code;
    std::string fullText;
};

/// A failure does not always come with an error.
using MediationFailure = const std::optional<MediationError>&;

/// The videos of one ad unit, one at a time.
class MediatedAd {
public:
    virtual ~MediatedAd() = default;

    Signal<> onLoaded;
    Signal<MediationFailure> onLoadFailed;
    Signal<> onDisplayed;
    Signal<MediationFailure> onDisplayFailed;
    Signal<> onRewarded;
    Signal<> onClosed;
    Signal<> onClicked;
    Signal<> onInfoChanged;

    virtual std::string adUnitId() const = 0;
    virtual bool IsAdReady() const = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAd() = 0;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    Signal<> onInitSuccess;
    Signal<MediationFailure> onInitFailed;

    virtual std::string pluginVersion() const = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual std::unique_ptr<MediatedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace skarnwall
