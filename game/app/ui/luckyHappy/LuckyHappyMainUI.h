#pragma once

#include "app/public/LuckyCarnivalPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/luckyHappy/LuckyHappyEvents.h"
#include "app/ui/luckyHappy/LuckyHappyTables.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The lucky carnival's egg window `LuckyHappyMainUI` (`UI_LUCKYHAPPY_MAINUI`, no arguments): four eggs with
// their price and prize, the luck bar, the lucky prize, the prize pool, the time left and the attempts the
// coupons buy. One egg or every unbroken egg breaks at once; input stays blocked until the answer shows.
// Empty until the state's refresh event.
class LuckyHappyMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "luckyHappy_MainLayer.csb";
    static constexpr int kEggs = 4;
    static constexpr int kPerRow = 4;
    static constexpr int kTopBarStyle = 1;
    static constexpr double kReplyShown = 1.5;
    static constexpr const char* kKnockEffect = "effect_jindan_qiao";
    static constexpr const char* kAppearEffect = "effect_lucky_shuaxin";

    struct ItemCell {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> num;
        WidgetRef<engine::ui::Text> name;
    };

    void onShow(const UIArgs& args) override;

    void updateUI();
    void hitEgg(int number);
    void hitAllEggs();
    void hitResult(const pkt::SC_LuckyCarnivalReward& reply);
    void hitAllResult(const pkt::SC_Lucky_AllRewards& reply);
    void updateUnbind();
    // Hours (not wrapped at 24), minutes, seconds; each below 10 with a leading 0, joined by ":".
    static std::string getCDString(std::int64_t seconds);

    // What the window shows, for callers that cannot see its widgets.
    bool eggShown(int number) const;
    bool eggBroken(int number) const;
    bool eggSpecial(int number) const;
    bool prizeShown(int number) const;
    bool blocked() const;
    bool lucky() const { return lucky_; }
    std::string allHitPrice() const;
    std::string attemptsText() const;
    std::string luckText() const;
    std::string countDownText() const;
    int timer() const { return timer_; }
    std::size_t poolRows() const;

  private:
    struct Egg {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::ImageView> image;
        WidgetRef<engine::Node> costBadge;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::Node> breakHolder;
        WidgetRef<engine::Node> appearHolder;
        WidgetRef<engine::Node> specialHolder;
        ItemCell prize;
        WidgetRef<engine::Node> tip;
    };
    struct Widgets {
        std::array<Egg, kEggs> eggs;
        WidgetRef<engine::ui::Widget> swallow;
        WidgetRef<engine::Node> topBar;
        ItemCell luckyReward;
        WidgetRef<engine::ui::Slider> luckBar;
        WidgetRef<engine::ui::Text> luckLabel;
        WidgetRef<engine::Node> light;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> rowModel;
        WidgetRef<engine::ui::Text> allHitCost;
        WidgetRef<engine::ui::Text> attempts;
        WidgetRef<engine::ui::Text> countDown;
    };

    void build() override;
    void teardown() override;
    bool initData();
    void refreshListView();
    void setItemInfo(const ItemCell& cell, std::int64_t rewardType, std::int64_t defineid,
                     std::int64_t count);
    void setLuck(std::int64_t value);
    void setEggLook(int number, bool special);
    void recountAllHit();
    void createCDTimer(std::int64_t seconds);
    std::optional<int> lastUnbroken() const;
    Egg& egg(int number) { return w_->eggs[static_cast<std::size_t>(number) - 1]; }
    const Egg& egg(int number) const { return w_->eggs[static_cast<std::size_t>(number) - 1]; }

    std::optional<Widgets> w_;
    const LuckyRow* cfg_ = nullptr;
    std::array<int, kEggs> luckyState_{};
    std::array<std::optional<pkt::OneReward>, kEggs> rewardTab_{};
    std::int64_t luckyValue_ = 0;
    std::int64_t countDown_ = 0;
    bool lucky_ = false;
    std::int64_t luckyRewardId_ = 0;
    int allHitCount_ = 0;
    int timer_ = 0;
};
