#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/shenjinzhidi/SJZDData.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The old tower's extreme challenge (`UI_SJZDJiXianChallenge`): the boss positions, the selected boss with
// its rewards, the attempts left and the fight. The selection survives hiding; a new window starts at the
// attack position.
class SJZDJiXianChallengeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wush_jixiantiaozhan.csb";
    static constexpr std::int64_t kTextCount = 110229;
    static constexpr std::int64_t kTextVipHint = 110174;
    static constexpr std::int64_t kTextNoMoreVip = 110407;
    static constexpr std::int64_t kTipBeatBefore = 110665;
    static constexpr std::int64_t kLimitFloor = 110666;
    static constexpr std::int64_t kTipFloor = 110667;
    static constexpr std::int64_t kLimitBeatBefore = 110668;
    static constexpr double kCountThreshold = 10000;

    // How a position stands in the list.
    enum class ItemState { Selectable, AfterAttack, FloorLocked };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // The position in `data` order (1-based) and its state for today's highest floor and attack position.
    static ItemState itemState(const SjzdJxtzRow& row, std::uint32_t index);
    // The label for a VIP level: "GM" and the difference above `VIPGMFIRST`, else the level.
    static std::string vipLabel(std::int64_t level);

    std::uint32_t selected() const { return curSelectIndex_; }
    bool firstWinFlag() const { return firstWinFlag_; }
    std::size_t rowCount() const { return data_.size(); }
    // Touching item i (1-based) of the list.
    void touchItem(std::uint32_t index);
    void addAttempt();
    void fight();

  private:
    void build() override;
    void teardown() override;
    void refreshAll();
    void refreshList();
    void refreshPage();
    void refreshScroll();
    void refreshCount();
    void onFirstWin(int position);

    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::ImageView> boss;
        WidgetRef<engine::ui::Text> bossName;
        WidgetRef<engine::ui::Text> firstWin;
        WidgetRef<engine::ui::ImageView> rewardBg;
        WidgetRef<engine::ui::ImageView> rewardIcon;
        WidgetRef<engine::ui::ImageView> rewardFrame;
        WidgetRef<engine::ui::Text> rewardCount;
        WidgetRef<engine::Node> got;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Widget> fight;
    };
    // A boss's item of the list, bound when the list makes it; it touches the boss at its place.
    struct ItemCell {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::Node> lock;
        WidgetRef<engine::ui::Text> limit;
        WidgetRef<engine::Node> open;
        WidgetRef<engine::Node> mark;
    };
    ItemCell makeItem(engine::Node& node, std::uint32_t index);
    // A list item the player may select: its position and its selection mark.
    struct SelectableRow {
        std::uint32_t index = 0;
        WidgetRef<engine::Node> mark;
    };

    std::optional<Widgets> w_;
    std::vector<SjzdJxtzRow> data_;
    std::uint32_t curSelectIndex_ = 1;
    bool firstWinFlag_ = false;
    // The selectable positions, in list order.
    std::vector<SelectableRow> marks_;
    // The list's items by place.
    std::vector<ItemCell> items_;
    EventHandler battleOver_;
};
