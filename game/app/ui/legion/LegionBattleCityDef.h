#pragma once

// The members' view of the guild's tower defence (`LegionBattleCityDef`, `UI_LegionBattleCityDef`): one tab
// per tower, each listing its defenders; a tower not yet seen is asked for when its tab is first chosen.

#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CheckPageUI.h"

#include "engine/ui/ListView.h"

#include <array>
#include <memory>
#include <optional>

class LegionBattleCityDef : public GameUI, public CheckPageHost {
  public:
    using Args = pkt::SC_FactionPvp_GetFormation;
    static constexpr const char* kLayout = "legion_LegionBattleTower.csb";
    static constexpr int kTowers = 4;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onFuncEvent(int index) override;

    int tower() const { return tower_; }
    void selectTower(int tower);
    bool cached(int tower) const {
        return tower >= 1 && tower <= kTowers && cache_[static_cast<std::size_t>(tower - 1)].has_value();
    }

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> empty;
        std::array<WidgetRef<engine::Node>, kTowers> pages;
        std::array<WidgetRef<engine::ui::ListView>, kTowers> lists;
    };

    void build() override;
    void onLineup(const pkt::SC_FactionPvp_GetFormation& reply);
    void draw(int tower);

    std::array<std::optional<pkt::SC_FactionPvp_GetFormation>, kTowers> cache_;
    int tower_ = 1;
    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> tabs_;
};
