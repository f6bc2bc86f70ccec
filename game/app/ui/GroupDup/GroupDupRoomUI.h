#pragma once

#include "app/public/TeamDupPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GroupDup/GroupDupFormation.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The room `GroupDupRoomUI` (`UI_GROUPDUP_ROOMUI`): the room's difficulty and countdown, the captain's and
// the second member's slots, the shared formation of six heroes and a hidden weapon, and the room's
// buttons. Only the captain starts, arranges, swaps by dragging, removes the member, invites and closes;
// the second member only leaves. Every change comes back as a new base info, on which it redraws.
class GroupDupRoomUI : public GameUI {
  public:
    static constexpr const char* kLayout = "GroupDupRoomLayer.csb";
    static constexpr const char* kTooFew = "Vashtor，房间人数不足无法挑战。";
    static constexpr const char* kOwnerOnly = "Vashtor，只有房主才能调整阵容。";
    static constexpr const char* kUntilStart = "后开始挑战";
    static constexpr const char* kUntilClose = "后房间关闭";
    static constexpr std::int64_t kHelpId = 59;
    static constexpr int kHeroSlots = 6;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void updateUI();
    bool isCaptain() const;
    bool hasMember() const { return memberInfo_.has_value(); }
    // The formation position a hero slot stands for, and the position whose fighter it showed last.
    int slotIndex(int slot) const { return heroes_.at(slot).index; }
    int slotPos(int slot) const { return heroes_.at(slot).pos; }
    engine::ui::Widget* heroSlot(int slot) const { return heroes_.at(slot).widget; }
    bool isDragging() const { return isDragging_; }
    const std::string& countdownText() const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> difdes;
        WidgetRef<engine::ui::Text> hunjing;
        WidgetRef<engine::ui::Text> score;
        WidgetRef<engine::ui::Text> times;
        WidgetRef<engine::ui::Text> cd;
        WidgetRef<engine::ui::Text> cdTip;
        WidgetRef<engine::Node> mark;
        WidgetRef<engine::ui::Widget> leave;
        WidgetRef<engine::ui::Widget> start;
        WidgetRef<engine::ui::Widget> anqi;
        WidgetRef<engine::ui::Widget> invitations;
    };

    struct HeroSlot {
        WidgetRef<engine::ui::Widget> widget;
        engine::Vec2 home;
        int index = 0;
        int pos = 0;
    };
    struct MemberSlot {
        WidgetRef<engine::ui::Widget> root;
        // The captain's slot has no kick button.
        std::optional<WidgetRef<engine::ui::Button>> kick;
    };

    void build() override;
    void teardown() override;
    void initMemberUI(MemberSlot& slot, const std::optional<pkt::TeamDupMemberInfo>& member);
    void setHeroInfo(int slot, const std::optional<groupdup::SlotFighter>& fighter);
    void setAnqiInfo(const std::optional<groupdup::SlotFighter>& fighter);
    void createCDTimer(std::uint32_t endtime);
    void stopCDTimer();
    void listenToDragging();
    void onSlotTouch(int slot, engine::ui::TouchEventType type);
    void endDrag(int slot, std::optional<int> target);
    void onClose();
    void onStart();
    void onFormation();

    pkt::SC_TeamDupMain data_;
    std::optional<pkt::TeamDupMemberInfo> captainInfo_;
    std::optional<pkt::TeamDupMemberInfo> memberInfo_;
    std::vector<HeroSlot> heroes_;
    std::optional<MemberSlot> captainSlot_;
    std::optional<MemberSlot> memberSlot_;
    std::optional<Widgets> widgets_;
    bool isDragging_ = false;
    // The slot the drag under way moves; the touches of other slots meanwhile neither move nor swap.
    std::optional<int> dragged_;
    bool dragsOn_ = false;
    int dragOrder_ = 100;
    engine::Vec2 dragLast_;
    int timer_ = 0;
    std::int64_t left_ = 0;
};
