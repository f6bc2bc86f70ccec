/*
 * Sends the quiz's three requests and routes what comes back. A request names the reply type it
 * awaits, and the reply arrives through a handler that answerLoad registers, which stores it in
 * AnswerDataPool. The chat log is the exception: its lines go to the chat store and out as events.
 * answerLoad is handed to the module registry at the end, so no handler exists until it has run.
 */
#include "app/ui/answer/AnswerMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/QuizPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/answer/AnswerDataPool.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/friend/Friend.h"

#include "app/ui/MainModule/MainModule.h"
#include "engine/base/Log.h"

void SendOpenAnswerUI() {
    SendGamePacket(pkt::CS_OpenAnswerUI{}, awaits<pkt::SC_OpenAnswerUIRet>);
}

// Position and cost are read from the pool at the moment of sending, so the pool must still hold
// the question being answered.
void SendChooseAnswer(std::uint32_t option) {
    const AnswerDataPool& pool = AnswerDataPool::get();
    SendGamePacket(pkt::CS_ChooseAnswer{static_cast<std::uint32_t>(pool.getAnswerPos()),
                                        static_cast<std::uint32_t>(pool.getCostTime()), option},
                   awaits<pkt::SC_ChooseAnswerRet>);
}

void SendOpenAnswerRank() {
    SendGamePacket(pkt::CS_OpenAnswerRank{}, awaits<pkt::SC_OpenAnswerRankRet>);
}

namespace {

void Recv_SC_OpenAnswerChatLog(const pkt::SC_OpenAnswerChatLog& log) {
    for (const pkt::S2C_ChatRespone& line : log.chatLog) {
        // A line from a blacklisted speaker is dropped whole: it is neither stored nor announced.
        if (FriendQuery::isInBlacklist(line.speakerid)) {
            continue;
        }
        // Stored before the event goes out, so a listener that reads the chat lines already finds
        // this one.
        ChatLines::addChatInfo(line);
        // A line with a speaker is announced by its channel alone; one with an empty speaker is
        // sent as a broadcast carrying its text.
        if (!line.speaker.empty()) {
            EventManager::sendEvent(evt::ANSWER_ANSWER_CHATADD{static_cast<int>(line.channeltype)});
        } else {
            EventManager::sendEvent(evt::ANSWER_BROADCAST{line.chatstring});
        }
    }
}

void answerLoad() {
    MainCity::ports().openAnswer = [] { AnswerDataPool::openAnswerModule(); };
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_BeginCountDown& record) {
        engine::log::info("quiz: opens in {} s, ends in {} s, over {}, cross-server {}", record.countDownTime,
                          record.activityendtime, record.isanswerok, record.bkf);
        AnswerDataPool::get().setCountDown(record);
    });
    RegistScriptPacket(
        [](const pkt::SC_BeginAnswer& record) { AnswerDataPool::get().setReadyTime(record.readytime); });
    RegistScriptPacket(
        [](const pkt::SC_BeginAnswerPos& record) { AnswerDataPool::get().setAnswerInfo(record); });
    RegistScriptPacket(
        [](const pkt::SC_OpenAnswerUIRet& record) { AnswerDataPool::get().setOpenInfo(record); });
    RegistScriptPacket(
        [](const pkt::SC_ChooseAnswerRet& reply) { AnswerDataPool::get().setAnswerRetInfo(reply); });
    RegistScriptPacket(
        [](const pkt::SC_OpenAnswerRankRet& reply) { AnswerDataPool::get().setRankInfo(reply); });
    RegistScriptPacket(Recv_SC_OpenAnswerChatLog);
    EnterMainCall::replace("AnswerDataPool.showAnswer", [] { AnswerDataPool::get().showAnswer(); });
    MainSceneExit::keepForReconnect("AnswerDataPool", [] { AnswerDataPool::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/answer/AnswerMsg", answerLoad);
