/*
 * Answers the client's training-land requests out of one `JdState` per server, which `jdLoad`
 * fills from the fixture and the data tables on first use. A typical handler looks up the
 * session's character, gets its `JdRole` through `jdRole`, changes one or more lands and sends
 * back the resulting state. No timer runs: a training stores its end time, and `jdLeft` works out
 * from the clock whether a land is idle, running or finished. `startTraining` and `collect` move a
 * land between these states for both the single-land and the all-lands requests. The `jindi`
 * functions at the end reach into the same state from outside the packet flow.
 */
#include "devserver/DevServerJinDi.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/StateJson.h"

#include "app/public/JinDiPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/Json.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Land ids in packets count from 1, while the arrays count from 0, so handlers check an id against
// 1 to `kJdLands` before they index with id - 1.
constexpr std::size_t kJdLands = 6;
// Hours of a training by time type 1 to 3, indexed with the type less one: type 2 runs 8 hours and
// adds 8 to the role's total.
constexpr std::array<std::uint32_t, 3> kJdHours{4, 8, 12};
constexpr std::uint8_t kJdMaxSkill = 5;
// A style's coupon price per time-type step (styles 2 and 3) and its lowest VIP level, as the client's style
// table has them. The server holds the gates: the one-key start sends styles without a VIP check.
constexpr std::array<std::uint32_t, 3> kJdStepPrice{0, 20, 50};
// Indexed with style - 1, so style 1 is open to everyone, style 2 needs VIP 3 and style 3 needs
// VIP 6.
constexpr std::array<std::uint32_t, 3> kJdStyleVip{0, 3, 6};

// Signed, so that `endsAt - jdNow()` goes below zero for a past end and can be clamped, where an
// unsigned difference would wrap to a huge number.
std::int64_t jdNow() {
    return static_cast<std::int64_t>(engine::Clock::nowSeconds());
}

// `endsAt` is an absolute time in seconds, so nothing has to count down. `hero` holds the uuid
// that `startTraining` matched against the character's heroes, and `events` decides what the
// harvest pays.
struct JdTraining {
    std::string hero;
    std::uint32_t defineid = 0;
    std::uint8_t timetype = 0;
    std::int64_t endsAt = 0;
    std::vector<pkt::JDXL_Eevent> events;
};
HG_DEVSERVER_FIELDS(JdTraining, hero, defineid, timetype, endsAt, events);

// `training` is set from the start until the harvest, also after the time has run out. A finished
// land therefore stays occupied until `collect` empties it.
struct JdLand {
    pkt::LandInfo info;
    std::optional<JdTraining> training;
};
HG_DEVSERVER_FIELDS(JdLand, info, training);

// `totaltime` is in hours and unlocks land skills, `help` counts the suppressions left on friends'
// lands, and `extra` counts the uses left for `handleJdsdTime`.
struct JdRole {
    std::array<JdLand, kJdLands> lands{};
    std::uint32_t totaltime = 0;
    std::uint32_t help = 0;
    std::uint8_t extra = 0;
};
HG_DEVSERVER_FIELDS(JdRole, lands, totaltime, help, extra);

// `lands` is as long as the fixture's list, not necessarily `kJdLands`, so ids for a friend's land
// are checked against its size.
struct JdFriend {
    pkt::OneFriend record;
    std::vector<JdLand> lands;
};

// What one skill level asks for: `time` is the training hours the role must have gathered,
// `unbind` the coupons it pays.
struct JdSkill {
    std::uint32_t time = 0;
    std::uint32_t unbind = 0;
};

struct JdState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    RoleEntries<JdRole> roles;
    std::vector<JdFriend> friends;
    // Land id -> skill levels 1 to 5.
    std::map<std::uint32_t, std::vector<JdSkill>> skills;
    // Land id -> the conquest reward (`enc`), which the challenge and its win window list.
    std::map<std::uint32_t, std::vector<pkt::OneReward>> conquest;
    // Land id -> the find event the land reports at a training's start.
    std::map<std::uint32_t, std::int32_t> findEvent;
    // Land id -> the event a suppression adds.
    std::map<std::uint32_t, std::int32_t> suppressEvent;
    // Event id -> (reward type, id, count).
    std::map<std::int32_t, pkt::OneReward> eventReward;
};
// Only `roles` is listed here. The other fields are what `jdLoad` reads from the fixture and the
// tables.
HG_DEVSERVER_STATE(JdState, "JdState", roles);

// Gives the fallback when the key is absent or its value is not a number, so a text such as "5"
// counts as absent.
std::uint32_t jdNumber(const nlohmann::json& object, const char* key, std::uint32_t fallback = 0) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<std::uint32_t>() : fallback;
}

// The result tells three cases apart: -1 for no training, 0 for a finished one that awaits its
// harvest, and a positive number of seconds for one still running. Callers depend on 0 and -1
// staying distinct.
std::int32_t jdLeft(const JdLand& land) {
    if (!land.training) {
        return -1;
    }
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, land.training->endsAt - jdNow()));
}

// Works on a copy, because the remaining time is only right at the moment of sending. Send lands
// through this function rather than sending `land.info` directly.
pkt::LandInfo jdInfo(const JdLand& land) {
    pkt::LandInfo info = land.info;
    info.lefttime = jdLeft(land);
    return info;
}

// Turns a fixture row into a land whose clock starts when the fixture is loaded: a `lefttime` of
// 600 ends ten minutes after that. A value of 0 makes a finished training, and a negative or
// absent one makes none.
JdLand jdFriendLand(const nlohmann::json& row, std::uint8_t landId) {
    JdLand land;
    land.info.landid = landId;
    land.info.open = 1;
    land.info.gain = static_cast<std::uint8_t>(jdNumber(row, "gain"));
    land.info.bd = static_cast<std::uint8_t>(jdNumber(row, "bd"));
    // Read as a signed number instead of through `jdNumber`, since -1 has to survive as the mark
    // for no training.
    const auto left = row.value("lefttime", -1);
    if (land.info.gain > 0 && left >= 0) {
        JdTraining training;
        training.hero = "friend-hero-" + std::to_string(landId);
        training.defineid = jdNumber(row, "hero");
        training.timetype = 3;
        training.endsAt = jdNow() + left;
        land.training = training;
    }
    return land;
}

JdState& jdLoad(DevServer& server, const std::string& dataFolder, const std::string& fixtures) {
    JdState& state = server.featureState<JdState>();
    if (state.loaded) {
        return state;
    }
    // Set before any file is read, so a missing file is reported once and not again at each
    // request.
    state.loaded = true;
    if (const auto fixture = readJsonFile(fixtures + "/jindi.json"); fixture && fixture->is_object()) {
        // Without the fixture this stays an empty object, and the lookups in it yield their
        // defaults: 3 helps, 2 extras and 20 coupons for a suppression.
        state.fixture = *fixture;
    } else {
        engine::log::error("devserver: the training lands need the fixture {}/jindi.json", fixtures);
    }
    for (const nlohmann::json& row : state.fixture.value("friends", nlohmann::json::array())) {
        JdFriend held;
        nlohmann::json record = row;
        // The lands are taken out so that the record decoder sees only the rest of the row. They
        // are read from the untouched `row` below.
        record.erase("lands");
        std::string error;
        if (!engine::net::fromJson(record, held.record, error)) {
            engine::log::error("devserver: jindi.json: {}", error);
            // A friend whose record does not decode is logged and left out; the remaining friends
            // still load.
            continue;
        }
        std::uint8_t id = 1;
        for (const nlohmann::json& land : row.value("lands", nlohmann::json::array())) {
            // A friend's land id is its position in the list, starting at 1, which is what lets
            // the handlers find it again with id - 1.
            held.lands.push_back(jdFriendLand(land, id++));
        }
        state.friends.push_back(std::move(held));
    }
    if (const auto lands = readJsonFile(dataFolder + "/jdxl.json"); lands && lands->is_object()) {
        for (const auto& [key, row] : lands->items()) {
            if (!row.is_object()) {
                engine::log::error("devserver: jdxl.json row {} is not an object", key);
                continue;
            }
            // Rows that share a `defineid` add to the same list, because the entry is created only
            // the first time.
            auto& levels = state.skills[jdNumber(row, "defineid")];
            for (const nlohmann::json& level : row.value("skilllist", nlohmann::json::array())) {
                // Order matters: the first entry is the price of level 1, and
                // `handleJdxlSkillUpgrade` picks the price by position.
                levels.push_back({jdNumber(level, "time"), jdNumber(level, "unbind")});
            }
            auto& reward = state.conquest[jdNumber(row, "defineid")];
            for (const nlohmann::json& entry : row.value("enc", nlohmann::json::array())) {
                reward.push_back({jdNumber(entry, "enctype"), jdNumber(entry, "id"), jdNumber(entry, "num")});
            }
        }
    } else {
        engine::log::error("devserver: the training lands need the table {}/jdxl.json", dataFolder);
    }
    if (const auto events = readJsonFile(dataFolder + "/jdxlevent.json"); events && events->is_object()) {
        for (const auto& [key, row] : events->items()) {
            const auto id = static_cast<std::int32_t>(jdNumber(row, "defineid"));
            const std::uint32_t land = jdNumber(row, "landid");
            if (jdNumber(row, "eventtype") == 2) {
                // The first row for a land wins. If land 1 has type 2 rows with ids 11 and 12, in
                // that order, its trainings report 11, yet both ids get an entry in `eventReward`.
                state.findEvent.try_emplace(land, id);
                state.eventReward[id] = {jdNumber(row, "enctype"), jdNumber(row, "id"), jdNumber(row, "num")};
            } else if (jdNumber(row, "eventtype") == 4) {
                // Type 4 rows put nothing into `eventReward`, so the event a suppression adds is
                // listed on the land without a reward from this row.
                state.suppressEvent.try_emplace(land, id);
            }
        }
    }
    return state;
}

// Creates the role's lands on first access. The state must already have gone through `jdLoad`,
// since the starting counts come from the fixture and are not read again for an existing role.
JdRole& jdRole(JdState& state, const std::string& guid) {
    auto [found, added] = state.roles.try_emplace(guid);
    if (added) {
        JdRole& role = found->second;
        for (std::size_t i = 0; i < kJdLands; ++i) {
            role.lands[i].info.landid = static_cast<std::uint8_t>(i + 1);
            // Only land 1 starts open. Each conquest in `handleGainJinDi` opens the next one.
            role.lands[i].info.open = i == 0 ? 1 : 0;
            role.lands[i].info.times = 1;
        }
        role.help = jdNumber(state.fixture, "help", 3);
        role.extra = static_cast<std::uint8_t>(jdNumber(state.fixture, "extraRewards", 2));
    }
    return found->second;
}

// The pointer leads into `state.friends`, which is filled only while loading, so it stays good for
// the length of a handler. It is null for an unknown guid.
JdFriend* jdFriend(JdState& state, const std::string& guid) {
    const auto found =
        std::ranges::find_if(state.friends, [&](const JdFriend& f) { return f.record.guid == guid; });
    return found != state.friends.end() ? &*found : nullptr;
}

// The hours belong to a role and not to a land, so the caller passes them in. For an idle land the
// training fields keep their defaults and `lefttime` is -1.
pkt::SC_OpenJdxlLand jdDetail(const JdLand& land, std::uint32_t totaltime) {
    pkt::SC_OpenJdxlLand detail;
    detail.landid = land.info.landid;
    detail.lefttime = jdLeft(land);
    detail.bd = land.info.bd;
    detail.totaltime = totaltime;
    if (land.training) {
        // Never more than half an hour and never past the end: 4000 seconds left gives 1800, 600
        // gives 600, and a finished training gives 0.
        detail.nexttime = detail.lefttime > 0 ? std::min<std::int32_t>(detail.lefttime, 1800) : 0;
        detail.eventlist = land.training->events;
        detail.wjdefineid = land.training->defineid;
        detail.timetype = land.training->timetype;
        detail.guid = land.training->hero;
    }
    return detail;
}

// Only reads, so the preview and the real harvest produce the same list. It does not test whether
// the time is up; callers do that first. Events without an entry in `eventReward` add nothing.
std::vector<pkt::OneReward> jdHarvest(const JdState& state, const JdLand& land) {
    std::vector<pkt::OneReward> rewards;
    if (!land.training) {
        return rewards;
    }
    for (const pkt::JDXL_Eevent& event : land.training->events) {
        if (const auto found = state.eventReward.find(event.id); found != state.eventReward.end()) {
            rewards.push_back(found->second);
        }
    }
    return rewards;
}

// Holds no data of its own. Everything lives in the server's `JdState`, which is how the `jindi`
// functions can act on the same lands.
class JinDiFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    JdState& load();
    // Heroes away training, as the server tells them on its own.
    void sendTrainingHeroes(Session& s, const JdRole& role);
    // Starts a training on an idle conquered land; false when the land cannot take it.
    bool startTraining(Session& s, const Character& character, JdRole& role, std::uint8_t landId,
                       std::uint8_t style, std::uint8_t timetype, const std::string& hero);
    // Empties a finished land and grants its harvest; the rewards, or nothing when it has not finished.
    std::optional<std::vector<pkt::OneReward>> collect(Session& s, JdLand& land);
    void handleOpenJdxl(Session& s, const pkt::CS_OpenJdxl& request);
    void handleOpenJdxlLand(Session& s, const pkt::CS_OpenJdxlLand& request);
    void handleJinDiXiuLian(Session& s, const pkt::CS_JinDiXiuLian& request);
    void handleGetJinDiEnc(Session& s, const pkt::CS_GetJinDiEnc& request);
    void handleJdxlShowAllEnc(Session& s, const pkt::CS_JdxlShowAllEnc&);
    void handleJdxlGetAllEnc(Session& s, const pkt::CS_JdxlGetAllEnc&);
    void handleJdxlSaveReocrd(Session& s, const pkt::CS_JdxlSaveReocrd& request);
    void handleJdxlYiJiXiuLian(Session& s, const pkt::CS_JdxlYiJiXiuLian& request);
    void handleJdxlSkillUpgrade(Session& s, const pkt::CS_JdxlSkillUpgrade& request);
    void handleGainJinDi(Session& s, const pkt::CS_GainJinDi& request);
    void handleOpenFriendList(Session& s, const pkt::CS_OpenFriendList&);
    void handleZhenYaBaoDao(Session& s, const pkt::CS_ZhenYaBaoDao& request);
    void handleJdsdTime(Session& s, const pkt::CS_JdsdTime& request);
};

}  // namespace

// Cheap to call in every handler, since the files are read the first time only. Use it rather than
// `featureState`, which would give a state that may not be filled yet.
JdState& JinDiFeature::load() {
    const std::string data = dataFolder();
    const std::string fixtures = options().fixtures;
    return jdLoad(*this, data, fixtures);
}

// Sends the whole list and not a change, so call it after the lands are updated. Heroes whose
// training has finished stay on it until the harvest, and an empty list goes out when none are
// away.
void JinDiFeature::sendTrainingHeroes(Session& s, const JdRole& role) {
    pkt::SC_XiuLianPartnerList list;
    for (const JdLand& land : role.lands) {
        if (land.training) {
            list.partnerlist.push_back({land.training->hero, land.training->defineid});
        }
    }
    send(s, packetId(PktType::SC_XiuLianPartnerList), list);
}

// Every check comes before the payment and nothing after it can refuse, so a rejected start costs
// no coupons.
bool JinDiFeature::startTraining(Session& s, const Character& character, JdRole& role, std::uint8_t landId,
                                 std::uint8_t style, std::uint8_t timetype, const std::string& hero) {
    if (landId < 1 || landId > kJdLands || timetype < 1 || timetype > 3 || style < 1 || style > 3 ||
        hero.empty()) {
        return false;
    }
    JdLand& land = role.lands[landId - 1U];
    // A finished training still counts here, so a land must be harvested before it can start
    // again.
    if (land.info.gain == 0 || land.training) {
        return false;
    }
    // Kept in a local because `owned` is an iterator into it and is read again after the payment.
    const auto heroes = heroesOf(character);
    const auto owned =
        std::ranges::find_if(heroes, [&](const pkt::InventoryPartner& h) { return h.uuid == hero; });
    // One hero trains on one land at a time. In a one-key start that names the same hero twice,
    // the second land is refused.
    const bool busy = std::ranges::any_of(
        role.lands, [&](const JdLand& l) { return l.training && l.training->hero == hero; });
    if (owned == heroes.end() || busy) {
        return false;
    }
    if (characterTemplate().vip.level < kJdStyleVip[style - 1U]) {
        return false;
    }
    // Each time step costs the style's price: style 2 with time type 3 is 3 * 20 = 60 coupons,
    // style 3 with type 2 is 100, and style 1 is free.
    const std::uint32_t price = timetype * kJdStepPrice[style - 1U];
    if (!charge::pay(*this, s, RewardType::unbind, price)) {
        return false;
    }
    JdTraining training;
    training.hero = hero;
    training.defineid = owned->defineid;
    training.timetype = timetype;
    // Time type 1 ends 4 * 3600 = 14400 seconds from now.
    training.endsAt = jdNow() + static_cast<std::int64_t>(kJdHours[timetype - 1U]) * 3600;
    const JdState& state = load();
    if (const auto find = state.findEvent.find(landId); find != state.findEvent.end()) {
        // This event is what the harvest later pays for, through its id in `eventReward`. A land
        // without a find event trains all the same but yields nothing.
        training.events.push_back({static_cast<std::uint32_t>(jdNow()), find->second, "", 0, 0, 0, 1.0, 0});
    }
    land.training = training;
    land.info.record = {hero, style, timetype};
    // The hours count in full at the start, so a skill that needs them can be bought while the
    // training still runs.
    role.totaltime += kJdHours[timetype - 1U];
    return true;
}

// An empty list and no list differ: the first means the land was emptied and had nothing to give,
// the second that it was idle or still running and was left alone.
std::optional<std::vector<pkt::OneReward>> JinDiFeature::collect(Session& s, JdLand& land) {
    if (!land.training || jdLeft(land) != 0) {
        return std::nullopt;
    }
    // Has to come before the reset, because the rewards are derived from the training's events.
    const std::vector<pkt::OneReward> rewards = jdHarvest(load(), land);
    land.training.reset();
    land.info.bd = 0;
    if (RoleState* wallet = roleState(s)) {
        grantShown(server(), s, *wallet, rewards);
    }
    return rewards;
}

// An empty target or the role's own guid shows its own lands, a friend's guid shows that friend's.
// An unknown guid still gets a reply, with no lands. The counts of helps and extras are the asking
// role's in each case.
void JinDiFeature::handleOpenJdxl(Session& s, const pkt::CS_OpenJdxl& request) {
    const Character* character = roleOf(s);
    if (character == nullptr) {
        return;
    }
    JdState& state = load();
    JdRole& own = jdRole(state, character->guid);
    pkt::SC_OpenJdxl reply;
    reply.friendtimes = own.help;
    reply.openui = 1;
    reply.times = own.extra;
    if (request.targetid.empty() || request.targetid == character->guid) {
        reply.totaltime = own.totaltime;
        for (const JdLand& land : own.lands) {
            reply.landlist.push_back(jdInfo(land));
        }
    } else if (const JdFriend* other = jdFriend(state, request.targetid)) {
        for (const JdLand& land : other->lands) {
            reply.landlist.push_back(jdInfo(land));
        }
    }
    send(s, packetId(PktType::SC_OpenJdxl), reply);
}

// Sends nothing when the target or the land id does not exist. For a friend's land the hours are
// still those of the asking role.
void JinDiFeature::handleOpenJdxlLand(Session& s, const pkt::CS_OpenJdxlLand& request) {
    const Character* character = roleOf(s);
    if (character == nullptr) {
        return;
    }
    JdState& state = load();
    JdRole& own = jdRole(state, character->guid);
    const JdLand* land = nullptr;
    if (request.targetid.empty() || request.targetid == character->guid) {
        land = request.landid >= 1 && request.landid <= kJdLands ? &own.lands[request.landid - 1] : nullptr;
    } else if (const JdFriend* other = jdFriend(state, request.targetid);
               other != nullptr && request.landid >= 1 && request.landid <= other->lands.size()) {
        land = &other->lands[request.landid - 1];
    }
    if (land != nullptr) {
        send(s, packetId(PktType::SC_OpenJdxlLand), jdDetail(*land, own.totaltime));
    }
}

// The land is sent back whether or not the training started, so a refused start shows as the
// land's unchanged state. The hero list goes out only when it has changed.
void JinDiFeature::handleJinDiXiuLian(Session& s, const pkt::CS_JinDiXiuLian& request) {
    const Character* character = roleOf(s);
    if (character == nullptr || request.landid < 1 || request.landid > kJdLands) {
        return;
    }
    JdRole& own = jdRole(load(), character->guid);
    if (startTraining(s, *character, own, request.landid, request.xltype, request.timetype, request.guid)) {
        sendTrainingHeroes(s, own);
    }
    send(s, packetId(PktType::SC_OpenJdxlLand), jdDetail(own.lands[request.landid - 1U], own.totaltime));
}

void JinDiFeature::handleGetJinDiEnc(Session& s, const pkt::CS_GetJinDiEnc& request) {
    const Character* character = roleOf(s);
    if (character == nullptr || request.landid < 1 || request.landid > kJdLands) {
        return;
    }
    JdRole& own = jdRole(load(), character->guid);
    JdLand& land = own.lands[request.landid - 1U];
    // Tests whether the land was emptied, not whether it gave anything: an empty reward list also
    // counts as collected.
    if (collect(s, land)) {
        sendTrainingHeroes(s, own);
    }
    send(s, packetId(PktType::SC_OpenJdxlLand), jdDetail(land, own.totaltime));
}

void JinDiFeature::handleJdxlShowAllEnc(Session& s, const pkt::CS_JdxlShowAllEnc&) {
    const Character* character = roleOf(s);
    if (character == nullptr) {
        return;
    }
    JdState& state = load();
    pkt::SC_JdxlShowAllEnc reply;
    for (const JdLand& land : jdRole(state, character->guid).lands) {
        // Idle lands give -1 and running ones a positive number, so only finished lands enter the
        // preview. Nothing is granted or emptied here.
        if (jdLeft(land) == 0) {
            for (const pkt::OneReward& reward : jdHarvest(state, land)) {
                reply.enclist.push_back(reward);
            }
        }
    }
    send(s, packetId(PktType::SC_JdxlShowAllEnc), reply);
}

// Replies with the ids of the lands it emptied. Idle and running lands are passed over, and the
// list may be empty.
void JinDiFeature::handleJdxlGetAllEnc(Session& s, const pkt::CS_JdxlGetAllEnc&) {
    const Character* character = roleOf(s);
    if (character == nullptr) {
        return;
    }
    JdRole& own = jdRole(load(), character->guid);
    pkt::SC_JdxlGetAllEnc reply;
    for (JdLand& land : own.lands) {
        if (collect(s, land)) {
            reply.landlist.push_back(land.info.landid);
        }
    }
    sendTrainingHeroes(s, own);
    send(s, packetId(PktType::SC_JdxlGetAllEnc), reply);
}

void JinDiFeature::handleJdxlSaveReocrd(Session& s, const pkt::CS_JdxlSaveReocrd& request) {
    if (const Character* character = roleOf(s)) {
        JdRole& own = jdRole(load(), character->guid);
        // Record i belongs to land i + 1. Three records change lands 1 to 3 and leave the other
        // plans alone; records past the sixth are ignored.
        for (std::size_t i = 0; i < std::min(request.recordlist.size(), kJdLands); ++i) {
            own.lands[i].info.record = request.recordlist[i];
        }
        send(s, packetId(PktType::SC_JdxlSaveReocrd), pkt::SC_JdxlSaveReocrd{});
    }
}

void JinDiFeature::handleJdxlYiJiXiuLian(Session& s, const pkt::CS_JdxlYiJiXiuLian& request) {
    const Character* character = roleOf(s);
    if (character == nullptr) {
        return;
    }
    JdRole& own = jdRole(load(), character->guid);
    for (std::size_t i = 0; i < std::min(request.recordlist.size(), kJdLands); ++i) {
        const pkt::LandRecord& plan = request.recordlist[i];
        // The plan is stored even when the start below is refused, as for a closed land or too few
        // coupons.
        own.lands[i].info.record = plan;
        // Lands start in order and each pays for itself, so when the coupons run out midway the
        // earlier lands keep training.
        startTraining(s, *character, own, static_cast<std::uint8_t>(i + 1), plan.xltype, plan.timetype,
                      plan.guid);
    }
    sendTrainingHeroes(s, own);
    send(s, packetId(PktType::SC_JdxlYiJiXiuLian), pkt::SC_JdxlYiJiXiuLian{});
}

void JinDiFeature::handleJdxlSkillUpgrade(Session& s, const pkt::CS_JdxlSkillUpgrade& request) {
    const Character* character = roleOf(s);
    if (character == nullptr || request.landid < 1 || request.landid > kJdLands) {
        return;
    }
    JdState& state = load();
    JdRole& own = jdRole(state, character->guid);
    pkt::LandInfo& info = own.lands[request.landid - 1U].info;
    const auto& levels = state.skills[request.landid];
    // From level 2 the next level is 3, whose price is `levels[2]`. A land without a price list
    // has size 0 and fails the size test below, before any indexing.
    const std::size_t next = std::size_t{info.skilllevel} + 1;
    // The payment must stay last in this chain, so coupons are taken only once the other
    // conditions hold. The hours are a threshold and are not used up.
    if (info.gain > 0 && info.skilllevel < kJdMaxSkill && next <= levels.size() &&
        own.totaltime >= levels[next - 1].time &&
        charge::pay(*this, s, RewardType::unbind, levels[next - 1].unbind)) {
        ++info.skilllevel;
    }
    send(s, packetId(PktType::SC_JdxlSkillUpgrade),
         pkt::SC_JdxlSkillUpgrade{request.landid, info.skilllevel});
}

void JinDiFeature::handleGainJinDi(Session& s, const pkt::CS_GainJinDi& request) {
    const Character* character = roleOf(s);
    if (character == nullptr || request.landid < 1 || request.landid > kJdLands) {
        return;
    }
    JdState& state = load();
    JdRole& own = jdRole(state, character->guid);
    pkt::LandInfo& info = own.lands[request.landid - 1U].info;
    // The first request on an open land wins it. A repeated one finds `gain` set and gets the
    // plain reply, with no second reward and no battle.
    const bool fought = info.open > 0 && info.gain == 0;
    if (fought) {
        info.gain = 1;
        if (request.landid < kJdLands) {
            // The id counts from 1, so used as an index it already points at the following land:
            // conquering land 2 opens `lands[2]`, which is land 3. The check above keeps land 6
            // from reaching past the end.
            own.lands[request.landid].info.open = 1;
        }
        grantShown(server(), s, stateOf(*character), state.conquest[request.landid]);
    }
    send(s, packetId(PktType::SC_GainJinDi), pkt::SC_GainJinDi{request.landid});
    if (fought) {
        pkt::SC_BattleReply battle = battleFor(*character);
        battle.win = 1;
        send(s, packetId(PktType::S2C_BattleQueue), battle);
    }
}

void JinDiFeature::handleOpenFriendList(Session& s, const pkt::CS_OpenFriendList&) {
    pkt::SC_OpenFriendList reply;
    for (const JdFriend& other : load().friends) {
        pkt::OneFriend record = other.record;
        // The three counts are worked out at each request and replace whatever the fixture gave.
        // Trainings run out as time passes, so a stored count would go stale.
        record.total = static_cast<std::uint8_t>(
            std::ranges::count_if(other.lands, [](const JdLand& l) { return l.info.gain > 0; }));
        record.xiulian = static_cast<std::uint8_t>(
            std::ranges::count_if(other.lands, [](const JdLand& l) { return jdLeft(l) > 0; }));
        // The same condition as in `handleZhenYaBaoDao`, so the number shown matches the lands
        // that can be suppressed.
        record.bdnum = static_cast<std::uint8_t>(std::ranges::count_if(
            other.lands, [](const JdLand& l) { return jdLeft(l) > 0 && l.info.bd > 0; }));
        reply.friendlandlist.push_back(record);
    }
    send(s, packetId(PktType::SC_OpenFriendList), reply);
}

void JinDiFeature::handleZhenYaBaoDao(Session& s, const pkt::CS_ZhenYaBaoDao& request) {
    const Character* character = roleOf(s);
    if (character == nullptr) {
        return;
    }
    JdState& state = load();
    JdRole& own = jdRole(state, character->guid);
    // Stays 0 when nothing was suppressed, which is also how the reply reports a refusal.
    pkt::SC_ZhenYaBaoDao reply{0};
    JdFriend* other = jdFriend(state, request.targetid);
    if (other != nullptr && own.help > 0 && request.landid >= 1 && request.landid <= other->lands.size()) {
        JdLand& land = other->lands[request.landid - 1U];
        if (land.info.bd > 0 && jdLeft(land) > 0) {
            // Clearing this lets a land be suppressed once. The friends belong to the server and
            // not to a role, so the change shows for every role.
            land.info.bd = 0;
            --own.help;
            reply.unbind = jdNumber(state.fixture, "suppressionCoupons", 20);
            grantShown(server(), s, stateOf(*character), {{RewardType::unbind, 0, reply.unbind}});
            const auto event = state.suppressEvent.find(request.landid);
            if (land.training && event != state.suppressEvent.end()) {
                land.training->events.push_back(
                    {static_cast<std::uint32_t>(jdNow()), event->second, character->name, 0, 0, 0, 1.0, 0});
            }
        }
    }
    send(s, packetId(PktType::SC_ZhenYaBaoDao), reply);
}

void JinDiFeature::handleJdsdTime(Session& s, const pkt::CS_JdsdTime& request) {
    const Character* character = roleOf(s);
    if (character == nullptr) {
        return;
    }
    JdRole& own = jdRole(load(), character->guid);
    // Starts out as a refusal with code 1. Code 0 needs an extra left, an unused land and a
    // running training.
    pkt::SC_JdsdTime reply{1, request.landid};
    if (request.landid >= 1 && request.landid <= kJdLands) {
        JdLand& land = own.lands[request.landid - 1U];
        if (own.extra > 0 && land.info.times > 0 && jdLeft(land) > 0) {
            --own.extra;
            land.info.times = 0;
            reply.errorcode = 0;
        }
    }
    send(s, packetId(PktType::SC_JdsdTime), reply);
}

void JinDiFeature::add() {
    answer(PktType::CS_OpenJdxl, &JinDiFeature::handleOpenJdxl);
    answer(PktType::CS_OpenJdxlLand, &JinDiFeature::handleOpenJdxlLand);
    answer(PktType::CS_JinDiXiuLian, &JinDiFeature::handleJinDiXiuLian);
    answer(PktType::CS_GetJinDiEnc, &JinDiFeature::handleGetJinDiEnc);
    answer(PktType::CS_JdxlShowAllEnc, &JinDiFeature::handleJdxlShowAllEnc);
    answer(PktType::CS_JdxlGetAllEnc, &JinDiFeature::handleJdxlGetAllEnc);
    answer(PktType::CS_JdxlSaveReocrd, &JinDiFeature::handleJdxlSaveReocrd);
    answer(PktType::CS_JdxlYiJiXiuLian, &JinDiFeature::handleJdxlYiJiXiuLian);
    answer(PktType::CS_JdxlSkillUpgrade, &JinDiFeature::handleJdxlSkillUpgrade);
    answer(PktType::CS_GainJinDi, &JinDiFeature::handleGainJinDi);
    answer(PktType::CS_OpenFriendList, &JinDiFeature::handleOpenFriendList);
    answer(PktType::CS_ZhenYaBaoDao, &JinDiFeature::handleZhenYaBaoDao);
    answer(PktType::CS_JdsdTime, &JinDiFeature::handleJdsdTime);
}

namespace jindi {

namespace {

// Only looks up and never creates, so it is null when no game session has a role or when that role
// has not yet used the lands.
JdRole* jdNewestRole(DevServer& server) {
    Session* session = server.latestSession(Side::Game);
    const Character* character = session != nullptr ? server.roleOf(*session) : nullptr;
    if (character == nullptr) {
        return nullptr;
    }
    auto& roles = server.featureState<JdState>().roles;
    const auto found = roles.find(character->guid);
    return found != roles.end() ? &found->second : nullptr;
}

}  // namespace

// Replaces the total rather than adding to it. False means there was no role to set it on.
bool setTrainingHours(DevServer& server, std::uint32_t hours) {
    JdRole* role = jdNewestRole(server);
    if (role != nullptr) {
        role->totaltime = hours;
    }
    return role != nullptr;
}

bool finishTrainings(DevServer& server) {
    JdRole* role = jdNewestRole(server);
    if (role == nullptr) {
        return false;
    }
    for (JdLand& land : role->lands) {
        if (land.training) {
            // An end of now makes `jdLeft` return 0, so the land waits for its harvest as after a
            // full run. No packet is sent here; the client learns of it from a later reply.
            land.training->endsAt = jdNow();
        }
    }
    return true;
}

}  // namespace jindi
}  // namespace devserver

HG_DEVSERVER_FEATURE(JinDi, devserver::JinDiFeature);
