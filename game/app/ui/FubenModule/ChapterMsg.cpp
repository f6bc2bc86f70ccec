#include "app/ui/FubenModule/ChapterMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/helper/standins/FeatureServices.h"
#include "app/network/NetInit.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/config/DungeonTables.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace ChapterMsg {
namespace {

using gamedata::eDupType::DT_Daliy;
using gamedata::eDupType::DT_Elite;
using gamedata::eDupType::DT_General;
using gamedata::eDupType::DT_Normal;

std::optional<std::uint32_t> decimal(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

void sendCleanUp(std::uint32_t kind, std::vector<std::string> param) {
    pkt::C2S_CleanUp msg;
    msg.CleanUpType = kind;
    msg.Param = std::move(param);
    SendGamePacket(packetId(PktType::C2S_CleanUp), msg, packetId(PktType::S2C_CleanUp));
}

// The same sweep again, from what the reply echoes: a dungeon type and a checkpoint, or a demon's owner.
void repeatCleanUp(const std::vector<std::string>& param) {
    if (param.empty()) {
        engine::log::error("sweep retry without parameters; dropped");
        return;
    }
    if (param.size() == 1) {
        repDupCleanUp(param.front());
        return;
    }
    const std::optional<std::uint32_t> dupType = decimal(param[0]);
    const std::optional<std::uint32_t> checkpoint = decimal(param[1]);
    if (!dupType || !checkpoint || *dupType > 0xFF) {
        engine::log::error("sweep retry with parameters \"{}\", \"{}\" that are not a checkpoint; dropped",
                           param[0], param[1]);
        return;
    }
    repDupCleanUp(static_cast<std::uint8_t>(*dupType), *checkpoint);
}

void RecvS2C_CleanUp(const pkt::S2C_CleanUp& reply) {
    pkt::S2C_CleanUp msg = reply;
    std::erase_if(msg.Reward, [](const pkt::CleanUpRewardItem& item) { return item.Count == 0; });
    if (msg.RetCode == kCleanUpRetryCode) {
        GameScene* scene = GameScene::current();
        if (scene == nullptr) {
            return;
        }
        scene->scheduleOnce([param = msg.Param] { repeatCleanUp(param); }, kCleanUpRetryDelay);
        return;
    }
    EventManager::sendEvent(EVT::FUBEN_CLEANUP_RESULT, msg);
}

void RecvS2C_GetChapters(const pkt::S2C_GetChapters& msg) {
    engine::log::info("章节信息返回");
    std::vector<ChapterDataPool::ChapterInfo>& chapters = ChapterDataPool::get().chapters[msg.Type];
    chapters.clear();
    for (const pkt::S2C_ChapterInfo& chapter : msg.Container) {
        chapters.push_back({chapter.DefineID, chapter.Tale, chapter.TotalPassCount});
    }
    EventManager::sendEvent(EVT::FUBEN_INIT_CHAPTER_MAP, msg.Type);
}

void RecvS2C_GetCheckPoints(const pkt::S2C_GetCheckPoints& msg) {
    engine::log::info("关卡信息返回");
    ChapterDataPool::get().setCheckpoints(msg);
    EventManager::sendEvent(EVT::FUBEN_INIT_CHECKPOINT, msg.Type, msg.ChapterID);
}

void RecvS2C_DupDataNeedUpdate(const pkt::S2C_DupDataNeedUpdate&) {
    engine::log::info("服务器跨天了");
    resetCachedInfo();
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket<pkt::S2C_GetChapters>(packetId(PktType::S2C_GetChapters), RecvS2C_GetChapters);
    RegistScriptPacket<pkt::S2C_GetCheckPoints>(packetId(PktType::S2C_GetCheckPoints),
                                                RecvS2C_GetCheckPoints);
    RegistScriptPacket<pkt::S2C_CleanUp>(packetId(PktType::S2C_CleanUp), RecvS2C_CleanUp);
    RegistScriptPacket<pkt::S2C_DupDataNeedUpdate>(packetId(PktType::S2C_DupDataNeedUpdate),
                                                   RecvS2C_DupDataNeedUpdate);
    // Retired as messages of their own: they are only reported.
    RegistScriptPacket<pkt::S2C_GetCheckPointInfo>(packetId(PktType::S2C_GetCheckPointInfo),
                                                   [](const pkt::S2C_GetCheckPointInfo&) {
                                                       engine::log::info("关卡更新消息");
                                                       engine::log::info("消息已废弃");
                                                   });
    RegistScriptPacket<pkt::S2C_SendCheckPointsData>(
        packetId(PktType::S2C_SendCheckPointsData),
        [](const pkt::S2C_SendCheckPointsData&) { engine::log::info("消息已废弃"); });
}

[[maybe_unused]] const bool kRegistered = [] {
    ModuleRegistry::add("app/ui/FubenModule/ChapterMsg", onModuleLoad);
    return true;
}();

}  // namespace

void reqGetChapters(std::uint8_t dupType) {
    pkt::C2S_GetChapters msg;
    msg.Type = dupType;
    SendGamePacket(packetId(PktType::C2S_GetChapters), msg, packetId(PktType::S2C_GetChapters));
}

void reqGetCheckPoints(std::uint8_t dupType, std::uint32_t chapterId) {
    pkt::C2S_GetCheckPoints msg;
    msg.Type = dupType;
    msg.ChapterID = chapterId;
    SendGamePacket(packetId(PktType::C2S_GetCheckPoints), msg);
}

void reqGetCheckPointInfo(std::uint8_t dupType, std::uint32_t checkpointId) {
    pkt::C2S_GetCheckPointInfo msg;
    msg.Type = dupType;
    msg.DefineID = checkpointId;
    SendGamePacket(packetId(PktType::C2S_GetCheckPointInfo), msg, packetId(PktType::S2C_GetCheckPointInfo));
}

void repDupCleanUp(std::uint8_t dupType, std::uint32_t checkpointId) {
    sendCleanUp(CleanUpType::Dup, {std::to_string(dupType), std::to_string(checkpointId)});
}

void repDupCleanUp(const std::string& demonOwnerId) {
    sendCleanUp(CleanUpType::MonsterUprising, {demonOwnerId});
}

void resetCachedInfo() {
    const ChapterDataPool& pool = ChapterDataPool::get();
    for (const std::int64_t dupType : {DT_Normal, DT_Elite, DT_Daliy, DT_General}) {
        const auto found = pool.chapters.find(dupType);
        if (found == pool.chapters.end() || found->second.empty()) {
            continue;
        }
        const auto& chapters = found->second;
        const auto type = static_cast<std::uint8_t>(dupType);
        reqGetCheckPoints(type, static_cast<std::uint32_t>(chapters.back().DefineID));
        // A side story ends the story chapters' list; the main chapter before it is refreshed too.
        if (dupType == DT_General && chapters.back().Tale && chapters.size() > 1) {
            reqGetCheckPoints(type, static_cast<std::uint32_t>(chapters[chapters.size() - 2].DefineID));
        }
    }
    EventManager::sendEvent(EVT::FUBEN_RESET_CACH);
}

void onModuleLoad() {
    registHandlers();
    MainSceneExit::join(MainSceneExit::Step::ChapterPool, "ChapterDataPool",
                        [] { ChapterDataPool::get().clear(); });
}

}  // namespace ChapterMsg
