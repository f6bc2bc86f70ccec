/*
 * Lets the player choose one of four packet kinds and send it. The choice is kept in
 * RedPacketsDataPool through saveSendIndex, not in the window, and the send button calls the pool
 * without arguments. The button starts disabled and is enabled by chooseKind or updateCD,
 * whichever finds both conditions met last: a kind chosen and a cooldown of zero.
 */
#include "app/ui/redPackets/RedPacketsSendUI.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/redPackets/RedPacketsDataPool.h"
#include "app/ui/redPackets/RedPacketsEvents.h"

HG_REGISTER_WINDOW(RedPacketsSendUI);

void RedPacketsSendUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    DialogParts::onClick(binder, "//Panel_root", [this] { close(); });
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Image_continue"));
    w_ = Widgets{
        .send = binder.ref<engine::ui::Button>("//Button_send"),
        .kinds = {},
        .cd = binder.ref<engine::ui::Text>("//Text_cd"),
    };
    DialogParts::onClick(w_->send, [] { RedPacketsDataPool::sendPacketsEvent(); });
    // The starting state matters: updateCD leaves the button as it is when the cooldown is over
    // but no kind is chosen.
    setSendEnabled(false);
    for (int i = 0; i < 4; ++i) {
        auto& button = binder.ref<engine::ui::Button>("//Button_" + std::to_string(i + 1));
        WidgetBinder part = binderFor(button, std::string(kLayout) + " kind");
        // This reference points into a vector that can move its elements at the next emplace_back,
        // so it is used within this pass alone and the click handler captures i instead. Kinds are
        // numbered from 1, so i = 0 stands for Button_1 and kind 1.
        const Kind& kind =
            w_->kinds.emplace_back(Kind{.button = button, .selected = part.ref<engine::Node>("//Image_sel")});
        kind.selected->setVisible(false);
        part.need<engine::ui::Text>("//Text_num")
            ->setString(
                gamedata::getConsStr(kHeldText) +
                std::to_string(RedPacketsDataPool::getTriggerNumById(static_cast<std::uint32_t>(i + 1))));
        DialogParts::onClick(kind.button, [this, i] { chooseKind(i + 1); });
    }
    w_->cd->setString("");
    updateCD();
    // Before the record came there is no end to tell: the start of the clock is no date for the player.
    const std::uint32_t endTime = RedPacketsDataPool::getEndTime();
    const GlobalFun::TimeData end = GlobalFun::getTimeData(endTime);
    binder.need<engine::ui::Text>("//Text_endtime")
        ->setString(endTime > 0 ? gamedata::getConsStr(kEndText, {end.Year, end.Month, end.Day})
                                : std::string());
    registEvent(EVT::REDPACKETS_UPDATECD, EventHandler([this](const EventArgs&) { updateCD(); }), this);
}

void RedPacketsSendUI::teardown() {
    // Zero means no kind chosen. Without this the saved choice would outlast the window, and the
    // next opening could enable the button with no kind marked.
    RedPacketsDataPool::saveSendIndex(0);
}

// A kind with none held brings up a tip and leaves the earlier choice untouched. During a cooldown
// the choice is marked and saved, but the button waits for updateCD.
void RedPacketsSendUI::chooseKind(int kind) {
    if (RedPacketsDataPool::getTriggerNumById(static_cast<std::uint32_t>(kind)) == 0) {
        showUI(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = gamedata::getConsStr(kNoneText)});
        return;
    }
    for (std::size_t i = 0; i < w_->kinds.size(); ++i) {
        w_->kinds[i].selected->setVisible(static_cast<int>(i) + 1 == kind);
    }
    RedPacketsDataPool::saveSendIndex(kind);
    if (RedPacketsDataPool::getCD() == 0) {
        setSendEnabled(true);
    }
}

// Runs once in build and again on each REDPACKETS_UPDATECD. With 5 left it shows the cooldown text
// and disables the button; at 0 it clears the text and enables the button if a kind is saved.
void RedPacketsSendUI::updateCD() {
    const std::int64_t left = RedPacketsDataPool::getCD();
    if (left > 0) {
        w_->cd->setString(gamedata::getConsStr(kCooldownText, {left}));
        setSendEnabled(false);
        return;
    }
    w_->cd->setString("");
    if (RedPacketsDataPool::getSaveIndex() > 0) {
        setSendEnabled(true);
    }
}

void RedPacketsSendUI::setSendEnabled(bool on) {
    UIExtends::setBtnStateEnable(w_->send, on);
}
