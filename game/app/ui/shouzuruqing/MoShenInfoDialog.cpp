/*
 * Shows one demon from the shared `GlMonsterUpData` map and sends attacks on it. The window keeps
 * only the owner id it was opened with: `updateData` looks the record up again at each redraw, so
 * a changed or vanished demon is met there. `init` stores the id, `build` binds the widgets and
 * events, and `onShow` draws. Later redraws come from events through `refreshLater` or from the
 * countdown when it runs out. The bonus-hour functions read the server clock at each call and feed
 * the shown cost and the red labels.
 */
#include "app/ui/shouzuruqing/MoShenInfoDialog.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/MonsterTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shouzuruqing/MoShenEvents.h"
#include "app/ui/shouzuruqing/MoShenMsg.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"

#include "engine/base/Director.h"

#include <cmath>

HG_REGISTER_WINDOW(MoShenInfoDialog);

namespace {

constexpr float kPictureScale = 0.8f;
constexpr engine::Color4B kPeriodColour{80, 62, 50, 255};
// Counted from 1, so it is lowered by one to index `COLOR_ARRAY`: 6 reads entry 5.
constexpr std::size_t kRedQuality = 6;

}  // namespace

// The two bonus periods share no hour, so the order of the checks does not affect the result.
std::optional<int> MoShenInfoDialog::isSpecialTime() {
    if (isHalfCostTime()) {
        return 1;
    }
    if (isDoubleGiveTime()) {
        return 2;
    }
    return std::nullopt;
}

bool MoShenInfoDialog::isHalfCostTime() {
    const int hour = GlobalFun::getTimeData(GlobalFun::getServerTime()).Hour;
    // Only the hour is compared: 12:00 and 13:59 count, 14:00 no longer does.
    return hour == 12 || hour == 13;
}

bool MoShenInfoDialog::isDoubleGiveTime() {
    const int hour = GlobalFun::getTimeData(GlobalFun::getServerTime()).Hour;
    return hour == 18 || hour == 19;
}

std::int64_t MoShenInfoDialog::allOutCost() {
    return isHalfCostTime() ? 1 : 2;
}

void MoShenInfoDialog::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void MoShenInfoDialog::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] {
        // The countdown is stopped before the window closes, and the event then lets other
        // listeners redraw from the shared records.
        stopCountdown();
        close();
        EventManager::sendEvent(EVT::UPDATE_MOSHENPK);
    });
    w_ = Widgets{
        .blood = binder.ref<engine::ui::LoadingBar>("//Panel_14/ProgressBar_blood"),
        .bloodText = binder.ref<engine::ui::Text>("//Panel_14/Label_blood"),
        .tokens = binder.ref<engine::ui::Text>("//Panel_14/Label_chuzhenglingCount"),
        .cost = binder.ref<engine::ui::Text>("//Panel_26/Label_xiaohao"),
        .ordinary = binder.onClickRef("//Panel_26/Button_putong", [this] { attack(kOrdinary); }),
        .allOut = binder.onClickRef("//Panel_26/Button_quanli", [this] { attack(kAllOut); }),
        .picture = binder.ref<engine::ui::ImageView>("//Image_1"),
        .level = binder.ref<engine::ui::Text>("//Panel_20/Label_level"),
        .name = binder.ref<engine::ui::Text>("//Panel_20/Label_name"),
        .escape = binder.ref<engine::ui::Text>("//Panel_20/Label_escapeTime"),
        .dead = binder.ref<engine::Node>("//Panel_20/Label_status"),
        .halfTime = binder.ref<engine::ui::Text>("//Panel_15/Label_time01"),
        .halfTips = binder.ref<engine::ui::Text>("//Panel_15/Label_tips01"),
        .doubleTime = binder.ref<engine::ui::Text>("//Panel_15_0/Label_time02"),
        .doubleTips = binder.ref<engine::ui::Text>("//Panel_15_0/Label_tips02"),
    };
    binder.onClick("//Panel_14/Button_buy", [this] {
        showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_ZTL});
    });
    binder.onClick("//Panel_20/Button_buzhen", [this] { showUI(eUI::UI_BuZhen); });
    // Needs `w_` filled, since it writes into the cost label. It also gives `cost_` its first
    // value, which `attack` relies on.
    writeCost();
    registEvent(EVT::UPDATE_MOSHENPK, EventHandler([this](const EventArgs&) { refreshLater(); }), this);
    registEvent(EVT::REFRESH_ONE, EventHandler([this](const EventArgs&) { refreshLater(); }), this);
    // A change of the player's values touches just the token label, so it is written at once
    // without the redraw that `refreshLater` decides on.
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) {
                    w_->tokens->setString(std::to_string(PlayerData::get().getZTL()) + "/10");
                }),
                this);
}

void MoShenInfoDialog::teardown() {
    // The scheduled callback holds `this`, so it must not outlive the window, whichever way the
    // window goes.
    stopCountdown();
}

void MoShenInfoDialog::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    updateData();
}

void MoShenInfoDialog::refreshLater() {
    if (GlobalFun::isUiVisible(eUI::UI_BATTLE_BEFORE_ANIM) && GlobalFun::isUiVisible(eUI::UI_BATTLE)) {
        updateData();
        return;
    }
    // Behind a battle the window waits for the next battle's opening to be drawn again.
    registEvent(EVT::BATTLE_MAP_APPER, EventHandler::member<&MoShenInfoDialog::onMapAppear>(), this);
}

// Runs once per wait: it takes itself off the event before drawing, so later battle maps cause no
// redraw until `refreshLater` registers it again.
void MoShenInfoDialog::onMapAppear(const EventArgs& /*args*/) {
    unregistEvent(EVT::BATTLE_MAP_APPER, EventHandler::member<&MoShenInfoDialog::onMapAppear>(), this);
    updateData();
}

// Keeps the number beside the label, so that `updateData` can tell when it is outdated and
// `attack` can check against what the player sees.
void MoShenInfoDialog::writeCost() {
    cost_ = allOutCost();
    w_->cost->setString(std::to_string(cost_));
}

// Can be called with no countdown running. Clearing the id keeps a second call from unscheduling
// it again.
void MoShenInfoDialog::stopCountdown() {
    if (countdown_) {
        engine::Director::get().scheduler().unschedule(*countdown_);
        countdown_.reset();
    }
}

void MoShenInfoDialog::updateData() {
    const auto& demons = GlMonsterUpData();
    const auto found = demons.find(args_.ownerid);
    // With no record for the owner, the window keeps what it last showed.
    if (found == demons.end()) {
        return;
    }
    const GlMonsterUpRecord& demon = found->second;
    const auto* row = gamedata::loader().row<gamedata::MonsterUprisingRow>(demon.upid);
    // Rounded down, and a maximum of 0 gives 0 instead of a division by zero. A demon with 1 of
    // 1000 hp left shows an empty bar while the text still gives its hp.
    const double percent = demon.maxhp > 0 ? std::floor(demon.curhp / demon.maxhp * 100) : 0;
    w_->blood->setPercent(static_cast<float>(percent));
    w_->bloodText->setString(GlobalFun::GetWan(demon.curhp) + "/" + GlobalFun::GetWan(demon.maxhp));
    w_->tokens->setString(std::to_string(PlayerData::get().getZTL()) + "/10");
    // Without a table row the picture and the name stay as they are; the hp, level and countdown
    // come from the record and are drawn anyway.
    if (row != nullptr) {
        // The fallback picture goes in first, so something is shown when the portrait hero has no
        // row; otherwise the hero's model is set after it.
        UIExtends::setImage(w_->picture, gamedata::demonFallbackPicture(*row));
        if (const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(row->portraitHeroId())) {
            GlobalFun::setHeroModle(w_->picture, hero->modelID);
        }
        w_->picture->setScale(kPictureScale);
        DialogParts::paintName(w_->name, row->name, row->color);
    }
    w_->level->setString(std::to_string(demon.monsterlevel) + "级");
    // Nothing here watches the clock for the bonus hours, so a cost that changed while the window
    // was open is caught at the next redraw.
    if (allOutCost() != cost_) {
        writeCost();
    }
    // Must come before a new countdown is scheduled: `countdown_` holds one id, and an older timer
    // would go on running with no way to stop it.
    stopCountdown();
    // A record without an end time counts as 0 seconds left: it shows the formatted zero and
    // starts no timer.
    const std::int64_t left = demon.endTime ? *demon.endTime - GlobalFun::getServerTime() : 0;
    if (left < 0 || demon.isDead) {
        w_->escape->setString("00:00:00");
    } else {
        w_->escape->setString(GlobalFun::formatTime(left));
        if (left > 0) {
            // The callback measures against a fixed end time instead of counting ticks, so late or
            // skipped ticks do not make the display drift. With 90 seconds left, a tick 30 seconds
            // later shows 60.
            countdown_ = engine::Director::get().scheduler().schedule(
                [this, end = GlobalFun::getServerTime() + left](double) {
                    const std::int64_t rest = end - GlobalFun::getServerTime();
                    w_->escape->setString(GlobalFun::formatTime(std::max<std::int64_t>(0, rest)));
                    if (rest <= 0) {
                        // Left to the end of the callback, because `updateData` stops this very
                        // countdown. It then finds no time left and schedules no new one.
                        updateData();
                    }
                },
                1.0);
        }
    }
    const bool alive = !demon.isDead;
    UIExtends::setGray(w_->picture, alive ? 0 : 1);
    w_->dead->setVisible(!alive);
    UIExtends::setBtnStateEnable(w_->ordinary, alive);
    UIExtends::setBtnStateEnable(w_->allOut, alive);
    // The labels first go back to the plain colour; otherwise those of a period that has ended
    // would stay red.
    for (engine::ui::Text* label : {w_->halfTime, w_->halfTips, w_->doubleTime, w_->doubleTips}) {
        label->setTextColor(kPeriodColour);
    }
    const std::optional<int> period = isSpecialTime();
    const auto quality = GlobaVar::COLOR_ARRAY[kRedQuality - 1];
    const engine::Color4B red{quality.r, quality.g, quality.b, 255};
    if (period == 1) {
        w_->halfTime->setTextColor(red);
        w_->halfTips->setTextColor(red);
    } else if (period == 2) {
        w_->doubleTime->setTextColor(red);
        w_->doubleTips->setTextColor(red);
    }
}

void MoShenInfoDialog::attack(int kind) {
    const auto& demons = GlMonsterUpData();
    const auto found = demons.find(args_.ownerid);
    if (found == demons.end()) {
        return;
    }
    if (found->second.isDead) {
        LoginWindows::showTip("叛军以亡");
        return;
    }
    // The all-out attack is checked against the cost on screen, not a fresh `allOutCost()`. With 1
    // token it passes while the label shows 1 and leads to the token purchase while it shows 2.
    const std::int64_t need = kind == kOrdinary ? 1 : cost_;
    if (PlayerData::get().getZTL() < need) {
        showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_ZTL});
        return;
    }
    CSMonsterUpRequestPk(found->second.ownerid, static_cast<std::uint32_t>(kind));
}
