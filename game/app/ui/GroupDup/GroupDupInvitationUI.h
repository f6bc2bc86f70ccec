#pragma once

#include "app/public/TeamDupPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ListView.h"

#include <optional>
#include <string>
#include <vector>

// The captain's invite window `GroupDupInvitationUI` (`UI_GROUPDUP_INVITATIONUI`, with the online list of
// friends and guild members): one row per candidate; a row's invite button sends the invitation to the
// room and locks that row for ten seconds. The list is the one the reply gave; it is not refreshed.
class GroupDupInvitationUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Dragon_InviteFriend.csb";
    static constexpr const char* kEmpty = "Vashtor，当前难度没有在线好友或公会成员";
    static constexpr int kLockSeconds = 10;
    static constexpr std::int64_t kNoGuildText = 110888;

    using Args = std::vector<pkt::OneOther>;

    void init(const UIArgs& args) override;

    engine::ui::ListView* list() const { return widgets_->list; }
    const std::vector<int>& timers() const { return timers_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> listBg;
        WidgetRef<engine::Node> empty;
        WidgetRef<engine::Node> emptyText;
        WidgetRef<engine::ui::Widget> row;
    };

    void build() override;
    void teardown() override;
    void initView();
    void initFriendBar(engine::Node& row, const pkt::OneOther& candidate);
    void invite(engine::Node& row, const std::string& playerId);

    std::vector<pkt::OneOther> inviteList_;
    std::vector<int> timers_;
    std::optional<Widgets> widgets_;
};

// The received invitations `GroupDupRecvInvitationUI` (`UI_GROUPDUP_RECVINVITATIONUI`): the pool's
// invitations, each with the room's dungeon and difficulty, accepted or refused row by row. It listens to
// nothing: an invitation that arrives while it is open shows at the next redraw.
class GroupDupRecvInvitationUI : public GameUI {
  public:
    static constexpr const char* kLayout = "GroupDupInvitationLayer.csb";

    void updateUI();
    engine::ui::ListView* list() const { return widgets_->list; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> listBg;
        WidgetRef<engine::Node> empty;
        WidgetRef<engine::Node> emptyText;
        WidgetRef<engine::ui::Widget> row;
    };

    void build() override;
    void initFriendBar(engine::Node& row, const pkt::SC_TeamDupInviteSys& invitation);
    void accept(const pkt::SC_TeamDupInviteSys& invitation);
    void refuse(const pkt::SC_TeamDupInviteSys& invitation);

    std::vector<pkt::SC_TeamDupInviteSys> inviteList_;
    std::optional<Widgets> widgets_;
};
