/*
 * Fills two read-only hero windows once, in `build`, from the record that `init` takes out of the
 * arguments. The first turns each entry of the hero's `jjlist` into two attribute lines with the
 * soul spirit tab's own `typeValues` and `valueText`, so both places show the same figures. The
 * second sets the attributes from two calculations side by side. Neither listens for events, so a
 * later change of the hero shows only when the window is opened again.
 */
#include "app/ui/wujiangchengzhang/WJHunLingAllUI.h"

#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/HeroAttr.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/wujiangchengzhang/WJHeroArgs.h"
#include "app/ui/wujiangchengzhang/WJHunLingUI.h"

#include <array>

HG_REGISTER_WINDOW(WJHunLingAllUI);
HG_REGISTER_WINDOW(WJHunLingOkUI);

namespace {

using hunling::kPairs;

}  // namespace

void WJHunLingAllUI::init(const UIArgs& args) {
    hero_ = heroFromArgs(args);
}

void WJHunLingAllUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_panel"),
    };
    binder.onClick("//Button_close",
                   [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel, [this] { close(); }); });
    // Entry i of `jjlist` belongs to type i + 1, so the list's size is the number of types
    // reached; without a hero it is 0 and all lines are hidden.
    const std::size_t reached = hero_ ? hero_->data.jjlist.size() : 0;
    for (std::size_t type = 0; type < kPairs.size(); ++type) {
        const bool shown = type < reached;
        const auto level = shown ? static_cast<std::int64_t>(hero_->data.jjlist[type].level) : 0;
        const double exp = shown ? static_cast<double>(hero_->data.jjlist[type].exp) : 0;
        const gamedata::AttrMap values = WJHunLingUI::typeValues(static_cast<int>(type) + 1, level, exp);
        for (std::size_t which = 0; which < 2; ++which) {
            // Lines are numbered from 1, two per type: type index 2 with `which` 1 gives 2 * 2 + 1
            // + 1 = 6, `Text_attr6`.
            auto* line = binder.need<engine::ui::Text>("//Text_attr" + std::to_string(type * 2 + which + 1));
            line->setVisible(shown);
            const char* key = kPairs[type][which];
            // `at` can't throw here, because `typeValues` puts both keys of the type into the map
            // even when the bonus is zero.
            line->setString(GlobalFun::ProtyName(key) + "+" + WJHunLingUI::valueText(values.at(key)));
        }
    }
}

void WJHunLingAllUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void WJHunLingOkUI::init(const UIArgs& args) {
    hero_ = heroFromArgs(args);
}

void WJHunLingOkUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Panel_Root", [this] { close(); });
    // The closing tap is bound before this check, so a window without hero data can still be
    // closed.
    if (!hero_ || hero_->row == nullptr) {
        return;
    }
    const bag::HeroData& data = hero_->data;
    binder.need<engine::ui::Text>("//Text_before")->setString(hero_->row->name);
    binder.need<engine::ui::Text>("//Text_after")->setString(hero_->row->name);
    // Both calls take the same level, `tplevel` and `fslevel`, so the difference shown comes from
    // the promotion alone.
    const auto before = itemloader::GetPartnerAllAttr(data.defineid, data.level, data.tplevel, data.fslevel);
    const auto after = itemloader::GetJinJiangAllAttr(data.defineid, data.level, data.tplevel, data.fslevel);
    // The key is also the end of the widget names, so "atk" fills `Text_old_atk` and
    // `Text_new_atk`. A missing attribute counts as 0, and fractions are cut off: 120.9 shows as
    // 120.
    for (const char* key : std::array<const char*, 4>{"atk", "maxhp", "def", "mdef"}) {
        const auto old = before.find(key);
        const auto now = after.find(key);
        binder.need<engine::ui::Text>(std::string("//Text_old_") + key)
            ->setString(std::to_string(static_cast<std::int64_t>(old == before.end() ? 0 : old->second)));
        binder.need<engine::ui::Text>(std::string("//Text_new_") + key)
            ->setString(std::to_string(static_cast<std::int64_t>(now == after.end() ? 0 : now->second)));
    }
}
