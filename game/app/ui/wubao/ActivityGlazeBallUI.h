#pragma once

// The glaze-ball wheel (`ActivityGlazeBallUI`, `UI_ActivityGlazeBall`): eight reward slots around a turning
// panel. A circular swipe buys draws (counter-clockwise one, clockwise ten); each result turns the panel to
// the hit slot, collects what it held and refills it, and the reward popup shows the whole draw. Also the
// points, the best rank, the countdown, the prices and the chest that ten draws arm.

#include "app/public/CommonPacketCarnival.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include "engine/armature/Armature.h"
#include "engine/base/Scheduler.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class ImageView;
class Text;
}  // namespace engine::ui

class ActivityGlazeBallUI : public GameUI {
  public:
    static constexpr const char* kLayout = "GlazeBallLayer.csb";
    static constexpr float kSwipePoints = 30;
    static constexpr std::int64_t kHelp = 60;
    static constexpr int kSlots = 8;
    static constexpr const char* kChestWaiting = "Vashtor，有宝箱奖励未领取";
    static constexpr const char* kNoChest = "Vashtor，没有可领取的宝箱";
    static constexpr const char* kSettling = "服务器结算发奖中...";
    static constexpr const char* kNotRanked = "未上榜";
    static constexpr int kClockwise = 1;
    static constexpr int kCounterClockwise = 2;

    // The draw a swipe buys: 0 none (too short), 1 counter-clockwise, 10 clockwise or straight through the
    // centre of the design screen.
    static int swipeDraw(engine::Vec2 from, engine::Vec2 to);
    // The turn to a slot at that rotation after a swipe in that direction: degrees (negative is
    // counter-clockwise) and seconds.
    static std::pair<float, double> turnFor(float slotRotation, int direction);
    // The glow movement around a slot by reward quality.
    static int glowMovement(std::int64_t quality);
    // The way the last draw turned the wheel (a ten-draw clockwise), kept for the next showing.
    static int lastDirection();

    void onShow(const UIArgs& args) override;

    // A swipe on the wheel from one world point to another.
    void swipe(engine::Vec2 from, engine::Vec2 to);
    void skip();
    int curShow() const { return curShow_; }
    const std::map<int, pkt::OneReward>& rewardList() const { return rewardList_; }

  private:
    struct Slot {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> board;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> color;
        WidgetRef<engine::ui::Text> num;
        WidgetRef<engine::ui::ImageView> pos;
        WidgetRef<engine::ui::ImageView> copy;
    };
    struct Widgets {
        std::vector<Slot> slots;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> jifen;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::Text> countdown;
        WidgetRef<engine::ui::Widget> move;
        WidgetRef<engine::ui::Widget> touch;
        WidgetRef<engine::Node> turning;
        WidgetRef<engine::Node> highlight;
        WidgetRef<engine::ui::Text> gold;
        WidgetRef<engine::ui::Text> goldTen;
        WidgetRef<engine::Node> box;
        WidgetRef<engine::ui::Widget> boxOpen;
        WidgetRef<engine::Node> bubble;
        WidgetRef<engine::ui::Text> bubbleText;
        WidgetRef<engine::ui::Widget> skip;
        WidgetRef<engine::Node> ball;
        WidgetRef<engine::Node> fire;
        WidgetRef<engine::Node> hit;
        WidgetRef<engine::Node> burst;
    };

    void build() override;
    void teardown() override;
    void setMainData();
    void chouBack(const std::vector<pkt::Onepos>& results);
    void showRolling();
    void finishDraw(bool multi);
    void playBurst(std::function<void()> done);
    void closeDraw();
    void collect(const pkt::Onepos& result);
    void refill(const pkt::Onepos& result);
    void loadIconData(int slot, const pkt::OneReward& reward);
    void setIconVisible(int slot, bool visible);
    void changeBoxState();
    void updateRank();
    void setDaojiTime();
    void activityClose();
    void qipaoShow();
    void stopQiPao();
    Slot* slot(int n);

    std::optional<Widgets> w_;
    // The glow made under each slot's reward, by its quality.
    std::array<engine::Node::Ptr, kSlots> glows_{};
    std::map<int, pkt::OneReward> rewardList_;
    int curShow_ = 0;
    gamedata::RewardEntry oneMoney_;
    gamedata::RewardEntry tenMoney_;
    std::vector<pkt::Onepos> showRewardData_;
    std::vector<RewardEntry> showRewards_;
    // Results whose reward was collected and whose refill was applied, from the first; a skip finishes the
    // rest so that the popup lists each result once.
    std::size_t collected_ = 0;
    std::size_t applied_ = 0;
    engine::Vec2 touchStart_;
    std::optional<engine::Scheduler::Handle> bubbleTimer_;
    engine::Armature::Ptr burstEffect_;
    std::function<void()> burstDone_;
};
