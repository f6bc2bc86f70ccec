/*
 * Fills four labels with the bonus percentages that DragonDataPool works out from the current
 * member list. build draws them once and every member who enters or leaves makes updateInfo draw
 * them again, so the window keeps no numbers of its own. It closes when the one who leaves is the
 * player.
 */
#include "app/ui/dragonlegend/DragonAddBuffUI.h"

#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonEvents.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"

HG_REGISTER_WINDOW(DragonAddBuffUI);

void DragonAddBuffUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent([this](const evt::DRAGON_MEMEBER_ENTER&) { updateInfo(); }, this);
    registEvent(
        [this](const evt::DRAGON_MEMEBER_LEAVE& left) {
            if (left.playerId == PlayerData::get().getPalyerId()) {
                close();
            } else {
                updateInfo();
            }
        },
        this);
}

void DragonAddBuffUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .texts = {binder.ref<engine::ui::Text>("//Text_activity"),
                  binder.ref<engine::ui::Text>("//Text_friend"), binder.ref<engine::ui::Text>("//Text_guild"),
                  binder.ref<engine::ui::Text>("//Text_total")},
    };
    binder.onClick("//Panel_bg", [this] { close(); });
    binder.need<engine::Node>("//Image_hint")
        ->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeTo::create(0.3, 255), engine::FadeTo::create(0.3, 100))));
    updateInfo();
}

// Reads through widgets_, so build binds the labels before the first call. Labels 0 to 2 take the
// bonuses in the pool's order and label 3 their sum: 4, 2 and 0 show as 4%, 2%, 0% and 6%.
void DragonAddBuffUI::updateInfo() {
    const std::array<std::int64_t, 3> bonus = DragonDataPool::get().getAddExpBuff();
    for (std::size_t i = 0; i < bonus.size(); ++i) {
        widgets_->texts[i]->setString(std::to_string(bonus[i]) + "%");
    }
    widgets_->texts[3]->setString(std::to_string(bonus[0] + bonus[1] + bonus[2]) + "%");
}
