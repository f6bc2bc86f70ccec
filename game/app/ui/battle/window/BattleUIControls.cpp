// The battle window's speed, skip and barrage buttons; the rules they follow are in BattleControls.

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/window/BattleControls.h"
#include "app/ui/battle/window/BattleUI.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Director.h"

// Sets the speed state that the later code shares: `speedLevel_` picks the row of speeds open to
// this player, `speedPosition_` is the place in that row, and `timeScale` is the speed itself. The
// remembered speed is read from `BattleDataPool` and written back only when the choice asks for
// it. `onSpeedPressed` steps on from these three values, so this has to run before the first
// press.
void BattleUI::setupSpeed() {
    const BattleServices::Hooks& player = BattleServices::get();
    speedLevel_ = BattleControls::effectiveLevel(player.playerLevel(), player.playerVipLevel());
    const BattleControls::SpeedChoice choice =
        BattleControls::initialSpeed(BattleDataPool::get().getBattleTimeScale(), speedLevel_);
    timeScale = choice.speed;
    speedPosition_ = choice.position;
    if (choice.save) {
        BattleDataPool::get().setBattleTimeScale(timeScale);
    }
}

void BattleUI::onSpeedPressed() {
    const BattleControls::SpeedRow& row = BattleControls::speedRowFor(speedLevel_);
    const BattleControls::SpeedStep step = BattleControls::nextSpeed(row, speedPosition_, timeScale);
    speedPosition_ = step.position;
    // A locked step does not end the press: the position and speed that `nextSpeed` returned are
    // still applied and saved below.
    if (step.locked) {
        GlobalFun::funcIsOpen(BattleControls::kFuncTripleSpeed, true);
    }
    timeScale = step.speed;
    BattleDataPool::get().setBattleTimeScale(timeScale);
    widgets_->backBtn->loadTextureNormal(BattleControls::speedIcon(timeScale));
    widgets_->backBtn->loadTexturePressed(BattleControls::speedIcon(timeScale));
    // The new speed goes to four places: the pool, which `setupSpeed` reads, the button's icon,
    // the playback, and the barrage window if it is loaded.
    BattleManager::setBattleTimeScale(timeScale);
    sendChatBarrageSpeed();
}

// --- Skip ------------------------------------------------------------------------------------------------

bool BattleUI::canJump() const {
    return BattleControls::canJump(SdkMgr::getChannelId());
}

std::optional<BattleUI::VipJumpAnswer> BattleUI::canVipJump() const {
    const BattleDataPool& pool = BattleDataPool::get();
    const BattleControls::VipJump rule =
        BattleControls::canVipJump(pool.getBattleType(), pool.getBattleUiCfg(), pool.isBattleWin(),
                                   BattleServices::get().playerVipLevel());
    // No rule and a refusal are different answers: on `nullopt` the callers skip the VIP check,
    // while a refusal carries the text to show.
    if (!rule.hasRule) {
        return std::nullopt;
    }
    VipJumpAnswer answer;
    answer.allowed = rule.allowed;
    if (!rule.allowed) {
        answer.refusal = rule.refusal;
    }
    return answer;
}

// The checks run from general to specific and each may override the one before: the fight's own
// configuration, the world boss countdown, the VIP rule, then the channel's free skip. The last
// two can show a button that the configuration hid.
void BattleUI::setupJumpButton() {
    engine::ui::Button& fightBtn = widgets_->fightBtn;
    engine::ui::Text& textLeftTime = widgets_->textLeftTime;
    const bool showJump = BattleDataPool::get().getBattleUiCfg().showJump;
    fightBtn.setVisible(showJump);
    if (showJump) {
        textLeftTime.setVisible(false);
    }
    if (showJump && BattleDataPool::get().getBattleType() == eFightType::FT_WORLDBOSS) {
        leftTime = BattleControls::kWorldBossCountdown;
        textLeftTime.setVisible(true);
        textLeftTime.setString(BattleControls::countdownText(leftTime));
        fightBtn.setTouchEnabled(false);
        fightBtn.setBright(false);
        countdownRunning_ = true;
        // Paired with the unregister in `unregistCountdown`; `countdownRunning_` records that the
        // registration is held.
        registHearbeat();
    }
    if (const auto vip = canVipJump()) {
        fightBtn.setVisible(true);
        // A refused button is only dimmed, not disabled here, so that a press still reaches
        // `onJumpPressed` and shows the refusal.
        fightBtn.setBright(vip->allowed);
        textLeftTime.setVisible(false);
    }
    if (canJump()) {
        fightBtn.setVisible(true);
        // A running countdown keeps its text even when the channel allows skipping.
        if (!countdownRunning_) {
            textLeftTime.setVisible(false);
        }
    }
}

void BattleUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    if (!countdownRunning_) {
        return;
    }
    // The heartbeat's seconds run at the battle speed; the countdown is in real seconds.
    const double scale = engine::Director::get().scheduler().getTimeScale();
    // At speed 1.5, a heartbeat of 0.03 seconds takes 0.02 off the countdown. A scale of zero or
    // less counts as 1, which avoids dividing by zero.
    leftTime -= seconds / (scale > 0 ? scale : 1);
    if (leftTime < 0) {
        // Clamped before the text is set below, so the last text shown is for zero and not for a
        // negative time.
        leftTime = 0;
        widgets_->fightBtn->setBright(true);
        widgets_->fightBtn->setTouchEnabled(true);
        unregistCountdown();
    }
    widgets_->textLeftTime->setString(BattleControls::countdownText(leftTime));
}

void BattleUI::unregistCountdown() {
    // The flag makes a repeated call harmless: the heartbeat is unregistered once for the one
    // registration.
    if (countdownRunning_) {
        countdownRunning_ = false;
        unregistHearbeat();
    }
}

// Order matters: the channel's free skip bypasses both later checks, and the MoShen function lock
// is tested before the VIP rule. A refused press leaves `hasClickedJump` unset, so the player can
// try again.
void BattleUI::onJumpPressed() {
    if (hasClickedJump) {
        return;
    }
    if (canJump()) {
        doJump();
        return;
    }
    if (BattleDataPool::get().getBattleType() == eFightType::FT_MoShen &&
        !GlobalFun::funcIsOpen(BattleControls::kFuncMoShenSkip)) {
        GlobalFun::funcIsOpen(BattleControls::kFuncMoShenSkip, true);
        return;
    }
    if (const auto vip = canVipJump(); vip && !vip->allowed) {
        GlobalFun::showErroTips(vip->refusal.value_or(""));
        return;
    }
    doJump();
}

void BattleUI::doJump() {
    // Set before the jump, so that a further press is ignored from here on.
    hasClickedJump = true;
    cancelMaskHero();
    BattleManager::jumpToLastStep();
    widgets_->fightBtn->setTouchEnabled(false);
}

// --- Barrage ---------------------------------------------------------------------------------------------

bool BattleUI::isVisBarrage() const {
    return BattleControls::isBarrageType(BattleDataPool::get().getBattleType());
}

// The button appears only if VIP level, player level, fight type and the barrage switch all agree.
void BattleUI::setupBarrageButton() {
    engine::ui::Button& button = widgets_->Brragebtn;
    button.loadTextureNormal("Barrage/icon_danmu.png");
    button.setVisible(false);
    const BattleServices::Hooks& player = BattleServices::get();
    if (player.playerVipLevel() >= BattleControls::kBarrageVip &&
        player.playerLevel() >= BattleControls::kBarrageLevel && isVisBarrage() &&
        BattleControls::barrageSwitchOn()) {
        button.setVisible(true);
    }
    // Bound even while the button is hidden, because `onBarrageSwitch` may show it later.
    GlobalFun::BindClickEventWithCtrl(&button, [this] { isBarrage(); });
}

void BattleUI::onBarrageSwitch(const evt::BATTLE_BARRAGE& change) {
    widgets_->Brragebtn->setVisible(change.shown == 1);
}

// Answers a tap on the barrage button, and returns nothing despite its name: it opens the send
// window, or the limit window when the player may not send.
void BattleUI::isBarrage() {
    if (!isVisBarrage()) {
        return;
    }
    if (BattleServices::get().canSendBarrage()) {
        showUI(eUI::UI_BARRAGE_SEND);
    } else {
        showUI(eUI::UI_BARRAGE_LIMIT);
    }
}

void BattleUI::showBarrage(bool open) {
    if (!isVisBarrage() || BattleServices::get().playerLevel() < BattleControls::kBarrageLevel) {
        return;
    }
    GameScene* scene = getScene();
    if (scene == nullptr) {
        return;
    }
    if (open) {
        // The window receives the current speed as it opens; later changes reach it through
        // `sendChatBarrageSpeed`.
        showUI(eUI::UI_CHATBARRAGE, timeScale);
    } else if (scene->getUI(eUI::UI_CHATBARRAGE)) {
        scene->closeUI(eUI::UI_CHATBARRAGE);
    }
}

void BattleUI::sendChatBarrageSpeed() {
    if (!isVisBarrage() || BattleServices::get().playerLevel() < BattleControls::kBarrageLevel) {
        return;
    }
    const GameScene* scene = getScene();
    // Sent only once the window has loaded.
    if (scene != nullptr && scene->getUiData(eUI::UI_CHATBARRAGE).status == eUIStatus::UIS_Loaded) {
        EventManager::sendEvent(evt::SPEEDMOVEB{timeScale});
    }
}

// Takes any window and does nothing unless it is a battle window whose fight type has a barrage,
// so callers need not check the type first.
void hideBattleBarrage(GameUI& window) {
    if (auto* battle = dynamic_cast<BattleUI*>(&window); battle != nullptr && battle->isVisBarrage()) {
        battle->showBarrage(false);
    }
}
