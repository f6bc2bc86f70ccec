/*
 * Sends the requests of the mine and the cave and handles their replies. A successful reply is
 * written into the matching data poll first and only then announced as an event, because the
 * windows draw from the poll. Some replies lead to another request: a purchase refreshes the
 * counts, and a new layer fetches the whole mine again. Refusals of digs, layer changes and cave
 * entries send an event that frees a waiting map, while other refusals pass silently.
 * kuangDongLoad registers all of this when the module loads.
 */
#include "app/ui/kuangdong/KuangDongMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/MysteryMinePacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/common/Rankings.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/kuangdong/KuangDongEvents.h"
#include "app/ui/kuangdong/KuangDongLiuLiDataPoll.h"
#include "app/ui/kuangdong/KuangdongWindowIds.h"

namespace {

constexpr std::uint32_t kMineOk = 0;
// Error codes have a meaning per reply: 2 closes the mine in SC_SMMine but means the top layer in
// SC_SMMineNextLayer.
constexpr std::uint32_t kMineClosed1 = 1;
constexpr std::uint32_t kMineClosed2 = 2;
constexpr std::uint32_t kMineTopLayer = 2;
constexpr int kMonday = 1;

// Repacks a box or battle reply as a dig reply, so that one event type can carry both. It takes
// any reply with errorcode, Pos and Block; the values are filled in by position, so their order
// must match the packet's fields.
template <class Reply>
pkt::SC_SMMineDigg mineCell(const Reply& reply) {
    return {reply.errorcode, reply.Pos, reply.Block};
}
// The cave's counterpart of mineCell, giving the cave's own packet type.
template <class Reply>
pkt::SC_LiuliDigg caveCell(const Reply& reply) {
    return {reply.errorcode, reply.Pos, reply.Block};
}

void sendSortRequest(SortType index) {
    SendGamePacket(pkt::CS_GetSortData{static_cast<std::int32_t>(index)}, awaits<pkt::SC_GetSortData>);
}

// Stores the mine's state whatever the code, then sets the open flag: codes 1 and 2 close the
// mine, 0 opens it, and any other code leaves the flag as it was.
void RecvSC_SMMine(const pkt::SC_SMMine& state) {
    KuangDongDataPoll& mine = KuangDongDataPoll::get();
    KuangDongLiuLiDataPoll& cave = KuangDongLiuLiDataPoll::get();
    mine.setSMKDData(state);
    if (state.errorcode == kMineClosed1 || state.errorcode == kMineClosed2) {
        mine.isOpen(false);
    } else if (state.errorcode == kMineOk) {
        mine.isOpen(true);
        if (state.LiuliState == KuangDongLiuLiDataPoll::kInside) {
            // Still inside the cave (a login there): fetch its state without opening its window.
            cave.setEnterState(false);
            reqLiuLiEnter();
        }
    }
    // Runs for every code, so the cave's state follows the reply even when the mine is closed.
    cave.setLiuLiState(state.LiuliState);
}

// Serves both a real entry and a silent fetch of the state; the cave's enter state tells them
// apart.
void RecvSC_LiuliEnter(const pkt::SC_LiuliEnter& state) {
    if (state.errorcode != kMineOk) {
        // The entry is touched on the mine's map, so a refusal goes out as the mine's event and
        // not the cave's.
        EventManager::sendEvent(EVT::KUANGDONG_REFUSED);
        return;
    }
    KuangDongLiuLiDataPoll& cave = KuangDongLiuLiDataPoll::get();
    // The data and the timer are set before the window opens, so its first draw already finds
    // them.
    cave.setLiuLiData(state);
    cave.startTimer();
    if (cave.getEnterState()) {
        openWindow(eUI::UI_LiuLiDongMainUI);
        cave.setLiuLiState(KuangDongLiuLiDataPoll::kInside);
    }
}

// Handlers for the mine. Each checks the error code before it changes the poll, except the count
// refresh, which is stored as it comes.
void registerMineHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_SMMine);
    RegistScriptPacket([](const pkt::SC_SMMineDigg& reply) {
        if (reply.errorcode == kMineOk) {
            // The poll has to change before the event: the map redraws the dug cell from the poll
            // and would otherwise show the old rock.
            KuangDongDataPoll::get().updateSMKDData(reply);
            EventManager::sendEvent(evt::KUANGDONG_DIGGBACK{reply});
        } else {
            // The map waits for this answer; a refusal must free it too.
            EventManager::sendEvent(EVT::KUANGDONG_REFUSED);
        }
    });
    RegistScriptPacket(
        [](const pkt::SC_RefreshCount& refresh) { KuangDongDataPoll::get().updateTimeMess(refresh); });
    RegistScriptPacket([](const pkt::SC_SMMineOpenBox& reply) {
        if (reply.errorcode == kMineOk) {
            KuangDongDataPoll::get().updateSMKDData(reply);
            EventManager::sendEvent(evt::KUANGDONG_OPENBOX{mineCell(reply)});
        }
    });
    RegistScriptPacket([](const pkt::SC_SMMineNextLayer& reply) {
        if (reply.errorcode == kMineOk) {
            KuangDongDataPoll::get().updateSMKDData(reply);
            // The reply to a layer change is followed by a request for the full state, which
            // brings the cells of the new layer.
            reqGetSMKDData();
        } else {
            // Only code 2 shows a text, but every refusal sends the event below, so the map is
            // freed in each case.
            if (reply.errorcode == kMineTopLayer) {
                GlobalFun::showErroTips(KuangDongMsg::kTopLayer);
            }
            EventManager::sendEvent(EVT::KUANGDONG_REFUSED);
        }
    });
    RegistScriptPacket([](const pkt::SC_SMMineBattle& reply) {
        if (reply.errorcode == kMineOk) {
            KuangDongDataPoll::get().updateSMKDData(reply);
            // A won cell changes on the map just as an opened box does, so the battle reuses the
            // box event.
            EventManager::sendEvent(evt::KUANGDONG_OPENBOX{mineCell(reply)});
        }
    });
    RegistScriptPacket([](const pkt::SC_SMMineBuyCount& reply) {
        if (reply.errorcode == kMineOk) {
            KuangDongDataPoll::get().updateBuyTimes(reply);
            // The purchase reply updates what was bought; the counts themselves are asked for
            // again.
            reqSMKDTimes();
        }
    });
}

// Handlers for the cave, built like the mine's but writing to the cave's poll and sending the
// cave's events.
void registerCaveHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_LiuliEnter);
    RegistScriptPacket([](const pkt::SC_LiuliExit& reply) {
        if (reply.errorcode == kMineOk) {
            KuangDongLiuLiDataPoll::get().setLiuLiState(reply.LiuliState);
            // Leaving and giving up end in the same event; leaving hands over the rewards, giving
            // up sends none.
            EventManager::sendEvent(evt::LIULIDONG_EXIT{reply.Rewards});
        }
    });
    RegistScriptPacket([](const pkt::SC_LiulGiveUp& reply) {
        if (reply.errorcode == kMineOk) {
            KuangDongLiuLiDataPoll::get().setLiuLiState(reply.LiuliState);
            EventManager::sendEvent(evt::LIULIDONG_EXIT{});
        }
    });
    RegistScriptPacket([](const pkt::SC_LiuliDigg& reply) {
        if (reply.errorcode == kMineOk) {
            KuangDongLiuLiDataPoll::get().updateLiuLiData(reply);
            EventManager::sendEvent(evt::LIULIDONG_DIGGBACK{reply});
        } else {
            EventManager::sendEvent(EVT::LIULIDONG_REFUSED);
        }
    });
    RegistScriptPacket([](const pkt::SC_LiuliRefreshCount& refresh) {
        KuangDongLiuLiDataPoll::get().updateTimeMess(refresh);
    });
    RegistScriptPacket([](const pkt::SC_LiuliOpenBox& reply) {
        if (reply.errorcode == kMineOk) {
            KuangDongLiuLiDataPoll::get().updateLiuLiData(reply);
            EventManager::sendEvent(evt::LIULIDONG_OPENBOX{caveCell(reply)});
        }
    });
    RegistScriptPacket([](const pkt::SC_LiuliBattle& reply) {
        if (reply.errorcode == kMineOk) {
            KuangDongLiuLiDataPoll& cave = KuangDongLiuLiDataPoll::get();
            cave.updateLiuLiData(reply);
            // Kept in the poll before the event goes out, so a listener can already read the
            // rewards there.
            cave.setBattleRewards(reply.Rewards);
            EventManager::sendEvent(evt::LIULIDONG_OPENBOX{caveCell(reply)});
        }
    });
    RegistScriptPacket([](const pkt::SC_LiuliBuyCount& reply) {
        if (reply.errorcode == kMineOk) {
            KuangDongLiuLiDataPoll::get().updateBuyTimes(reply);
            reqLiuLiRefreshCount();
        }
    });
}

// Static handlers stay alive after this function returns, for as long as the events may call them.
void kuangDongLoad() {
    registerMineHandlers();
    registerCaveHandlers();
    static const EventHandler enterMain([](const EventArgs&) { KuangDongDataPoll::get().startTimer(); });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    static const EventHandler newDay([](const EventArgs&) {
        // The new-day event leads to a fetch only when the new day is a Monday: the change from
        // Sunday to Monday asks for the mine again, the one from Monday to Tuesday does nothing.
        if (KuangDongMsg::isMonday()) {
            reqGetSMKDData();
        }
    });
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, newDay);
    EnterMainCall::replace("reqGetSMKDData", [] { reqGetSMKDData(); });
    MainSceneExit::keepForReconnect("KuangDongDataPoll", [] { KuangDongDataPoll::get().reset(); });
    MainSceneExit::keepForReconnect("KuangDongLiuLiDataPoll", [] { KuangDongLiuLiDataPoll::get().reset(); });
}

}  // namespace

void reqGetSMKDData() {
    SendGamePacket(pkt::CS_SMMine{}, awaits<pkt::SC_SMMine>);
}

void reqSMKDDigg(std::uint8_t pos) {
    SendGamePacket(pkt::CS_SMMineDigg{pos}, awaits<pkt::SC_SMMineDigg>);
}

void reqSMKDTimes() {
    SendGamePacket(pkt::CS_RefreshCount{}, awaits<pkt::SC_RefreshCount>);
}

void reqSMKDDOPenBox(std::uint8_t pos) {
    SendGamePacket(pkt::CS_SMMineOpenBox{pos}, awaits<pkt::SC_SMMineOpenBox>);
}

void reqSMKDNextLayer(std::uint8_t pos) {
    SendGamePacket(pkt::CS_SMMineNextLayer{pos}, awaits<pkt::SC_SMMineNextLayer>);
}

void reqSMKDFight(std::uint8_t pos) {
    SendGamePacket(pkt::CS_SMMineBattle{pos});
    reqSMKDTimes();
}

// The type travels as one byte and the count as 32 bits, so buyType must lie between 0 and 255 to
// arrive unchanged.
void reqBuyKuangDongTimes(int buyType, std::uint32_t count) {
    SendGamePacket(pkt::CS_SMMineBuyCount{static_cast<std::uint8_t>(buyType), count},
                   awaits<pkt::SC_SMMineBuyCount>);
}

// The three ranking requests differ only in their sort type: 1 for high, 2 for middle, 3 for
// droop. The ranking window's tabs run the other way, with droop on the first.
void reqSmkdHighRank() {
    sendSortRequest(SortType::SMKD_1);
}

void reqSmkdMiddleRank() {
    sendSortRequest(SortType::SMKD_2);
}

void reqSmkdDroopRank() {
    sendSortRequest(SortType::SMKD_3);
}

// A missing position is sent as 0. That keeps it apart from real cells, which count from 1.
void reqLiuLiEnter(std::optional<std::uint8_t> pos) {
    SendGamePacket(pkt::CS_LiuliEnter{pos.value_or(0)}, awaits<pkt::SC_LiuliEnter>);
}

void reqLiuLiExit(std::uint8_t pos) {
    SendGamePacket(packetId(PktType::CS_LiuliExit), pkt::CS_LiuliExit{pos}, receiveIdOf<pkt::SC_LiuliExit>);
}

void reqLiuLiGiveUp() {
    // The give-up goes out in the exit's layout, its position unset.
    SendGamePacket(packetId(PktType::CS_LiulGiveUp), pkt::CS_LiuliExit{}, receiveIdOf<pkt::SC_LiulGiveUp>);
}

void reqLiuLiDigg(std::uint8_t pos) {
    SendGamePacket(pkt::CS_LiuliDigg{pos}, awaits<pkt::SC_LiuliDigg>);
}

void reqLiuLiRefreshCount() {
    SendGamePacket(pkt::CS_LiuliRefreshCount{}, awaits<pkt::SC_LiuliRefreshCount>);
}

void reqLiuLiOpenBox(std::uint8_t pos) {
    SendGamePacket(pkt::CS_LiuliOpenBox{pos}, awaits<pkt::SC_LiuliOpenBox>);
}

// Unlike the mine's fight, this one awaits its reply. The count refresh is sent straight after it,
// without waiting for the result.
void reqLiuLiBattle(std::uint8_t pos) {
    SendGamePacket(pkt::CS_LiuliBattle{pos}, awaits<pkt::SC_LiuliBattle>);
    reqLiuLiRefreshCount();
}

void reqLiuLiBuyCount(int buyType, std::uint32_t count) {
    SendGamePacket(pkt::CS_LiuliBuyCount{static_cast<std::uint8_t>(buyType), count},
                   awaits<pkt::SC_LiuliBuyCount>);
}

namespace KuangDongMsg {

// Uses the server's time, so the clock of the device has no influence on the weekly fetch.
bool isMonday() {
    return GlobalFun::getTimeData(GlobalFun::getServerTime()).WeekDay == kMonday;
}

}  // namespace KuangDongMsg

HG_REGISTER_MODULE("app/ui/kuangdong/KuangDongMsg", kuangDongLoad);
