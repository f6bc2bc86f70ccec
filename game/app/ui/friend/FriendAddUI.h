#pragma once

// The add-friend window `FriendAddUI` (`UI_FRIEND_ADD`): a player name and a friend request by that name.
// OK closes the window whatever the request's checks decide; their tips stay on screen.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/EditBox.h"

#include <optional>

class FriendAddUI : public GameUI {
  public:
    static constexpr const char* kLayout = "friend_FriendAddLayer.csb";

    void pressOk();
    engine::ui::EditBox* nameBox() const { return widgets_->name; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::EditBox> name;
    };
    void build() override;

    std::optional<Widgets> widgets_;
};
