// What the local stand-ins for outside services share: answers that come later, and dialogs over the game.
#pragma once

#include "desktop/engine_access.h"
#include "scenes/theme/controls.h"

namespace skarnwall {

struct StandInDialog {
    /// Destroying it closes the dialog.
    GameObject* root = nullptr;
    /// A column for what the dialog is about, above the note.
    Widget content;
    /// A row below the note.
    Widget buttons;

    /// The button closes the dialog and then runs the action.
    void AddButton(std::string name, std::string_view key, const theme::Surface& surface,
                   std::function<void()> action) const;
};

class StandInHost {
public:
    explicit StandInHost(EngineAccess access) : engine(std::move(access)) {}

    /// Runs the answer in the next frame, as a real service never answers within the call.
    void Later(std::function<void()> answer);

    /// Only one dialog is open at a time.
    bool busy() const { return static_cast<bool>(dialog); }
    /// The note tells the player that this is a stand-in.
    StandInDialog OpenDialog(std::string_view titleKey, std::string_view noteKey);

private:
    EngineAccess engine;
    Handle<Component> courier;
    Handle<GameObject> dialog;
};

}  // namespace skarnwall
