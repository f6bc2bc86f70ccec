#pragma once

// The player menu `FriendMenuUI` (`UI_FRIEND_MENU`): another player's card with every social action on
// them: add or delete as friend, blacklist, private chat, mail, lineup and a friendly fight. Each action
// closes the menu at once.

#include "app/public/FriendPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"

class FriendMenuUI : public GameUI {
  public:
    using Args = pkt::SuggistOne;
    static constexpr const char* kLayout = "friend_FriendInfoLayer.csb";
    static constexpr const char* kDeleteCaption = "friend/shanchuhaoyou.png";
    static constexpr const char* kAddCaption = "friend/tianjiahaoyou.png";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    const Args& card() const { return card_; }

    void pressAddOrDelete();
    void pressBlacklist();
    void pressChat();
    void pressMail();
    void pressLineup();
    void pressFight();

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    void build() override;

    Args card_{};
    std::optional<Widgets> widgets_;
};
