#pragma once

// The extended sweep's progress window `CleanupExMainUI` (`UI_CleanupMainUI`), opened once the first step
// has sent its request. One cell per counted reply (a checkpoint result or a demon attack), a summary at
// the end of the run, the stamina items held. Closing it clears the run.

#include "app/public/CrossFunctionPacket.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

class CleanupExMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "cleanupex_MainLayer.csb";

    // Whether heroes show as sold: the auto-sell flag as it was when the window was made.
    bool sells() const { return sell_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Button> finish;
        WidgetRef<engine::ui::Button> stop;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> staminaItems;
    };
    struct Templates {
        engine::Node::Ptr checkpoint;
        engine::Node::Ptr demon;
        engine::Node::Ptr summary;
        engine::Node::Ptr icon;
    };

    void build() override;
    void teardown() override;
    void onResult(const evt::CLEANUPEX_SHOWRESULT& shown);
    void onFinish();
    void onDemonFight();
    void drawStaminaItems();
    void append(const engine::Node::Ptr& cell);
    engine::Node::Ptr checkpointCell(const pkt::S2C_CleanUp& reply);
    engine::Node::Ptr demonCell(const pkt::S2C_CleanUp& reply);
    engine::Node::Ptr summaryCell();
    void drawRewards(engine::Node& cell, WidgetBinder& binder,
                     const std::vector<pkt::CleanUpRewardItem>& rewards);

    bool sell_ = false;
    std::optional<Widgets> widgets_;
    Templates templates_;
};
