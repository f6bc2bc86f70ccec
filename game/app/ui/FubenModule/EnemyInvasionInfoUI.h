#pragma once

// The foe info panel `EnemyInvasionInfoUI` (`UI_EnemyInvasionInfo`), opened with an elite chapter: the
// chapter's unbeaten foe with its line, cost, gains and drops, and the challenge. Collapsed it is the foe's
// role icon; expanded it shows its content over a mask. Opened from the foe list it hides the role icon and
// closes when it collapses.

#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <array>
#include <cstdint>
#include <optional>

class EnemyInvasionInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "enemy_invasionInfo.csb";
    static constexpr const char* kEffect = "effect_arround_icon";
    static constexpr double kTurnSeconds = 0.2;
    static constexpr float kCollapsedScale = 0.5F;
    static constexpr std::size_t kDropSlots = 3;

    struct Args {
        std::int64_t chapterId = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    bool isExpanded() const { return contentStatus; }
    void expand();
    void collapse();

  private:
    struct Drop {
        WidgetRef<engine::ui::ImageView> slot;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
    };
    struct Widgets {
        WidgetRef<engine::ui::Widget> root;
        WidgetRef<engine::Node> mask;
        WidgetRef<engine::ui::Widget> content;
        WidgetRef<engine::ui::ImageView> role;
        WidgetRef<engine::ui::Text> talk;
        WidgetRef<engine::ui::Text> stamina;
        WidgetRef<engine::ui::Text> exp;
        WidgetRef<engine::ui::Text> silver;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Widget> roleIcon;
        WidgetRef<engine::ui::ImageView> roleIconBackground;
        WidgetRef<engine::ui::ImageView> roleIconIcon;
        WidgetRef<engine::ui::ImageView> roleIconFrame;
        WidgetRef<engine::ui::Text> roleIconName;
        std::array<Drop, kDropSlots> drops;
    };

    void build() override;
    void teardown() override;
    void fill();
    void fillDrops(const FoeInvasionRow& row);
    void collapsedState();
    void expandedState();
    void challenge();

    Args args_;
    // The foe as it was when the panel was made; its rows live as long as the tables.
    std::optional<ChapterDataPool::FoeInfo> foe_;
    std::optional<Widgets> widgets_;
    engine::Armature::Ptr effect_;
    engine::Vec2 contentHome_;
    bool contentStatus = false;
    bool roleIconHidden_ = false;
};

HG_WINDOW_ARGS(UI_EnemyInvasionInfo, EnemyInvasionInfoUI::Args);
