#pragma once

// The player status strip that some layouts carry at their top: level, combat power, the two main
// currencies and, in some variants, name, VIP level, energy and the experience bar. Tapping the strip opens
// the role information window. Values are read at call time; callers call again to refresh.

#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <array>
#include <optional>

class WidgetBinder;

namespace GlobalFun {

// The player card's two steps, the same for every strip and the status bar: open `UI_RoleInfo`, then send
// `OPEN_ROLEINFO`, on which the card fills its figures.
void openRoleInfo();
// The experience the main hero needs for its next level (0 at the top of the level table); nothing before the
// lineup is known.
std::optional<double> nextLevelExp();
// The experience as a percentage of that need, 100 at the top level; nothing before the lineup is known.
std::optional<float> experiencePercent(double experience);

// Each strip is bound once, through the binder over the layout that carries it, and drawn by its update.

// The direct child "top_root": level, combat power and the two currencies at any depth below it, their gain
// labels (hidden) where the layout has them. A tap, once touch is on, opens the role information.
struct TopProStrip {
    WidgetRef<engine::ui::Widget> strip;
    std::array<std::optional<WidgetRef<engine::ui::Text>>, 3> gains;
    WidgetRef<engine::ui::Text> level;
    WidgetRef<engine::ui::Text> fightValue;
    WidgetRef<engine::ui::Text> silver;
    WidgetRef<engine::ui::Text> gold;
};
TopProStrip bindTopProView(WidgetBinder& layout);
// Also turns the strip's touch on.
void updateTopProView(const TopProStrip& strip);

// Name, VIP level and the two currencies.
struct NameStrip {
    WidgetRef<engine::ui::Text> name;
    WidgetRef<engine::ui::Text> vip;
    WidgetRef<engine::ui::Text> silver;
    WidgetRef<engine::ui::Text> gold;
};
void updateNameStrip(const NameStrip& strip);

// The first "top_root" at any depth: name and VIP level in its "Panel_attr", the currencies in its
// "Panel_money"; no tap.
NameStrip bindTopProView2(WidgetBinder& layout);

// The training lands' strip: labels at any depth, energy, level, experience bar and the tappable
// "top_root" where the layout has them.
struct JinDiTopStrip {
    WidgetRef<engine::ui::Text> silver;
    WidgetRef<engine::ui::Text> gold;
    WidgetRef<engine::ui::Text> fightValue;
    std::optional<WidgetRef<engine::ui::Text>> energy;
    std::optional<WidgetRef<engine::ui::Text>> level;
    std::optional<WidgetRef<engine::ui::LoadingBar>> exp;
    std::optional<WidgetRef<engine::ui::Widget>> strip;
};
JinDiTopStrip bindJinDiTopUI(WidgetBinder& layout);
// Also turns the strip's touch on.
void updateJinDiTopUI(const JinDiTopStrip& strip);

// The guild's strip: labels at any depth and the tappable "top_root" where the layout has it.
NameStrip bindLegionTopUI(WidgetBinder& layout);

}  // namespace GlobalFun
