#pragma once

// The hall of fame's message box `FamousPersonLiuYanUI` (`UI_FamousPersonLiuYan`, no arguments): the message
// over the player's own stand. The box stays open until the server accepts the message.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/famousPerson/FamousPersonEvents.h"

#include "engine/ui/EditBox.h"

#include <optional>

class FamousPersonLiuYanUI : public GameUI {
  public:
    static constexpr const char* kLayout = "famousPerson_liuyan.csb";
    static constexpr int kDefaultLength = 100;

    void pressOk();
    engine::ui::EditBox* input() const { return widgets_->input; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::EditBox> input;
    };
    void build() override;
    void onReply(const evt::FAMOUSPERSON_CLOSE_LIUYAN& event);

    std::optional<Widgets> widgets_;
};
