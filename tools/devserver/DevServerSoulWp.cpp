// The devserver's soul weapons (DevServerSoulWp.h).

#include "devserver/DevServerSoulWp.h"
#include "devserver/DevServerCharge.h"

#include "devserver/Accounts.h"
#include "devserver/DevServer.h"
#include "devserver/DevServerArena.h"
#include "devserver/DevServerFeature.h"

#include "app/public/BagPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/PacketEnum.h"
#include "app/public/SoulWeaponPacket.h"
#include "app/public/enum/RewardEnums.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace devserver {
namespace {

// Answers the soul weapon requests: strengthening, advancing, starring, washing, locking,
// replacing, casting and the ranking. A request that changes a weapon finds it with owned(),
// checks the request, pays through spend() where it costs something, changes the weapon in place
// and ends in pushWeapon(), which updates the ranking and sends the weapon back. A request that
// fails a check returns without an answer. Weapons, ranking and wash counters live in one
// SoulWpServerState, which giveSoulWeapon() fills too. The ranking is built when it is first asked
// for and from then on corrected role by role.
constexpr std::array<std::uint32_t, 3> kSoulWpStones = {40682, 40686, 40687};
// Pairs with kSoulWpStones by index, so both lists must change together: 40682 gives 10, 40686
// gives 50 and 40687 gives 100.
constexpr std::array<std::uint32_t, 3> kSoulWpStoneExp = {10, 50, 100};
constexpr std::uint32_t kSoulWpFragmentExp = 30;
constexpr std::uint32_t kSoulWpWholeExp = 1800;
constexpr std::uint32_t kSoulWpWashStone = 40679;
constexpr std::uint32_t kSoulWpStarStone = 40680;
constexpr std::uint32_t kSoulWpCastPurple = 40684;
constexpr std::uint32_t kSoulWpCastOrange = 40685;
constexpr double kSoulWpCouponsPerLock = 50;
constexpr std::uint32_t kSoulWpItemBag = 6;
// The lowest colour that counts as orange; the loop wash compares with >=.
constexpr std::uint8_t kSoulWpOrange = 5;
constexpr std::size_t kSoulWpRankSize = 10;

// Maps the weapon types 14001 to 14004 onto the fragments 53003 to 53006, so 14003 gives 53005;
// another type gives 0.
std::uint32_t soulWpFragmentOf(std::uint32_t type) {
    return type >= 14001 && type <= 14004 ? 53003 + (type - 14001) : 0;
}

// The experience needed to leave a level. 0 means that the table has no such row, which gain()
// takes as the end of the levels.
std::uint32_t soulWpNeed(const nlohmann::json& rows, std::uint32_t level) {
    const std::string key = std::to_string(level);
    return rows.is_object() && rows.contains(key) ? rows.at(key).value("exp_color", 0u) : 0u;
}

// Points into the table itself, so the result lasts as long as the table does; null when the type
// has no row or the table could not be read.
const nlohmann::json* soulWpRow(const nlohmann::json& rows, std::uint32_t type) {
    const std::string key = std::to_string(type);
    return rows.is_object() && rows.contains(key) ? &rows.at(key) : nullptr;
}

// Counts the keys of isopenlist that the advance has reached, at most 4. With the keys 1, 3 and 6,
// advance 2 gives 1 and advance 3 gives 2. The keys must be decimal text.
std::uint32_t soulWpStage(const nlohmann::json* row, std::uint32_t advance) {
    std::uint32_t stage = 0;
    if (row != nullptr && row->contains("isopenlist") && row->at("isopenlist").is_object()) {
        for (const auto& [key, value] : row->at("isopenlist").items()) {
            stage += static_cast<std::uint32_t>(std::stoul(key)) <= advance ? 1 : 0;
        }
    }
    return std::min<std::uint32_t>(stage, 4);
}

// The order of the fields is the order of comparison: advance 3 with one wash line beats advance 2
// with eight. The ranking stores this value, so a changed field here changes the places as well.
SoulWpScore scoreOf(const pkt::InventorySoulWp& weapon) {
    return {weapon.jjlevel, weapon.washs.size(), weapon.qhlevel, weapon.upstarlevel};
}

// A role's strongest soul weapon: the highest advance, then the most wash lines, strengthen and stars.
const pkt::InventorySoulWp* strongestOf(const std::map<std::string, pkt::InventorySoulWp>& weapons) {
    const pkt::InventorySoulWp* best = nullptr;
    for (const auto& [uuid, weapon] : weapons) {
        // Only a strictly higher score replaces the best, so among equals the lowest uuid stays. A
        // role without weapons gives null.
        best = best == nullptr || scoreOf(weapon) > scoreOf(*best) ? &weapon : best;
    }
    return best;
}

// The role's place in a made ranking after a change of its soul weapons.
void rerank(SoulWpServerState& state, const std::string& guid) {
    SoulWpRanking& ranking = state.ranking;
    // Before the first ranking request there is nothing to correct; rankingOf() will read the
    // weapons as they are then.
    if (!ranking.made) {
        return;
    }
    // The old entry is found by the score remembered for the role. The weapon has already changed
    // at this point, so its former score could not be worked out again. The order entry goes
    // first, because `held` supplies its key.
    if (const auto held = ranking.scores.find(guid); held != ranking.scores.end()) {
        ranking.order.erase({held->second, guid});
        ranking.scores.erase(held);
    }
    // A role left without a weapon is not put back and so drops out of the ranking.
    const auto weapons = std::as_const(state.roles).find(guid);
    if (const pkt::InventorySoulWp* best =
            weapons != state.roles.end() ? strongestOf(weapons->second) : nullptr) {
        ranking.order.emplace(scoreOf(*best), guid);
        ranking.scores.emplace(guid, scoreOf(*best));
    }
}

const SoulWpRanking& rankingOf(SoulWpServerState& state) {
    if (!state.ranking.made) {
        // Set before the loop, since rerank() returns at once while the ranking is not made.
        state.ranking.made = true;
        for (const auto& [guid, weapons] : std::as_const(state.roles)) {
            rerank(state, guid);
        }
    }
    return state.ranking;
}

}  // namespace

namespace soulwp {

SoulWpServerState& state(DevServer& server) {
    return server.featureState<SoulWpServerState>();
}

// Gives the weapon to the role on the newest game connection and pushes it; false without a role
// there. It takes a copy because it may fill in the uuid. A weapon with a uuid the role already
// holds replaces that one.
bool giveSoulWeapon(DevServer& server, pkt::InventorySoulWp weapon) {
    Session* session = server.latestSession(Side::Game);
    Character* role = session != nullptr ? server.roleOf(*session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    SoulWpServerState& weapons = state(server);
    if (weapon.uuid.empty()) {
        // The counter is shared by the roles and goes up for each name made, so a role with guid
        // "g7" may get "g7-soulwp-1" and later "g7-soulwp-4".
        weapon.uuid = role->guid + "-soulwp-" + std::to_string(++weapons.made);
    }
    weapons.roles[role->guid][weapon.uuid] = weapon;
    // This path does not go through pushWeapon(), so it has to correct the ranking itself.
    rerank(weapons, role->guid);
    return server.send(*session, packetId(PktType::SC_InventorySoulWpList),
                       pkt::SC_InventorySoulWpList{"updateone", {weapon}});
}

}  // namespace soulwp

namespace {

class SoulWpFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    std::string folder_;
    // The three tables are read once in add() and shared by the handlers. A file that could not be
    // read leaves a null JSON value: strengthening then adds experience but no level, while
    // advancing and starring are not answered.
    std::shared_ptr<nlohmann::json> qhRows_;
    std::shared_ptr<nlohmann::json> jjRows_;
    std::shared_ptr<nlohmann::json> starRows_;

    std::shared_ptr<nlohmann::json> read(const char* table);
    pkt::InventorySoulWp* owned(Session& s, const std::string& uuid);
    void pushWeapon(Session& s, const char* operate, const pkt::InventorySoulWp& weapon);
    // Takes the stacks and the money when all are held; pushes the new counts.
    bool spend(Session& s, const std::map<std::uint32_t, std::uint32_t>& stacks,
               std::uint32_t moneyType = RewardType::bind, double money = 0);
    // Adds experience and levels up by the rows, never past twice the role's level.
    void gain(Session& s, pkt::InventorySoulWp& weapon, std::uint32_t experience);
    static std::uint32_t stoneExp(std::uint32_t id);
    void handleSoulWpQianghua(Session& s, const pkt::CS_SoulWpQianghua& r);
    void handleSoulWpFastQianghua(Session& s, const pkt::CS_SoulWpFastQianghua& r);
    void handleSoulWpJinJie(Session& s, const pkt::CS_SoulWpJinJie& r);
    void handleSoulWpUpStar(Session& s, const pkt::CS_SoulWpUpStar& r);
    void handleSoulWpWash(Session& s, const pkt::CS_SoulWpWash& r);
    void handleSoulWpLockAttr(Session& s, const pkt::CS_SoulWpLockAttr& r);
    void handleSoulWpReplace(Session& s, const pkt::CS_SoulWpReplace& r);
    void handleSoulWpCastSoul(Session& s, const pkt::CS_SoulWpCastSoul& r);
    void handleSoulWpRequestRank(Session& s, const pkt::CS_SoulWpRequestRank& r);
};

}  // namespace

// Gives a pointer to a null JSON value when the file cannot be read, so the handlers can
// dereference it without a test.
std::shared_ptr<nlohmann::json> SoulWpFeature::read(const char* table) {
    std::optional<nlohmann::json> json = readJsonFile(folder_ + "/" + table + ".json");
    return std::make_shared<nlohmann::json>(json ? std::move(*json) : nlohmann::json());
}

// Looks only among the weapons of the session's own role, so a uuid of another role is not found.
// The pointer leads into the stored map: changes through it are kept, and it holds until that
// weapon is erased. A result that is not null also proves that the session has a role, which the
// handlers rely on when they use roleOf(s) directly.
pkt::InventorySoulWp* SoulWpFeature::owned(Session& s, const std::string& uuid) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        return nullptr;
    }
    auto& weapons = soulwp::state(*this).roles[role->guid];
    const auto found = weapons.find(uuid);
    return found != weapons.end() ? &found->second : nullptr;
}

// Call it after the change is complete, as both the ranking and the client take the weapon as it
// is now. The session must have a role.
void SoulWpFeature::pushWeapon(Session& s, const char* operate, const pkt::InventorySoulWp& weapon) {
    // Every change of a role's soul weapons ends in this push.
    rerank(soulwp::state(*this), roleOf(s)->guid);
    send(s, packetId(PktType::SC_InventorySoulWpList), pkt::SC_InventorySoulWpList{operate, {weapon}});
}

bool SoulWpFeature::spend(Session& s, const std::map<std::uint32_t, std::uint32_t>& stacks,
                          std::uint32_t moneyType, double money) {
    // Money and stacks go into one list, so they are paid together or not at all. A fraction of
    // the money is cut off. Fragments are charged as commodity entries too, whatever type the
    // request gave them.
    std::vector<pkt::OneReward> costs{{moneyType, 0, static_cast<std::uint32_t>(money)}};
    for (const auto& [id, count] : stacks) {
        costs.push_back({RewardType::commodity, id, count});
    }
    return charge::payAll(*this, s, costs);
}

// With needs of 60, 70 and 100 at levels 5, 6 and 7, a weapon at level 5 with 20 carried and 130
// gained has 150: 60 lifts it to 6, 70 to 7, and 20 stays as qhexp. What is left at the cap is
// kept, not dropped.
void SoulWpFeature::gain(Session& s, pkt::InventorySoulWp& weapon, std::uint32_t experience) {
    const std::uint32_t cap = 2 * roleOf(s)->level;
    std::uint32_t exp = weapon.qhexp + experience;
    while (weapon.qhlevel < cap) {
        const std::uint32_t need = soulWpNeed(*qhRows_, weapon.qhlevel);
        // Also stops when the next level has no row, so the last row of the table is the highest
        // level that can be reached.
        if (need == 0 || exp < need || soulWpNeed(*qhRows_, weapon.qhlevel + 1u) == 0) {
            break;
        }
        exp -= need;
        ++weapon.qhlevel;
    }
    weapon.qhexp = exp;
}

// 0 means that the id is no strengthen stone, which the callers take as a reason to refuse.
std::uint32_t SoulWpFeature::stoneExp(std::uint32_t id) {
    for (std::size_t i = 0; i < kSoulWpStones.size(); ++i) {
        if (kSoulWpStones[i] == id) {
            return kSoulWpStoneExp[i];
        }
    }
    return 0;
}

// Takes up to five entries, each worth one piece: a whole weapon, a fragment or a stone.
// Everything is checked and added up before anything is taken, so one bad entry drops the request
// with nothing spent.
void SoulWpFeature::handleSoulWpQianghua(Session& s, const pkt::CS_SoulWpQianghua& r) {
    pkt::InventorySoulWp* weapon = owned(s, r.uuid);
    // The null test has to come first: only a found weapon guarantees the role whose level is read
    // at the end.
    if (weapon == nullptr || r.useitemlist.empty() || r.useitemlist.size() > 5 ||
        weapon->qhlevel >= 2 * roleOf(s)->level) {
        return;
    }
    auto& weapons = soulwp::state(*this).roles[roleOf(s)->guid];
    std::map<std::uint32_t, std::uint32_t> stacks;
    std::vector<std::string> fed;
    std::uint32_t experience = 0;
    for (const pkt::UseItemData& entry : r.useitemlist) {
        if (entry.type == RewardType::soulwp) {
            // For a whole weapon itemid is a uuid. The spare must be of the same type, must not be
            // the weapon being strengthened and may be named once, as its experience would
            // otherwise count twice.
            const auto spare = weapons.find(entry.itemid);
            if (spare == weapons.end() || entry.itemid == r.uuid ||
                spare->second.defineid != weapon->defineid ||
                std::find(fed.begin(), fed.end(), entry.itemid) != fed.end()) {
                return;
            }
            fed.push_back(entry.itemid);
            experience += kSoulWpWholeExp;
            continue;
        }
        // For the other kinds itemid is the item's number as text.
        const auto id = static_cast<std::uint32_t>(std::strtoul(entry.itemid.c_str(), nullptr, 10));
        const std::uint32_t each = entry.type == RewardType::soulwpsp
                                       ? (id == soulWpFragmentOf(weapon->defineid) ? kSoulWpFragmentExp : 0)
                                       : stoneExp(id);
        if (each == 0) {
            return;
        }
        // Equal entries add up to one stack: 40682 twice and 40687 once become two stacks of 2 and
        // 1 and give 120 experience.
        ++stacks[id];
        experience += each;
    }
    // The spare weapons are erased only after the stacks are paid, so a failed payment costs none
    // of them.
    if (!spend(s, stacks)) {
        return;
    }
    for (const std::string& uuid : fed) {
        // `weapon` stays valid here, since erasing other entries of a std::map does not move it
        // and it is not in `fed` itself.
        weapons.erase(uuid);
        send(s, packetId(PktType::SC_InvertoryItemDel), pkt::SC_InvertoryItemDel{kSoulWpItemBag, uuid});
    }
    gain(s, *weapon, experience);
    pushWeapon(s, "qianghua", *weapon);
}

// The counted form of strengthening: an entry carries a number of pieces, and whole weapons are
// not accepted. A stone must come as a commodity here, which the single form does not ask.
void SoulWpFeature::handleSoulWpFastQianghua(Session& s, const pkt::CS_SoulWpFastQianghua& r) {
    pkt::InventorySoulWp* weapon = owned(s, r.uuid);
    if (weapon == nullptr || r.useitemlist.empty()) {
        return;
    }
    std::map<std::uint32_t, std::uint32_t> stacks;
    std::uint32_t experience = 0;
    for (const pkt::FastUseItemData& entry : r.useitemlist) {
        const auto id = static_cast<std::uint32_t>(std::strtoul(entry.itemid.c_str(), nullptr, 10));
        const std::uint32_t each = entry.type == RewardType::soulwpsp
                                       ? (id == soulWpFragmentOf(weapon->defineid) ? kSoulWpFragmentExp : 0)
                                       : (entry.type == RewardType::commodity ? stoneExp(id) : 0);
        if (each == 0 || entry.num == 0) {
            return;
        }
        stacks[id] += entry.num;
        // Three pieces of 40686 give 3 * 50 = 150 experience; entries with the same id share a
        // stack.
        experience += each * entry.num;
    }
    if (!spend(s, stacks)) {
        return;
    }
    gain(s, *weapon, experience);
    pushWeapon(s, "qianghua", *weapon);
}

void SoulWpFeature::handleSoulWpJinJie(Session& s, const pkt::CS_SoulWpJinJie& r) {
    pkt::InventorySoulWp* weapon = owned(s, r.uuid);
    const nlohmann::json* row = weapon != nullptr ? soulWpRow(*jjRows_, weapon->defineid) : nullptr;
    // cost[n] is the price of going from advance n to n + 1, so the length of the list is the
    // highest advance.
    if (row == nullptr || !row->contains("cost") || weapon->jjlevel >= row->at("cost").size()) {
        return;
    }
    std::map<std::uint32_t, std::uint32_t> stacks;
    double coins = 0;
    // One step can list several costs. Bind coins are summed apart, as spend() takes money as its
    // own argument; the rest is gathered by DefineID.
    for (const nlohmann::json& cost : row->at("cost").at(weapon->jjlevel)) {
        if (cost.value("RewardType", 0u) == RewardType::bind) {
            coins += cost.value("Count", 0.0);
        } else {
            stacks[cost.value("DefineID", 0u)] += cost.value("Count", 0u);
        }
    }
    if (!spend(s, stacks, RewardType::bind, coins)) {
        return;
    }
    // Taken before the advance goes up, to see whether this step opens a stage. With the keys 1
    // and 3, the step from 2 to 3 adds a wash line and the step from 1 to 2 does not.
    const std::uint32_t stage = soulWpStage(row, weapon->jjlevel);
    ++weapon->jjlevel;
    if (soulWpStage(row, weapon->jjlevel) > stage) {
        weapon->washs.push_back({2, "atk", 100, false});
    }
    pushWeapon(s, "jinjie", *weapon);
}

void SoulWpFeature::handleSoulWpUpStar(Session& s, const pkt::CS_SoulWpUpStar& r) {
    pkt::InventorySoulWp* weapon = owned(s, r.uuid);
    const nlohmann::json* row = weapon != nullptr ? soulWpRow(*starRows_, weapon->defineid) : nullptr;
    // Stars end at 5 or at the end of the cost list, whichever is lower.
    if (row == nullptr || weapon->upstarlevel >= 5 || !row->contains("cost") ||
        weapon->upstarlevel >= row->at("cost").size()) {
        return;
    }
    const nlohmann::json& cost = row->at("cost").at(weapon->upstarlevel);
    // A star costs star stones and fragments of the weapon's own type, paid together.
    if (!spend(s, {{kSoulWpStarStone, cost.value("count", 0u)},
                   {soulWpFragmentOf(weapon->defineid), cost.value("hbsp", 0u)}})) {
        return;
    }
    ++weapon->upstarlevel;
    // Each star adds a line, unlike an advance, so starring also lifts the second field of the
    // ranking score.
    weapon->washs.push_back({2, "maxhp", 500, false});
    pushWeapon(s, "upstar", *weapon);
}

// Rolls new lines as a proposal in preattr and leaves washs as it is until handleSoulWpReplace()
// takes them over. Type 1 washes once; type 2 also washes once per request but counts towards the
// end of a loop.
void SoulWpFeature::handleSoulWpWash(Session& s, const pkt::CS_SoulWpWash& r) {
    pkt::InventorySoulWp* weapon = owned(s, r.uuid);
    if (weapon == nullptr || weapon->washs.empty() || (r.type != 1 && r.type != 2)) {
        return;
    }
    const auto locked = static_cast<std::uint32_t>(std::count_if(
        weapon->washs.begin(), weapon->washs.end(), [](const pkt::WashAttr& l) { return l.bLock; }));
    const auto unlocked = static_cast<std::uint32_t>(weapon->washs.size()) - locked;
    // Each unlocked line costs a wash stone and each locked one 50 of the unbind money: four lines
    // with one locked cost 3 stones and 50. With every line locked there is nothing to roll and
    // the request is dropped.
    const double coupons = kSoulWpCouponsPerLock * locked;
    if (unlocked == 0 || !spend(s, {{kSoulWpWashStone, unlocked}}, RewardType::unbind, coupons)) {
        return;
    }
    SoulWpServerState& server = soulwp::state(*this);
    weapon->preattr.clear();
    for (const pkt::WashAttr& line : weapon->washs) {
        // A locked line is copied so that preattr keeps the same positions as washs; the
        // replacement goes by index.
        if (line.bLock) {
            weapon->preattr.push_back(line);
            continue;
        }
        // A counter shared by the whole server stands in for chance, so the same order of washes
        // gives the same lines. Roll 5 gives colour 2 + 5 % 3 = 4 and adds 50. The value starts
        // from the line in washs, so washing again without replacing does not pile up.
        const std::uint32_t roll = ++server.rolls;
        weapon->preattr.push_back({static_cast<std::uint8_t>(2 + roll % 3), line.attrname,
                                   line.attrvalue + static_cast<double>(roll % 7) * 10, false});
    }
    weapon->isreplace = true;
    pushWeapon(s, "wash", *weapon);
    if (r.type == 2) {
        // Counted per weapon. With stopLoopAfter set to 3 the third loop wash ends the loop
        // whatever its colours; when it is not set, an orange line among the proposals does.
        const std::uint32_t done = ++server.loopWashes[r.uuid];
        const bool orange = std::any_of(weapon->preattr.begin(), weapon->preattr.end(),
                                        [](const pkt::WashAttr& l) { return l.color >= kSoulWpOrange; });
        if ((server.stopLoopAfter && done >= *server.stopLoopAfter) || (!server.stopLoopAfter && orange)) {
            // Dropping the counter lets the next loop of this weapon start at 1 again. The stop
            // goes out after the washed weapon, so the client already has the final lines.
            server.loopWashes.erase(r.uuid);
            send(s, packetId(PktType::SC_SoulWpStopWash), pkt::SC_SoulWpStopWash{r.uuid});
        }
    }
}

void SoulWpFeature::handleSoulWpLockAttr(Session& s, const pkt::CS_SoulWpLockAttr& r) {
    pkt::InventorySoulWp* weapon = owned(s, r.uuid);
    // lockindex counts from 1; the test keeps 0 from wrapping round in the subtraction below.
    if (weapon == nullptr || r.lockindex < 1 || r.lockindex > weapon->washs.size()) {
        return;
    }
    pkt::WashAttr& line = weapon->washs[r.lockindex - 1u];
    // The same request locks and unlocks. The lock sets the price of the next wash and keeps the
    // line through a replacement.
    line.bLock = !line.bLock;
    pushWeapon(s, "lockattr", *weapon);
}

// Takes over the lines of the last wash. isreplace is set by a wash and cleared here, so one
// proposal can be taken once.
void SoulWpFeature::handleSoulWpReplace(Session& s, const pkt::CS_SoulWpReplace& r) {
    pkt::InventorySoulWp* weapon = owned(s, r.uuid);
    if (weapon == nullptr || !weapon->isreplace) {
        return;
    }
    // Bounded by both lists because an advance or a star may have added a line since the wash;
    // such a line has no proposal and stays.
    for (std::size_t i = 0; i < weapon->preattr.size() && i < weapon->washs.size(); ++i) {
        if (!weapon->washs[i].bLock) {
            weapon->washs[i] = weapon->preattr[i];
        }
    }
    weapon->preattr.clear();
    weapon->isreplace = false;
    pushWeapon(s, "rpattr", *weapon);
}

void SoulWpFeature::handleSoulWpCastSoul(Session& s, const pkt::CS_SoulWpCastSoul& r) {
    pkt::InventorySoulWp* weapon = owned(s, r.uuid);
    const bool stone = r.goodsdefineid == kSoulWpCastPurple || r.goodsdefineid == kSoulWpCastOrange;
    // The payment stands last in the chain, so a wrong stone or index costs nothing. index counts
    // from 1.
    if (weapon == nullptr || !stone || r.index < 1 || r.index > weapon->washs.size() ||
        !spend(s, {{r.goodsdefineid, 1}})) {
        return;
    }
    pkt::WashAttr& line = weapon->washs[r.index - 1u];
    // The purple stone sets colour 4 and adds 100, the orange one colour 5 and 200: a line of 500
    // becomes 700 with orange. The attribute's name stays.
    line.color = r.goodsdefineid == kSoulWpCastOrange ? 5 : 4;
    line.attrvalue += r.goodsdefineid == kSoulWpCastOrange ? 200 : 100;
    pushWeapon(s, "castsoul", *weapon);
}

// One entry per role that holds a soul weapon, its strongest one, the strongest first; the power shown is the
// role's lineup power (the server reckons no power of a soul weapon itself).
void SoulWpFeature::handleSoulWpRequestRank(Session& s, const pkt::CS_SoulWpRequestRank&) {
    SoulWpServerState& state = soulwp::state(*this);
    const SoulWpRanking& ranking = rankingOf(state);
    const nlohmann::json servers = server().serverList();
    pkt::SC_SoulWpRankList reply;
    for (const auto& [score, guid] : ranking.order) {
        // Counts the entries written and not the roles visited, so a skipped role leaves its place
        // to the next one.
        if (reply.list.size() == kSoulWpRankSize) {
            break;
        }
        const Character* role = accounts().roleByGuid(guid);
        const auto weapons = std::as_const(state.roles).find(guid);
        // Looked up again because the stored score lacks the weapon's type, which the reply shows.
        const pkt::InventorySoulWp* weapon =
            weapons != state.roles.end() ? strongestOf(weapons->second) : nullptr;
        if (role == nullptr || weapon == nullptr) {
            continue;
        }
        // Stays empty when no server in the list has the role's gsid.
        std::string serverName;
        for (const nlohmann::json& entry : servers.is_array() ? servers : nlohmann::json::array()) {
            if (entry.is_object() && entry.value("serverid", 0u) == role->gsid) {
                serverName = entry.value("name", std::string());
            }
        }
        reply.list.push_back({role->name, serverName, weapon->defineid, weapon->jjlevel,
                              lineupPower(*this, *role), static_cast<std::uint16_t>(weapon->washs.size())});
    }
    send(s, packetId(PktType::SC_SoulWpRankList), reply);
}

void SoulWpFeature::add() {
    // Must be set before the reads below, which build their paths from it. The tables are loaded
    // before the handlers are registered, so no request meets a null pointer.
    folder_ = dataFolder();
    qhRows_ = read("soulwp_qianghua");
    jjRows_ = read("soulwp_jinjie");
    starRows_ = read("soulwp_upstar");
    answer(PktType::CS_SoulWpQianghua, &SoulWpFeature::handleSoulWpQianghua);
    answer(PktType::CS_SoulWpFastQianghua, &SoulWpFeature::handleSoulWpFastQianghua);
    answer(PktType::CS_SoulWpJinJie, &SoulWpFeature::handleSoulWpJinJie);
    answer(PktType::CS_SoulWpUpStar, &SoulWpFeature::handleSoulWpUpStar);
    answer(PktType::CS_SoulWpWash, &SoulWpFeature::handleSoulWpWash);
    answer(PktType::CS_SoulWpLockAttr, &SoulWpFeature::handleSoulWpLockAttr);
    answer(PktType::CS_SoulWpReplace, &SoulWpFeature::handleSoulWpReplace);
    answer(PktType::CS_SoulWpCastSoul, &SoulWpFeature::handleSoulWpCastSoul);
    answer(PktType::CS_SoulWpRequestRank, &SoulWpFeature::handleSoulWpRequestRank);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(SoulWp, devserver::SoulWpFeature);
