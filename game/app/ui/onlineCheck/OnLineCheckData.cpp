/*
 * Runs two second-by-second countdowns in one shared object and turns their ends into requests or
 * events. When the play countdown ends, the server is asked whether a check is due, unless the
 * player is busy, in which case the count starts over. The reply opens the puzzle, restarts the
 * count or leaves it stopped. The answer countdown, started by the puzzle window, only sends the
 * seconds left; the window decides what zero means.
 */
#include "app/ui/onlineCheck/OnLineCheckData.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/network/NetInit.h"
#include "app/public/OnlineCheckPacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/onlineCheck/OnLineCheckEvents.h"

#include <initializer_list>
#include <memory>

namespace {

// A timer lives twice its countdown: a client suspended past that ends it without asking.
constexpr double kPlayLife = 2.0 * OnLineCheckData::kPlaySeconds;
constexpr double kAnswerLife = 2.0 * OnLineCheckData::kAnswerSeconds;

// A battle, a sweep or a guide on screen: the player is busy, the check waits for another round.
bool playerBusy() {
    for (WindowId id : std::initializer_list<WindowId>{eUI::UI_TREASURESAODANG, eUI::UI_CLEANUP,
                                                       eUI::UI_BATTLE, eUI::UI_BATTLE_BEFORE_ANIM,
                                                       eUI::UI_CleanupMainUI, eUI::UI_TEQQUANDUP_MAIN_UI}) {
        if (GlobalFun::isUiVisible(id)) {
            return true;
        }
    }
    // The hook may be unset, so it is tested before it is called; an unset hook counts as no guide
    // running.
    const auto& guiding = SceneServices::get().isGuiding;
    return guiding && guiding();
}

// Returns the timer's handle, which the caller has to keep in order to kill the timer. The life is
// only an upper limit; in normal running the tick functions end the timer at half of it.
int armEverySecond(double life, std::function<void()> tick) {
    auto timer = TimerData::create();
    timer->elapse = life;
    timer->TimerMgrFrameFunc = [tick = std::move(tick)](int, double) { tick(); };
    return TimerMgr::SetTimer(timer);
}

void closePuzzle() {
    if (GameScene* scene = GameScene::current(); scene != nullptr && scene->getUI(eUI::UI_ONLINE_CHECK)) {
        scene->closeUI(eUI::UI_ONLINE_CHECK);
    }
}

// `needcheck` is looked at first and wins over `whitelist`. When the puzzle opens, the play count
// is not restarted here; that waits for the answer.
void onRequestRet(const pkt::SC_OnlineCheckRequestRet& reply) {
    if (reply.needcheck) {
        openWindow(eUI::UI_ONLINE_CHECK);
    } else if (!reply.whitelist) {
        OnLineCheckData::get().startTimerOnLine();
    }
    // A whitelisted player is not counted until the next battle reply.
}

// With `checkinit` unset, the puzzle and both countdowns stay as they are.
void onAnswerRet(const pkt::SC_OnlineCheckAnswerRet& reply) {
    if (reply.checkinit) {
        closePuzzle();
        OnLineCheckData::get().startTimerOnLine();
    }
}

void onModuleLoad() {
    ScriptPacketManager::RegistScriptPacket(onRequestRet);
    ScriptPacketManager::RegistScriptPacket(onAnswerRet);
    MainSceneExit::keepForReconnect("OnLineCheckData", [] { OnLineCheckData::get().reset(); });
}

HG_REGISTER_MODULE("app/ui/onlineCheck/OnLineCheckData", onModuleLoad);

}  // namespace

OnLineCheckData& OnLineCheckData::get() {
    static OnLineCheckData instance;
    return instance;
}

// A non-zero handle is not enough: a timer that ran out its life leaves its old handle here, so
// the timer itself is looked up too.
bool OnLineCheckData::counting() const {
    return playTimer_ != 0 && TimerMgr::GetTimerByHand(playTimer_) != nullptr;
}

bool OnLineCheckData::answering() const {
    return answerTimer_ != 0 && TimerMgr::GetTimerByHand(answerTimer_) != nullptr;
}

void OnLineCheckData::startTimerOnLine() {
    // The old timer is killed first; otherwise two timers would both lower `playLeft_` and the
    // count would run at double speed.
    TimerMgr::KillTimerMgr(playTimer_);
    playLeft_ = kPlaySeconds;
    playTimer_ = armEverySecond(kPlayLife, [] { get().playTick(); });
}

void OnLineCheckData::startTimer() {
    TimerMgr::KillTimerMgr(answerTimer_);
    answerLeft_ = kAnswerSeconds;
    answerTimer_ = armEverySecond(kAnswerLife, [] { get().answerTick(); });
}

void OnLineCheckData::playTick() {
    playLeft_ -= 1;
    if (playLeft_ > 0) {
        return;
    }
    // The handle is cleared before the branch because `startTimerOnLine` stores a new one;
    // clearing it afterwards would lose the running timer. A busy player gets another full 1800 s,
    // not a short retry.
    TimerMgr::KillTimerMgr(playTimer_);
    playTimer_ = 0;
    if (playerBusy()) {
        startTimerOnLine();
    } else {
        sendOnlineCheckRequest();
    }
}

// The first tick sends 59 and the sixtieth sends 0. At 0 the timer is stopped before the event
// goes out, so receivers already find `answering()` false.
void OnLineCheckData::answerTick() {
    answerLeft_ -= 1;
    if (answerLeft_ <= 0) {
        TimerMgr::KillTimerMgr(answerTimer_);
        answerTimer_ = 0;
    }
    EventManager::sendEvent(evt::ONLINE_UPDATE_TIME{answerLeft_});
}

void OnLineCheckData::reset() {
    // Both timers are killed while their handles are still known; the assignment below sets the
    // handles to 0, after which running timers could no longer be reached.
    TimerMgr::KillTimerMgr(playTimer_);
    TimerMgr::KillTimerMgr(answerTimer_);
    *this = OnLineCheckData();
}

void sendOnlineCheckRequest() {
    SendGamePacket(pkt::CS_OnlineCheckRequest{}, awaits<pkt::SC_OnlineCheckRequestRet>);
}

void sendOnlineCheckAnswer(bool passed) {
    // The verdict is the client's own: the server can only treat it as advisory.
    SendGamePacket(pkt::CS_OnlineCheckAnswer{passed});
    // A pass restarts the play count without waiting for a reply. After a failure it stays stopped
    // until something else starts it, such as a reply with `checkinit` set.
    if (passed) {
        OnLineCheckData::get().startTimerOnLine();
    }
}

HG_REGISTER_POOL("OnLineCheckData", [] { OnLineCheckData::get().reset(); });
