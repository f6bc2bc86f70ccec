/*
 * Shows the outcome of a deification that is already applied. The hero's current `fslevel` counts
 * as the new level and the one below it as the old, so the caller must write the new level into
 * the record before opening this window, as `WJFengShenUI::onSuccess` does.
 */
#include "app/ui/wujiangchengzhang/WJFengShenOkUI.h"

#include "app/public/config/HeroTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/wujiangchengzhang/WJFengShenUI.h"
#include "app/ui/wujiangchengzhang/WJHeroArgs.h"

#include <array>

HG_REGISTER_WINDOW(WJFengShenOkUI);
// "sample-hero" is the hero that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(WJFengShenOkUI, [] { return UIArgs::of(std::string("sample-hero")); });

void WJFengShenOkUI::init(const UIArgs& args) {
    hero_ = heroFromArgs(args);
}

void WJFengShenOkUI::build() {
    if (!hero_ || hero_->row == nullptr) {
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Panel_Root", [this] { close(); });
    const std::int64_t color = hero_->row->color;
    const std::int64_t level = hero_->data.fslevel;
    binder.need<engine::ui::Text>("//Text_old")->setString(WJFengShenUI::levelLabel(color, level - 1, true));
    binder.need<engine::ui::Text>("//Text_new")->setString(WJFengShenUI::levelLabel(color, level, true));
    // The old level is derived, not passed in: a hero now at level 4 is compared as 3 against 4.
    // `std::max` keeps this lookup from going below level 0.
    const auto before = gamedata::GetPartnerFSAttr(hero_->data.defineid, hero_->data.level,
                                                   hero_->data.tplevel, std::max<std::int64_t>(level - 1, 0));
    const auto after =
        gamedata::GetPartnerFSAttr(hero_->data.defineid, hero_->data.level, hero_->data.tplevel, level);
    // A key absent from the map shows as 0, and the cast drops the fraction, so 12.9 reads 12.
    for (const char* key : std::array<const char*, 4>{"atk", "maxhp", "def", "mdef"}) {
        const auto old = before.find(key);
        const auto now = after.find(key);
        binder.need<engine::ui::Text>(std::string("//Text_old_") + key)
            ->setString(std::to_string(static_cast<std::int64_t>(old == before.end() ? 0 : old->second)));
        binder.need<engine::ui::Text>(std::string("//Text_new_") + key)
            ->setString(std::to_string(static_cast<std::int64_t>(now == after.end() ? 0 : now->second)));
    }
}
