#pragma once

// The suggestion window `SuggistFriendUI` (`UI_SuggistFriend`): the players the server suggests, each added
// with one touch, and a refresh button that cools down for 10 s after each list. Every suggestion reply
// reaches it; the close button hides it, so it keeps the last list.

#include "app/public/FriendPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/friend/FriendEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <optional>
#include <vector>

class SuggistFriendUI : public GameUI {
  public:
    static constexpr const char* kLayout = "friend_FriendSugListLayer.csb";

    void onRecvData(const evt::RECV_SUGGISTFRIEND& reply);
    void heartbeat(double seconds) override;
    void refresh();
    // Sends the request for the suggestion's player; a sent one leaves the list.
    void add(std::size_t index);
    const std::vector<pkt::SuggistOne>& suggestions() const { return suggestions_; }
    bool coolingDown() const { return counting_; }
    engine::ui::ListView* list() const { return widgets_->list; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> countdown;
        WidgetRef<engine::ui::Button> refresh;
    };
    void build() override;
    void teardown() override;
    void reload();
    void stopCountdown();

    std::vector<pkt::SuggistOne> suggestions_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
    double remaining_ = 0;
    bool stop_ = true;
    bool counting_ = false;
};
