/*
 * Turns the three sacrifice replies into changes of the guild state and then refreshes what the
 * player sees. A successful sacrifice asks for the info again, so its log and progress arrive
 * through RecvS2C_sfcInfo, while a box reply is applied directly. Each handler checks the kind or
 * box number before it changes state, and updates the state before the red point or the window is
 * refreshed. registHandlers has to run before the replies can reach these functions.
 */
#include "app/ui/legion/LegionSacrificeMsg.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/SacrificeLayer.h"

#include "engine/base/Log.h"

#include <vector>

namespace LegionSacrificeMsg {
namespace {

// Refusal codes of the sacrifice replies.
constexpr std::uint32_t kNoGuild = 1;
constexpr std::uint32_t kDoneToday = 2;
constexpr std::uint32_t kVipShort = 3;
constexpr std::uint32_t kPriceShort = 4;
constexpr std::uint32_t kBoxNotReached = 5;
constexpr std::uint32_t kBoxCollected = 6;

constexpr std::int64_t kTextSacrificed = 110310;
constexpr std::int64_t kTextVipShort = 110311;

}  // namespace

void RecvS2C_sfcInfo(const pkt::SC_FactionGetSfcInfoRet& reply) {
    // A refused info reply leaves the state as it was, so the window keeps its earlier data.
    if (reply.errorcode != 0) {
        engine::log::info("guild sacrifice: the info was refused with code {}", reply.errorcode);
        return;
    }
    LegionActor& legion = legion::actor();
    std::vector<std::int64_t> opened;
    for (const std::uint8_t box : reply.boxget) {
        // A box number out of range is logged and left out, but the rest of the reply is still
        // used.
        if (box < 1 || box > 4) {
            engine::log::error("guild sacrifice: the info names box {}, not one of 1 to 4", box);
            continue;
        }
        opened.push_back(box);
    }
    legion.setOpendBoxList(std::move(opened));
    legion.setSfcBaseInfo(reply);
    // Needed although the info just stored already holds the value, because this call also writes
    // it to the player's record.
    legion.setSfcProgress(reply.prayvalue);
    legion.showRedPoint();
    legion::updateSacrificeUI();
}

void RecvS2C_startSfc(const pkt::SC_FactionStartSfcRet& reply) {
    LegionActor& legion = legion::actor();
    switch (reply.errorcode) {
        case 0:
            // Checked before anything is marked, so a reply with an unknown kind neither counts as
            // today's sacrifice nor starts the animation.
            if (reply.praytype < 1 || reply.praytype > 3) {
                engine::log::error("guild sacrifice: a sacrifice of kind {}, not one of 1 to 3",
                                   reply.praytype);
                return;
            }
            legion.setIsSacrifice();
            legion::playSacrificeStart(reply.praytype);
            // The log now holds the player's own entry.
            legion.getSfcBaseInfo();
            EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
            break;
        case kDoneToday:
            // This refusal shows that the sacrifice has been made, so the local flag is brought
            // into line and the window is redrawn as after a success.
            legion.setIsSacrifice();
            GlobalFun::showTips(kTextSacrificed);
            legion::updateSacrificeUI();
            break;
        case kVipShort:
            GlobalFun::showTips(kTextVipShort);
            break;
        case kNoGuild:
        case kPriceShort:
        default:
            engine::log::info("guild sacrifice: kind {} was refused with code {}", reply.praytype,
                              reply.errorcode);
            break;
    }
}

void RecvS2C_openSfcBox(const pkt::SC_FactionOpenSfcBoxRet& reply) {
    LegionActor& legion = legion::actor();
    // The box number is checked ahead of the error code, so a refusal with a number out of range
    // is logged as an error too.
    if (reply.boxid < 1 || reply.boxid > 4) {
        engine::log::error("guild sacrifice: a box reply for box {}, not one of 1 to 4", reply.boxid);
        return;
    }
    // An already collected box is handled like a fresh success, which lets a local list that lacks
    // the box catch up. The check below keeps it from being added twice.
    if (reply.errorcode == 0 || reply.errorcode == kBoxCollected) {
        if (!legion.isCollectedSfcRwd(reply.boxid)) {
            legion.addOpendBox(reply.boxid);
        }
        legion.showRedPoint();
        legion::updateSacrificeUI();
        EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
        return;
    }
    engine::log::info("guild sacrifice: box {} was refused with code {}{}", reply.boxid, reply.errorcode,
                      reply.errorcode == kBoxNotReached ? " (progress not reached)" : "");
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_sfcInfo);
    RegistScriptPacket(RecvS2C_startSfc);
    RegistScriptPacket(RecvS2C_openSfcBox);
}

}  // namespace LegionSacrificeMsg
