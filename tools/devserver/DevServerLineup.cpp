// The lineup and atlas requests of the game side. A lineup change is checked against the role's lineup, its
// level and what it owns; the inventory update of the item goes first, the awaited slot change last. A
// refused change is answered with a tip only: the client's wait for the slot change then runs out.

#include "devserver/DevServer.h"
#include "devserver/DevServerDress.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerSoulTool.h"

#include "app/public/BagPacket.h"
#include "app/public/HandBookPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/KnightPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <set>

namespace devserver {
namespace {

// `FormationPosType`: the hero slot, and the slot kinds by the `pos` of an item.
constexpr std::uint32_t kHeroSlot = 1;
// `soultool1` to `soultool9`.
constexpr std::uint32_t kFirstSoulToolSlot = 11;
// Maps an item's `pos` to the one slot it fits. The map is a function static returned by
// reference, so each call yields the same map; the equipment check compares an iterator with
// `end()` from another call, which returning a copy would break.
const std::map<std::string, std::uint32_t>& slotKinds() {
    static const std::map<std::string, std::uint32_t> kinds{{"weapon", 2}, {"body", 3},     {"head", 4},
                                                            {"gridle", 5}, {"atkfabao", 6}, {"deffabao", 7}};
    return kinds;
}
// `HandBook` kinds of the atlas records.
constexpr std::uint32_t kHeroRecord = 1;

// Battle positions have all slots, the positions behind them only the hero slot. Both values count
// from 1 and come from the client, so this has to pass before they index `slots`.
bool validSlot(int position, std::uint32_t slot) {
    if (position < 1 || position > kLineupPositions || slot < 1 || slot > kLineupSlots) {
        return false;
    }
    return position <= kLineupBattlePositions || slot == kHeroSlot;
}

// Serves the lineup, blessing and atlas requests. The handlers keep nothing in the class: they
// change the role's `LineupState`, obtained through `lineupOf`, so what they store is what
// `formationOf` later sends.
class LineupFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    void handleFormationOperate(Session& session, const pkt::C2S_FormationOperatePacket& request);
    void handleAskBuzhen(Session& session, const pkt::CS_FormationAskBuzhen& request);
    void handleGodLevelUp(Session& session, const pkt::CS_GodLevelUp& request);
    void handleHandBookData(Session& session, const pkt::C2S_GetHandBookData& request);
    void handleHandBookReward(Session& session, const pkt::C2S_GetHandBookPartnerReward& request);
};

}  // namespace

void LineupFeature::add() {
    // Deduces the packet type from the handler's parameter, so a route needs only the packet id
    // and the method. The inner lambda copies `handler`, because the parameter is gone by the time
    // a frame arrives.
    const auto served = [this]<class S>(PacketId type, void (LineupFeature::*handler)(Session&, const S&)) {
        addRoute(packetId(type), [this, handler](Session& session, const engine::net::Frame& frame) {
            // A frame that does not decode is dropped here: the handler does not run and nothing
            // is answered.
            if (const std::optional<S> request = decodeFrame<S>(frame)) {
                (this->*handler)(session, *request);
            }
        });
    };
    served(PktType::C2S_FormationOperatePacket, &LineupFeature::handleFormationOperate);
    served(PktType::CS_FormationAskBuzhen, &LineupFeature::handleAskBuzhen);
    served(PktType::CS_GodLevelUp, &LineupFeature::handleGodLevelUp);
    served(PktType::C2S_GetHandBookData, &LineupFeature::handleHandBookData);
    served(PktType::C2S_GetHandBookPartnerReward, &LineupFeature::handleHandBookReward);
}

// Builds the list anew at each call from one of two sources: the heroes kept in the role's state,
// or the template's partners as long as none are kept. The main hero is first either way, and
// several callers depend on that by taking `front()`.
std::vector<pkt::InventoryPartner> DevServer::heroesOf(const Character& role) const {
    std::vector<pkt::InventoryPartner> heroes;
    pkt::InventoryPartner hero = characterTemplate().mainHero;
    // The uuid is derived from the role's guid, so it is the same at each call; guid "r1" gives
    // "r1-hero".
    hero.uuid = role.guid + "-hero";
    // The hero record holds its level in one byte, so the role's level has to stay at 255 or below
    // to be shown right.
    hero.level = static_cast<std::uint8_t>(role.level);
    if (const auto state = roles_.find(role.guid); state != roles_.end()) {
        hero.curexp = state->second.exp;
    }
    // A job without an entry keeps the hero kind of the template.
    if (const auto byJob = characterTemplate().mainHeroByJob.find(role.job);
        byJob != characterTemplate().mainHeroByJob.end()) {
        hero.defineid = byJob->second;
    }
    heroes.push_back(hero);
    // Once growth keeps the role's heroes, they are what it owns: recruits and boxes add to them, recycling
    // takes from them. The main hero stays first.
    if (const auto state = roles_.find(role.guid); state != roles_.end() && !state->second.heroes.empty()) {
        for (const auto& [uuid, owned] : state->second.heroes) {
            // The kept record of the main hero replaces the derived one, but level and experience
            // still come from the role. The kept values of these two may be behind.
            if (uuid == hero.uuid) {
                heroes.front() = owned;
                heroes.front().level = hero.level;
                heroes.front().curexp = hero.curexp;
            } else {
                heroes.push_back(owned);
            }
        }
        return heroes;
    }
    // Taken by value, so the prefix goes on a copy and the shared template stays unchanged.
    // Partner "p1" becomes "r1-p1" for role "r1", which keeps the copies of two roles apart.
    for (pkt::InventoryPartner partner : characterTemplate().partners) {
        partner.uuid = role.guid + "-" + partner.uuid;
        heroes.push_back(std::move(partner));
    }
    return heroes;
}

// The template decides which pieces exist; the role's state only supplies their developed form. A
// stored piece with no counterpart in the template is not listed.
std::vector<pkt::InventoryEquipment> DevServer::equipmentOf(const Character& role) const {
    std::vector<pkt::InventoryEquipment> pieces = characterTemplate().equipment;
    const auto developed = roles_.find(role.guid);
    for (pkt::InventoryEquipment& piece : pieces) {
        // The prefix has to be set before the lookup below, since developed pieces are stored
        // under the prefixed uuid.
        piece.uuid = role.guid + "-" + piece.uuid;
        // A developed piece as development left it.
        if (developed != roles_.end()) {
            if (const auto found = developed->second.equipment.find(piece.uuid);
                found != developed->second.equipment.end()) {
                piece = found->second;
            }
        }
    }
    return pieces;
}

// Returns the stored lineup itself, so changes through the reference last. The first call for a
// role fills it from the template; later calls leave it alone, or they would undo the player's
// changes.
LineupState& DevServer::lineupOf(const Character& role) {
    LineupState& lineup = stateOf(role).lineup;
    if (lineup.made) {
        return lineup;
    }
    lineup.made = true;
    const pkt::FormationPartnerPacket& base = characterTemplate().lineup;
    // The template's lists count from 0, the stored positions and slots from 1: entry 0 of partner
    // 0 goes to `slots[1][1]`. Entries beyond the sizes of the lineup are ignored.
    for (std::size_t i = 0; i < base.partners.size() && i < kLineupBattlePositions; ++i) {
        const auto& uuids = base.partners[i].uuidlist;
        for (std::size_t j = 0; j < uuids.size() && j < kLineupSlots; ++j) {
            lineup.slots[i + 1][j + 1] = uuids[j];
        }
    }
    // Positions behind the battle ones take only a hero; the first of these is
    // `kLineupBattlePositions + 1`.
    for (std::size_t j = 0; j < base.backpartners.size() && j + kLineupBattlePositions < kLineupPositions;
         ++j) {
        lineup.slots[kLineupBattlePositions + 1 + j][kHeroSlot] = base.backpartners[j];
    }
    // Comes after the template copy because it overrides it: position 1 holds the role's own main
    // hero, whatever the template names there.
    lineup.slots[1][kHeroSlot] = heroesOf(role).front().uuid;
    return lineup;
}

// Starts from the template's message so that fields not set here keep its values, then replaces
// the lists with the role's own.
pkt::FormationPartnerPacket DevServer::formationOf(const Character& role) {
    const LineupState& lineup = lineupOf(role);
    pkt::FormationPartnerPacket msg = characterTemplate().lineup;
    msg.partners.clear();
    msg.backpartners.clear();
    for (int position = 1; position <= kLineupBattlePositions; ++position) {
        pkt::FormationOnePartner slots;
        // Index 0 of each position is unused, so the copy begins at 1 and slot 1 becomes the first
        // entry sent.
        slots.uuidlist.assign(lineup.slots[position].begin() + 1, lineup.slots[position].end());
        msg.partners.push_back(std::move(slots));
    }
    for (int position = kLineupBattlePositions + 1; position <= kLineupPositions; ++position) {
        msg.backpartners.push_back(lineup.slots[position][kHeroSlot]);
    }
    msg.buzhen = lineup.buzhen;
    msg.godspeed.clear();
    for (const auto& [god, level] : lineup.gods) {
        msg.godspeed.push_back({god, level});
    }
    // Runs last, on a message whose lists are already filled.
    dress::fillLineup(*this, role, msg);
    return msg;
}

// A value set through `setAtlasNeed` wins over the table. A pair known to neither gives 0, which
// does not mean there is a reward; the claim checks that separately.
std::uint32_t DevServer::atlasNeed(std::uint32_t camp, std::uint32_t color) const {
    if (const auto found = atlasNeeds_.find({camp, color}); found != atlasNeeds_.end()) {
        return found->second;
    }
    const auto& rewards = lineupTables().atlasRewards();
    const auto found = rewards.find({camp, color});
    return found == rewards.end() ? 0 : found->second.need;
}

// Applies to the whole server, not to one role. Setting 0 counts as an override too and does not
// bring the table's value back.
void DevServer::setAtlasNeed(std::uint32_t camp, std::uint32_t color, std::uint32_t need) {
    atlasNeeds_[{camp, color}] = need;
}

// Sends the lineup, the hero kinds of the atlas and the state of the atlas rewards, in that order.
void DevServer::sendLineupBurst(Session& session, const Character& role) {
    send(session, packetId(PktType::S2C_PlayerFormation), formationOf(role));
    pkt::S2C_GetHandBookData record;
    record.Type = kHeroRecord;
    // The set merges several copies of a hero into one kind and sorts the ids in ascending order.
    std::set<std::uint32_t> kinds;
    for (const pkt::InventoryPartner& hero : heroesOf(role)) {
        kinds.insert(hero.defineid);
    }
    record.Record.assign(kinds.begin(), kinds.end());
    send(session, packetId(PktType::S2C_GetHandBookData), record);
    pkt::S2C_HandBookPartnerRewardData rewards;
    const LineupState& lineup = lineupOf(role);
    // One row for each pair in the table, claimed or not, with the number needed as currently in
    // force.
    for (const auto& [pair, reward] : lineupTables().atlasRewards()) {
        rewards.Record.push_back({pair.first, pair.second, atlasNeed(pair.first, pair.second),
                                  lineup.atlasClaimed.contains(pair)});
    }
    send(session, packetId(PktType::S2C_HandBookPartnerRewardData), rewards);
}

void LineupFeature::handleFormationOperate(Session& session, const pkt::C2S_FormationOperatePacket& request) {
    Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    LineupState& lineup = lineupOf(*role);
    const int position = static_cast<int>(request.partnerpos);
    const std::uint32_t slot = request.mtype;
    // Has to come before `slots` is indexed below, as position and slot are taken straight from
    // the request.
    if (!validSlot(position, slot)) {
        refuse(session, "阵容位置不存在");
        return;
    }
    if (role->level < lineupTables().positionOpenLevel(position)) {
        refuse(session, "该阵位尚未开启");
        return;
    }
    // A reference into the stored lineup: assigning to it changes the lineup at once, so each
    // branch does so only after its last check.
    std::string& held = lineup.slots[static_cast<std::size_t>(position)][slot];
    if (request.operate == "down") {
        // The request has to name what is actually in the slot, so an outdated one cannot remove
        // something else. The main hero cannot be taken out of position 1.
        if (held.empty() || held != request.uuid || (position == 1 && slot == kHeroSlot)) {
            refuse(session, "无法卸下");
            return;
        }
        held.clear();
        // An empty uuid reports the slot as free. Only this slot changes; the other slots of the
        // position stay as they are.
        send(session, packetId(PktType::S2C_PlayerFormationOneChange),
             pkt::FormationOneUpdatePacket{request.partnerpos, slot, ""});
        return;
    }
    // "up" and "change" are handled alike from here on: the new item replaces whatever the slot
    // held, with no separate message for the old one.
    if (request.operate != "up" && request.operate != "change") {
        refuse(session, "未知的阵容操作");
        return;
    }
    // Covers slots 11 to 19. An empty refusal text means the tool may be worn; otherwise the text
    // itself is the tip. No inventory update is sent from this branch.
    if (slot >= kFirstSoulToolSlot && slot < kFirstSoulToolSlot + 9) {
        const std::string refusal = soultool::wearRefusal(*this, *role, position, slot, request.uuid);
        if (!refusal.empty()) {
            refuse(session, refusal);
            return;
        }
        held = request.uuid;
    } else if (slot == kHeroSlot) {
        const std::vector<pkt::InventoryPartner> heroes = heroesOf(*role);
        const auto hero = std::find_if(heroes.begin(), heroes.end(), [&](const pkt::InventoryPartner& h) {
            return h.uuid == request.uuid;
        });
        // Looks at all positions, the target included, so setting a hero where it already stands
        // is refused as well. To move a hero, it has to be taken down first.
        bool standing = false;
        for (int other = 1; other <= kLineupPositions; ++other) {
            standing = standing || lineup.slots[static_cast<std::size_t>(other)][kHeroSlot] == request.uuid;
        }
        // Position 1 is closed to hero changes here, just as it is for taking down.
        if (hero == heroes.end() || standing || position == 1) {
            refuse(session, "无法上阵该英雄");
            return;
        }
        held = request.uuid;
        send(session, packetId(PktType::S2C_InventoryPartnerList),
             pkt::SC_InventoryPartnerList{"updateone", {*hero}});
    } else {
        const std::vector<pkt::InventoryEquipment> pieces = equipmentOf(*role);
        const auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const pkt::InventoryEquipment& p) {
            return p.uuid == request.uuid;
        });
        // An unknown piece gives no `pos` and so no kind, and ends in the refusal below without
        // being dereferenced.
        const std::optional<std::string> pos =
            piece == pieces.end() ? std::nullopt : lineupTables().equipmentPos(piece->defineid);
        const auto kind = pos ? slotKinds().find(*pos) : slotKinds().end();
        // Starts at 2 to leave out the hero slot and covers the battle positions only, since the
        // others have no item slots. A piece already worn anywhere, the requested slot included,
        // is refused.
        bool worn = false;
        for (int other = 1; other <= kLineupBattlePositions; ++other) {
            for (std::size_t s = 2; s <= kLineupSlots; ++s) {
                worn = worn || lineup.slots[static_cast<std::size_t>(other)][s] == request.uuid;
            }
        }
        // The test for `end()` has to come before `kind->second` is read. A "head" piece passes
        // only for slot 4; in slot 3 it is refused. The position also needs a hero before it can
        // hold equipment.
        if (kind == slotKinds().end() || kind->second != slot || worn ||
            lineup.slots[static_cast<std::size_t>(position)][kHeroSlot].empty()) {
            refuse(session, "无法装备");
            return;
        }
        held = request.uuid;
        send(session, packetId(PktType::S2C_InventoryEquipmentList),
             pkt::SC_InventoryEquipmentList{"updateone", {*piece}});
    }
    send(session, packetId(PktType::S2C_PlayerFormationOneChange),
         pkt::FormationOneUpdatePacket{request.partnerpos, slot, request.uuid});
}

void LineupFeature::handleAskBuzhen(Session& session, const pkt::CS_FormationAskBuzhen& request) {
    Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    LineupState& lineup = lineupOf(*role);
    // Both values are used as index minus 1 below, so 0 must not get through. Only battle
    // positions take part in the order.
    const auto inOrder = [](std::uint8_t slot) { return slot >= 1 && slot <= kLineupBattlePositions; };
    const bool ok =
        inOrder(request.curpos) && inOrder(request.targetpos) && request.curpos != request.targetpos;
    if (ok) {
        // Swaps two entries of the order and leaves heroes and items in their slots. With the
        // order {a, b, c}, moving 1 to 3 gives {c, b, a}.
        std::swap(lineup.buzhen[request.curpos - 1u], lineup.buzhen[request.targetpos - 1u]);
    }
    // Sent in both cases; the last field is 1 if the swap was made and 0 if not.
    send(session, packetId(PktType::SC_FormationAskBuzhenRet),
         pkt::SC_FormationAskBuzhenRet{request.curpos, request.targetpos,
                                       static_cast<std::uint8_t>(ok ? 1 : 0)});
}

// The blessing's costs are not charged here; only its highest level holds it back.
void LineupFeature::handleGodLevelUp(Session& session, const pkt::CS_GodLevelUp& request) {
    Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    LineupState& lineup = lineupOf(*role);
    const std::uint32_t top = lineupTables().godMaxLevel(request.defineid);
    // `[]` creates the entry at level 0 when the blessing is new, which the refusal below has to
    // take back.
    std::uint8_t& level = lineup.gods[request.defineid];
    // A highest level of 0 leaves nothing to raise, so it is refused too. With a highest level of
    // 10, level 9 still rises to 10 and the next request is refused.
    if (top == 0 || level >= top) {
        // Removes the entry just created, so that `formationOf` does not send a blessing of level
        // 0. `level` refers into that entry and must not be used after the erase.
        if (level == 0) {
            lineup.gods.erase(request.defineid);
        }
        refuse(session, "神佑已达最高级");
        return;
    }
    ++level;
    send(session, packetId(PktType::SC_GodlevelUp), pkt::SC_GodlevelUp{request.defineid, level});
}

void LineupFeature::handleHandBookData(Session& session, const pkt::C2S_GetHandBookData& request) {
    const Character* role = roleOf(session);
    pkt::S2C_GetHandBookData reply;
    reply.Type = request.Type;
    // Any other record type is answered too, with its type echoed and an empty record.
    if (role != nullptr && request.Type == kHeroRecord) {
        std::set<std::uint32_t> kinds;
        for (const pkt::InventoryPartner& hero : heroesOf(*role)) {
            kinds.insert(hero.defineid);
        }
        reply.Record.assign(kinds.begin(), kinds.end());
    }
    send(session, packetId(PktType::S2C_GetHandBookData), reply);
}

void LineupFeature::handleHandBookReward(Session& session, const pkt::C2S_GetHandBookPartnerReward& request) {
    Character* role = roleOf(session);
    if (role == nullptr) {
        return;
    }
    LineupState& lineup = lineupOf(*role);
    const std::pair pair{request.Faction, request.Color};
    const auto& rewards = lineupTables().atlasRewards();
    const auto reward = rewards.find(pair);
    // Counts kinds, not heroes: three copies of the same hero add one.
    std::set<std::uint32_t> collected;
    for (const pkt::InventoryPartner& hero : heroesOf(*role)) {
        // A hero without a table row, or with a `shownum` of 0, does not count towards the reward.
        const LineupHero* row = lineupTables().hero(hero.defineid);
        if (row != nullptr && row->faction == request.Faction && row->color == request.Color &&
            row->shownum > 0) {
            collected.insert(hero.defineid);
        }
    }
    const std::uint32_t need = atlasNeed(request.Faction, request.Color);
    // The row is checked on its own because an unknown pair needs 0 heroes, and an empty
    // collection would already meet that.
    const bool granted =
        reward != rewards.end() && !lineup.atlasClaimed.contains(pair) && collected.size() >= need;
    if (granted) {
        // Marked before the grant, so a repeated request for the same pair is refused and gets
        // nothing more.
        lineup.atlasClaimed.insert(pair);
        grant(session, stateOf(*role), 0, reward->second.rewards, 0);
    } else {
        engine::log::info("devserver: atlas reward of camp {} quality {} refused ({} of {} collected)",
                          request.Faction, request.Color, collected.size(), need);
    }
    // Answered whether granted or not. On success the last field is the number that was needed;
    // otherwise the client's own count goes back.
    send(session, packetId(PktType::S2C_GetHandBookPartnerReward),
         pkt::S2C_GetHandBookPartnerReward{granted, request.Faction, request.Color,
                                           granted ? need : request.Count});
}

// Acts on the latest game session and returns false if that has no role. The popup is sent for any
// level given, but the role's level only ever rises through this call.
bool DevServer::pushLevelUp(std::uint32_t level) {
    Session* session = latestSession(Side::Game);
    Character* role = session != nullptr ? roleOf(*session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    send(*session, packetId(PktType::SC_LevelUp),
         pkt::SC_LevelUp{level, static_cast<std::uint32_t>(engine::Clock::nowSeconds())});
    // An equal or lower level shows the popup and changes nothing. Experience, stamina and energy
    // are not touched here, unlike in `gainExperience`.
    if (level > role->level) {
        role->level = level;
        saveState();
        // The main hero's upgrade carries the player's level.
        send(*session, packetId(PktType::S2C_PartnerUpgrade),
             pkt::SC_PartnerUpgrade{heroesOf(*role).front().uuid, level, 0});
    }
    return true;
}

// Adds experience and pays for as many levels as it covers, then reports in a fixed order:
// counters, one popup per level, newly opened chapters, and last the main hero's record.
void DevServer::gainExperience(Session& session, Character& role, std::uint32_t exp) {
    RoleState& state = stateOf(role);
    state.exp += exp;
    const std::uint32_t before = role.level;
    std::uint32_t stamina = 0;
    std::uint32_t energy = 0;
    // `needExp` is the cost of reaching the next level and is taken off at each step. With 80
    // held, 150 gained and costs of 100 and 120, 230 pays for two levels and 10 remain. Without a
    // next row the loop ends and the experience stays.
    for (const PlayerLevelRow* next = lineupTables_.playerLevel(role.level + 1);
         next != nullptr && state.exp >= next->needExp; next = lineupTables_.playerLevel(role.level + 1)) {
        state.exp -= next->needExp;
        ++role.level;
        stamina += next->stamina;
        energy += next->energy;
    }
    if (role.level > before) {
        // The popup shows the counters before and after its level's gain: they are in before it opens.
        state.stamina += stamina;
        state.energy += energy;
        // The whole gain of all levels goes out as one counter value, and only if there was one.
        if (stamina > 0) {
            pushCounter(*this, session, RewardType::stamina, state.stamina);
        }
        if (energy > 0) {
            pushCounter(*this, session, RewardType::jingli, state.energy);
        }
        const auto now = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
        // One popup for each level reached: going from 5 to 7 sends 6 and 7.
        for (std::uint32_t level = before + 1; level <= role.level; ++level) {
            send(session, packetId(PktType::SC_LevelUp), pkt::SC_LevelUp{level, now});
        }
        // Given the level from before the gain, so chapters opened by a skipped level can be found
        // as well.
        pushChaptersOpenedByLevel(session, role, before);
        // Only a level gain saves from here; experience gained within a level does not trigger a
        // save in this method.
        saveState();
    }
    // The main hero's record carries the player's level and experience bar. Not its upgrade reply: the
    // hero growth window takes that one for the answer to its own request.
    pkt::InventoryPartner mainHero = heroesOf(role).front();
    // If the state keeps the main hero, the new level and experience are written into that record
    // too, so it does not fall behind the role.
    if (const auto grown = state.heroes.find(mainHero.uuid); grown != state.heroes.end()) {
        grown->second.level = static_cast<std::uint8_t>(role.level);
        grown->second.curexp = state.exp;
        mainHero = grown->second;
    }
    // Sent for each gain, with or without a new level, since the experience has changed either
    // way.
    send(session, packetId(PktType::S2C_InventoryPartnerList),
         pkt::SC_InventoryPartnerList{"updateone", {mainHero}});
}

}  // namespace devserver

// Placed after the namespace, so the class is named in full. It can be named only in this source
// file because it is declared in an unnamed namespace.
HG_DEVSERVER_FEATURE(Lineup, devserver::LineupFeature);
