#pragma once

// Quick-use window two `QuickUseTypeTwoUI` (`UI_QuickUseTypeTwo`, opened with the item's definition id): the
// batch use. One item is used at a time; the next use goes out when both the reply and a pause of 0.5 s have
// come, so the log grows by one entry per use at a readable pace. It ends when the stack runs out, the
// player stops, the bag or a resource is full, or the server answers error code 5. A use once sent is
// always logged before the window finishes.

#include "app/global/EventArgs.h"
#include "app/public/InventoryPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/CommonEvents.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

class QuickUseTypeTwoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "quickuse_type_2.csb";
    static constexpr double kPaceSeconds = 0.5;
    static constexpr int kStopErrorCode = 5;
    static constexpr std::size_t kHeadsPerRow = 3;
    static constexpr const char* kFailedCaption = "使用失败！";
    static constexpr const char* kClosingLine = "使用结束";

    enum class State { waiting, finished };

    struct Args {
        // The item used one after another.
        std::int64_t defineid = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    State state() const { return state_; }
    // Uses logged so far.
    int useNumber() const { return useNumber_; }
    // Entries in the log, closing line included.
    std::size_t logSize() const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ListView> log;
        WidgetRef<engine::ui::Text> own;
        WidgetRef<engine::Node> stop;
        WidgetRef<engine::Node> complete;
    };

    void build() override;
    void sendOne();
    void trigger();
    void step();
    void finish();
    void requestStop() { stopRequested_ = true; }
    bool bagTestPasses() const;
    std::int64_t owned() const;
    void showOwned();
    void logUse(const std::vector<pkt::OneInvReward>& rewards);
    void logClosingLine();
    void appendToLog(const engine::Node::Ptr& entry);
    engine::Node::Ptr makeHead(const pkt::OneInvReward& reward);
    void onBatchUsed(const evt::COM_BATCHUSE_SUCCESS& batch);
    void onBagFullJump(const evt::INVENTORY_FULL_JUMP& jump);

    std::int64_t defineid_ = 0;
    std::optional<std::int64_t> showType_;
    int useNumber_ = 0;
    bool stopRequested_ = false;
    bool paced_ = false;
    std::vector<pkt::OneInvReward> lastRewards_;
    State state_ = State::waiting;
    bool started_ = false;

    std::optional<Widgets> widgets_;
    engine::Node::Ptr entryTemplate_;
    engine::Node::Ptr headTemplate_;
};

HG_WINDOW_ARGS(UI_QuickUseTypeTwo, QuickUseTypeTwoUI::Args);
