#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/dragonlegend/DragonEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The team room `DragonTeamUI` (`UI_DRAGON_TEAM`): five slots of the player's team. The leader drags
// members between slots, opens the member menu, switches the room open or closed, sends quick invitations
// and starts once all five are there and the four others ready; a member readies or cancels. Empty slots
// lead to the invite-friends window; team chat lines pop up over the speakers' slots.
class DragonTeamUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dragon_team.csb";
    static constexpr std::int64_t kHelpEntry = 23;
    static constexpr int kSlots = 5;
    static constexpr float kDragDistance = 25;
    static constexpr double kCountdownSeconds = 30;
    static constexpr std::int64_t kQuickInviteSeconds = 60;
    static constexpr float kModelScale = 0.5f;
    enum Role { MT_TeamLeader = 1, MT_TeamMember = 2, MT_NotKnow = 3 };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;
    void heartbeat(double seconds) override;

    void initMemeberUI();
    void updateBaseInfo();
    void updateBtnDisplay();
    void updateCd();
    void updateRedpoint();
    void tryBeginFight();
    void onBtnReadyClicked();
    void playChatMsgAnim(const std::string& speakerId, const std::string& text);

    Role role() const { return role_; }
    // Seconds left for the leader to start; none while the countdown panel hides.
    std::optional<double> countdown() const;
    bool isDragging() const { return drag_.active; }
    // The slot panel of a position 1 to 5.
    engine::ui::Widget* slot(int pos) const {
        return slots_.at(static_cast<std::size_t>(pos - 1)).panel.get();
    }

  private:
    struct Slot {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::Text> number;
        WidgetRef<engine::Node> add;
        WidgetRef<engine::Node> details;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> server;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::ImageView> vipMark;
        WidgetRef<engine::ui::Text> vip;
        WidgetRef<engine::ui::Widget> hero;
        WidgetRef<engine::Node> wing;
        WidgetRef<engine::Node> leader;
        WidgetRef<engine::Node> ready;
        WidgetRef<engine::Node> bubble;
        WidgetRef<engine::ui::Text> bubbleText;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> points;
        WidgetRef<engine::ui::Text> honour;
        WidgetRef<engine::ui::Text> battlesLeft;
        WidgetRef<engine::ui::Text> buff;
        WidgetRef<engine::ui::CheckBox> openRoom;
        WidgetRef<engine::ui::CheckBox> bubbles;
        WidgetRef<engine::ui::Button> fight;
        WidgetRef<engine::ui::ImageView> fightLabel;
        WidgetRef<engine::ui::Widget> quickInvite;
        WidgetRef<engine::Node> inviteRed;
        WidgetRef<engine::ui::Widget> slotArea;
        WidgetRef<engine::ui::Widget> dragImage;
        WidgetRef<engine::Node> countdownPanel;
        WidgetRef<engine::ui::Text> countdownText;
    };
    struct Drag {
        bool active = false;
        std::optional<int> picked;
        engine::Vec2 start;
        engine::Vec2 offset;
    };

    void build() override;
    void teardown() override;
    void initOneHero(int pos, const pkt::TeamMemberInfo* member, bool isLeader);
    void onSlotTap(int pos);
    void onTouchedHero(engine::ui::TouchEventType type);
    std::optional<int> slotUnder(engine::Vec2 world) const;
    void returnDrag(engine::Vec2 from);
    void setRole(Role role);
    void drawSwitches();
    void tryQuickInvite();
    void askLeave();
    void openNoBattlesBox(UICallback fightOn);
    bool isSelf(const pkt::TeamMemberInfo& member) const;
    void drawCountdownText();

    std::optional<Widgets> widgets_;
    std::vector<Slot> slots_;
    Role role_ = MT_NotKnow;
    Drag drag_;
    double countdown_ = 0;
    bool counting_ = false;
    bool onTeamChannel_ = false;
};
