#pragma once

#include "app/public/FriendPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/dragonlegend/DragonEvents.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"

#include <optional>
#include <vector>

// The invitations received `DragonInvitationUI` (`UI_DRAGON_INVITATION`): online friends of level 65 or
// more who invited the player, each with accept and refuse, and the refuse-invite switch.
class DragonInvitationUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Dragon_Invite.csb";
    static constexpr std::int64_t kNoGuildText = 110888;

    static bool isPalyOnline(const pkt::FriendOne& friendRecord);
    // The invitation red point of the entry window and the team room: team info held, the switch off and
    // an inviter in the received list who is an online friend (of any level).
    static bool hasOnlineFriendInvite();
    // One friend row of both invitation windows: level, head, name, guild, title, online text, power.
    static void initFriendBar(WidgetBinder& row, const pkt::FriendOne& friendRecord);

    void init(const UIArgs& args) override;
    void initView();
    std::size_t rowCount() const { return shown_.size(); }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> listBg;
        WidgetRef<engine::Node> none;
        WidgetRef<engine::ui::CheckBox> refuse;
    };

    void build() override;
    void onAddTeam(const evt::DRAGON_ADDTEAM& reply);

    std::optional<Widgets> widgets_;
    std::vector<pkt::FriendOne> shown_;
};
