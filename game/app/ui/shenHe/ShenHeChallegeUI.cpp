/*
 * Shows the current challenge stage with its boss, rewards and remaining attempts, and sends the
 * requests to fight it or change it. The stage comes from the pool's challenge record, whose key
 * picks the config row. redraw does nothing until both exist and then sets drawn_, which fight and
 * changeStage test before they act. The attempts left are not stored: they are worked out each
 * time from the VIP allowance and the attempts made.
 */
#include "app/ui/shenHe/ShenHeChallegeUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeEvents.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeTables.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

HG_REGISTER_WINDOW(ShenHeChallegeUI);

namespace {

constexpr float kChallengeRewardStep = 110;

// Reads the allowance from the viptimes row of the player's VIP level. A missing row, a missing
// field or a value that is not a number gives 0, which leaves the player with no attempts.
std::int64_t shenHeChallengeAllowance() {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", PlayerData::get().getVipLevel());
    if (row == nullptr || !row->is_object()) {
        return 0;
    }
    const auto found = row->find("shenhechallenge");
    return found != row->end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

// Null both when there is no challenge record yet and when its key has no config row, so callers
// need one check for the two cases.
const gamedata::HstzRow* shenHeStage() {
    const auto& record = ShenHeDataPool::get().getChallengeData();
    return record ? gamedata::loader().row<gamedata::HstzRow>(record->key) : nullptr;
}

}  // namespace

// Never negative: an allowance of 5 with 3 attempts made gives 2, and 7 made gives 0. Without a
// record no attempt counts as made, so the result is the full allowance.
std::int64_t ShenHeChallegeUI::challengesLeft() {
    const auto& record = ShenHeDataPool::get().getChallengeData();
    const std::int64_t made = record ? static_cast<std::int64_t>(record->challengsTimes) : 0;
    return std::max<std::int64_t>(0, shenHeChallengeAllowance() - made);
}

void ShenHeChallegeUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::SHENHE_CHALLEGE_UPDATE_DATA, EventHandler([this](const EventArgs&) { redraw(); }), this);
    registEvent(EVT::SHENHE_UPDATE_REDPOINT, EventHandler([this](const EventArgs&) { drawShopPoint(); }),
                this);
    // The allowance depends on the VIP level, so the count is worked out again here without
    // redrawing the stage. Until the first full draw the label is left alone.
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) {
                    if (drawn_) {
                        w_->times->setString(std::to_string(challengesLeft()));
                    }
                }),
                this);
}

void ShenHeChallegeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .top = binder.ref<engine::Node>("//ProjectNode_top"),
        .hunjing = binder.ref<engine::ui::Text>("//Label_hunjing"),
        .value = binder.ref<engine::ui::Text>("//Label_zhentuzhi"),
        .times = binder.ref<engine::ui::Text>("//Label_times"),
        .free = binder.ref<engine::ui::Text>("//Label_free"),
        .priceIcon = binder.ref<engine::Node>("//Image_price"),
        .price = binder.ref<engine::Node>("//Label_price"),
        .bossName = binder.ref<engine::ui::Text>("//Label_bossName"),
        .boss = binder.ref<engine::ui::Widget>("//Image_boss"),
        .dialog = binder.ref<engine::Node>("//Panel_dialog"),
        .dialogText = binder.ref<engine::ui::Text>("//Label_dialog"),
        .rewards = binder.ref<engine::Node>("//Panel_rewards"),
        .rewardTemplate = binder.ref<engine::Node>("//Panel_rewardCell"),
        .shopPoint = binder.ref<engine::Node>("//Image_red_shop"),
    };
    w_->shopPoint->setVisible(false);
    binder.need<engine::ui::ImageView>("//Image_hunjing")
        ->loadTexture(GlobalFun::getMoneyTypeMiniIcon(RewardType::soulcrystal, 0));
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_bag", [this] { showUI(eUI::UI_SHENHE_BAGUI); });
    binder.onClick("//Button_shop", [this] {
        sendMasterShopOpenMain();
        showUI(eUI::UI_SHENHE_SHOPUI);
    });
    binder.onClick("//Button_change", [this] { changeStage(); });
    binder.onClick("//Button_fight", [this] { fight(); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(shenhe::kHelpRow); });
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_boss")->setScale(0.8F);
        binder.need<engine::Node>("//Panel_info")->setScale(0.9F);
    }
}

// Draws at once from whatever record the pool holds. If there is none yet, redraw returns early
// and SHENHE_CHALLEGE_UPDATE_DATA draws the stage later.
void ShenHeChallegeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->top, this, 1, false);
    redraw();
    drawShopPoint();
}

// The point shows for either of two reasons: a free shop refresh is left, or the shop has an item
// that is urgently needed.
void ShenHeChallegeUI::drawShopPoint() {
    const ShenHeDataPool& pool = ShenHeDataPool::get();
    w_->shopPoint->setVisible(pool.getFreeRefreshTime() > 0 || pool.checkShopHaveUrgentNeedItem());
}

void ShenHeChallegeUI::redraw() {
    const auto& record = ShenHeDataPool::get().getChallengeData();
    const gamedata::HstzRow* stage = shenHeStage();
    // Returns before any widget is changed, so a missing record or row leaves the window as it
    // was.
    if (!record || stage == nullptr) {
        return;
    }
    drawn_ = true;
    const ShenHeDataPool& pool = ShenHeDataPool::get();
    w_->hunjing->setString(std::to_string(static_cast<std::int64_t>(pool.getHunJing())));
    w_->value->setString(std::to_string(pool.getZhenTuZhi()));
    // While free changes are left their number is shown; at 0 the price and its icon take its
    // place. changeStage makes the same choice when it decides whether to look at the player's
    // balance.
    const bool free = record->chooseLevelTimes > 0;
    w_->free->setVisible(free);
    w_->free->setString(std::to_string(record->chooseLevelTimes));
    w_->priceIcon->setVisible(!free);
    w_->price->setVisible(!free);

    w_->bossName->setString(stage->Name);
    w_->bossName->setTextColor(shenhe::qualityColour(stage->Color));
    GlobalFun::setHeroModle(w_->boss, stage->Show);
    // Stopped before a new loop starts, since RepeatForever does not end by itself and each redraw
    // would add another on top. The loop then swings the scale 5 percent either side of 0.9, from
    // 0.945 to 0.855.
    w_->boss->stopAllActions();
    w_->boss->setScale(0.9F);
    w_->boss->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(1.5, 0.945F), engine::ScaleTo::create(1.5, 0.855F))));
    w_->dialogText->setString(stage->Dialog);
    w_->dialog->stopAllActions();
    w_->dialog->setScale(0);
    // The bubble pops up from 0, overshoots and settles at 1.0 within 0.43 seconds, stays for 5
    // seconds, then drops to 0 at once so that the next round can pop it up again.
    w_->dialog->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.2, 1.2F), engine::ScaleTo::create(0.1, 0.9F),
                                 engine::ScaleTo::create(0.08, 1.1F), engine::ScaleTo::create(0.05, 1.0F),
                                 engine::DelayTime::create(5), engine::ScaleTo::create(0, 0.0F))));

    shenhe::clearCells(*w_->rewards);
    float x = 0;
    for (const gamedata::ShenHeShopItem& item : stage->Item) {
        engine::ui::Widget* cell = shenhe::addCell(*w_->rewards, *w_->rewardTemplate);
        if (cell == nullptr) {
            continue;
        }
        cell->setPosition({x, 0});
        x += kChallengeRewardStep;
        WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " reward");
        shenhe::drawItem(binder, item.RewardType, item.DefineID);
        auto* count = binder.need<engine::ui::Text>("//Label_count");
        count->setString("x" + std::to_string(item.Count));
        count->enableOutline({0, 0, 0, 255});
        const auto shown = GlobalFun::rewardType2ItemShowType(item.DefineID, item.RewardType);
        const bool card = shown.second == ItemShowType::shenhe;
        // Both marks are hidden first because drawNeedMarks runs for shenhe cards alone; other
        // rewards would otherwise keep the template's state.
        binder.need<engine::Node>("//Image_urgent")->setVisible(false);
        binder.need<engine::Node>("//Image_need")->setVisible(false);
        if (card) {
            shenhe::drawNeedMarks(binder, item.DefineID);
        }
        // The info popup is bound only when the item has a look to show. The handler copies the id
        // and type pair, as the loop variable is gone when the click comes.
        if (shenhe::lookOf(item.RewardType, item.DefineID)) {
            GlobalFun::minMoveClick(
                binder.need<engine::ui::Widget>("//Image_frame"),
                [shown](engine::ui::Widget*) { GlobalFun::showInfo(shown.first, shown.second); });
        }
    }
    w_->times->setString(std::to_string(challengesLeft()));
}

// Checks run from hard stop to question: first the balance, then the confirmation. A player who
// cannot pay is therefore not asked about leaving the stage.
void ShenHeChallegeUI::changeStage() {
    const auto& record = ShenHeDataPool::get().getChallengeData();
    const gamedata::HstzRow* stage = shenHeStage();
    if (!drawn_ || !record || stage == nullptr) {
        return;
    }
    // The balance matters only when no free change is left. With one free change the request goes
    // ahead even at a balance of 0.
    if (record->chooseLevelTimes <= 0 && PlayerData::get().getUnbind() < static_cast<double>(kChangePrice)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    for (const gamedata::ShenHeShopItem& item : stage->Item) {
        // One reward with an urgency of 3 or more is enough to ask, and the return ends the loop,
        // so several such rewards still open a single box. The request is then sent from the
        // second button alone, while the first has an empty action.
        if (ShenHeDataPool::get().getShenHeItemIsUrgentNeed(item.DefineID) >= 3) {
            showUI(eUI::UI_CommonYesOrNo,
                   CommonYesOrNoUI::Args{.text = "当前关卡掉落急需的神核，是否更换关卡？",
                                         .first = {gamedata::getConsStr(shenhe::kTextCancel), {}},
                                         .second = {"更换", [] { sendShenHeChooseLevel(); }}});
            return;
        }
    }
    sendShenHeChooseLevel();
}

// Needs a completed draw and a record. When the attempts are used up it only explains why, and
// neither the request nor the battle type is touched.
void ShenHeChallegeUI::fight() {
    const auto& record = ShenHeDataPool::get().getChallengeData();
    if (!drawn_ || !record) {
        return;
    }
    // True in the same cases where challengesLeft gives 0: with an allowance of 5 the fifth
    // attempt still passes at 4 made, and the sixth stops here at 5.
    if (static_cast<std::int64_t>(record->challengsTimes) >= shenHeChallengeAllowance()) {
        // Below the highest VIP level the box offers the way to the charge window, as a higher
        // level can raise the allowance. At the highest level that would not help, so a plain
        // message is shown.
        if (PlayerData::get().getVipLevel() < GlobaVar::kGlobalVar_MaxVipLevel()) {
            showUI(
                eUI::UI_CommonUIMsgBox,
                CommonUIMsBox::Args{.text = "英雄，挑战次数已用完，提升VIP等级可提升挑战次数，是否前往充值？",
                                    .kind = 2,
                                    .confirm = [] { openWindow(eUI::UI_CHARGE); }});
        } else {
            GlobalFun::showErroTips("英雄，今日挑战次数已用完，请明日再来！");
        }
        return;
    }
    sendShenHeFight();
    // Marks the coming battle as a shenhe battle. It is set only on the path that sends the
    // request, so a refused attempt leaves the previous battle type in place.
    BattleData::setBattleType(eFightType::FT_SHENHE_BATTLE);
}
