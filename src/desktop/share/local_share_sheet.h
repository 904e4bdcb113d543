// The share sheet of a desktop: a dialog that offers to copy the texts to the clipboard.
#pragma once

#include "desktop/stand_in/stand_in_host.h"
#include "platform/services/device.h"
#include "platform/services/share_sheet.h"

namespace skarnwall {

class LocalShareSheet : public ShareSheet {
public:
    LocalShareSheet(Device& clipboardOwner, StandInHost& standInHost)
        : device(clipboardOwner), host(standInHost) {}

    /// For tests: the machine cannot share.
    bool unsupported = false;

    bool supported() const override { return !unsupported; }
    void Share(const std::vector<std::string>& texts, std::function<void(bool)> completed) override;

private:
    Device& device;
    StandInHost& host;
};

}  // namespace skarnwall
