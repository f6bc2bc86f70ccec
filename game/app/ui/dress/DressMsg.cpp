/*
 * Sends the outfit requests and feeds the strengthen, breakthrough and revert replies into
 * DressData, which then holds the new state. The replies follow one path: a non-zero err ends it,
 * otherwise the model's handler gets the outfit id and its result. onModuleLoad must run before
 * any reply arrives, as it registers the receivers; it also lets the formation code read outfit
 * levels, the worn outfit and card data through hooks on the team state port.
 */
#include "app/ui/dress/DressMsg.h"

#include "app/ModuleRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/FormationPacket.h"
#include "app/public/OutfitPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/dress/DressData.h"

namespace DressMsg {
namespace {

void RecvSC_FormationQhDressRet(const pkt::SC_FormationQhDressRet& msg) {
    // On a refused request the model keeps its old levels, and no success handler runs.
    if (msg.err != 0) {
        return;
    }
    DressData::get().qhSuccessHandle(msg.dressid, msg.level);
}

void RecvSC_FormationTupoDressRet(const pkt::SC_FormationTpDress& msg) {
    if (msg.err != 0) {
        return;
    }
    DressData::get().topuSuccessHandle(msg.dressid, msg.level);
}

void RecvSC_FormationHyDressRet(const pkt::SC_FormationHyDressRet& msg) {
    if (msg.err != 0) {
        return;
    }
    DressData::get().hyRetHandle(msg);
}

// The formation runtime reads an outfit's levels from its record.
std::optional<BagServices::DressLevels> dressLevelsOf(std::int64_t outfitId) {
    const dress::DressRecord* record = DressData::get().getDataByDressID(outfitId);
    // The own look has no development tracks, so it reports no levels at all instead of zeros, the
    // same as an unknown outfit.
    if (record == nullptr || record->ownLook) {
        return std::nullopt;
    }
    BagServices::DressLevels levels;
    levels.strengthen = record->strengthenLevel();
    // The breakthrough track exists from colour 5 on. For lower colours the field keeps the
    // default value of DressLevels.
    if (record->curTuPoLevelCfg) {
        levels.breakthrough = record->curTuPoLevelCfg->level;
    }
    return levels;
}

HG_REGISTER_MODULE("app/ui/dress/DressMsg", onModuleLoad);

}  // namespace

void SendC2S_FormationUpDressPacket(std::uint32_t dressid) {
    SendGamePacket(pkt::C2S_FormationUpDressPacket{dressid}, awaits<pkt::S2C_FormationUpDressPacket>);
}

// The strengthen request carries no target level; the reply names the level reached, and the model
// takes that one.
void SendCS_FormationQhDress(std::uint32_t dressid) {
    SendGamePacket(pkt::CS_FormationQhDress{dressid}, awaits<pkt::SC_FormationQhDressRet>);
}

void SendCS_FormationTupoDress(std::uint32_t dressid) {
    SendGamePacket(pkt::CS_FormationTpDress{dressid}, awaits<pkt::SC_FormationTpDress>);
}

void SendCS_FormationHyDress(std::uint32_t dressid, std::uint8_t operate) {
    SendGamePacket(pkt::CS_FormationHyDress{.dressid = dressid, .operate = operate},
                   awaits<pkt::SC_FormationHyDressRet>);
}

// Carries no outfit id, since it concerns the outfit being worn.
void SendCS_FormationDressFailure() {
    SendGamePacket(pkt::CS_FormationDressFailure{}, awaits<pkt::SC_FormationDressFailure>);
}

// Wires the replies and hooks once at load. The hooks look things up in DressData at each call, so
// they follow later changes of the model without being set again.
void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_FormationQhDressRet);
    RegistScriptPacket(RecvSC_FormationTupoDressRet);
    RegistScriptPacket(RecvSC_FormationHyDressRet);
    BagServices::TeamStatePort& team = BagServices::teamState();
    team.dressLevels = dressLevelsOf;
    // The combined skills count the worn outfit's hero.
    team.curCostumeId = [] { return DressData::get().getCurDressID(); };
    // An empty result means the outfit is not in the model. Unlike dressLevelsOf, this one does
    // answer for the own-look record.
    team.costumeEntry = [](std::int64_t outfitId) -> std::optional<BagServices::CostumeEntry> {
        const dress::DressRecord* record = DressData::get().getDataByDressID(outfitId);
        if (record == nullptr) {
            return std::nullopt;
        }
        return BagServices::CostumeEntry{.color = record->color, .bothmark = record->bothmark};
    };
    // Leaving the main scene stops the watch with every timer; the model stays until the next full lineup.
    MainSceneExit::join(MainSceneExit::Step::Timers, "DressData", [] { DressData::stopTimer(); });
    MainSceneExit::keepForReconnect("DressData", [] { DressData::get().reset(); });
}

}  // namespace DressMsg
