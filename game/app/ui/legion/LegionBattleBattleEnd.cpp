/*
 * Fills the daily result window once from the record it is opened with; nothing here redraws it
 * later. init keeps the record, and build writes the scores, emblem, portrait and schedule from
 * it, the guild state and the server's clock. scheduleAt turns weekday and hour into the texts and
 * the flag for the war's end. That end matters again on closing, when pressClose also shuts the
 * city window.
 */
#include "app/ui/legion/LegionBattleBattleEnd.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(LegionBattleEnd);

namespace {

constexpr int kLastWarDay = 6;
// Until 10:59 the day's fights count as the coming ones.
constexpr int kMorningHour = 10;

// Qualities count from 1, so quality 2 takes entry 1; a value outside the table takes the first
// entry, and the table must not be empty.
std::string battleEndColourPath(const auto& table, std::int64_t color) {
    const std::size_t index = color >= 1 && color <= static_cast<std::int64_t>(table.size())
                                  ? static_cast<std::size_t>(color - 1)
                                  : 0;
    return std::string(table[index]);
}

}  // namespace

LegionBattleEnd::Schedule LegionBattleEnd::scheduleAt(int weekDay, int hour, bool lastBatFinished) {
    // Tested first, so once the last battle is finished the weekday and hour no longer matter.
    if (lastBatFinished) {
        return {gamedata::getConsStr(151035, {kLastWarDay}), gamedata::getConsStr(151050), true};
    }
    // On weekday 3 at 15:00 the fight day is 2 and the next day's name is built from 4. At 09:00
    // both move back by one: fight day 1, name from 3.
    int day = weekDay - 1;
    std::string name = GlobalFun::number2CH(weekDay + 1);
    if (hour <= kMorningHour) {
        day = weekDay - 2;
        name = GlobalFun::number2CH(weekDay);
    }
    // Comes after the morning case so that it replaces the name from either branch: on weekday 7
    // the text is the same at any hour. The fight day worked out above is kept.
    if (weekDay == 7) {
        name = gamedata::getConsStr(150305);
    }
    return {gamedata::getConsStr(151035, {day}), gamedata::getConsStr(151037, {name}), false};
}

void LegionBattleEnd::init(const UIArgs& args) {
    GameUI::init(args);
    record_ = readArgs<Args>(args);
}

void LegionBattleEnd::build() {
    LegionActor& actor = g_getLegionActor();
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    binder.need<engine::ui::Text>("//lbAllScore")->setString(std::to_string(record_.factiontotalscore));
    binder.need<engine::ui::Text>("//lbDayScore")->setString(std::to_string(record_.factiondailyscore));
    binder.need<engine::ui::Text>("//lbExp")->setString(
        gamedata::getConsStr(151036, {record_.factiondailyexp}));
    binder.need<engine::ui::Text>("//lbMyDayScore")->setString(std::to_string(record_.memdailyscore));
    binder.need<engine::ui::Text>("//lbMyAllScore")->setString(std::to_string(record_.memtotalscore));
    const auto [emblem, border] = actor.getIcon();
    binder.need<engine::ui::ImageView>("//imgLegionIcon")
        ->loadTexture(LegionActor::getLegionIconPath(emblem));
    binder.need<engine::ui::ImageView>("//imgLegionBorder")
        ->loadTexture(LegionActor::getLegionIconBorderPath(border));

    // The player's portrait is the own member record's.
    LegionPortrait portrait;
    // The own member record may be absent; the portrait then keeps its default values and the
    // window is still built.
    if (const auto mine = actor.getMyLegionInfo()) {
        portrait = LegionActor::getPlayerIcon(mine->first->defineId, mine->first->dressId);
    }
    binder.need<engine::ui::ImageView>("//imgHead")->loadTexture(portrait.path);
    binder.need<engine::ui::ImageView>("//imgHeadBg")
        ->loadTexture(battleEndColourPath(GlobaVar::icon_equip_bg, portrait.quality));
    binder.need<engine::ui::ImageView>("//imgHeadFrame")
        ->loadTexture(battleEndColourPath(GlobaVar::hero_color, portrait.quality));
    binder.need<engine::Node>("//imgLevel")->setVisible(false);
    auto* name = binder.need<engine::ui::Text>("//lbName");
    name->setString(PlayerData::get().getName());
    // Only qualities 1 to 8 have a name colour here, at index 0 to 7; any other takes the first.
    const std::size_t colour =
        portrait.quality >= 1 && portrait.quality <= 8 ? static_cast<std::size_t>(portrait.quality - 1) : 0;
    const auto& rgb = GlobaVar::COLOR_ARRAY[colour];
    name->setTextColor(engine::Color4B{rgb.r, rgb.g, rgb.b, 255});

    // The server's time is used, so the schedule doesn't depend on the device's clock.
    const GlobalFun::TimeData when = GlobalFun::getTimeData(GlobalFun::getServerTime());
    const Schedule schedule = scheduleAt(when.WeekDay, when.Hour, actor.isLastBatFinish());
    binder.need<engine::ui::Text>("//lbDesc")->setString(schedule.desc);
    binder.need<engine::ui::Text>("//lbNextTime")->setString(schedule.next);
    auto* hint = binder.need<engine::ui::ImageView>("//imgHint");
    if (schedule.over) {
        // After the war there is nothing to hint at, so the image is hidden and takes no touches
        // either.
        hint->setVisible(false);
        hint->setTouchEnabled(false);
    } else {
        // The layout's own image stays only for an owner or deputy outside the matching time;
        // everyone else, and those two during it, get the view-defence image.
        if (!actor.isOwnerOrDeputy() || actor.isMatchLegionTime()) {
            hint->loadTexture(std::string(config::dirRes::ui) + kViewDefence);
        }
        GlobalFun::BlinkAni(hint, 1);
    }
    binder.onClick("//btnClose", [this] { pressClose(); });
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void LegionBattleEnd::pressClose() {
    // The callback captures nothing of this window and looks up the scene when it runs, hence the
    // null check. The city window is closed too only if the last battle is finished; otherwise the
    // player returns to it.
    GlobalFun::closeMsgBoxAni(this, widgets_->content, [] {
        GameScene* scene = GameScene::current();
        if (scene != nullptr && g_getLegionActor().isLastBatFinish()) {
            scene->closeUI(eUI::UI_LegionBattleCity);
        }
    });
}
