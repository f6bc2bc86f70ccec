#pragma once

// The friends window `FriendUI` (`UI_Friend`): the friend store on four tabs (1 friends, 2 energy gifts,
// 3 blacklist, 4 applications) with the actions of each. It refetches the list when the store is older than
// 120 s; the back button hides it.

#include "app/public/FriendPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/friend/FriendEvents.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class FriendUI : public GameUI {
  public:
    static constexpr const char* kLayout = "friend_FriendListLayer.csb";
    static constexpr int kTabs = 4;
    // The natural maximum of energy: no gift is collected from it on.
    static constexpr std::int64_t kEnergyCap = 30;

    using Before = std::function<bool(const pkt::FriendOne&, const pkt::FriendOne&)>;
    // The friends tab's order: not yet given energy first, then online, then the most recently online, then
    // the larger combat power.
    static bool friendBefore(const pkt::FriendOne& a, const pkt::FriendOne& b);
    // The other tabs: online first, then the most recently online.
    static bool onlineBefore(const pkt::FriendOne& a, const pkt::FriendOne& b);
    // The exchange sort the lists are ordered by: neighbours swap unless the first sorts strictly before.
    static void exchangeSort(std::vector<pkt::FriendOne>& list, const Before& before);
    // The collect checks: the energy cap, then gifts left; a refusal shows its tip.
    static bool mayCollect();

    void onShow(const UIArgs& args) override;
    void showPage(int tab);
    int currentTab() const { return tab_; }
    const std::vector<pkt::FriendOne>& entries() const { return entries_; }
    engine::ui::ListView* list() const { return widgets_->list; }

    void collectAll();
    void suggest();
    void addByName();

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> emptyHint;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> friendCount;
        WidgetRef<engine::ui::Text> collectCount;
        std::array<WidgetRef<engine::Node>, 2> redPoints;
    };
    struct Tab {
        WidgetRef<engine::ui::CheckBox> box;
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> caption;
    };

    void build() override;
    void teardown() override;
    void refill();
    void refreshTableView(const evt::REFRESH_TABLEVIEW& changed);
    void updateRedPoint(const evt::UPDATE_RED_POINT& point);
    void fillRow(engine::Node& row, const pkt::FriendOne& record);

    std::optional<std::array<Tab, kTabs>> tabs_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
    int tab_ = 0;
    std::vector<pkt::FriendOne> entries_;
};
