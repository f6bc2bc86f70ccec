/*
 * Sends the guild's core requests and turns the server's replies and pushes into changes of the
 * shared LegionActor. Handlers store what they keep before raising an event, so a window that
 * redraws on it reads the new state; guild list, search and log entries travel inside their events
 * instead. onModuleLoad ties this together: it registers these handlers and those of the other
 * guild message modules, and gives other features callbacks into the guild state. It has to run
 * before the replies can be handled.
 */
#include "app/ui/legion/LegionMsg.h"
#include "app/global/EVT.h"
#include "app/public/LegionPacket.h"
#include "app/ui/common/CommonServices.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/Legion.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBoss.h"
#include "app/ui/legion/LegionDrawDataPool.h"
#include "app/ui/legion/LegionDungeonMsg.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionSacrificeMsg.h"
#include "app/ui/legion/LegionSkillMsg.h"
#include "app/ui/legion/SacrificeLayer.h"
#include "app/ui/shopscore/Shopscore.h"
#include "engine/base/Log.h"

namespace LegionMsg {
namespace {

using legion::actor;

void RecvS2C_LegionBaseInfo(const pkt::SC_FactionBaseInfo& msg) {
    actor().setBaseInfo(msg);
    // Comes after setBaseInfo so that the red point is worked out from the new record.
    actor().showRedPoint();
    EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
}

void RecvS2C_getMemberList(const pkt::SC_FactionGetMemberListRet& msg) {
    actor().setMemberList(msg.memlist);
    EventManager::sendEvent(EVT::LEGION_MEMBER_LIST_CHANGED);
}

// The player's guild is gone: the guild windows close.
void leftGuild(const std::string& tip) {
    // The record is cleared before the close event, so whatever handles that event already finds
    // the player without a guild.
    actor().setBaseInfo(std::nullopt);
    EventManager::sendEvent(EVT::LEGION_CLOSE_UI);
    GlobalFun::showErroTips(tip);
}

// One push carries one changed field: key names it, and the value is in ivalue for numbers or
// svalue for texts. Every branch, an unknown key included, goes on to the update event at the end,
// so a new key needs only its own setter here.
void RecvS2C_syncBaseInfo(const pkt::SC_FactionBaseInfoSync& msg) {
    LegionActor& legion = actor();
    if (msg.key == "prayvalue") {
        legion.setSfcProgress(msg.ivalue);
        // The sacrifice window is refreshed by its own call, in addition to the general update
        // event.
        legion::updateSacrificeUI();
    } else if (msg.key == "faclevel") {
        legion.setLv(msg.ivalue);
    } else if (msg.key == "facexp") {
        legion.setExp(msg.ivalue);
    } else if (msg.key == "xuanyan") {
        legion.setOuterTips(msg.svalue);
    } else if (msg.key == "tips") {
        legion.setInnerTips(msg.svalue);
    } else if (msg.key == "facId") {
        leftGuild("公会已解散");
    } else if (msg.key == "facleave") {
        leftGuild("你已被移除公会");
    } else if (msg.key == "facjujue") {
        // A rejected application closes the guild windows but leaves the guild record as it is,
        // unlike leftGuild. svalue is placed in front of the text as the name of the guild that
        // refused.
        EventManager::sendEvent(EVT::LEGION_CLOSE_UI);
        GlobalFun::showErroTips(msg.svalue + "拒绝了你的入会申请！");
    } else if (msg.key == "dupfinished") {
        legion.setCurDngIsFinish();
    } else {
        engine::log::info("guild base sync with the unknown key \"{}\"", msg.key);
    }
    EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
}

void RecvS2C_syncMemberInfo(const pkt::SC_FactionMemPosSync& msg) {
    LegionActor& legion = actor();
    // A member the client does not know: the list is fetched again.
    if (!legion.isMember(msg.mguid)) {
        // No events are raised on this path: the reply to this request replaces the list and
        // raises LEGION_MEMBER_LIST_CHANGED itself.
        getMemberList();
        return;
    }
    // Leaving is tested first, because it applies to applicants and formal members alike. A formal
    // member then takes the pushed position. Anyone else in the list is an applicant, and a push
    // with a position other than Left means the application was accepted.
    if (msg.position == static_cast<std::uint32_t>(LegionPosition::Left)) {
        legion.removeMemByMemid(msg.mguid);
    } else if (legion.isFormalMember(msg.mguid)) {
        legion.setMemberJob(msg.mguid, static_cast<int>(msg.position));
    } else {
        legion.agreeMemByID(msg.mguid);
    }
    EventManager::sendEvent(EVT::LEGION_MEMBER_LIST_CHANGED);
    EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
}

void RecvS2C_getLegionList(const pkt::SC_FactionGetListRet& msg) {
    // Code 1 shows its tip and nothing more; higher codes also raise LEGION_LIST_END.
    if (msg.errorcode == 1) {
        GlobalFun::showTips(8010);
        return;
    }
    if (msg.errorcode > 1) {
        GlobalFun::showTips(8011);
        EventManager::sendEvent(EVT::LEGION_LIST_END);
        return;
    }
    // Stored before the page is sent out, so the rows can be drawn knowing which guilds the player
    // has applied to.
    actor().setApplyedList(msg.fachadlist);
    EventManager::sendEvent(evt::LEGION_LIST_PAGE{msg.faclist});
}

void RecvS2C_searchLegion(const pkt::SC_FactionSearchOneRet& msg) {
    switch (msg.errorcode) {
        case 0:
            // Code 0 with an empty list means no guild was found. Otherwise only the first entry
            // is passed on.
            if (msg.faclist.empty()) {
                GlobalFun::showErroTips("没有这个公会");
            } else {
                EventManager::sendEvent(evt::LEGION_SEARCH_RESULT{msg.faclist.front()});
            }
            break;
        case 1:
            GlobalFun::showErroTips("你已有公会，无法搜索其它公会");
            break;
        case 2:
            GlobalFun::showErroTips("你输入的公会名字非法，无法搜索该公会");
            break;
        default:
            break;
    }
}

void RecvS2C_getLegionEvent(const pkt::SC_FactionGetLogRet& msg) {
    if (msg.errorcode == 0) {
        // Where the next page starts; getLegionEvent sends this position back with its next
        // request.
        actor().setDynamicBeginPos(msg.begin);
        EventManager::sendEvent(evt::LEGION_LOG_PAGE{msg.loglist});
    } else if (msg.errorcode == 2) {
        GlobalFun::showTips(8020);
        // The hall's paging flag clears on an empty page.
        EventManager::sendEvent(evt::LEGION_LOG_PAGE{});
    }
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    // No packet id is given: the type of the handler's parameter ties it to its message.
    RegistScriptPacket(RecvS2C_LegionBaseInfo);
    RegistScriptPacket(RecvS2C_getMemberList);
    RegistScriptPacket(RecvS2C_syncBaseInfo);
    RegistScriptPacket(RecvS2C_syncMemberInfo);
    RegistScriptPacket(RecvS2C_getLegionList);
    RegistScriptPacket(RecvS2C_searchLegion);
    RegistScriptPacket(RecvS2C_getLegionEvent);
}

HG_REGISTER_MODULE("app/ui/legion/LegionMsg", onModuleLoad);

}  // namespace

void getLegionBaseInfo() {
    SendGamePacket(pkt::CS_FactionBaseInfo{}, awaits<pkt::SC_FactionBaseInfo>);
}

void getMemberList() {
    SendGamePacket(pkt::CS_FactionGetMemberList{}, awaits<pkt::SC_FactionGetMemberListRet>);
}

void getLegionList() {
    // The start rank comes from the guild state, so callers pass no page number.
    SendGamePacket(pkt::CS_FactionGetList{.rankType = 1,
                                          .rankBegin = static_cast<std::uint32_t>(actor().nextListBegin())},
                   awaits<pkt::SC_FactionGetListRet>);
}

void searchLegion(const std::string& name) {
    SendGamePacket(pkt::CS_FactionSearchOne{name}, awaits<pkt::SC_FactionSearchOneRet>);
}

void getLegionEvent() {
    const int begin = actor().getDynamicBeginPos();
    // -1 marks the end of the log. It must be caught before the cast below, which would turn it
    // into 255 and ask for that position.
    if (begin == -1) {
        return;
    }
    SendGamePacket(pkt::CS_FactionGetLog{static_cast<std::uint8_t>(begin)}, awaits<pkt::SC_FactionGetLogRet>);
}

void onModuleLoad() {
    // These callbacks fetch the actor at each call and capture no reference to it, because
    // g_clearLegionActor joins the main scene's exit below. Keep that form when adding one.
    marketHooks().guildNewGoods = [] { return g_getLegionActor().getShopXinShi(); };
    marketHooks().guildNewOutfits = [] { return g_getLegionActor().getShopShiZhuang(); };
    marketHooks().guildShopTouched = [] { g_getLegionActor().setIsTouchedShop(); };
    ShopScore::condSources().guildLevel = [] { return std::int64_t{g_getLegionActor().getLv()}; };
    MainCity::ports().openLegion = [] { g_getLegionActor().openLegionUI(); };
    registHandlers();
    LegionSkillMsg::registHandlers();
    registOperationHandlers();
    registRankHandlers();
    LegionDungeonMsg::registHandlers();
    LegionBossMsg::registHandlers();
    LegionDrawMsg::registHandlers();
    LegionSacrificeMsg::registHandlers();
    EnterMainCall::replace("g_getLegionActor.showRedPoint", [] { g_getLegionActor().showRedPoint(); });
    MainSceneExit::join(MainSceneExit::Step::GuildState, "LegionActor", g_clearLegionActor);
    // The player's numeric attributes carry the guild's level.
    featureValueSinks().guildLevel = [](std::uint32_t level) { g_getLegionActor().setLv(level); };
    CommonServices::FeaturePort& features = CommonServices::features();
    features.inGuild = [] { return g_getLegionActor().isHaveLegion(); };
    features.guildName = [] { return legion::getName(); };
    features.guildTableLists = [](std::vector<std::int64_t> openedBoxes,
                                  const std::vector<std::int64_t>& collected) {
        // The opened boxes arrive by value and are moved on; the collected rewards are only passed
        // by reference.
        legion::setOpendBoxList(std::move(openedBoxes));
        legion::setRewardData(collected);
    };
}

}  // namespace LegionMsg
