/*
 * Shows another player's well and lets the visitor water or steal one crystal at a time. The
 * message handlers build the arguments from a server reply, and build() draws the platforms once
 * from that copy. A press hides the button, sets busy_ and remembers the slot; the result event
 * then uses the remembered slot to find the platform and releases the window. The owner's crystals
 * live in args_, while the visitor's own watering count and recovery time are read from
 * MysteryWellDataPool.
 */
#include "app/ui/mystery/well/MysteryWellOtherUI.h"

#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/MysteryWellPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/well/MysteryWellDataPool.h"
#include "app/ui/mystery/well/MysteryWellMsg.h"
#include "app/ui/mystery/well/MysteryWellUI.h"

#include <algorithm>

HG_REGISTER_WINDOW(MysteryWellOtherUI);

namespace {

constexpr const char* kOtherNoWater = "浇水次数不足！";
constexpr const char* kOtherWaterEffect = "effect_yongheng_jiaoshui";
constexpr const char* kOtherEntryEffect = "effect_kaichang_wu";

// Takes the list by value, so the reply keeps its own order. build() finds slot n at index n - 1,
// which holds when the ids run from 1 without gaps: ids 3, 1, 2 become 1, 2, 3, and slot 2 reads
// index 1.
std::vector<pkt::OneCrystal> sortedCrystals(std::vector<pkt::OneCrystal> crystals) {
    std::stable_sort(crystals.begin(), crystals.end(),
                     [](const pkt::OneCrystal& a, const pkt::OneCrystal& b) { return a.id < b.id; });
    return crystals;
}

}  // namespace

// fromLog is false here because it is read only when a steal is sent.
MysteryWellOtherUI::Args MysteryWellOtherUI::Args::watering(const pkt::SC_YHZJ_GoWater& reply) {
    return {kWatering, reply.playerid, reply.playername, sortedCrystals(reply.CrystalList), false};
}

MysteryWellOtherUI::Args MysteryWellOtherUI::Args::stealing(const std::string& ownerId,
                                                            const std::string& ownerName,
                                                            const std::vector<pkt::OneCrystal>& crystals,
                                                            bool fromLog) {
    return {kStealing, ownerId, ownerName, sortedCrystals(crystals), fromLog};
}

// Only a planted crystal (state 2) can have a button. The two modes exclude each other: watering
// needs one that is not yet ripe, stealing a ripe one. Any mode other than kStealing is treated as
// watering.
std::string MysteryWellOtherUI::buttonOf(int mode, const pkt::OneCrystal& crystal, std::int64_t matureTime) {
    if (crystal.state != 2) {
        return "";
    }
    const bool ripe =
        MysteryWellDataPool::stageOf(crystal.oktime, matureTime) == MysteryWellDataPool::Stage::Ripe;
    if (mode == kStealing) {
        // A ripe crystal with issteal 2 gets no button in either mode: this test refuses the
        // steal, and ripeness rules out watering.
        return ripe && crystal.issteal != 2 ? "mystery/b_touqu.png" : "";
    }
    return ripe ? "" : "mystery/b_jiaoshuo.png";
}

void MysteryWellOtherUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Kept as a member because build(), the button listeners and the requests all read the owner
    // and the mode from it.
    args_ = readArgs<Args>(args);
}

void MysteryWellOtherUI::build() {
    const std::int64_t matureTime = MysteryWellDataPool::getMaturetime();
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .waterNum = binder.ref<engine::ui::Text>("//Text_num"),
        .recovery = binder.ref<engine::ui::Text>("//Text_hiufu"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_ask", [] { GlobalFun::showHelp(MysteryWellUI::kHelp); });
    // Names are plain text runs, never markup.
    binder.need<engine::ui::Text>("//Text_9")->setString(args_.ownerName + "的永恒之井");
    binder.need<engine::Node>("//Panel_time_water")->setVisible(args_.mode == kWatering);
    // Stays hidden until a tick finds recovery time left, so the layout's own text is never shown
    // as a countdown.
    widgets_->recovery->setVisible(false);
    for (int slot = 1; slot <= MysteryWellDataPool::kSlots; ++slot) {
        const WellSlotView& view = slots_.emplace_back(WellSlotView::bind(binder, slot));
        // Every platform starts blank, so one without a crystal entry has a defined look before
        // the loop moves on.
        view.show("", false, false, "");
        view.button->setTouchEnabled(true);
        view.button->addClickEventListener([this, slot](engine::ui::Widget*) { onSlotButton(slot); });
        // With four crystals, slot 4 is still drawn, but slot 5 fails the test (5 > 4) and stays
        // blank, so the index below cannot run past the list.
        if (static_cast<std::size_t>(slot) > args_.crystals.size()) {
            continue;
        }
        const pkt::OneCrystal& crystal = args_.crystals[static_cast<std::size_t>(slot - 1)];
        std::string image;
        if (crystal.state == 2) {
            // Borrows the own well's rule for the picture only. Its button and timer are dropped,
            // because a visitor gets buttonOf's button and sees no countdown.
            const MysteryWellUI::SlotLook own =
                MysteryWellUI::ownLook(2, crystal.oktime, crystal.type, matureTime);
            image = own.crystal;
        }
        view.show(image, crystal.state == 0, false, buttonOf(args_.mode, crystal, matureTime));
    }
    registEvent([this](const evt::YHZJ_DOWATER_SUCCESS& watered) {
        // The event also reports refusals, which release the window at once. Slot 0 means nothing
        // was pressed here, and slots_ has no entry for it.
        if (watered.reply.errorcode != 0 || lastSlot_ < 1) {
            busy_ = false;
            return;
        }
        WellSlotView& view = slots_[static_cast<std::size_t>(lastSlot_ - 1)];
        // There is one effect at most: the finished one is still attached, hidden, to the panel
        // watered before, so it is detached before the new one is made.
        if (waterEffect_) {
            waterEffect_->removeFromParent();
        }
        // Hidden at the end rather than removed: the effect is still running its own callback then.
        waterEffect_ = GlobalFun::createUiEffect(kOtherWaterEffect, 0, [this](engine::Armature* node) {
            node->setVisible(false);
            // After a success the window is released only here, so no second watering can start
            // while the effect plays.
            busy_ = false;
        });
        const engine::Size size = view.panel->getContentSize();
        // Half of each side centres the effect: a 200 by 100 panel gives (100, 50).
        waterEffect_->setPosition({size.width / 2, size.height / 2});
        view.panel->addChild(waterEffect_);
    });
    registEvent([this](const evt::YHZJ_DOSTEAL_BACK& stolen) {
        busy_ = false;
        // Code 3 says the owner has already harvested it, so the picture goes as well. The button
        // was hidden when it was pressed.
        if (stolen.reply.errorcode == 3 && lastSlot_ >= 1) {
            slots_[static_cast<std::size_t>(lastSlot_ - 1)].crystal->setVisible(false);
        }
    });
    registEvent(EVT::YHZJ_UPDATE_BASEYHZJ, EventHandler([this](const EventArgs&) { updateWater(); }), this);
    registEvent([this](const evt::MYSTERY_MAINUPDATECD&) { updateRecovery(); });
    // MysteryWellMsg sends this after opening the window for an invasion. When the effect
    // completes it is hidden, not removed, as its callback is still running.
    registEvent(EVT::YHZJ_RUQING_BACK, EventHandler([this](const EventArgs&) {
                    engine::Armature::Ptr effect = BattleHelper::createUiEffect(kOtherEntryEffect);
                    effect->getAnimation().setMovementEventCallFunc(
                        [](engine::Armature* node, engine::MovementEventType type, const std::string&) {
                            if (type == engine::MovementEventType::COMPLETE) {
                                node->setVisible(false);
                            }
                        });
                    const engine::Size size = frameNode->getContentSize();
                    effect->setPosition({size.width / 2, size.height / 2});
                    frameNode->addChild(effect);
                }),
                this);
    // Shows the count at once when watering, without waiting for the next update event.
    if (args_.mode == kWatering) {
        updateWater();
    }
}

void MysteryWellOtherUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 4);
}

void MysteryWellOtherUI::updateWater() {
    widgets_->waterNum->setString(std::to_string(MysteryWellDataPool::get().getWaterCount()));
}

// Runs on each tick event. With no time left the line is hidden, though its text is still written.
void MysteryWellOtherUI::updateRecovery() {
    const std::int64_t left = MysteryWellDataPool::get().getWaterTime();
    widgets_->recovery->setVisible(left > 0);
    widgets_->recovery->setString(GlobalFun::formatTime(left) + "点后恢复一点");
}

void MysteryWellOtherUI::onSlotButton(int slot) {
    if (busy_ || slot < 1 || slot > MysteryWellDataPool::kSlots) {
        return;
    }
    WellSlotView& view = slots_[static_cast<std::size_t>(slot - 1)];
    if (args_.mode == kWatering) {
        // Checked before busy_ is set and the button hidden, so a press without waterings left
        // changes nothing and can be repeated later.
        if (MysteryWellDataPool::get().getWaterCount() <= 0) {
            GlobalFun::showErroTips(kOtherNoWater);
            return;
        }
        busy_ = true;
        // The slot must be stored before sending, because the result handlers find the platform
        // through lastSlot_.
        lastSlot_ = slot;
        view.button->setVisible(false);
        MysteryWellMsg::sendYhzjDoWater(args_.ownerId, slot);
        return;
    }
    busy_ = true;
    lastSlot_ = slot;
    view.button->setVisible(false);
    MysteryWellMsg::sendYhzjDoSteal(args_.ownerId, slot, args_.fromLog);
}
