/*
 * Connects the mail packets to MailDataPool and to the windows. Each handler stores the data first
 * and sends its events afterwards, so listeners read the new state.
 */
#include "app/ui/mail/MailMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/MailPacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/mail/MailDataPool.h"
#include "app/ui/mail/MailEvents.h"

namespace MailMsg {
namespace {

void Recv_SC_SendEmailList(const pkt::SC_SendEmailList& msg) {
    MailDataPool::updateMailList(msg);
    // An empty list replaces the stored one too, but sends no MAIL_UPDATELIST; the main button is
    // told in both cases.
    if (!msg.maillist.empty()) {
        EventManager::sendEvent(EVT::MAIL_UPDATELIST);
    }
    EventManager::sendEvent(EVT::UPDATE_MAIN_MAILBTN);
}

void Recv_SC_ReceiveEmail(const pkt::SC_ReceiveEmail& msg) {
    // Only the main button is told of a pushed mail. An open mail window shows it at its next
    // reload, for example on a tab change.
    MailDataPool::addMailToList(msg.mail);
    MailDataPool::addUnRead();
    EventManager::sendEvent(EVT::UPDATE_MAIN_MAILBTN);
}

HG_REGISTER_MODULE("app/ui/mail/MailMsg", onModuleLoad);

}  // namespace

void sendGetMailListEvent() {
    SendGamePacket(pkt::CS_GetEmailList{}, awaits<pkt::SC_SendEmailList>);
}

void sendEmailEvent(const std::string& targetId, const std::string& text) {
    SendGamePacket(pkt::CS_SendEmail{.targetId = targetId, .msg = text});
}

void onModuleLoad() {
    ScriptPacketManager::RegistScriptPacket(Recv_SC_SendEmailList);
    ScriptPacketManager::RegistScriptPacket(Recv_SC_ReceiveEmail);
    MainSceneExit::keepForReconnect("MailDataPool", [] { MailDataPool::reset(); });
}

}  // namespace MailMsg
