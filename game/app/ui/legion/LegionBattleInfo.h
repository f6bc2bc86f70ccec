#pragma once

// The guild war's information (`LegionBattleInfo`, `UI_LegionBattleInfo`): three tabs, the guilds under
// attack with their city defence, the defence overview and the own guild's member scores. The opening reply
// is tab 1; the others are asked for on their first showing and kept while the window is open.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/legion/Legion.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class LegionBattleInfo : public GameUI, public CheckPageHost {
  public:
    using Args = LegionBattleInfoReply;
    static constexpr const char* kLayout = "legion_LegionBattleInfo.csb";
    static constexpr int kTabs = 3;

    // The sum of `totaldef` over faction_pvp.
    static std::int64_t cityTotal();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onFuncEvent(int index) override;

    int tab() const { return tab_; }
    void selectTab(int tab);
    bool cached(int tab) const {
        return tab >= 1 && tab <= kTabs && cache_[static_cast<std::size_t>(tab - 1)];
    }

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> score;
        WidgetRef<engine::Node> own;
        WidgetRef<engine::ui::Text> myDaily;
        WidgetRef<engine::ui::Text> myTotal;
        WidgetRef<engine::ui::Text> tip;
        std::array<WidgetRef<engine::Node>, kTabs> pages;
        std::array<WidgetRef<engine::ui::ListView>, kTabs> lists;
    };

    void build() override;
    void onReply(const LegionBattleInfoReply& reply);
    void draw(int tab);

    std::array<std::optional<LegionBattleInfoReply>, kTabs> cache_;
    int tab_ = 1;
    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> tabs_;
};
