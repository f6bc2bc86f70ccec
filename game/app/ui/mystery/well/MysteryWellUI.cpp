/*
 * Runs the player's own well, from unlocking a platform through planting to harvest. The window
 * draws from MysteryWellDataPool and changes no well data itself: a press sends a request, the
 * reply handler updates the pool, and events bring the new values back here. Platforms are redrawn
 * one by one, the totals together, and a periodic tick rewrites the countdowns. build() has to
 * store the ripening time and bind each platform before it draws it. Costs and stock are checked
 * before sending, so a request the player cannot afford is stopped early.
 */
#include "app/ui/mystery/well/MysteryWellUI.h"

#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/MysteryWellPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/well/MysteryWellDataPool.h"
#include "app/ui/mystery/well/MysteryWellMsg.h"

HG_REGISTER_WINDOW(MysteryWellUI);

namespace {

constexpr const char* kWellPlantAsk = "是否消耗1个结晶开始培育？";
constexpr const char* kWellUnlockAsk = "请选择培育台解锁方式";
constexpr const char* kWellNoScore = "培育积分不足，无法解锁培育台！";
constexpr const char* kWellPreviousFirst = "请先解锁前一个！";

MysteryWellDataPool& wellData() {
    return MysteryWellDataPool::get();
}

// n crystals cost n times the first price entry, in coupons.
class WellCrystalPurchase final : public PurchaseHost {
  public:
    // Gives 0 for an empty cost list, because front() must not be called on an empty vector.
    static std::int64_t price() {
        const std::vector<gamedata::RewardEntry> cost = MysteryWellDataPool::getJieJIingCost();
        return cost.empty() ? 0 : cost.front().Count;
    }
    // Called with the chosen amount: at a unit price of 20, three crystals are quoted at 60.
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras&) override {
        return {count, {static_cast<double>(count * price())}};
    }
    void purchase(std::int64_t count, const PurchaseExtras&) override {
        // Tests the total and not the unit price, using the same product as calPrice, so the
        // amount checked matches the amount quoted.
        if (PlayerData::get().UnbindEnough(static_cast<double>(count * price()))) {
            MysteryWellMsg::sendYhzjBuy(MysteryWellDataPool::kCrystalItem, static_cast<std::int32_t>(count));
        }
    }
};

}  // namespace

// Turns a platform's state into its look without touching the window, which lets the visiting
// window reuse it. State 0 is locked and state 1 is empty with a planting button; any other state
// counts as planted and is drawn by its stage.
MysteryWellUI::SlotLook MysteryWellUI::ownLook(int state, std::int64_t oktime, int kind,
                                               std::int64_t matureTime) {
    switch (state) {
        case 0:
            return {"", true, false, ""};
        case 1:
            return {"", false, false, "mystery/b_peiyang.png"};
        default:
            break;
    }
    switch (MysteryWellDataPool::stageOf(oktime, matureTime)) {
        case MysteryWellDataPool::Stage::Ripe:
            // Only the ripe picture depends on the crystal's kind; the growing ones are the same
            // for all kinds. A ripe crystal swaps the countdown for the harvest button.
            return {MysteryWellDataPool::ripeImage(kind), false, false, "mystery/b_shouhuo.png"};
        case MysteryWellDataPool::Stage::Growing2:
            return {"mystery/jiejing2.png", false, true, ""};
        default:
            return {"mystery/jiejing1.png", false, true, ""};
    }
}

// The normal place decides whether there is a rank at all: (0, 5) gives 未上榜 even with a high
// place, (12, 0) gives 普通榜第12名, and (12, 3) adds ,精英榜第3名.
std::string MysteryWellUI::rankText(std::int64_t normalPlace, std::int64_t highPlace) {
    if (normalPlace <= 0) {
        return "未上榜";
    }
    std::string text = "普通榜第" + std::to_string(normalPlace) + "名";
    if (highPlace > 0) {
        text += ",精英榜第" + std::to_string(highPlace) + "名";
    }
    return text;
}

// Platforms open in order: slot 3 needs slot 2 in state 1 or 2. Slot 1 has no predecessor and is
// never offered. The slot's own state is not looked at here.
bool MysteryWellUI::unlockable(int slot) {
    if (slot <= 1) {
        return false;
    }
    const pkt::OneCrystal* previous = wellData().crystal(slot - 1);
    return previous != nullptr && previous->state != 0;
}

void MysteryWellUI::build() {
    if (!wellData().getInfoData()) {
        GlobalFun::showErroTips("活动未开放");
        close();
        return;
    }
    // Must be set before the slot loop, because drawSlot passes it to ownLook to tell the growing
    // stages apart.
    matureTime_ = MysteryWellDataPool::getMaturetime();
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .start = binder.ref<engine::Node>("//Panel_start"),
        .end = binder.ref<engine::Node>("//Panel_end"),
        .score = binder.ref<engine::ui::Text>("//Text_score"),
        .score2 = binder.ref<engine::ui::Text>("//Text_score2"),
        .rank = binder.ref<engine::ui::Text>("//Text_rank"),
        .cd = binder.ref<engine::ui::Text>("//Text_cd"),
        .water = binder.ref<engine::ui::Text>("//Text_crystal1"),
        .crystals = binder.ref<engine::ui::Text>("//Text_crystal2"),
        .cost = binder.ref<engine::ui::Text>("//Text_cost"),
    };
    binder.onClick("//Button_close", [this] {
        showUI(eUI::UI_MysteryMain);
        close();
    });
    binder.onClick("//Button_ask", [] { GlobalFun::showHelp(kHelp); });
    binder.onClick("//Button_rank", [] { wellData().openRankWind(); });
    binder.onClick("//Button_water", [] { MysteryWellMsg::sendYhzjOpenWater(); });
    binder.onClick("//Button_rizhi", [] { MysteryWellMsg::sendYhzjLog(); });
    binder.onClick("//Button_ruqing", [] {
        // Read at the moment of the press, so the check uses the invasion cost the pool holds now
        // and not the one from when the window was built.
        const auto& info = wellData().getInfoData();
        if (info && PlayerData::get().UnbindEnough(static_cast<double>(info->invadecost))) {
            MysteryWellMsg::sendYhzjGoSteal();
        }
    });
    endPanel_ = MysteryEndPanel::View::bind(binder, [this] {
        // The type is stored before the reward window opens, so that window can find out which
        // activity it was opened for.
        MysteryDataPool::get().setGetType(g_qzmztype::YHZJ);
        showUI(eUI::UI_MysterEndReward);
    });
    engine::Node* items = binder.need<engine::Node>("//Panel_itemPanel");
    if (GlobalFun::isWideScene()) {
        items->setScale(0.75f);
    }
    for (int slot = 1; slot <= MysteryWellDataPool::kSlots; ++slot) {
        // The reference is used only within this pass, as a later emplace_back may move the
        // vector's elements. The listeners therefore capture the slot number and look the view up
        // again.
        const WellSlotView& view = slots_.emplace_back(WellSlotView::bind(binder, slot));
        view.lock->setTouchEnabled(true);
        view.lock->addClickEventListener([this, slot](engine::ui::Widget*) { onLock(slot); });
        view.button->addClickEventListener([this, slot](engine::ui::Widget*) { onSlotButton(slot); });
        view.button->setTouchEnabled(true);
        // Comes after emplace_back because drawSlot reads slots_ at index slot - 1.
        drawSlot(slot);
    }
    registEvent([this](const evt::MYSTERY_MAINUPDATECD& tick) { updateTime(tick.entry); });
    registEvent([this](const evt::YHZJ_UPDATE_PLANT& changed) { drawSlot(changed.id); });
    registEvent(EVT::YHZJ_UPDATE_BASEYHZJ, EventHandler([this](const EventArgs&) { updateBase(); }), this);
    registEvent([this](const evt::MYSTERY_SMJGSETRUNSTATE& state) { endPanel_->setBtnState(state.flag); });
    // Chosen once, while building: an end time above 0 shows the play panel, anything else the
    // result panel. No listener in this class switches between them later.
    const bool inPlay = wellData().getEndtime() > 0;
    widgets_->start->setVisible(inPlay);
    widgets_->end->setVisible(!inPlay);
    if (!inPlay) {
        endPanel_->draw(wellData());
    }
    updateBase();
}

void MysteryWellUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 4);
}

// Redraws one platform from the pool. The number can come from an event, so it is checked against
// 1 to kSlots before it becomes an index.
void MysteryWellUI::drawSlot(int slot) {
    if (slot < 1 || slot > MysteryWellDataPool::kSlots) {
        return;
    }
    WellSlotView& view = slots_[static_cast<std::size_t>(slot - 1)];
    const pkt::OneCrystal* crystal = wellData().crystal(slot);
    // A platform the pool has no entry for is drawn as locked.
    if (crystal == nullptr) {
        view.show("", true, false, "");
        return;
    }
    const SlotLook look = ownLook(crystal->state, crystal->oktime, crystal->type, matureTime_);
    view.show(look.crystal, look.locked, look.timed, look.button);
    if (look.timed) {
        view.time->setString(GlobalFun::formatTime(crystal->oktime));
    }
}

// Rewrites all the totals from the pool, whichever one changed, so a single event serves planting,
// harvesting, unlocking and buying. Without info the old texts stay.
void MysteryWellUI::updateBase() {
    const auto& info = wellData().getInfoData();
    if (!info) {
        return;
    }
    widgets_->score->setString(std::to_string(info->yhzjscore));
    widgets_->score2->setString(std::to_string(info->plantscore));
    widgets_->water->setString(std::to_string(info->watercount));
    widgets_->crystals->setString(std::to_string(info->crystalcount));
    widgets_->cost->setString(std::to_string(info->invadecost));
    widgets_->rank->setString(rankText(info->normalsortno, info->highsortno));
}

void MysteryWellUI::updateTime(int entry) {
    // The tick event carries the entry it belongs to; those of other entries are ignored.
    if (entry != Mystery::kEntryWell) {
        return;
    }
    widgets_->cd->setString(GlobalFun::formatTime(wellData().getTime()));
    for (int slot = 1; slot <= MysteryWellDataPool::kSlots; ++slot) {
        const pkt::OneCrystal* crystal = wellData().crystal(slot);
        // Only planted crystals have a time to show. Just the text is rewritten here; the picture
        // and button change through drawSlot.
        if (crystal != nullptr && crystal->state == 2) {
            slots_[static_cast<std::size_t>(slot - 1)].time->setString(
                GlobalFun::formatTime(crystal->oktime));
        }
    }
}

void MysteryWellUI::onLock(int slot) {
    if (!unlockable(slot)) {
        GlobalFun::showErroTips(kWellPreviousFirst);
        return;
    }
    // Both prices are fixed when the dialog opens. The callbacks copy them by value, as they run
    // after this function has returned.
    const auto [coupons, score] = MysteryWellDataPool::getUnLockCost(slot);
    showUI(eUI::UI_CommonYesOrNo,
           CommonYesOrNoUI::Args{
               .text = kWellUnlockAsk,
               .first = {.text = std::to_string(coupons) + "钻石",
                         .callback =
                             [slot, coupons = coupons] {
                                 // The balance is tested when the choice is made, not when the
                                 // dialog opens, because it may change in between.
                                 if (PlayerData::get().UnbindEnough(static_cast<double>(coupons))) {
                                     MysteryWellMsg::sendYhzjUnlock(slot, 0);
                                 }
                             }},
               .second = {.text = std::to_string(score) + "积分", .callback = [slot, score = score] {
                              // An exact match is enough: a cost of 300 passes with a score of 300
                              // and is refused with 299.
                              if (wellData().getScorePeiYu() >= score) {
                                  MysteryWellMsg::sendYhzjUnlock(slot, 1);
                              } else {
                                  GlobalFun::showErroTips(kWellNoScore);
                              }
                          }}});
}

// Does one of two things by state: an empty platform asks before planting, and a planted one is
// harvested once its time has run out. A locked or still growing platform ignores the press.
void MysteryWellUI::onSlotButton(int slot) {
    const pkt::OneCrystal* crystal = wellData().crystal(slot);
    if (crystal == nullptr) {
        return;
    }
    if (crystal->state == 1) {
        showUI(eUI::UI_CommonUIMsgBox,
               CommonUIMsBox::Args{.text = kWellPlantAsk, .kind = 2, .confirm = [this, slot] {
                                       // The stock is read again on confirming. With no crystal
                                       // left the purchase window opens instead, and after buying
                                       // the player has to press the platform again, as the buy
                                       // reply only updates the count.
                                       const auto& info = wellData().getInfoData();
                                       if (info && info->crystalcount >= 1) {
                                           MysteryWellMsg::sendYhzjPlant(slot);
                                       } else {
                                           buyCrystals();
                                       }
                                   }});
        return;
    }
    // Nothing is redrawn here: the platform keeps its look until the reply sets it back to state
    // 1.
    if (crystal->state == 2 && crystal->oktime <= 0) {
        MysteryWellMsg::sendYhzjGain(slot);
    }
}

// The record carries the price of one crystal and the purchase limit, while the host works out the
// total for the chosen amount and sends the request.
void MysteryWellUI::buyCrystals() {
    PurchaseRecord record = ShopPurchaseUI::makeData(
        static_cast<std::int64_t>(RewardType::commodity), MysteryWellDataPool::kCrystalItem,
        std::vector<PurchaseCost>{{static_cast<std::int64_t>(RewardType::unbind), 0,
                                   static_cast<double>(WellCrystalPurchase::price())}},
        MysteryWellDataPool::kMaxPurchase, std::nullopt, 1);
    showUI(eUI::UI_ShopPurchaseUI, ShopPurchaseUI::Args{.host = std::make_shared<WellCrystalPurchase>(),
                                                        .record = std::move(record)});
}
