/*
 * Shows one checkpoint and leads from it to a fight, a sweep or the purchase of more attempts.
 * init stores the opening record, build looks up the config row by its id, binds the widgets and
 * draws them, and onShow plays the pop-in. Attempts and stars are read through record(), while
 * costs and drops come from row_, so the later events only need to redraw the attempts text and
 * the sweep label. Both buttons go through the same gates of attempts, stamina and bag room before
 * a request is sent. In trust mode a delayed action enters the fight without a tap.
 */
#include "app/ui/FubenModule/CheckpointInfoUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/ShopTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/CleanUpUI.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "config/Config.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

HG_REGISTER_WINDOW(CheckpointInfoUI);
HG_WINDOW_SAMPLE(CheckpointInfoUI, [] {
    pkt::S2C_GetCheckPointInfo record;
    record.DefineID = 101;
    record.Type = 1;
    return UIArgs::of(record);
});
HG_REGISTER_GUIDE_TARGET(CheckpointInfoUI, eUI::UI_CHECKPOINT_INFO, "getChallengeBtn",
                         [](CheckpointInfoUI& panel, const GuideTargetArgs&) {
                             return panel.getChallengeBtn();
                         });

namespace {

using fuben::kInfoFigureScale;
using fuben::kTextCount;

using gamedata::eDupType::DT_Elite;
using gamedata::eDupType::DT_Normal;

constexpr std::int64_t kTextBuyConfirm = 110119;
constexpr std::int64_t kTextVipNeeded = 110118;
constexpr std::int64_t kTextNoPurchaseChallenge = 110407;
constexpr std::int64_t kTextNoPurchaseSweep = 110389;
constexpr std::int64_t kTextSweepNoAttempt = 110387;
constexpr std::int64_t kTextSweepCount = 110388;
constexpr float kSweepLabelScale = 0.85F;
constexpr int kMessageBoxYesNo = 2;

// "GM" levels start above VIPGMFIRST.
std::string vipName(std::int64_t level) {
    // The boundary is exclusive: VIPGMFIRST itself still prints as a plain number, and VIPGMFIRST
    // + 2 prints as GM2.
    if (level > gamedata::VIPGMFIRST) {
        return "GM" + std::to_string(level - gamedata::VIPGMFIRST);
    }
    return std::to_string(level);
}

// With IOSTISHEN set the player counts as VIP 0, so purchase limits are looked up for level 0. The
// purchase methods also test the flag and then show a plain tip instead of the VIP dialog.
std::int64_t playerVip() {
    return Config::get().IOSTISHEN ? 0 : PlayerData::get().getVipLevel();
}

// A missing bonus is 0, both before the formation data is loaded and when the attribute is not in
// the map. Callers multiply by 1 + bonus, so 0 leaves the amount unchanged.
double formationBonus(std::string_view name) {
    FormationRuntimeMgr& formation = FormationRuntimeMgr::get();
    if (!formation.isLoaded()) {
        return 0;
    }
    const AttrMap& attrs = formation.heroResult(1);
    const auto found = attrs.find(name);
    return found == attrs.end() ? 0 : found->second;
}

// One full store is enough to block a fight or a sweep; the equipment store is asked only when the
// hero store has room.
bool bagFull() {
    return InventoryData::get().HeroStoreFull() || InventoryData::get().EquipStoreFull();
}

}  // namespace

void CheckpointInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    checkpointInfo = readArgs<Args>(args);
}

// Looks the record up on each call and falls back to the opening copy when the pool holds no entry
// for this type and id. The reference may point into the pool, so read the field at once, as the
// callers here do, rather than keep it.
const pkt::S2C_GetCheckPointInfo& CheckpointInfoUI::record() const {
    const ChapterDataPool::CheckpointInfo* live =
        ChapterDataPool::get().getCheckpointInfo2(checkpointInfo.Type, checkpointInfo.DefineID);
    return live != nullptr ? *live : checkpointInfo;
}

// Gives 0 without a config row. The used count is cast to signed before the subtraction, so a
// count above the limit gives a negative number instead of wrapping; callers therefore test for <=
// 0.
std::int64_t CheckpointInfoUI::attemptsLeft() const {
    if (row_ == nullptr) {
        return 0;
    }
    return row_->CountLimit - static_cast<std::int64_t>(record().UsedCountLimit);
}

// The number of runs possible in one go: the smallest of attempts left, stamina divided by cost,
// and kMaxSweeps, never below 0. With 3 attempts, 25 stamina and a cost of 6, stamina allows 4
// runs and the result is 3. onChallenge uses it too, as a test for whether one fight can be paid
// for.
std::int64_t CheckpointInfoUI::sweepCount() const {
    if (row_ == nullptr) {
        return 0;
    }
    // A checkpoint that costs no stamina takes the cap here, which avoids a division by zero and
    // leaves attempts as the only other limit.
    const std::int64_t byStamina =
        row_->Stamina > 0 ? PlayerData::get().getTiLi() / row_->Stamina : kMaxSweeps;
    return std::max<std::int64_t>(0, std::min({attemptsLeft(), byStamina, std::int64_t{kMaxSweeps}}));
}

// Needs the record stored by init. Without a layout or a config row it closes the panel before any
// widget is bound, and row_ or widgets_ may then be empty.
void CheckpointInfoUI::build() {
    row_ = gamedata::GameDataLoader::get().requireRow<gamedata::DupCheckPointRow>(
        static_cast<std::int64_t>(checkpointInfo.DefineID), "CheckpointInfoUI");
    WidgetBinder binder = bindLayout(kLayout);
    if (!binder.loaded() || row_ == nullptr) {
        engine::log::error("checkpoint info: no layout or no dup_check_point row {}; the panel closes",
                           checkpointInfo.DefineID);
        close();
        return;
    }
    bindWidgets(binder);
    // Both start hidden: the question appears only through onSweepButton, and the tick follows the
    // player's choice in it.
    widgets_->question->setVisible(false);
    widgets_->tick->setVisible(false);

    // The handlers are registered ahead of the flag request, so that onFlags is in place when the
    // answer is announced.
    registMember<&CheckpointInfoUI::onAttackTime>();
    registMember<&CheckpointInfoUI::onProperty>();
    registMember<&CheckpointInfoUI::onFlags>();
    ChapterMsg::upClearnFlagInit();

    drawHead();
    widgets_->times->setString(gamedata::remainingAttemptsText(attemptsLeft(), row_->CountLimit));
    widgets_->describe->setString(row_->Dialog);
    const pkt::S2C_DupActivity* activity = ChapterDataPool::get().getDupActivity();
    // The note appears only for a rate above 1; a running activity with a rate of exactly 1 shows
    // nothing.
    widgets_->activityNote->setVisible(activity != nullptr && activity->NormalAndEliteRewardRate > 1);
    drawDrops();
    drawGains();

    binder.onClick("//closebtn", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->bg); });
    binder.onClick("//Button_BuZhen", [this] { showUI(eUI::UI_BuZhen); });
    // The guide hears of every touch on the challenge button, whatever the touch led to.
    DialogParts::onClick(widgets_->challenge, [this] {
        onChallenge();
        guide::touchEnd(eUI::UI_CHECKPOINT_INFO);
    });
    // This has to come before the star test below, which returns early: a checkpoint without stars
    // would otherwise never be entered by trust mode.
    autoChallengeByTrust();

    // Without a star there is no sweep: the button is hidden, the challenge button takes the
    // centre, and the sweep handlers are not bound.
    if (record().Star == 0) {
        hideSweep();
        return;
    }
    const std::int64_t left = attemptsLeft();
    const std::int64_t count = sweepCount();
    // When stamina does not cover a single run the label falls back to the attempts, capped at
    // kMaxSweeps: 4 left shows 4, 12 left shows 10. With no attempts left the number is ignored
    // and the other text is used.
    setSweepLabel(count > 0 ? count : std::min<std::int64_t>(left, kMaxSweeps), left <= 0);
    bindSweep(binder);
}

// Fills all of widgets_ in one step, so the other methods can use any member once this has run.
// Most widgets are looked up inside the panel image; the challenge and sweep buttons, the sweep
// label and the question are looked up from the layout root.
void CheckpointInfoUI::bindWidgets(WidgetBinder& binder) {
    auto& panel = binder.ref<engine::Node>("//ImageView_Bg");
    WidgetBinder bg = binderFor(panel, std::string(kLayout) + " panel");
    widgets_ = Widgets{
        .bg = panel,
        .name = bg.ref<engine::ui::Text>("//Label_Name"),
        .stars = refsOf<engine::Node, 3>([&](std::size_t k) -> engine::Node& {
            // Layout names count from 1 and the array from 0, so index 0 is ImageView_star1.
            return bg.ref<engine::Node>("//ImageView_star" + std::to_string(k + 1));
        }),
        .figure = bg.ref<engine::ui::Widget>("//Panel_4"),
        .times = bg.ref<engine::ui::Text>("//Label_ChallengeTimes"),
        .describe = bg.ref<engine::ui::Text>("//Label_Desc"),
        .activityNote = bg.ref<engine::Node>("//Label_config"),
        .stamina = bg.ref<engine::ui::Text>("//Label_TiCostValue"),
        .experience = bg.ref<engine::ui::Text>("//Label_ExperienceValue"),
        .silver = bg.ref<engine::ui::Text>("//Label_SilverValue"),
        .privilegeExperience = bg.ref<engine::ui::Text>("//Label_tequanExpValue"),
        .privilegeSilver = bg.ref<engine::ui::Text>("//Label_tequanGoldValue"),
        .challenge = binder.ref<engine::ui::Button>("//Button_Challenge"),
        .sweep = binder.ref<engine::ui::Button>("//Button_Seckill"),
        .sweepLabel = binder.ref<engine::ui::TextBMFont>("//BitmapLabel_Times"),
        .question = binder.ref<engine::ui::Widget>("//Panel_TagBack"),
        .tick = binder.ref<engine::Node>("//Panel_TagBack//img"),
        .drops = partsOf<Drop, 5>([this, &bg](std::size_t k) {
            const std::string index = std::to_string(k + 1);
            auto& slot = bg.ref<engine::ui::ImageView>("//ImageView_bouns" + index);
            // Each slot gets its own binder because the count label has the same name, bounsnum,
            // in all five; a lookup from the panel could not tell them apart.
            WidgetBinder drop = binderFor(slot, std::string(kLayout) + " drop " + index);
            return Drop{.slot = slot,
                        .icon = drop.ref<engine::ui::ImageView>("ico" + index),
                        .border = drop.ref<engine::ui::ImageView>("bouns" + index),
                        .count = drop.ref<engine::ui::Text>("bounsnum")};
        }),
    };
}

void CheckpointInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // The pop-in plays on the first show only; popped_ keeps a repeated onShow from starting it
    // again.
    if (!popped_) {
        popped_ = true;
        GlobalFun::AttachMsgBoxAni(widgets_->bg);
    }
}

void CheckpointInfoUI::drawHead() {
    // Qualities run from 1; the colour table from its first entry.
    DialogParts::paintName(widgets_->name, row_->Name, row_->Color);
    // Stars up to the record's count keep full colour and the rest turn grey: with Star = 2 the
    // first two are white and the third is grey.
    for (std::size_t k = 0; k < widgets_->stars.size(); ++k) {
        widgets_->stars[k]->setColor(static_cast<int>(k + 1) <= record().Star
                                         ? engine::Color3B{255, 255, 255}
                                         : engine::Color3B{128, 128, 128});
    }
    engine::ui::Widget* holder = widgets_->figure;
    const auto* hero = gamedata::GameDataLoader::get().row<gamedata::PartnerBaseRow>(row_->ShowPartnerId);
    if (hero == nullptr) {
        engine::log::error("checkpoint info: no partnerbase row {} for checkpoint {}", row_->ShowPartnerId,
                           row_->DefineID);
        return;
    }
    // The holder is emptied before the new figure goes in, so a hero row with modelID 0 leaves it
    // blank. The scale is then set on the holder's children, not on the holder, whose own scale
    // stays as laid out.
    holder->removeAllChildren();
    if (hero->modelID != 0) {
        GlobalFun::setHeroModle(holder, hero->modelID);
        for (const auto& child : holder->getChildren()) {
            child->setScale(kInfoFigureScale);
        }
    }
    if (hero->sound != 0) {
        GlobalFun::PlaySoundEffect(static_cast<int>(hero->sound));
    }
}

void CheckpointInfoUI::drawDrops() {
    // A copy, because activity drops are appended below and the config row must stay as it was
    // loaded.
    std::vector<gamedata::DropViewEntry> drops = row_->DropView;
    const pkt::S2C_DupActivity* activity = ChapterDataPool::get().getDupActivity();
    // Activity drops are added only for a checkpoint of Color above 1, and the list depends on the
    // type. Any type other than normal or elite gets an empty list.
    if (row_->Color > 1 && activity != nullptr) {
        const auto& special = row_->Type == DT_Normal  ? activity->NormalSpecialRewardView
                              : row_->Type == DT_Elite ? activity->EliteSpecialRewardView
                                                       : std::vector<pkt::DupItemView>{};
        for (const pkt::DupItemView& view : special) {
            drops.push_back({view.RewardType, view.DefineID, view.Min, view.Max});
        }
    }
    // Slots are filled in order, the checkpoint's own drops first. Unused slots are hidden, and
    // entries past the fifth are not shown: 3 own drops and 4 activity drops show all 3 and the
    // first 2 of the 4.
    for (std::size_t k = 0; k < widgets_->drops.size(); ++k) {
        const Drop& slot = widgets_->drops[k];
        if (k >= drops.size()) {
            slot.slot->setVisible(false);
            continue;
        }
        const gamedata::DropViewEntry& drop = drops[k];
        // A range is only logged; the slot is still drawn, with Min as its count.
        if (drop.Min != drop.Max) {
            engine::log::error("{} (checkpoint {}, item {}: {} / {})", kDropCountError, row_->DefineID,
                               drop.DefineID, drop.Min, drop.Max);
        }
        const DialogParts::ItemLook look = DialogParts::lookOf(drop.RewardType, drop.DefineID);
        DialogParts::paintHead({slot.slot, slot.icon, slot.border}, look, drop.RewardType, drop.DefineID);
        slot.count->setString(GlobalFun::getConsStr(kTextCount, drop.Min));
        // The type and id are captured by value because the drops list is local and is gone by the
        // time of a tap.
        DialogParts::onClick(slot.border, [rewardType = drop.RewardType, defineId = drop.DefineID] {
            const auto [listed, showType] = GlobalFun::rewardType2ItemShowType(defineId, rewardType);
            GlobalFun::showInfo(listed, showType, showType == ItemShowType::jxcom);
        });
    }
}

// Experience is the base for the stamina cost times the activity rate times 1 + formation bonus;
// silver gets no activity rate. The privilege figures are a share of these boosted amounts,
// rounded up: 50 experience at a share of 0.25 gives 12.5 and shows 13.
void CheckpointInfoUI::drawGains() {
    double rate = 1;
    if (const pkt::S2C_DupActivity* activity = ChapterDataPool::get().getDupActivity()) {
        const double fromActivity = row_->Type == DT_Normal  ? activity->MainExpAddRate
                                    : row_->Type == DT_Elite ? activity->EliteExpAddRate
                                                             : 1.0;
        // An activity rate of 0 counts as no change, since multiplying by it would show no
        // experience at all.
        rate = fromActivity == 0 ? 1 : fromActivity;
    }
    const double exp = static_cast<double>(ChapterDataPool::getDupGainExp(row_->Stamina)) * rate *
                       (1 + formationBonus("exppercent"));
    const double silver = static_cast<double>(ChapterDataPool::getDupGainSiliver(row_->Stamina)) *
                          (1 + formationBonus("hbaddpercent"));
    const double privilege = FeatureServices::get().privilegeSweepBonus();
    widgets_->stamina->setString(std::to_string(row_->Stamina));
    widgets_->experience->setString(DialogParts::plainNumber(exp));
    widgets_->silver->setString(DialogParts::plainNumber(silver));
    widgets_->privilegeExperience->setString(DialogParts::plainNumber(std::ceil(exp * privilege)));
    widgets_->privilegeSilver->setString(DialogParts::plainNumber(std::ceil(silver * privilege)));
}

void CheckpointInfoUI::hideSweep() {
    widgets_->sweep->setVisible(false);
    widgets_->challenge->setPositionX(static_cast<float>(kCentreX));
}

// With noAttempt set, count is not used. The scale is set again along with each text.
void CheckpointInfoUI::setSweepLabel(std::int64_t count, bool noAttempt) {
    const std::string text = noAttempt ? GlobalFun::getConsStr(kTextSweepNoAttempt)
                                       : GlobalFun::getConsStr(kTextSweepCount, count);
    widgets_->sweepLabel->setString(text);
    widgets_->sweepLabel->setScale(kSweepLabelScale);
}

void CheckpointInfoUI::bindSweep(WidgetBinder& binder) {
    DialogParts::onClick(widgets_->sweep, [this] { onSweepButton(); });
    // The two answers differ only in the auto-sell flag, 1 here and 0 for Button_02. Both send it
    // together with the tick state. The member is set before startSweep, which passes it on to the
    // sweep window.
    DialogParts::onClick(binder, "//Panel_TagBack//Button_01", [this] {
        IsAutoSela = 1;
        ChapterMsg::UpClearnAutoSela(static_cast<std::uint8_t>(IsCheck), 1);
        startSweep();
    });
    DialogParts::onClick(binder, "//Panel_TagBack//Button_02", [this] {
        IsAutoSela = 0;
        ChapterMsg::UpClearnAutoSela(static_cast<std::uint8_t>(IsCheck), 0);
        startSweep();
    });
    // The tick's visibility holds the state and IsCheck follows it. Nothing is sent until one of
    // the two answer buttons is tapped.
    DialogParts::onClick(binder, "//Panel_TagBack//Button_scelet", [this] {
        const bool ticked = !widgets_->tick->isVisible();
        widgets_->tick->setVisible(ticked);
        IsCheck = ticked ? 1 : 0;
    });
    // A tap on the question itself cancels it: IsCheck returns to the last value received in
    // onFlags, and no sweep starts. If that value is 0, isShow is set again, so the next press of
    // the sweep button asks once more.
    DialogParts::onClick(widgets_->question, [this] {
        isShow = beiyongIs == 0;
        IsCheck = beiyongIs;
        widgets_->question->setVisible(false);
    });
}

// Does nothing without a config row, as widgets_ may then be unbound. Otherwise it redraws the
// attempts text and the sweep label from the current record.
void CheckpointInfoUI::updateAttackTime() {
    if (row_ == nullptr) {
        return;
    }
    widgets_->times->setString(gamedata::remainingAttemptsText(attemptsLeft(), row_->CountLimit));
    if (record().Star == 0) {
        hideSweep();
        return;
    }
    // With attempts left but too little stamina for one run, sweepCount is 0 and the label shows
    // 1.
    setSweepLabel(std::max<std::int64_t>(1, sweepCount()), attemptsLeft() <= 0);
}

void CheckpointInfoUI::onAttackTime(const evt::FUBEN_UPDATE_ATTACK_TIME& changed) {
    // The event covers other dungeon types as well; only a change to this checkpoint's type leads
    // to a redraw.
    if (changed.type == static_cast<std::int64_t>(checkpointInfo.Type)) {
        updateAttackTime();
    }
}

// Stamina is one of the limits in sweepCount, so a change of player properties can change the
// label.
void CheckpointInfoUI::onProperty(const evt::UPDATE_PRO&) {
    updateAttackTime();
}

// Keeps the received tick flag twice: IsCheck may be changed by the player in the question, while
// beiyongIs holds the received value for a cancel.
void CheckpointInfoUI::onFlags(const evt::CLEANUPEX_FLAG& flags) {
    IsCheck = flags.reply.IsCheck;
    IsAutoSela = flags.reply.IsAutoSela;
    beiyongIs = flags.reply.IsCheck;
}

// The gates run in order: attempts, stamina, bag room, request. The panel stays open after an
// offer to buy attempts or stamina, and also when the enter request is refused.
void CheckpointInfoUI::onChallenge() {
    if (attemptsLeft() <= 0) {
        buyForChallenge();
        return;
    }
    // Attempts are known to be above 0 here, so a count of 0 can only mean that stamina is short:
    // 5 stamina against a cost of 6 gives 0.
    if (sweepCount() == 0) {
        showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_TLD});
        return;
    }
    if (bagFull()) {
        close();
        return;
    }
    if (ChapterMsg::reqEnterDup(checkpointInfo.Type, checkpointInfo.DefineID, row_->Stamina)) {
        close();
    }
}

// Callers make sure that the used purchases are below most, so the dialog's remaining count is at
// least 1: most = 5 with 2 used shows 3. checkDiamondsFirst decides whether a short balance is
// noticed before the question or only after the player confirms.
void CheckpointInfoUI::offerPurchase(std::int64_t most, bool checkDiamondsFirst) {
    const std::int64_t used = record().UsedBuyCount;
    const std::int64_t price = ChapterDataPool::getCheckpointBugCost(checkpointInfo.Type, used);
    // The price is fixed when the offer is made, but the balance is read on each call, so a check
    // at confirmation sees the diamonds held at that moment.
    const auto diamondsShort = [price] {
        return PlayerData::get().getNewUnBind() < static_cast<double>(price);
    };
    if (checkDiamondsFirst && diamondsShort()) {
        showUI(eUI::UI_ShopGoldNotEnough, ShopGoldNotEnoughUI::Args{.moneyType = RewardType::liquan});
        return;
    }
    const std::uint8_t type = checkpointInfo.Type;
    const std::uint32_t id = checkpointInfo.DefineID;
    GameScene* scene = getScene();
    // The callback holds plain values and no pointer to the panel, so it still works if the panel
    // has been closed by then. The stored scene is only compared with the current one, and the
    // shortage window opens only if they are the same.
    UICallback yes = [type, id, diamondsShort, scene, checkDiamondsFirst] {
        if (!checkDiamondsFirst && diamondsShort()) {
            if (GameScene* current = GameScene::current(); current != nullptr && current == scene) {
                openWindow(eUI::UI_ShopGoldNotEnough,
                           ShopGoldNotEnoughUI::Args{.moneyType = RewardType::liquan});
            }
            return;
        }
        ChapterMsg::reqBuyCheckpointTimes(type, id);
    };
    showUI(eUI::UI_CommonUIMsgBox,
           CommonUIMsBox::Args{.text = GlobalFun::getConsStr(kTextBuyConfirm, price, most - used),
                               .kind = kMessageBoxYesNo,
                               .confirm = yes});
}

void CheckpointInfoUI::openVipDialog(std::int64_t vipLevel, std::int64_t count) {
    showUI(
        eUI::UI_ShopGoldNotEnough,
        ShopGoldNotEnoughUI::Args{.title = GlobalFun::getConsStr(kTextVipNeeded, vipName(vipLevel), count)});
}

void CheckpointInfoUI::buyForChallenge() {
    const std::int64_t vip = playerVip();
    // No entry for this type and VIP level counts as a limit of 0, which leads on to the refusal
    // or the VIP dialog.
    const std::int64_t most = ChapterDataPool::getDupBuyTimeMax(checkpointInfo.Type, vip).value_or(0);
    if (static_cast<std::int64_t>(record().UsedBuyCount) < most) {
        offerPurchase(most, false);
        return;
    }
    if (Config::get().IOSTISHEN) {
        GlobalFun::showErroTips(GlobalFun::getConsStr(kTextNoPurchaseChallenge));
        return;
    }
    // Only the very next VIP level is looked at. If it has no entry, there is nothing higher to
    // offer and the plain tip is shown.
    const std::optional<std::int64_t> next = ChapterDataPool::getDupBuyTimeMax(checkpointInfo.Type, vip + 1);
    if (!next) {
        GlobalFun::showErroTips(GlobalFun::getConsStr(kTextNoPurchaseChallenge));
        return;
    }
    openVipDialog(vip + 1, *next);
}

// Differs from buyForChallenge in two ways: diamonds are checked before the question is asked, and
// the VIP level to advertise comes from a lookup instead of being the current level plus one.
void CheckpointInfoUI::buyForSweep() {
    const std::int64_t vip = playerVip();
    const std::int64_t most = ChapterDataPool::getDupBuyTimeMax(checkpointInfo.Type, vip).value_or(0);
    if (static_cast<std::int64_t>(record().UsedBuyCount) < most) {
        offerPurchase(most, true);
        return;
    }
    if (Config::get().IOSTISHEN) {
        GlobalFun::showErroTips(GlobalFun::getConsStr(kTextNoPurchaseSweep));
        return;
    }
    const std::int64_t need = ChapterDataPool::getDupNextBuyTimeNeedVip(checkpointInfo.Type);
    // A needed level of 0 stands for no level to offer, so a tip is shown instead of the VIP
    // dialog.
    if (need == 0) {
        showUI(eUI::UI_CommonUIShowTips,
               CommonUIShowTips::Args{.text = GlobalFun::getConsStr(kTextNoPurchaseSweep)});
        return;
    }
    const std::optional<std::int64_t> count = ChapterDataPool::getDupBuyTimeMax(checkpointInfo.Type, need);
    if (!count) {
        GlobalFun::showErroTips(GlobalFun::getConsStr(kTextNoPurchaseSweep));
        return;
    }
    openVipDialog(need, *count);
}

void CheckpointInfoUI::onSweepButton() {
    // The question is asked only while attempts remain, the tick flag is 0 and it has not been
    // asked since the panel opened or was last cancelled. Clearing isShow first makes a second
    // press go straight to startSweep.
    if (attemptsLeft() > 0 && IsCheck == 0 && isShow) {
        isShow = false;
        widgets_->question->setVisible(true);
        return;
    }
    startSweep();
}

// Reached from the sweep button and from both answers, so it hides the question first. The order
// of checks decides which message appears: with no attempts left the player gets the purchase
// offer, even if the sweep function is locked or the checkpoint has fewer than 3 stars.
void CheckpointInfoUI::startSweep() {
    widgets_->question->setVisible(false);
    const std::int64_t left = attemptsLeft();
    if (left > 0 && !GlobalFun::funcIsOpen(kSweepFunction, true)) {
        return;
    }
    if (left <= 0) {
        buyForSweep();
        return;
    }
    if (record().Star < 3) {
        GlobalFun::showErroTips(kNeedThreeStars);
        return;
    }
    const std::int64_t count = sweepCount();
    if (count == 0) {
        showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_TLD});
        return;
    }
    if (bagFull()) {
        close();
        return;
    }
    // The sweep window opens only if the request went out, and it is given the count worked out
    // beforehand. The panel closes in both cases.
    if (ChapterMsg::repDupCleanUp(checkpointInfo.Type, checkpointInfo.DefineID)) {
        showUI(eUI::UI_CLEANUP, CleanUpUI::Args{.planned = static_cast<int>(count), .autoSell = IsAutoSela});
    }
    close();
}

void CheckpointInfoUI::autoChallengeByTrust() {
    if (!ChapterDataPool::get().getIsOpenTrust()) {
        engine::log::info("未开启自动托管");
        return;
    }
    // The countdown runs as an action on this node, so without the node there is no automatic
    // challenge.
    if (frameNode == nullptr) {
        return;
    }
    frameNode->runAction(engine::Sequence::create(
        engine::DelayTime::create(kAutoChallengeDelay), engine::CallFunc::create([this] {
            if (bagFull()) {
                endTrust(kTrustBagFull);
                return;
            }
            if (ChapterMsg::reqEnterDup(checkpointInfo.Type, checkpointInfo.DefineID, row_->Stamina)) {
                close();
            }
            close(eUI::UI_FubenTrustUI);
        })));
}

void CheckpointInfoUI::endTrust(const char* tip) {
    showUI(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = tip});
    // The trust switch has to go off here, because build consults it for each panel and would
    // start the countdown again the next time one opens.
    ChapterDataPool::get().setOpenTrust(false);
    ChapterDataPool::get().setAutoUseStrength(false);
    close(eUI::UI_FubenTrustUI);
    close();
}
