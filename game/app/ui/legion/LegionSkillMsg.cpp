/*
 * Turns the guild skill requests into packets and carries their replies into the guild state. A
 * list reply replaces the stored skill list and may open the skills window; the other three
 * replies change one skill and announce it with an event. The wish to open the window is the only
 * state kept here, and it lives from the list request to its reply. registHandlers must have run
 * before replies can reach these handlers.
 */
#include "app/ui/legion/LegionSkillMsg.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/LegionPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/scene/GameScene.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowIds.h"

namespace LegionSkillMsg {
namespace {

bool& openWish() {
    static bool wish = false;
    return wish;
}

template <class Reply>
pkt::ItemSkill skillOf(const Reply& reply) {
    pkt::ItemSkill skill;
    skill.skill_id = reply.skill_id;
    skill.faction_skill_level = reply.faction_skill_level;
    skill.player_skill_level = reply.player_skill_level;
    return skill;
}

void onSkillList(const pkt::SC_FactionGetSkillInfoRet& reply) {
    if (reply.errorcode != 0) {
        openWish() = false;
        return;
    }
    if (openWish()) {
        // Cleared before the window opens, so one request opens it once and a later plain refresh
        // only updates the store.
        openWish() = false;
        // The window reads the list from its argument; the store follows.
        openWindow(eUI::UI_LegionSkillStudy, reply);
    }
    g_getLegionActor().setFactionSkillInfo(reply.skill_list);
}

template <class Reply>
void onSkillChange(const Reply& reply) {
    if (reply.errorcode != 0) {
        return;
    }
    const pkt::ItemSkill skill = skillOf(reply);
    // The store changes before the event goes out, so a listener that reads the store finds the
    // new levels.
    g_getLegionActor().setFactionSkillInfoChange(skill);
    if constexpr (std::is_same_v<Reply, pkt::SC_FactionLearnSkillRet>) {
        // Only a learn reply touches the formation's soul skills; research and raise stop at the
        // store.
        FormationRuntimeMgr::get().syncSoulSkill(skill.skill_id, skill.player_skill_level, false);
    }
    EventManager::sendEvent(evt::UPDATE_LEGION_SKILL{skill});
}

}  // namespace

void sendFactionGetSkillInfo(bool open) {
    // Each request overwrites the wish, so the latest call decides whether the next list reply
    // opens the window.
    openWish() = open;
    SendGamePacket(pkt::CS_FactionGetSkillInfo{}, awaits<pkt::SC_FactionGetSkillInfoRet>);
}

void sendFactionResearchSkill(std::uint32_t skillId) {
    SendGamePacket(pkt::CS_FactionResearchSkill{skillId}, awaits<pkt::SC_FactionResearchSkillRet>);
}

void sendFactionUpdateSkill(std::uint32_t skillId) {
    SendGamePacket(pkt::CS_FactionUpdateSkill{skillId}, awaits<pkt::SC_FactionUpdateSkillRet>);
}

void sendFactionLearnSkill(std::uint32_t skillId) {
    SendGamePacket(pkt::CS_FactionLearnSkill{skillId}, awaits<pkt::SC_FactionLearnSkillRet>);
}

bool pendingOpen() {
    return openWish();
}

void resetWish() {
    openWish() = false;
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(onSkillList);
    RegistScriptPacket(onSkillChange<pkt::SC_FactionResearchSkillRet>);
    RegistScriptPacket(onSkillChange<pkt::SC_FactionUpdateSkillRet>);
    RegistScriptPacket(onSkillChange<pkt::SC_FactionLearnSkillRet>);
}

}  // namespace LegionSkillMsg

// The wish is a function static, so it outlives any window and has to be cleared through the pool.
HG_REGISTER_POOL("LegionSkillMsg", [] { LegionSkillMsg::resetWish(); });
