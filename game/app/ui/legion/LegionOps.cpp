// The membership operations a player starts from the guild windows: applications, founding, the member
// operations, impeachment, disbanding, the notices and the icon. Refusals are floating tips; only code 0
// succeeds.

#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/LegionPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionMsg.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <map>

namespace LegionMsg {
namespace {

// Shown for a refusal whose code the client does not know.
constexpr std::int64_t kRefusedText = 112400;
// Compared with >=, so the fifth application is still sent and the sixth is refused.
constexpr std::size_t kMostApplications = 5;
// Compared with >, so a guild of exactly 10 can still be disbanded and one of 11 cannot.
constexpr std::size_t kMostMembersToDisband = 10;
constexpr std::int64_t kImpeachCost = 200;
constexpr std::int64_t kDeputyImpeachDays = 5;
constexpr std::int64_t kMemberImpeachDays = 7;

using legion::actor;

void tip(const std::string& text) {
    GlobalFun::showErroTips(text);
}

// Returns as soon as the window is opened. onYes runs later, if the player agrees, so callers must
// capture by value whatever it needs.
void confirm(const std::string& text, UICallback onYes) {
    openWindow(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{.text = text, .kind = 2, .confirm = std::move(onYes)});
}

// A refusal's tip by code; false when the code has none.
bool tipRefusal(const std::map<std::uint32_t, std::int64_t>& texts, std::uint32_t code) {
    // Leaves the unknown code to the caller, since onApply and onCreate log it with their own
    // wording before showing the general text.
    const auto found = texts.find(code);
    if (found == texts.end()) {
        return false;
    }
    GlobalFun::showTips(found->second);
    return true;
}

void onApply(const pkt::SC_FactionAddRet& reply) {
    // Server code to text id: code 3 shows text 8014, while code 5 is not listed and ends in the
    // error log and kRefusedText. Code 0 must stay out of the table, as it is the success code.
    static const std::map<std::uint32_t, std::int64_t> kRefusals{
        {1, 8012}, {2, 8013}, {3, 8014}, {4, 8015}, {11, 8053}, {12, 8054}, {13, 8055}, {15, 8056}};
    if (reply.errorcode != 0) {
        if (!tipRefusal(kRefusals, reply.errorcode)) {
            // Not taken as a success: the server did not say it took the application.
            engine::log::error("guild application refused with the unknown code {}", reply.errorcode);
            GlobalFun::showTips(kRefusedText);
        }
        return;
    }
    GlobalFun::showTips(8021);
    // The guild id is taken from the reply, not from the request, and is stored before the event
    // so that the redrawn row shows the application.
    actor().insertApplyedList(reply.facid);
    EventManager::sendEvent(EVT::LEGION_LIST_ROW_CHANGED);
}

void onUnApply(const pkt::SC_FactionUnAddRet& reply) {
    // A refused withdrawal is silent, and the application stays in the list.
    if (reply.errorcode != 0) {
        return;
    }
    actor().removeApplyed(reply.facid);
    EventManager::sendEvent(EVT::LEGION_LIST_ROW_CHANGED);
}

void onCreate(const pkt::SC_FactionCreateRet& reply) {
    static const std::map<std::uint32_t, std::int64_t> kRefusals{
        {1, 8016}, {2, 8017}, {3, 8018}, {4, 8015}, {11, 8057}, {12, 8058}, {13, 8059}, {14, 8060}};
    // Code 15 has its text written here instead of an id in the table. It must be tested first, or
    // it would be logged as an unknown refusal.
    if (reply.errorcode == 15) {
        tip("Vashtor别慌，累计充值98元解锁创建公会");
        return;
    }
    if (reply.errorcode != 0) {
        if (!tipRefusal(kRefusals, reply.errorcode)) {
            engine::log::error("guild founding refused with the unknown code {}", reply.errorcode);
            GlobalFun::showTips(kRefusedText);
        }
        return;
    }
    // The guild window opens before the event closes the search and founding window.
    openWindow(eUI::UI_LegionMainUI);
    EventManager::sendEvent(EVT::CLOSE_SEARCH_CREATE_UI);
}

void onOperate(const pkt::SC_FactionOperateMemRet& reply) {
    // These refusals are literal texts, so tipRefusal, which works with text ids, is not used. A
    // code without an entry, such as 8, changes nothing and shows nothing.
    static const std::map<std::uint32_t, std::string> kRefusals{
        {1, "公会不存在或您已离开公会，无法执行该操作"},
        {2, "您的公会权限不足，无法执行该操作"},
        {3, "目标公会信息已变更，无法执行该操作"},
        {4, "目前副公会长已达人数上限，无法执行该操作"},
        {5, "目前公会成员已达人数上限，无法执行该操作"},
        {6, "对方加入公会不足24小时，无法执行该操作"},
        {7, "参数错误，无法执行该操作"},
        {9, "加入公会不足24小时，无法退出公会"}};
    if (reply.errorcode != 0) {
        if (const auto found = kRefusals.find(reply.errorcode); found != kRefusals.end()) {
            tip(found->second);
        }
        return;
    }
    LegionActor& legion = actor();
    // The reply repeats the operation and the member, so the change is made from the reply alone
    // and no pending request has to be remembered.
    switch (reply.operate) {
        case LegionOperate::Appoint:
        case LegionOperate::Revoke:
            // Appoint and Revoke differ only in the resulting position: operation 1 makes the
            // member a deputy, operation 3 an ordinary member again.
            legion.setMemberJob(reply.memid, reply.operate == LegionOperate::Appoint
                                                 ? LegionPosition::Deputy
                                                 : LegionPosition::Member);
            EventManager::sendEvent(EVT::LEGION_MEMBER_LIST_CHANGED);
            break;
        case LegionOperate::Accept:
            legion.agreeMemByID(reply.memid);
            EventManager::sendEvent(EVT::LEGION_MEMBER_LIST_CHANGED);
            EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
            break;
        case LegionOperate::Remove: {
            // A refused applicant leaves the pending count only now that the server took the refusal.
            const bool applicant = legion.isMember(reply.memid) && !legion.isFormalMember(reply.memid);
            // The applicant test above has to come before this line: once the entry is removed,
            // isMember no longer finds it and the pending count would not be updated.
            legion.removeMemByMemid(reply.memid);
            if (applicant) {
                legion.updateApplyCount();
            }
            EventManager::sendEvent(EVT::LEGION_MEMBER_LIST_CHANGED);
            EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
            break;
        }
        case LegionOperate::Leave:
            FormationRuntimeMgr::get().syncSoulSkill(0, 0, true);
            openWindow(eUI::UI_Main);
            break;
        case LegionOperate::HandOver:
            // Handing over changes the guild's owner as well as member positions, so both the
            // record and the list are fetched again instead of being patched here. Their replies
            // raise the events.
            getLegionBaseInfo();
            getMemberList();
            break;
        default:
            break;
    }
}

// Only tips are shown here; the redraw after a successful impeachment is raised by onImpeachDone,
// which handles a separate message.
void onImpeach(const pkt::SC_FactionTanheRet& reply) {
    switch (reply.errorcode) {
        case 0:
            tip("恭喜您成为会长！");
            break;
        case 2:
            tip("会长连续7天未上线，玩家可以弹劾");
            break;
        case 4:
            tip("你已经弹劾过了");
            break;
        default:
            break;
    }
}

void onImpeachDone(const pkt::SC_FactionTanheOk& push) {
    if (push.errorcode != 0) {
        return;
    }
    // Writes nothing to the guild state; the windows redraw from what the actor holds at this
    // moment.
    EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
    EventManager::sendEvent(EVT::LEGION_MEMBER_LIST_CHANGED);
}

void onDelete(const pkt::SC_FactionDeleteRet& reply) {
    switch (reply.errorcode) {
        case 0:
            // Cleared first, so that the main window opened below and the red point worked out at
            // the end already see the player without a guild.
            actor().setBaseInfo(std::nullopt);
            GlobalFun::showTips(8019);
            FormationRuntimeMgr::get().syncSoulSkill(0, 0, true);
            openWindow(eUI::UI_Main);
            actor().showRedPoint();
            break;
        case 2:
            tip("只有会长才可以解散公会");
            // The server applies a member limit too, so this can appear even though deleteLegion
            // checked the count before sending.
            break;
        case 3:
            tip("不能解散超过10人的公会！");
            break;
        case 4:
            tip("公会创建24小时内不能解散公会");
            break;
        default:
            break;
    }
}

void onManifesto(const pkt::SC_FactionProclamationRet& reply) {
    // A refused text is not the guild's text.
    if (reply.errorcode != 0) {
        return;
    }
    // Any type other than INNER is stored as the outer text. The stored text is the one in the
    // reply, not the one the player typed.
    if (reply.type == ManifestoType::INNER) {
        actor().setInnerTips(reply.text);
    } else {
        actor().setOuterTips(reply.text);
    }
    EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
}

void onIcon(const pkt::SC_FactionIconChangeRet& reply) {
    // This reply is judged by its icon, not by an error code: 0 means that no icon was set, and
    // the present one stays.
    if (reply.icon == 0) {
        return;
    }
    actor().setIcon(reply.icon);
    EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
}

}  // namespace

void applyLegion(std::uint32_t guildId) {
    if (actor().getApplyedCnt() >= kMostApplications) {
        tip("最多能同时申请5个公会");
        return;
    }
    SendGamePacket(pkt::CS_FactionAdd{guildId}, awaits<pkt::SC_FactionAddRet>);
}

void unApplyLegion(std::uint32_t guildId) {
    // The id is captured by value because the callback runs after this function has returned.
    confirm("确定要取消公会申请吗？",
            [guildId] { SendGamePacket(pkt::CS_FactionUnAdd{guildId}, awaits<pkt::SC_FactionUnAddRet>); });
}

void createLegion(const std::string& name, std::uint32_t iconId) {
    SendGamePacket(pkt::CS_FactionCreate{name, iconId}, awaits<pkt::SC_FactionCreateRet>);
}

void OperateMember(const std::string& memid, std::uint32_t operate) {
    SendGamePacket(pkt::CS_FactionOperateMem{memid, operate}, awaits<pkt::SC_FactionOperateMemRet>);
}

void TanHeOwner() {
    LegionActor& legion = actor();
    // The limit depends on who asks. With the owner 6 days offline, a deputy passes, as 6 is not
    // below 5, but an ordinary member is stopped, as 6 is below 7. On day 7 both pass.
    const std::int64_t days = legion.getMemberLeftTime(legion.getOwnerIdx());
    if (legion.isDeputy() && days < kDeputyImpeachDays) {
        tip("会长离线5天，副会长可以弹劾！");
        return;
    }
    if (!legion.isDeputy() && days < kMemberImpeachDays) {
        tip("会长离线7天，普通会员可以弹劾！");
        return;
    }
    confirm("是否花费200钻石弹劾会长", [] {
        // The balance is checked when the player agrees, not when the question opens, so coupons
        // spent or gained meanwhile count. Exactly 200 is enough. Nothing is deducted here.
        if (PlayerData::get().getUnbind() < kImpeachCost) {
            openWindow(eUI::UI_ShopGoldNotEnough);
            return;
        }
        SendGamePacket(pkt::CS_FactionTanhe{g_getLegionActor().getOwnerGuid()},
                       awaits<pkt::SC_FactionTanheRet>);
    });
}

void deleteLegion() {
    // Checked before the question, so a guild that is too large gets the tip at once and no
    // request is sent.
    if (actor().getMemberCnt() > kMostMembersToDisband) {
        tip("不能解散超过10人的公会！");
        return;
    }
    confirm("是否确认解散公会", [] {
        SendGamePacket(pkt::CS_FactionDelete{g_getLegionActor().getLegionID()},
                       awaits<pkt::SC_FactionDeleteRet>);
    });
}

void changeManifesto(const std::string& text, std::uint8_t kind) {
    SendGamePacket(pkt::CS_FactionProclamation{text, kind}, awaits<pkt::SC_FactionProclamationRet>);
}

void changeLegionIcon(std::uint32_t emblem, std::uint32_t border) {
    // Packs both choices into one number: emblem 3 with border 7 gives 307. The border must stay
    // below 100, or pairs collide: emblem 3 with border 107 gives 407, the same as emblem 4 with
    // border 7.
    SendGamePacket(pkt::CS_FactionIconChange{emblem * 100 + border}, awaits<pkt::SC_FactionIconChangeRet>);
}

// Called once from onModuleLoad. A new operation needs its reply handler listed here, or its reply
// never reaches this code.
void registOperationHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(onApply);
    RegistScriptPacket(onUnApply);
    RegistScriptPacket(onCreate);
    RegistScriptPacket(onOperate);
    RegistScriptPacket(onImpeach);
    RegistScriptPacket(onImpeachDone);
    RegistScriptPacket(onDelete);
    RegistScriptPacket(onManifesto);
    RegistScriptPacket(onIcon);
}

}  // namespace LegionMsg
