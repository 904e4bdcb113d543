// The game's one modal message box: a title, a text and a single button.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/scene/singleton.h"

namespace skarnwall {

class Animator;
class Label;

/// It needs an `Animator`, on its object or below, with the triggers "show" and "hide".
class AlertControler : public Singleton<AlertControler> {
public:
    AlertControler(Label& titleLabel, Label& contentLabel, Label& buttonLabel)
        : title(titleLabel), content(contentLabel), btn1(buttonLabel) {}

    Label& title;
    Label& content;
    Label& btn1;

    /// Shows the box, in place of whatever it showed. Without a caption the button keeps its last one.
    void Init(std::string_view titleText, std::string_view contentText, std::function<void()> onPress = {},
              std::optional<std::string_view> caption = std::nullopt);
    /// What the button does: hides the box and runs its action, once.
    void Hide();
    void QuitGame();

    bool shown() const { return isShown; }

    void Awake() override;

private:
    Animator* ani = nullptr;
    std::function<void()> action;
    bool isShown = false;
};

}  // namespace skarnwall
