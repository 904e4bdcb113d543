#include "desktop/share/local_share_sheet.h"

#include <fmt/format.h>

namespace skarnwall {

void LocalShareSheet::Share(const std::vector<std::string>& texts, std::function<void(bool)> completed) {
    if (host.busy()) return;
    const std::string joined = fmt::format("{}", fmt::join(texts, "\n"));
    const StandInDialog dialog = host.OpenDialog("share_title", "share_note");
    dialog.content.Icon("icons/app", 140);
    dialog.content.Text(joined, theme::kBody).Named("shareText").Lines(3).Flex();
    dialog.AddButton("btnShareCancel", "store_cancel", theme::kCard, [completed] { completed(false); });
    // Holds copies of the text and the callback, since the button is pressed after Share has
    // returned.
    dialog.AddButton("btnShareCopy", "share_copy", theme::kPrimary, [this, joined, completed] {
        device.CopyToClipboard(joined);
        completed(true);
    });
}

}  // namespace skarnwall
