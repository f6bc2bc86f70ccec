/*
 * Keeps what the server last said about the week targets and turns it into main-screen buttons,
 * red points and notices for the window. The handlers registered at module load feed it: the open
 * list replaces the shown events and drops all progress, a ranking reply stores one kind's value
 * and claimed boxes, and a box reply shows the rewards and records the claim. State is stored
 * before the red points are recomputed, because they are worked out from it. Requests leave
 * through the free functions.
 */
#include "app/ui/day7target/Day7TargetDataPool.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/WeekTargetPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/day7target/Day7TargetEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/RedPointEvents.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kWeekTargetClaimFailed = "领取奖励失败";
constexpr const char* kWeekTargetOver = "活动已结束";
// Only the address is used, as the owner of the new-day handler, since no object registers it.
const int kWeekTargetListener = 0;

int weekTargetRedKey(int slot) {
    return RedPoint::key(eUI::UI_DAT7TARGET_MAINUI, RedPoint::kWeekTargetSlot + slot);
}

}  // namespace

Day7TargetDataPool& Day7TargetDataPool::get() {
    static Day7TargetDataPool instance;
    return instance;
}

// Keeps states 1 and 2, so an empty list takes every event off. With progress emptied, no kind can
// gain a mark until a ranking reply arrives. The events must be in place before the notice,
// because an open window reads them in its handler to decide whether to close.
void Day7TargetDataPool::setShowUITypeList(const std::vector<pkt::WeekTargeState>& list) {
    events.clear();
    for (const pkt::WeekTargeState& state : list) {
        if (state.openstate == 1 || state.openstate == 2) {
            events.push_back({state.openintype, state.openstate});
        }
    }
    progress_.clear();
    WeekTargetFaces faces;
    for (const WeekTargetEvent& event : events) {
        if (const auto* row = gamedata::loader().row<gamedata::WeekTargetRow>(event.openintype)) {
            faces.push_back({"day7target/" + row->Uititle + ".png", "day7target/" + row->UIName + ".png"});
        }
    }
    // The buttons are worn before the red points on them are sent.
    EventManager::sendEvent(evt::DAY7TARGET_SHOWUI{std::move(faces)});
    showMainRedPoint();
}

const WeekTargetProgress* Day7TargetDataPool::progressOf(std::int64_t type) const {
    const auto found = progress_.find(type);
    return found == progress_.end() ? nullptr : &found->second;
}

void Day7TargetDataPool::recvActivityDataByType(const pkt::SC_WeekTargetRank& reply) {
    if (reply.errorcode != 0) {
        return;
    }
    progress_[reply.ranktype] = {reply.rankvalue, reply.getbxlist};
    showMainRedPoint();
    EventManager::sendEvent(evt::DAY7TARGET_UPDATEUI{reply});
}

// The rewards shown come from the config row, found by openindex counted from 1, not from the
// reply. A box with no row, out of range or without rewards raises no notice and records nothing.
// The preview closes on every path, failure included.
void Day7TargetDataPool::recvWeekTargetOpenBox(const pkt::SC_WeekTargetOpenBox& reply) {
    if (reply.errorcode == 0) {
        const auto* boxes = gamedata::loader().row<gamedata::WeekTargetBaodiRow>(reply.openintype);
        if (boxes != nullptr && reply.openindex >= 1 && reply.openindex <= boxes->boxes.size()) {
            std::vector<RewardEntry> rewards;
            for (const auto& reward : boxes->boxes[reply.openindex - 1U].Reward) {
                rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.enctype),
                                                        static_cast<int>(reward.id), reward.num));
            }
            if (!rewards.empty()) {
                openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
                EventManager::sendEvent(evt::DAY7TARGET_GETREWARDSUCC{reply});
                auto stored = progress_.find(reply.openintype);
                // A repeated reply must not list the box twice. Recomputing afterwards can mark
                // the kind again if another box is reached and unclaimed.
                if (stored != progress_.end() &&
                    std::find(stored->second.getbxlist.begin(), stored->second.getbxlist.end(),
                              reply.openindex) == stored->second.getbxlist.end()) {
                    stored->second.getbxlist.push_back(reply.openindex);
                    showMainRedPoint();
                }
            }
        }
    } else {
        GlobalFun::showErroTips(kWeekTargetClaimFailed);
    }
    if (GameScene* scene = GameScene::current()) {
        scene->closeUI(eUI::UI_VELKARIS_REWARDPREVIEWUI);
    }
}

// Claimed positions count from 1, hence i + 1. With thresholds 100, 300 and 800, a value of 500
// and box 1 claimed, box 2 gives true; with boxes 1 and 2 claimed, box 3 is out of reach and the
// result is false.
bool Day7TargetDataPool::hasReachedBox(const gamedata::WeekTargetBaodiRow& boxes,
                                       const WeekTargetProgress& progress) {
    for (std::size_t i = 0; i < boxes.boxes.size(); ++i) {
        const auto position = static_cast<std::uint32_t>(i + 1);
        if (boxes.boxes[i].DrawConditon <= progress.rankvalue &&
            std::find(progress.getbxlist.begin(), progress.getbxlist.end(), position) ==
                progress.getbxlist.end()) {
            return true;
        }
    }
    return false;
}

// Marks are only added here; openTypeUISetRedPoint removes them. Each shown event gets a send,
// false as well as true, so a cleared mark also puts out the point on its button.
void Day7TargetDataPool::showMainRedPoint() {
    for (std::size_t i = 0; i < events.size(); ++i) {
        const WeekTargetEvent& event = events[i];
        const auto* boxes = gamedata::loader().row<gamedata::WeekTargetBaodiRow>(event.openintype);
        const WeekTargetProgress* progress = progressOf(event.openintype);
        if ((event.openstate == 1 || event.openstate == 2) && boxes != nullptr && progress != nullptr &&
            hasReachedBox(*boxes, *progress)) {
            marks.insert(event.openintype);
        }
        RedPoint::sendRedPoint(marked(event.openintype), weekTargetRedKey(static_cast<int>(i) + 1));
    }
}

// The leading :: picks the free function; without it this member would call itself endlessly.
void Day7TargetDataPool::sendCS_WeekTargetRank(std::int64_t type) const {
    ::sendCS_WeekTargetRank(type);
}

void sendCS_WeekTargetMain() {
    SendGamePacket(pkt::CS_WeekTargetMain{}, awaits<pkt::SC_WeekTargetMain>);
}

void sendCS_WeekTargetRank(std::int64_t type) {
    SendGamePacket(pkt::CS_WeekTargetRank{static_cast<std::uint8_t>(type)}, awaits<pkt::SC_WeekTargetRank>);
}

// The packet takes the position first and the kind second, the reverse of the parameters here, and
// each is narrowed to one byte.
void sendCS_WeekTargetOpenBox(std::int64_t type, std::int64_t position) {
    SendGamePacket(
        pkt::CS_WeekTargetOpenBox{static_cast<std::uint8_t>(position), static_cast<std::uint8_t>(type)},
        awaits<pkt::SC_WeekTargetOpenBox>);
}

namespace {

void onWeekTargetModuleLoad() {
    // An error counts as an empty list, which also makes an open window close.
    ScriptPacketManager::RegistScriptPacket([](const pkt::SC_WeekTargetMain& reply) {
        Day7TargetDataPool::get().setShowUITypeList(
            reply.errorcode == 0 ? reply.opentypelist : std::vector<pkt::WeekTargeState>{});
    });
    ScriptPacketManager::RegistScriptPacket([](const pkt::SC_WeekTargetRank& reply) {
        if (reply.errorcode == 0) {
            Day7TargetDataPool::get().recvActivityDataByType(reply);
            return;
        }
        GlobalFun::showErroTips(kWeekTargetOver);
        if (GameScene* scene = GameScene::current()) {
            scene->closeUI(eUI::UI_DAT7TARGET_MAINUI);
        }
    });
    ScriptPacketManager::RegistScriptPacket([](const pkt::SC_WeekTargetOpenBox& reply) {
        Day7TargetDataPool::get().recvWeekTargetOpenBox(reply);
    });
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, EventHandler([](const EventArgs&) {
                                  if (Day7TargetDataPool::get().getShowUITypeList().empty()) {
                                      return;
                                  }
                                  sendCS_WeekTargetMain();
                              }),
                              &kWeekTargetListener);
    EnterMainCall::replace("sendCS_WeekTargetMain", [] { sendCS_WeekTargetMain(); });
    MainSceneExit::keepForReconnect("Day7TargetDataPool", [] {
        // The marks last for the process, across logins; only the shown events and progress go.
        Day7TargetDataPool::get().clearShown();
    });
}

HG_REGISTER_MODULE("app/ui/day7target/Day7TargetDataPool", onWeekTargetModuleLoad);

}  // namespace

// Assigning a new pool also brings back the starting marks of kinds 1 to 7, which clearShown
// leaves alone.
HG_REGISTER_POOL("Day7TargetDataPool", [] { Day7TargetDataPool::get().reset(); });
