// The guild rankings of the guild state: the two guild rankings and the two damage rankings of the
// player's guild, the last reply kept and handed to the window of the kind asked for last.

#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/LegionPacket.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionMsg.h"

namespace {

// Places count from 1, so place 0 and places past the end give null instead of an index error. In
// a list of three, place 3 yields element 2 and place 4 yields null. The pointer refers into the
// list itself and must not be kept once the reply is replaced or reset.
template <class Entry>
const Entry* entryAt(const std::vector<Entry>& list, std::size_t place) {
    return place >= 1 && place <= list.size() ? &list[place - 1] : nullptr;
}

// Null means either that no reply is held or that the list is not a guild one. getRankMemCnt
// relies on the second meaning to go on to hurtList.
const std::vector<pkt::OneFacRank>* guildList(const std::optional<pkt::SC_FactionGetRankRet>& reply,
                                              int list) {
    if (!reply) {
        return nullptr;
    }
    switch (list) {
        case RankType::LVL:
            return &reply->FacRankByLevel;
        case RankType::DGN:
            return &reply->FacRankByDup;
        default:
            return nullptr;
    }
}

// The damage rows have another entry type, so they need their own lookup with the same null rule
// as guildList.
const std::vector<pkt::OneHurtRank>* hurtList(const std::optional<pkt::SC_FactionGetRankRet>& reply,
                                              int list) {
    if (!reply) {
        return nullptr;
    }
    switch (list) {
        case RankType::ALLHURT:
            return &reply->HurtRankOnAll;
        case RankType::HURT:
            return &reply->HurtRankOnOne;
        default:
            return nullptr;
    }
}

}  // namespace

// Without a reply the counts and getMyHurt give 0 and the text getters give "", so readers need no
// check of their own.
void LegionActor::initRank() {
    rankInfo_.reset();
}

void LegionActor::getRankInfo(int kind) {
    // The kind is recorded before the request goes out, because the reply handler labels its event
    // with the kind the actor holds at that moment.
    setCurNeedRankType(kind);
    // One request asks for a pair of rankings: LV_DGN sends the flags 1, 1, 0, 0 and HURT sends 0,
    // 0, 1, 1. Another kind would send four zeros.
    const std::uint8_t guilds = kind == getRankType::LV_DGN ? 1 : 0;
    const std::uint8_t damage = kind == getRankType::HURT ? 1 : 0;
    SendGamePacket(pkt::CS_FactionGetRank{guilds, guilds, damage, damage}, awaits<pkt::SC_FactionGetRankRet>);
}

// A count of 0 can mean an empty ranking, no reply yet or an unknown list; callers cannot tell
// these apart here.
std::size_t LegionActor::getRankMemCnt(int list) const {
    if (const auto* guilds = guildList(rankInfo_, list)) {
        return guilds->size();
    }
    if (const auto* damage = hurtList(rankInfo_, list)) {
        return damage->size();
    }
    return 0;
}

// Numbers are returned as decimal text, so a caller that calculates with one, such as the icon id,
// has to parse it back. An unknown key gives the same "" as a place outside the list.
std::string LegionActor::getRankLegMemInfo(int list, std::size_t place, std::string_view key) const {
    const auto* guilds = guildList(rankInfo_, list);
    const pkt::OneFacRank* entry = guilds != nullptr ? entryAt(*guilds, place) : nullptr;
    if (entry == nullptr) {
        return "";
    }
    if (key == "name") {
        return entry->facName;
    }
    if (key == "owner") {
        return entry->masName;
    }
    if (key == "memcnt") {
        return std::to_string(entry->facNums);
    }
    if (key == "iconid") {
        return std::to_string(entry->iconid);
    }
    if (key == "dgnid") {
        return std::to_string(entry->findupid);
    }
    if (key == "level") {
        return std::to_string(entry->facLevel);
    }
    return "";
}

// The damage counterpart of getRankLegMemInfo, with the same places from 1 and the same "" for a
// missing entry or key. A guild list passed here also ends in "".
std::string LegionActor::getRankPlayerMemInfo(int list, std::size_t place, std::string_view key) const {
    const auto* damage = hurtList(rankInfo_, list);
    const pkt::OneHurtRank* entry = damage != nullptr ? entryAt(*damage, place) : nullptr;
    if (entry == nullptr) {
        return "";
    }
    if (key == "id") {
        return entry->playerId;
    }
    if (key == "name") {
        return entry->playerName;
    }
    if (key == "defineid") {
        return std::to_string(entry->playerDefineId);
    }
    if (key == "dressid") {
        return std::to_string(entry->playerDressId);
    }
    if (key == "job") {
        return std::to_string(entry->playerJob);
    }
    if (key == "vip") {
        return std::to_string(entry->playerVipLevel);
    }
    if (key == "legion") {
        return entry->playerFac;
    }
    if (key == "hurt") {
        return std::to_string(entry->hurt);
    }
    if (key == "atktimes") {
        return std::to_string(entry->atktimes);
    }
    if (key == "avatar") {
        return std::to_string(entry->avatar);
    }
    return "";
}

// The player's own damage has its own fields in the reply, so it is available even when the player
// is not among the listed entries.
std::uint32_t LegionActor::getMyHurt(int list) const {
    if (!rankInfo_) {
        return 0;
    }
    switch (list) {
        case RankType::ALLHURT:
            return rankInfo_->myHurtOnAll;
        case RankType::HURT:
            return rankInfo_->myHurtOnOne;
        default:
            return 0;
    }
}

// The reward falls in steps: places 1 to 3 give 1000, 900 and 800, places 4 to 10 give 600, and
// every later place gives 400. Place 0 earns nothing.
std::int64_t LegionActor::getHurtRankRwd(std::uint32_t place) {
    if (place == 0) {
        return 0;
    }
    constexpr std::int64_t kTop[] = {1000, 900, 800};
    // Place 0 has already returned, so the index here stays within 0 to 2.
    if (place <= 3) {
        return kTop[place - 1];
    }
    return place <= 10 ? 600 : 400;
}

// Place 2 gives "common/huangguan_2.png". Places without a crown give an empty path, so test the
// place before loading a texture from it.
std::string LegionActor::getRankIconPath(std::uint32_t place) {
    return place >= 1 && place <= 3 ? "common/huangguan_" + std::to_string(place) + ".png" : "";
}

namespace LegionMsg {

void registRankHandlers() {
    ScriptPacketManager::RegistScriptPacket([](const pkt::SC_FactionGetRankRet& reply) {
        LegionActor& legion = g_getLegionActor();
        // The reply is stored before the event is sent, because listeners such as LegionRanking
        // read the lists back from the actor while handling it.
        legion.setRankInfo(reply);
        EventManager::sendEvent(evt::LEGION_RANK_CHANGED{legion.getCurNedRankType()});
    });
}

}  // namespace LegionMsg
