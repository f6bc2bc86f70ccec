#pragma once

// The sweep window `CleanUpUI` (`UI_CLEANUP`), opened with `Args` (planned count, auto-sell flag) by the
// checkpoint info panel right after it sent the first sweep request. It lists each result as it arrives, asks
// for the next sweep a second later on its own node (so closing the window drops it), follows the fragments
// the checkpoint drops, and pauses while an invading demon waits for an answer.

#include "app/public/CrossFunctionPacket.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CleanUpUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fuben_clean_up.csb";
    // Sent by the window itself for every fragment that a result brings: (item id, count).
    static constexpr const char* kFragmentEvent = evt::suipianadd::hgEventId;
    static constexpr double kNextSweepDelay = 1;
    static constexpr double kPulseSeconds = 0.3;

    struct Args {
        int planned = 1;
        // 1: white heroes the sweep brings are sold.
        int autoSell = 0;
    };

    void init(const UIArgs& args) override;

    int plannedTimes() const { return cleanupTimes; }
    int sellFlag() const { return sellTag; }
    int getCurTimes() const { return curTimes; }
    bool isFinished() const { return finished_; }
    std::size_t rowCount() const;

  private:
    struct TrackedFragment {
        std::int64_t owned = 0;
        std::int64_t needed = 0;
        WidgetRef<engine::ui::Text> label;
    };
    struct Entry {
        std::int64_t RewardType = 0;
        std::int64_t DefineID = 0;
        std::int64_t Count = 0;
    };

    void build() override;
    void showCleanupResult(const evt::FUBEN_CLEANUP_RESULT& swept);
    void onFragment(const evt::suipianadd& fragment);
    void onMoshenNotify(const EventArgs& args);
    void onMoshenIgnore(const EventArgs& args);
    void onCloseEvent(const EventArgs& args);
    void requestNext();
    void cleanupFinish();
    void initDropSuiPian();
    void initRewardBar(engine::Node& row, const pkt::S2C_CleanUp& result, const std::vector<Entry>& entries,
                       int number);

    int cleanupTimes = 1;
    int curTimes = 0;
    int sellTag = 0;
    bool hasMoshen = false;
    bool paused_ = false;
    bool finished_ = false;
    bool trackerBuilt_ = false;
    std::int64_t dupType = 0;
    std::int64_t checkpointId = 0;

    struct Widgets {
        WidgetRef<engine::ui::ListView> listView;
        WidgetRef<engine::Node> dropPanel;
        WidgetRef<engine::Node> dropBackground;
        WidgetRef<engine::ui::Widget> stopBtn;
        WidgetRef<engine::Node> cleanuping;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr templete1;
    engine::Node::Ptr templete2;
    engine::Node::Ptr panelTemp;
    std::map<std::int64_t, TrackedFragment> fragments_;
};

HG_WINDOW_ARGS(UI_CLEANUP, CleanUpUI::Args);
