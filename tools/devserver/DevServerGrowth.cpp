// The hero growth requests of the game side: level-up with material heroes, breakthrough, destiny attempts
// and the soul grid's star training, soul refining and soul wash. Each is checked against what the role holds
// and answered as the client expects: the hero-list record first, then the spent items and money, then the
// reply. The outcomes are this server's own simple rules: every experience point is worth one soul coin, a
// destiny attempt adds a quarter of the bar, a soul grid opens each time the seven star spirits reach a new
// common level, and a soul wash turns every unlocked grid into the other kind.

#include "devserver/DevServerGrowth.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerTables.h"

#include "app/public/BagPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/HeroTalentPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PYPacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/enum/RewardEnums.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <ctime>
#include <set>

namespace devserver {
namespace {

using Json = nlohmann::json;

constexpr std::uint32_t kBreakthroughStone = 40005;
constexpr std::uint32_t kDestinyStone = 40012;
constexpr std::uint32_t kWashStone = 40314;
// Used only for the kit below; what star training costs is read from the star table.
constexpr std::uint32_t kStarStone = 40313;
constexpr std::uint32_t kExperienceHero = 21005;
constexpr std::uint32_t kMainFirst = 20001;
constexpr std::uint32_t kMainLast = 21000;
// Caps star spirits and soul grids in train(); a hero's own level is capped by the role's level
// instead.
constexpr std::uint8_t kMaxLevel = 5;
constexpr std::uint8_t kStars = 7;
// The most soul grids a hero can open.
constexpr std::uint8_t kSlots = 5;
// Codes returned by train() and sent in the soul grid replies, where 0 means success.
constexpr std::uint8_t kErrNoRow = 1;
constexpr std::uint8_t kErrShort = 2;
constexpr std::uint8_t kErrNoHero = 3;

// Both ends are included. These kinds cannot be levelled with material heroes, and their
// breakthrough costs come from a different column.
bool isMainKind(std::uint32_t defineid) {
    return defineid >= kMainFirst && defineid <= kMainLast;
}

// The client's config tables this server reads, loaded once per data folder.
struct GrowthTables {
    Json partnerbase;
    Json shengji;
    Json factor;
    Json tianming;
    Json star;
    Json hunge;

    // Ties each member to the table it is filled from; a new table needs both a member and a line
    // here.
    static const GrowthTables& of(const std::string& folder) {
        return tablesOf<GrowthTables>(folder, "growth",
                                      {{&GrowthTables::partnerbase, "partnerbase"},
                                       {&GrowthTables::shengji, "partnershengji"},
                                       {&GrowthTables::factor, "partnerfactor"},
                                       {&GrowthTables::tianming, "partnertianming"},
                                       {&GrowthTables::star, "partnerpystar"},
                                       {&GrowthTables::hunge, "partnerpyhunge"}});
    }
};

// The calendar day at UTC+8 as one number, year * 10000 + month * 100 + day. Shifting the clock by
// eight hours and then splitting it as UTC keeps the result independent of the host's time zone:
// 17:00 UTC already belongs to the next day. The additions are needed because tm_year counts from
// 1900 and tm_mon from 0.
std::uint32_t today() {
    const std::time_t now = static_cast<std::time_t>(engine::Clock::nowSeconds()) + 8 * 3600;
    std::tm parts{};
    gmtime_r(&now, &parts);
    return static_cast<std::uint32_t>((parts.tm_year + 1900) * 10000 + (parts.tm_mon + 1) * 100 +
                                      parts.tm_mday);
}

class GrowthFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool pushGrowthKit();

  private:
    // A set hero implies a set role and state, so handlers need to test only hero. The hero
    // pointer leads into the role's hero map and stays valid while other heroes are erased, but
    // not once its own entry is.
    struct Subject {
        Character* role = nullptr;
        RoleState* state = nullptr;
        pkt::InventoryPartner* hero = nullptr;
    };
    // Filled by add() before the handlers are registered, since they pass it to GrowthTables::of.
    std::string folder_;

    Subject subjectOf(Session& session, const std::string& uuid);
    void sendHero(Session& session, const std::string& operate, const pkt::InventoryPartner& hero);
    // Takes items and soul coins; false (nothing taken) when any is short.
    bool spend(Session& session, const std::map<std::uint32_t, std::uint32_t>& items, double coins);
    void handlePartnerUpgrade(Session& session, const pkt::CS_PartnerUpgrade& request);
    void handlePartnerTupo(Session& session, const pkt::CS_PartnerTupo& request);
    void handlePartnerTianming(Session& session, const pkt::CS_PartnerTianming& request);
    // Training one star spirit (`pos` 1-7) or soul grid (slot 1-5): its cost, its experience and its level.
    std::uint8_t train(Session& session, const std::string& uuid, bool star, std::uint8_t pos);
    void handlePYUpStar(Session& session, const pkt::CS_PY_UpStar& request);
    void handlePYUpHunge(Session& session, const pkt::CS_PY_UpHunge& request);
    void handlePYRandomHunge(Session& session, const pkt::CS_PY_RandomHunge& request);
};

}  // namespace

// Leaves every pointer null without a role, and only hero null when the role does not hold that
// uuid.
GrowthFeature::Subject GrowthFeature::subjectOf(Session& session, const std::string& uuid) {
    Subject subject;
    subject.role = roleOf(session);
    if (subject.role == nullptr) {
        return subject;
    }
    subject.state = &stateOf(*subject.role);
    auto& heroes = growthHeroesOf(*subject.role);
    if (const auto found = heroes.find(uuid); found != heroes.end()) {
        subject.hero = &found->second;
    }
    return subject;
}

// Sends a list of one hero; `operate` tells the client which kind of change the record carries.
void GrowthFeature::sendHero(Session& session, const std::string& operate,
                             const pkt::InventoryPartner& hero) {
    send(session, packetId(PktType::S2C_InventoryPartnerList), pkt::SC_InventoryPartnerList{operate, {hero}});
}

bool GrowthFeature::spend(Session& session, const std::map<std::uint32_t, std::uint32_t>& items,
                          double coins) {
    // Coins and items go into one list, so that payAll decides on the whole price at once. The
    // coin line is there even when the price is 0, and the cast drops fractions.
    std::vector<pkt::OneReward> costs{{RewardType::bind, 0, static_cast<std::uint32_t>(coins)}};
    for (const auto& [id, count] : items) {
        costs.push_back({RewardType::commodity, id, count});
    }
    return charge::payAll(*this, session, costs);
}

// Works in two passes: all materials are checked and valued first, then paid for, and only then
// are they erased. A refusal therefore leaves every hero as it was.
void GrowthFeature::handlePartnerUpgrade(Session& session, const pkt::CS_PartnerUpgrade& request) {
    const Subject subject = subjectOf(session, request.uuid);
    if (subject.hero == nullptr || isMainKind(subject.hero->defineid) || request.costuuidlist.empty()) {
        refuse(session, "无法升级");
        return;
    }
    const GrowthTables& tables = GrowthTables::of(folder_);
    auto& heroes = growthHeroesOf(*subject.role);
    const LineupState& lineup = lineupOf(*subject.role);
    std::int64_t gained = 0;
    // The set drops repeated uuids, so a material named twice is counted and erased once.
    const std::set<std::string> materials(request.costuuidlist.begin(), request.costuuidlist.end());
    for (const std::string& uuid : materials) {
        const auto found = heroes.find(uuid);
        bool inLineup = false;
        for (const auto& slots : lineup.slots) {
            inLineup = inLineup || std::find(slots.begin(), slots.end(), uuid) != slots.end();
        }
        // The target itself and heroes placed in the lineup cannot be consumed, and one unusable
        // material refuses the whole request.
        if (found == heroes.end() || uuid == request.uuid || inLineup) {
            refuse(session, "材料武将不可用");
            return;
        }
        const Json* kind = tableRow(tables.partnerbase, found->second.defineid);
        // A material gives its kind's base experience, its unspent experience and 100 for each
        // level above the first. With baseexp 50, curexp 20 and level 3 that is 50 + 20 + 200 =
        // 270.
        gained += static_cast<std::int64_t>(tableNumber(kind, "baseexp")) + found->second.curexp +
                  100 * (found->second.level - 1);
    }
    if (!spend(session, {}, static_cast<double>(gained))) {
        refuse(session, "银币不足");
        return;
    }
    pkt::InventoryPartner& hero = *subject.hero;
    const Json* kind = tableRow(tables.partnerbase, hero.defineid);
    // The hero's colour selects the column of the level table, so colour 3 reads exp_color3.
    const std::string column = "exp_color" + std::to_string(static_cast<int>(tableNumber(kind, "color")));
    std::int64_t exp = static_cast<std::int64_t>(hero.curexp) + gained;
    // The row of the next level holds the price of reaching it. With 250 points and prices of 100,
    // 120 and 200 the hero rises two levels and keeps 30. At the role's level the loop stops and
    // the remainder stays in curexp.
    while (hero.level < subject.role->level) {
        const auto need =
            static_cast<std::int64_t>(tableNumber(tableRow(tables.shengji, hero.level + 1), column.c_str()));
        // A price of 0 or less ends the climb, as it would otherwise give levels for nothing.
        if (need <= 0 || exp < need) {
            break;
        }
        exp -= need;
        ++hero.level;
    }
    hero.curexp = static_cast<std::uint32_t>(exp);
    engine::log::info("devserver: {} gains {} experience: level {} ({} left)", hero.uuid, gained, hero.level,
                      exp);
    sendHero(session, "updateone", hero);
    // The target was barred from the materials above, so the `hero` reference survives these
    // erasures.
    for (const std::string& uuid : materials) {
        heroes.erase(uuid);
        send(session, packetId(PktType::SC_InvertoryItemDel),
             pkt::SC_InvertoryItemDel{ItemShowType::partner, uuid});
    }
    send(session, packetId(PktType::S2C_PartnerUpgrade),
         pkt::SC_PartnerUpgrade{hero.uuid, hero.level, hero.curexp});
}

void GrowthFeature::handlePartnerTupo(Session& session, const pkt::CS_PartnerTupo& request) {
    const Subject subject = subjectOf(session, request.uuid);
    if (subject.hero == nullptr) {
        refuse(session, "没有这个武将");
        return;
    }
    pkt::InventoryPartner& hero = *subject.hero;
    const GrowthTables& tables = GrowthTables::of(folder_);
    const Json* kind = tableRow(tables.partnerbase, hero.defineid);
    // The number of entries in tianfu is the highest breakthrough level. A kind with no row or no
    // such entry gets 0 and is refused as already at the top.
    const std::size_t top = kind != nullptr && kind->contains("tianfu") ? (*kind)["tianfu"].size() : 0;
    // The factor row is that of the level being reached, so a hero at tplevel 2 is checked against
    // row 3.
    const Json* step = tableRow(tables.factor, hero.tplevel + 1);
    // A refusal answers with the level unchanged, so that the client's wait and lock end.
    const auto refuseStep = [&](const std::string& text) {
        refuse(session, text);
        send(session, packetId(PktType::S2C_PartnerTupo), pkt::SC_PartnerTupo{hero.uuid, hero.tplevel});
    };
    if (step == nullptr || hero.tplevel >= top) {
        refuseStep("已突破到最高级");
        return;
    }
    if (hero.level < tableNumber(step, "minlevel")) {
        refuseStep("武将等级不足");
        return;
    }
    const Json& use = (*step)[isMainKind(hero.defineid) ? "baseuse" : "otheruse"];
    // A missing stone or copy count means that none is required.
    const auto stones = use.value("tuposhi", std::uint32_t{0});
    const auto copies = use.value("partner", std::uint32_t{0});
    auto& heroes = growthHeroesOf(*subject.role);
    std::vector<std::string> spare;
    for (const auto& [uuid, other] : heroes) {
        // Any of these marks protects a copy from being consumed. A fresh copy is expected at
        // destiny level 1, which holds because growthHeroesOf raises a 0 to 1 when it fills the
        // map.
        const bool grown = other.level != 1 || other.tplevel != 0 || other.tmlevel != 1 || other.tmexp != 0 ||
                           other.jxlevel != 0;
        // Stops collecting at the required number, so extra copies are kept. The uuids are
        // gathered here and erased later, because erasing inside this loop would break its
        // iteration.
        if (uuid != hero.uuid && other.defineid == hero.defineid && !grown && spare.size() < copies) {
            spare.push_back(uuid);
        }
    }
    // Checked before spend(), so that stones and coins are not taken when copies are missing.
    if (spare.size() < copies) {
        refuseStep("同名武将不足");
        return;
    }
    if (!spend(session, {{kBreakthroughStone, stones}}, tableNumber(step, "bind"))) {
        refuseStep("突破石或银币不足");
        return;
    }
    ++hero.tplevel;
    sendHero(session, "updateone", hero);
    for (const std::string& uuid : spare) {
        heroes.erase(uuid);
        send(session, packetId(PktType::SC_InvertoryItemDel),
             pkt::SC_InvertoryItemDel{ItemShowType::partner, uuid});
    }
    send(session, packetId(PktType::S2C_PartnerTupo), pkt::SC_PartnerTupo{hero.uuid, hero.tplevel});
}

// One paid attempt raises the destiny bar; a full bar raises the level. Only a count of "1" is
// accepted.
void GrowthFeature::handlePartnerTianming(Session& session, const pkt::CS_PartnerTianming& request) {
    const Subject subject = subjectOf(session, request.uuid);
    if (subject.hero == nullptr || request.count != "1") {
        refuse(session, "无法神赐");
        return;
    }
    pkt::InventoryPartner& hero = *subject.hero;
    // The row is that of the current level, unlike the breakthrough and level tables, which are
    // read one level ahead. No row means that there is nothing further to reach.
    const Json* row = tableRow(GrowthTables::of(folder_).tianming, hero.tmlevel);
    if (row == nullptr) {
        refuse(session, "天命已满");
        return;
    }
    if (!spend(session, {{kDestinyStone, static_cast<std::uint32_t>(tableNumber(row, "peruse"))}}, 0)) {
        refuse(session, "天命石不足");
        return;
    }
    const std::uint32_t day = today();
    // Progress in the bar lasts for one day: the first paid attempt on another day clears it
    // before adding its share, while the level is kept.
    if (hero.tmday != day) {
        hero.tmday = day;
        hero.tmexp = 0;
    }
    const auto full = static_cast<std::uint32_t>(tableNumber(row, "maxexp", 4));
    // Integer division makes small bars differ: 100 gains 25 and fills in four attempts, 10 gains
    // 2 and needs five. The minimum of 1 keeps a bar below 4 from standing still.
    hero.tmexp += std::max<std::uint32_t>(1, full / 4);
    std::uint8_t raised = 0;
    if (hero.tmexp >= full) {
        ++hero.tmlevel;
        // Any surplus over the full bar is dropped, not carried to the next level.
        hero.tmexp = 0;
        raised = 1;
    }
    sendHero(session, "updateone", hero);
    send(session, packetId(PktType::SC_PartnerTianming),
         pkt::SC_PartnerTianming{hero.uuid, hero.tmlevel, hero.tmexp, raised, hero.tmday});
}

// Shared by star spirits and soul grids: the first part picks the level, experience and table base
// to work on, the rest is the same for both. It sends no reply itself; the handlers turn the
// returned code into one.
std::uint8_t GrowthFeature::train(Session& session, const std::string& uuid, bool star, std::uint8_t pos) {
    const Subject subject = subjectOf(session, uuid);
    if (subject.hero == nullptr) {
        return kErrNoHero;
    }
    pkt::InventoryPartner& hero = *subject.hero;
    // A hero that was never trained has no record yet, and the code below relies on a first one.
    if (hero.pylist.empty()) {
        hero.pylist.emplace_back();
    }
    pkt::PYData& data = hero.pylist.front();
    std::uint8_t* level = nullptr;
    std::uint16_t* exp = nullptr;
    std::int64_t base = 0;
    if (star) {
        if (pos < 1 || pos > kStars) {
            return kErrNoRow;
        }
        // Stars are searched by pos, as they are stored in the order in which they were first
        // trained.
        auto found = std::find_if(data.starlist.begin(), data.starlist.end(),
                                  [&](const pkt::PYStarInfo& entry) { return entry.pos == pos; });
        if (found == data.starlist.end()) {
            data.starlist.push_back({pos, 0, 0});
            // The iterator is taken again because push_back may have moved the vector's contents.
            found = data.starlist.end() - 1;
        }
        level = &found->level;
        exp = &found->exp;
        base = pos;
    } else {
        // Grids lie in slot order, so pos is the index plus one; only opened slots can be trained.
        if (pos < 1 || pos > data.hungelist.size()) {
            return kErrNoRow;
        }
        pkt::PYHungeInfo& grid = data.hungelist[pos - 1u];
        level = &grid.level;
        exp = &grid.exp;
        // The grid's type, not its slot, selects its rows, so a soul wash also changes which costs
        // apply to later training.
        base = grid.type;
    }
    const GrowthTables& tables = GrowthTables::of(folder_);
    // Rows are numbered base * 1000 + next level: star 3 at level 2 reads row 3003, a grid of type
    // 2 at level 0 reads row 2001. At the level cap no row is looked up and kErrNoRow is returned.
    const Json* row =
        *level < kMaxLevel ? tableRow(star ? tables.star : tables.hunge, base * 1000 + *level + 1) : nullptr;
    if (row == nullptr) {
        return kErrNoRow;
    }
    std::map<std::uint32_t, std::uint32_t> cost;
    if (const auto use = row->find("use"); use != row->end() && use->is_array()) {
        for (const Json& entry : *use) {
            // The second element is the item id and the third its count; shorter entries are
            // skipped. Counts of a repeated id are added, so 2 and 3 of one item cost 5.
            if (entry.is_array() && entry.size() >= 3) {
                cost[entry[1].get<std::uint32_t>()] += entry[2].get<std::uint32_t>();
            }
        }
    }
    if (!spend(session, cost, 0)) {
        return kErrShort;
    }
    *exp = static_cast<std::uint16_t>(*exp + tableNumber(row, "addexp", 1));
    // Experience restarts at 0 and any surplus is lost. A row with neither addexp nor maxexp gives
    // a level per training, as both default to 1.
    if (*exp >= tableNumber(row, "maxexp", 1)) {
        ++*level;
        *exp = 0;
    }
    // All seven stars must have a record, since an absent one would not show up in the minimum
    // below.
    if (star && data.starlist.size() == kStars) {
        const std::uint8_t lowest =
            std::min_element(data.starlist.begin(), data.starlist.end(), [](const auto& a, const auto& b) {
                return a.level < b.level;
            })->level;
        // One grid opens per common level. With one grid open and the last star rising from 1 to
        // 2, the lowest level 2 exceeds 1 and the second grid opens.
        if (lowest > data.hungelist.size() && data.hungelist.size() < kSlots) {
            // Types alternate by slot: the first grid gets 0 % 2 + 1 = 1, the second 2, the third
            // 1 again.
            data.hungelist.push_back({static_cast<std::uint8_t>(data.hungelist.size() % 2 + 1), 0, 0});
        }
    }
    return 0;
}

void GrowthFeature::handlePYUpStar(Session& session, const pkt::CS_PY_UpStar& request) {
    const std::uint8_t err = train(session, request.partner, true, request.pos);
    // The hero is looked up again because train() returns only a code. The record goes out on
    // success alone, whereas the reply is sent either way with the code in it.
    if (const Subject subject = subjectOf(session, request.partner); err == 0 && subject.hero != nullptr) {
        sendHero(session, "pystar", *subject.hero);
    }
    send(session, packetId(PktType::SC_PY_UpStar), pkt::SC_PY_UpStar{err, request.partner, request.pos});
}

void GrowthFeature::handlePYUpHunge(Session& session, const pkt::CS_PY_UpHunge& request) {
    const std::uint8_t err = train(session, request.partner, false, request.pos);
    if (const Subject subject = subjectOf(session, request.partner); err == 0 && subject.hero != nullptr) {
        // A separate operation name marks this record as a soul grid change rather than a star
        // change.
        sendHero(session, "pyhunge", *subject.hero);
    }
    send(session, packetId(PktType::SC_PY_UpHunge), pkt::SC_PY_UpHunge{err, request.partner, request.pos});
}

// Repeated lock positions count once. A hero without any opened grid gets the same code as a
// missing hero.
void GrowthFeature::handlePYRandomHunge(Session& session, const pkt::CS_PY_RandomHunge& request) {
    const Subject subject = subjectOf(session, request.partner);
    pkt::SC_PY_RandomHunge reply{0, request.partner, {}, {}};
    if (subject.hero == nullptr || subject.hero->pylist.empty() ||
        subject.hero->pylist.front().hungelist.empty()) {
        reply.err = kErrNoHero;
    } else {
        auto& grids = subject.hero->pylist.front().hungelist;
        const std::set<std::uint8_t> locked(request.lockpos.begin(), request.lockpos.end());
        // One stone for the wash and one more for each locked slot, so two locks cost three.
        const auto stones = static_cast<std::uint32_t>(1 + locked.size());
        // With as many locks as grids nothing could change, so the request fails before spend() is
        // called and no stones are taken.
        if (locked.size() >= grids.size() || !spend(session, {{kWashStone, stones}}, 0)) {
            reply.err = kErrShort;
        } else {
            for (std::size_t slot = 1; slot <= grids.size(); ++slot) {
                if (locked.count(static_cast<std::uint8_t>(slot)) == 0) {
                    pkt::PYHungeInfo& grid = grids[slot - 1];
                    // Swaps the two types, as 1 % 2 + 1 = 2 and 2 % 2 + 1 = 1. The grid keeps its
                    // level and experience.
                    grid.type = static_cast<std::uint8_t>(grid.type % 2 + 1);
                    // The two reply lists run in parallel: each changed slot, counted from 1, has
                    // its new type at the same index.
                    reply.modifypos.push_back(static_cast<std::uint8_t>(slot));
                    reply.modifytype.push_back(grid.type);
                }
            }
            sendHero(session, "pyhungerandom", *subject.hero);
        }
    }
    send(session, packetId(PktType::SC_PY_RandomHunge), reply);
}

void GrowthFeature::add() {
    folder_ = dataFolder();

    // What a request may touch: the role, its state and the hero, or nothing (answered with a tip).

    answer(PktType::C2S_PartnerUpgrade, &GrowthFeature::handlePartnerUpgrade);

    answer(PktType::C2S_PartnerTupo, &GrowthFeature::handlePartnerTupo);

    answer(PktType::C2S_PartnerTianming, &GrowthFeature::handlePartnerTianming);
    answer(PktType::CS_PY_UpStar, &GrowthFeature::handlePYUpStar);
    answer(PktType::CS_PY_UpHunge, &GrowthFeature::handlePYUpHunge);
    answer(PktType::CS_PY_RandomHunge, &GrowthFeature::handlePYRandomHunge);
}

// The growth handlers' working set of heroes, filled from heroesOf on the first call and changed
// in place afterwards. Refilling depends on the map being empty; the level-up and breakthrough
// handlers never cause that, because the hero being raised always remains.
std::map<std::string, pkt::InventoryPartner>& DevServer::growthHeroesOf(const Character& role) {
    RoleState& state = stateOf(role);
    if (state.heroes.empty()) {
        // Iterates by value, so raising the destiny level touches the copy and not the source
        // record.
        for (pkt::InventoryPartner hero : heroesOf(role)) {
            // A record without a destiny level is at the first one, as the client reads it.
            hero.tmlevel = std::max<std::uint8_t>(hero.tmlevel, 1);
            state.heroes.emplace(hero.uuid, hero);
        }
    }
    return state.heroes;
}

// Gives the newest game connection two material heroes, growth items and coins for trying out
// these requests; false when there is no such connection or it has no role.
bool GrowthFeature::pushGrowthKit() {
    Session* session = latestSession(Side::Game);
    Character* role = session != nullptr ? roleOf(*session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    RoleState& state = stateOf(*role);
    // Fetched before anything is added: a material put into an empty map would keep the role's own
    // heroes from being filled in.
    auto& heroes = growthHeroesOf(*role);
    pkt::SC_InventoryPartnerList added{"updateone", {}};
    for (int i = 1; i <= 2; ++i) {
        pkt::InventoryPartner material;
        material.defineid = kExperienceHero;
        material.uuid = role->guid + "-material-" + std::to_string(heroes.size() + 1);
        material.level = 1;
        // Set by hand because growthHeroesOf corrects the destiny level only while it first fills
        // the map.
        material.tmlevel = 1;
        heroes[material.uuid] = material;
        added.items.push_back(material);
    }
    send(*session, packetId(PktType::S2C_InventoryPartnerList), added);
    grantKit(*this, *session, state,
             {{kBreakthroughStone, 100}, {kDestinyStone, 20}, {kStarStone, 10}, {kWashStone, 5}},
             {{RewardType::bind, 100000}});
    return true;
}

namespace growth {

// Lets code outside this file reach the feature, whose class is local to it; false also when the
// server has no such feature.
bool pushKit(DevServer& server) {
    GrowthFeature* feature = server.feature<GrowthFeature>();
    return feature != nullptr && feature->pushGrowthKit();
}

}  // namespace growth

}  // namespace devserver

HG_DEVSERVER_FEATURE(Growth, devserver::GrowthFeature);
