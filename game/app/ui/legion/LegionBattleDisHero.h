#pragma once

// The tower defence editor of the guild's leader and deputies (`LegionBattleDisHero`,
// `UI_LegionBattleDisHero`): one tower's four places, filled through the member picker and sent with save.
// Nothing reaches the server before save; closing drops the changes.

#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class LegionBattleDisHero : public GameUI {
  public:
    using Args = pkt::SC_FactionPvp_GetFormation;
    static constexpr const char* kLayout = "legion_LegionBattleDisHero.csb";

    // The member the picker hands over.
    struct Pick {
        std::string playerId;
        std::uint32_t playerDefineId = 0;
        std::string name;
        std::uint8_t color = 1;
        std::uint32_t avatar = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;

    const std::vector<std::string>& slots() const { return slots_; }
    // Slot from 1, as a tap on it does.
    void tapSlot(std::size_t slot);
    void updateModel(const Pick& member);
    void pressSave();
    std::size_t placedCount() const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> count;
    };

    void build() override;
    void drawSlot(std::size_t slot, const std::string& name, std::uint32_t avatar, std::int64_t color);

    struct SlotView {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> head;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::Node> add;
    };

    Args args_;
    std::vector<std::string> slots_;
    std::size_t chosen_ = 0;
    std::vector<SlotView> views_;
    std::optional<Widgets> widgets_;
    float barTarget_ = 0;
    float barStep_ = 0;
};
