#pragma once

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/hunbing/HunBingEvents.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// `UI_HunBingXiLianUI`: re-rolls a soul weapon's unlocked wash lines. A wash brings a waiting result that the
// replace button accepts; locks raise the coupon cost of every later wash. The one-key wash sends one wash a
// second, the first at the second tick, until it is cancelled, the server stops it, a check fails or the
// window goes.
class HunBingXiLianUI : public GameUI {
  public:
    static constexpr const char* kLayout = "hunbing_xilian";
    static constexpr int kRows = 10;
    static constexpr std::int64_t kCouponsPerLock = 50;
    static constexpr double kLoopLife = 43200;
    static constexpr const char* kAllLocked = "属性都已上锁无法洗练";
    static constexpr const char* kWashShort = "洗练道具不足";
    static constexpr const char* kOneKeyShort = "所需道具不足";
    static constexpr const char* kAllOrange = "洗练属性全为橙色无法一键洗练";
    static constexpr const char* kOneKeyFace = "xilian_yijian.png";
    static constexpr const char* kCancelFace = "xilian_quxiao.png";

    struct Cost {
        // What the cost line shows: the unlocked lines, and 50 coupons a locked line.
        std::int64_t stones = 0;
        std::int64_t coupons = 0;
        // What a wash is checked against: a stone for every line, locked ones included.
        std::int64_t stonesChecked = 0;
    };
    static Cost washCost(const pkt::InventorySoulWp& data);
    // Wash stones and coupons held cover the checked cost.
    static bool enough(const pkt::InventorySoulWp& data);
    // Every line with a waiting entry has the same lock flag in the lines and in the waiting result.
    static bool locksMatch(const pkt::InventorySoulWp& data);

    void init(const UIArgs& args) override;

    bool looping() const { return looping_; }
    bool cancelFace() const { return cancelFace_; }
    bool replaceShown() const;
    int loopTimer() const { return timer_; }
    const bag::SoulWpPtr& record() const { return record_; }

    void pressWash();
    void pressOneKey();
    void pressReplace();
    void touchRow(int line);

  private:
    struct Row {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::Node> lock;
        WidgetRef<engine::ui::Text> now;
        WidgetRef<engine::Node> arrow;
        WidgetRef<engine::ui::Text> wait;
    };

    void build() override;
    void teardown() override;
    void reread();
    void draw();
    void applyReplaceRule();
    void setFace(bool cancel);
    void startLoop();
    void cancelLoop();
    void stopTimer();
    void loopTick(int handle);
    bool washOnce(std::uint8_t type);

    void onWashed(const evt::HUNBING_WASH_UPDATE& done);
    void onLocked(const evt::HUNBING_LOCKATTR_UPDATE& done);
    void onAccepted(const evt::HUNBING_RPATTR_UPDATE& done);
    void onStopped(const evt::STOP_ONEKEY_XILIAN& stopped);

    std::string uuid_;
    bag::SoulWpPtr record_;
    struct Widgets {
        WidgetRef<engine::ui::Text> stones;
        WidgetRef<engine::ui::Text> coupons;
        WidgetRef<engine::ui::ImageView> stoneIcon;
        WidgetRef<engine::Node> replace;
        WidgetRef<engine::ui::ImageView> face;
        std::array<Row, kRows> rows;
    };
    std::optional<Widgets> widgets_;
    bool looping_ = false;
    bool cancelFace_ = false;
    int timer_ = 0;
    int ticks_ = 0;
};
