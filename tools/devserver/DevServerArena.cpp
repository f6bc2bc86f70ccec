// The arena ladder and the server boss: the devserver's answers.
//
// Sample rules (the server's own):
// - a role enters the ladder at the fixture's start rank; robots hold every other rank;
// - the challenge list is the top ten, eight ranks spread down to a third of the role's rank above it, the
//   role and the three ranks below (ranks 1 to 22 for a role in the top 19);
// - a challenge costs 2 energy; one outside the last list sent is refused with `S2C_ArenaBattleInValid`;
//   a played challenge is won (unless a test says otherwise) and a win against a better rank swaps the two;
//   a new best rank is pushed with diamonds for every place gained, and the numeric attribute follows;
// - a sweep fights a worse rank and is won, with prestige, money, experience and a card;
// - the boss has three lives; each fight takes the fixture's damage, a lost life rests the boss, and the
//   damage ranking is the fixture's rivals with every role that fought.

#include "devserver/DevServerArena.h"

#include "devserver/Accounts.h"
#include "devserver/DevServer.h"
#include "devserver/DevServerDayEvents.h"
#include "devserver/DevServerDress.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerTitles.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/LoginPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/RolePower.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/enum/SortType.h"

#include "devserver/DevServerShared.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {
namespace {

// Runs a ladder of roles and computed robots, and a boss fight shared by all roles, on one
// ArenaState filled from a fixture at first use. roleOn gives a role its ladder entry; the player
// list stores the ranks it showed, and a battle accepts only a target among them, so the list has
// to be requested first. start() fills ArenaPowerTables, from which lineupPower reckons the power
// shown in the ladder, the sort list and the boss ranking. The boss's hit points, lives and rest
// are common, while damage and fights are counted per role.
constexpr std::uint32_t kEnergyCounter = RewardType::jingli;
constexpr std::uint32_t kFightCost = 2;
// The attribute number under which a role's new best rank is sent in SC_PlayerNumericAttr.
constexpr std::uint32_t kHighestArenaRank = 2;
constexpr std::size_t kTopRanks = 10;
constexpr std::size_t kSpreadRanks = 8;
constexpr std::uint32_t kRanksBelow = 3;
// The last rank shown to roles near the top. Less kRanksBelow it gives 19, the lowest rank whose
// three followers still fit into 1 to 22.
constexpr std::uint32_t kWholeLadder = 22;
// A robot's id is this prefix and its rank, such as "arena-robot-57". The id therefore names a
// rank, not a lasting opponent.
constexpr const char* kRobotPrefix = "arena-robot-";
// The lineup's slot kind of a position's hero.
constexpr std::size_t kHeroSlotKind = 1;

// The fallback is used for a missing key and for a value that isn't a number. A 0 written in the
// data is returned as 0, not replaced.
std::uint32_t number(const nlohmann::json& object, const char* key, std::uint32_t fallback = 0) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<std::uint32_t>() : fallback;
}

// The floating-point counterpart of number, for powers, damage and attribute values; anything but
// a number reads as 0.
double real(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<double>() : 0;
}

std::vector<pkt::LookDownServicetData> bossRows(const nlohmann::json& rows) {
    std::vector<pkt::LookDownServicetData> list;
    // Anything but an array gives an empty list, so callers can pass a null for a missing fixture
    // section. The rows keep the fixture's order.
    for (const nlohmann::json& row : rows.is_array() ? rows : nlohmann::json::array()) {
        list.push_back({textAt(row, "name"), textAt(row, "playerid"), number(row, "icon"),
                        number(row, "color"), real(row, "zdl"), real(row, "hurt"), number(row, "avatarbox")});
    }
    return list;
}

// The ranks a role at `rank` is shown.
std::set<std::uint32_t> listedRanks(std::uint32_t rank) {
    std::set<std::uint32_t> ranks;
    // A role at rank 19 or better sees 1 to 22. Taking this case out first means that the rest can
    // rely on a rank of at least 20.
    if (rank <= kWholeLadder - kRanksBelow) {
        for (std::uint32_t r = 1; r <= kWholeLadder; ++r) {
            ranks.insert(r);
        }
        return ranks;
    }
    for (std::uint32_t r = 1; r <= kTopRanks; ++r) {
        ranks.insert(r);
    }
    // A third of the rank is the distance to the nearest opponent above: rank 100 gives 100 - 33 =
    // 67. The span is what lies between that and the top ten, here 57.
    const std::uint32_t nearest = rank - std::max<std::uint32_t>(1, rank / 3);
    const std::uint32_t span = nearest > kTopRanks ? nearest - kTopRanks : 0;
    for (std::size_t i = 1; i <= kSpreadRanks && span > 0; ++i) {
        // The division rounds up, so the first step lies beyond rank 10 and the eighth lands on
        // nearest. Rank 100 gives 18, 25, 32, 39, 46, 53, 60 and 67. At rank 20 the span is 4,
        // several steps coincide, and the set keeps 11 to 14 once.
        ranks.insert(kTopRanks + static_cast<std::uint32_t>((span * i + kSpreadRanks - 1) / kSpreadRanks));
    }
    // Starts at the role's own rank, so the role finds itself in the list; handleArenaEnterBattle
    // refuses it as a target.
    for (std::uint32_t r = rank; r <= rank + kRanksBelow; ++r) {
        ranks.insert(r);
    }
    return ranks;
}

}  // namespace

// The one way to the ladder and boss state. It loads at the first call, whichever request or other
// feature makes it.
ArenaState& arenaState(DevServer& server) {
    ArenaState& state = server.featureState<ArenaState>();
    if (!state.loaded) {
        // Set before the read, so a missing fixture is logged once and the arena goes on with an
        // empty object and the fallbacks of the lookups.
        state.loaded = true;
        const auto fixture = readJsonFile(server.options().fixtures + "/arena.json");
        if (!fixture || !fixture->is_object()) {
            engine::log::error("devserver: the arena needs the fixture {}/arena.json",
                               server.options().fixtures);
            state.fixture = nlohmann::json::object();
        } else {
            state.fixture = *fixture;
        }
        const nlohmann::json boss = state.fixture.value("boss", nlohmann::json::object());
        state.bossHp = real(boss, "Hp");
        // The boss starts at full health. These fields are written by the load, so values set on
        // them before the first call are overwritten.
        state.bossSurplus = state.bossHp;
        state.bossLives = number(boss, "lives", 1);
    }
    return state;
}

namespace {

// The tables a role's power is reckoned from, read from the server's own copies: hero kind -> its `atrtype`
// (`partnerbase`), the rest of its row the power reads and its fate links (`partneryuanfen`), talent id ->
// its row (`partnertianfu`), awakening group -> its levels and milestones (`partnerjuexingshuxing`,
// `partnerjuexingshuxingex`), constellation level -> its summed values (`sanguozhi`), title id -> its values
// (`title`), badge id -> its factor (`badge`), growth row id -> the row (`partnerchengzhang`), its
// gold-promotion row (`jinjiangchengzhang`) and deification steps (`partnerfengshen`), equipment id -> its
// valued columns (`equipmentbase`, with the skills of `equip_jinglianskill`) and its star-up rows
// (`equip_upstar`), equipment set id -> its tiers (`taozhuang`), master category -> its steps
// (`qianghuadashi`), slot -> its forging skills (`equip_duanjin`), slot and colour -> the jewel row
// (`equip_jewel`), outfit id -> its row (`dress`), outfit strengthen and breakthrough level -> their values
// by colour (`dressqianghua`, `dresstupo`), stage talent id -> its row (`dressskill`), outfit set id -> its
// values and stars (`dresstaozhuang`).
class ArenaPowerTables final : public heropower::PowerTables {
  public:
    // The step between a hero kind and its growth rows: growthKey looks up the atrtype here,
    // because those tables aren't keyed by the hero itself.
    std::map<std::uint32_t, std::uint32_t> attributeKinds;
    std::map<std::uint32_t, heropower::GrowthRow> growthRows;
    std::map<std::uint32_t, heropower::GrowthRow> goldRows;
    std::map<std::uint32_t, heropower::DeificationRow> deificationRows;
    std::map<std::uint32_t, std::vector<heropower::FateRow>> fateRows;
    std::map<std::uint32_t, heropower::HeroKind> kinds;
    std::map<std::uint32_t, heropower::TalentRow> talents;
    std::map<std::uint32_t, heropower::AwakeningRow> awakenings;
    std::map<std::uint32_t, heropower::Values> titles;
    std::map<std::int64_t, heropower::Values> constellations;
    std::map<std::uint32_t, double> badges;
    std::map<std::uint32_t, heropower::PieceRow> pieces;
    std::map<std::uint32_t, heropower::SetRow> sets;
    // std::less<> lets master() and forgingSkills() look up a string_view directly, without
    // building a std::string for each call.
    std::map<std::string, heropower::MasterSteps, std::less<>> masters;
    std::map<std::string, heropower::LevelSkills, std::less<>> forging;
    std::map<std::uint32_t, heropower::StarSteps> stars;
    // By "pos_colour", as the table keys them.
    std::map<std::string, heropower::JewelRow, std::less<>> jewels;
    std::map<std::uint32_t, heropower::OutfitRow> outfits;
    // The array index is the colour, 0 to 8, read from the columns shuxing0 to shuxing8;
    // outfitBreakthroughs is laid out the same way.
    std::map<std::uint32_t, std::array<std::vector<double>, 9>> outfitStrengthens;
    std::map<std::uint32_t, std::array<heropower::Values, 9>> outfitBreakthroughs;
    std::map<std::uint32_t, heropower::OutfitStage> outfitStages;
    std::map<std::uint32_t, heropower::OutfitSetRow> outfitSets;

    // Like the other lookups that return a pointer, this points into the map and gives null when
    // there is no row. The pointer is good as long as the row stays in place.
    const heropower::GrowthRow* growth(std::int64_t kind, std::int64_t tplevel) const override {
        return rowOf(growthRows, growthKey(kind, tplevel));
    }
    const heropower::DeificationRow* deification(std::int64_t kind, std::int64_t tplevel) const override {
        return rowOf(deificationRows, growthKey(kind, tplevel));
    }
    const heropower::GrowthRow* goldGrowth(std::int64_t kind, std::int64_t tplevel) const override {
        return rowOf(goldRows, growthKey(kind, tplevel));
    }
    const heropower::HeroKind* heroKind(std::int64_t kind) const override { return rowOf(kinds, kind); }
    const heropower::TalentRow* talent(std::int64_t id) const override { return rowOf(talents, id); }
    const heropower::Values* title(std::int64_t id) const override { return rowOf(titles, id); }
    const heropower::Values* constellation(std::int64_t level) const override {
        const auto found = constellations.find(level);
        return found != constellations.end() ? &found->second : nullptr;
    }
    // Returns the factor by value, so a missing badge is an empty optional and stays distinct from
    // a badge whose factor is 0.
    std::optional<double> badge(std::int64_t id) const override {
        const double* factor = rowOf(badges, id);
        return factor != nullptr ? std::optional<double>(*factor) : std::nullopt;
    }
    const heropower::AwakeningRow* awakening(std::int64_t juexingid) const override {
        return rowOf(awakenings, juexingid);
    }
    const std::vector<heropower::FateRow>* fates(std::int64_t kind) const override {
        return rowOf(fateRows, kind);
    }
    const heropower::PieceRow* piece(std::int64_t defineid) const override { return rowOf(pieces, defineid); }
    const heropower::SetRow* equipmentSet(std::int64_t setId) const override { return rowOf(sets, setId); }
    const heropower::LevelSkills* forgingSkills(std::string_view pos) const override {
        const auto found = forging.find(pos);
        return found != forging.end() ? &found->second : nullptr;
    }
    const heropower::StarSteps* starSteps(std::int64_t defineid) const override {
        return rowOf(stars, defineid);
    }
    // Builds the key in the table's own form: slot "1" and colour 5 look up "1_5".
    const heropower::JewelRow* jewel(std::string_view pos, std::int64_t color) const override {
        const auto found = jewels.find(std::string(pos) + "_" + std::to_string(color));
        return found != jewels.end() ? &found->second : nullptr;
    }
    const heropower::MasterSteps* master(std::string_view category) const override {
        const auto found = masters.find(category);
        return found != masters.end() ? &found->second : nullptr;
    }

    const heropower::OutfitRow* outfit(std::int64_t id) const override { return rowOf(outfits, id); }
    const std::array<std::vector<double>, 9>* outfitStrengthen(std::int64_t level) const override {
        return rowOf(outfitStrengthens, level);
    }
    const std::array<heropower::Values, 9>* outfitBreakthrough(std::int64_t level) const override {
        return rowOf(outfitBreakthroughs, level);
    }
    const heropower::OutfitStage* outfitStage(std::int64_t id) const override {
        return rowOf(outfitStages, id);
    }
    const heropower::OutfitSetRow* outfitSet(std::int64_t id) const override { return rowOf(outfitSets, id); }

  private:
    // The key of a hero kind's rows at a breakthrough level in the tables keyed by its `atrtype`.
    std::int64_t growthKey(std::int64_t kind, std::int64_t tplevel) const {
        const auto found = attributeKinds.find(static_cast<std::uint32_t>(kind));
        // Each attribute type has ten keys. Type 12 at level 3 gives 12 * 10 + 3 + 1 = 124; level
        // 10 would already give 131, the key of type 13 at level 0. An unknown hero gives -1,
        // which rowOf turns into no row.
        return found != attributeKinds.end() ? static_cast<std::int64_t>(found->second) * 10 + tplevel + 1
                                             : -1;
    }
    template <class Row>
    static const Row* rowOf(const std::map<std::uint32_t, Row>& rows, std::int64_t id) {
        // The sign is tested before the cast, because -1 would otherwise become the largest 32-bit
        // id and be searched for as a real one.
        const auto found = id >= 0 ? rows.find(static_cast<std::uint32_t>(id)) : rows.end();
        return found != rows.end() ? &found->second : nullptr;
    }
};
HG_DEVSERVER_CACHE(ArenaPowerTables);

class ArenaFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool start() override;

  private:
    // The role's place on the ladder, made at its first arena request.
    std::pair<const Character*, ArenaRole*> roleOn(Session& session);
    // Who holds a rank: a role, or the robot of that rank.
    pkt::ArenaPlayerInfo entryAt(std::uint32_t rank);
    void pay(Session& session, const Character& role, const std::vector<pkt::ArenaRewardItem>& rewards);
    // Turns a fixture map of amounts into reward rows, leaving out those that are missing or 0.
    static std::vector<pkt::ArenaRewardItem> rewardsOf(const nlohmann::json& amounts);
    void handleArenaPlayerList(Session& s, const pkt::C2S_ArenaPlayerList&);
    void handleArenaRank(Session& s, const pkt::C2S_ArenaRank&);
    void handleArenaEnterBattle(Session& s, const pkt::C2S_ArenaEnterBattle& request);
    // ---- the server boss ----
    pkt::SC_LookDownService_Main bossRecord(const ArenaRole& arena, const std::string& guid);
    void handleLookDownServiceOpen(Session& s, const pkt::CS_LookDownService_Open&);
    void handleLookDownServiceMain(Session& s, const pkt::CS_LookDownService_Main&);
    void handleLookDownServiceFight(Session& s, const pkt::CS_LookDownService_Fight&);
    void handleLookDownServiceSort(Session& s, const pkt::CS_LookDownServiceSort&);
};

// The numbers of an attribute map of a table (anything else: none).
heropower::Values valuesIn(const nlohmann::json& map) {
    heropower::Values values;
    if (!map.is_object()) {
        return values;
    }
    for (const auto& [name, value] : map.items()) {
        // Texts, lists and nested maps are passed over, so a map may carry other entries beside
        // its numbers.
        if (value.is_number()) {
            values[name] = value.get<double>();
        }
    }
    return values;
}

// A missing column gives an empty map, the same as a column without numbers, so a row that lacks
// it simply adds nothing.
heropower::Values valuesOf(const nlohmann::json& row, const char* column) {
    const auto found = row.find(column);
    return found != row.end() ? valuesIn(*found) : heropower::Values{};
}

// The whole numbers of a list column (anything else: left out).
std::vector<std::int64_t> idsOf(const nlohmann::json& row, const char* column) {
    std::vector<std::int64_t> ids;
    const auto found = row.find(column);
    for (const nlohmann::json& id :
         found != row.end() && found->is_array() ? *found : nlohmann::json::array()) {
        // Fractions are dropped as well as texts, so the list can be shorter than the column and
        // positions in it don't match the table's.
        if (id.is_number_integer()) {
            ids.push_back(id.get<std::int64_t>());
        }
    }
    return ids;
}

// Fills the power tables before any power can be reckoned. Every file is read and checked before
// the first row is stored, so a false return leaves the tables as they were.
bool ArenaFeature::start() {
    ArenaPowerTables& tables = featureState<ArenaPowerTables>();
    const auto heroes = readJsonFile(dataFolder() + "/partnerbase.json");
    const auto rows = readJsonFile(dataFolder() + "/partnerchengzhang.json");
    const auto goldRows = readJsonFile(dataFolder() + "/jinjiangchengzhang.json");
    const auto deification = readJsonFile(dataFolder() + "/partnerfengshen.json");
    const auto fates = readJsonFile(dataFolder() + "/partneryuanfen.json");
    const auto talents = readJsonFile(dataFolder() + "/partnertianfu.json");
    const auto awakening = readJsonFile(dataFolder() + "/partnerjuexingshuxing.json");
    const auto milestones = readJsonFile(dataFolder() + "/partnerjuexingshuxingex.json");
    const auto titles = readJsonFile(dataFolder() + "/title.json");
    const auto constellations = readJsonFile(dataFolder() + "/sanguozhi.json");
    const auto badges = readJsonFile(dataFolder() + "/badge.json");
    const auto equipment = readJsonFile(dataFolder() + "/equipmentbase.json");
    const auto sets = readJsonFile(dataFolder() + "/taozhuang.json");
    const auto masters = readJsonFile(dataFolder() + "/qianghuadashi.json");
    const auto skills = readJsonFile(dataFolder() + "/equip_jinglianskill.json");
    const auto forging = readJsonFile(dataFolder() + "/equip_duanjin.json");
    const auto stars = readJsonFile(dataFolder() + "/equip_upstar.json");
    const auto jewels = readJsonFile(dataFolder() + "/equip_jewel.json");
    const auto outfits = readJsonFile(dataFolder() + "/dress.json");
    const auto outfitStrengthens = readJsonFile(dataFolder() + "/dressqianghua.json");
    const auto outfitBreakthroughs = readJsonFile(dataFolder() + "/dresstupo.json");
    const auto outfitStages = readJsonFile(dataFolder() + "/dressskill.json");
    const auto outfitSets = readJsonFile(dataFolder() + "/dresstaozhuang.json");
    // Tables may be objects or arrays, as items() walks both. The optionals are dereferenced
    // without another test below, so each table used there has to be in the condition that
    // follows.
    const auto isTable = [](const std::optional<nlohmann::json>& table) {
        return table && (table->is_object() || table->is_array());
    };
    if (!isTable(heroes) || !isTable(rows) || !isTable(goldRows) || !isTable(deification) ||
        !isTable(fates) || !isTable(talents) || !isTable(awakening) || !isTable(milestones) ||
        !isTable(titles) || !isTable(constellations) || !isTable(badges) || !isTable(equipment) ||
        !isTable(sets) || !isTable(masters) || !isTable(skills) || !isTable(forging) || !isTable(stars) ||
        !isTable(jewels) || !isTable(outfits) || !isTable(outfitStrengthens) ||
        !isTable(outfitBreakthroughs) || !isTable(outfitStages) || !isTable(outfitSets)) {
        engine::log::error(
            "devserver: the arena's power needs partnerbase.json, partnerchengzhang.json, "
            "jinjiangchengzhang.json, partnerfengshen.json, "
            "partneryuanfen.json, partnertianfu.json, partnerjuexingshuxing.json, "
            "partnerjuexingshuxingex.json, sanguozhi.json, title.json, badge.json, equipmentbase.json, "
            "taozhuang.json, qianghuadashi.json, equip_jinglianskill.json, equip_duanjin.json, "
            "equip_upstar.json, equip_jewel.json, dress.json, dressqianghua.json, dresstupo.json, "
            "dressskill.json and dresstaozhuang.json of {}",
            dataFolder());
        return false;
    }
    for (const auto& [key, row] : heroes->items()) {
        // The row's own defineid is the key, not the key it has in the file. Most loops below do
        // the same; jewels is an exception.
        const std::uint32_t kind = number(row, "defineid");
        tables.attributeKinds[kind] = number(row, "atrtype");
        // Filled by position, so these values have to keep the order of HeroKind's members.
        tables.kinds[kind] = {number(row, "color"),     number(row, "faction"), textAt(row, "pos") == "first",
                              number(row, "juexingid"), idsOf(row, "tianfu"),   idsOf(row, "uptianfu"),
                              idsOf(row, "goldtianfu")};
        const auto links = row.find("yuanfen");
        for (const nlohmann::json& id :
             links != row.end() && links->is_array() ? *links : nlohmann::json::array()) {
            // The link table is keyed by text, so the number is turned into a string first. An id
            // that isn't an unsigned number counts as not found.
            const auto fate =
                id.is_number_unsigned() ? fates->find(std::to_string(id.get<std::uint64_t>())) : fates->end();
            if (fate == fates->end() || !fate->is_object()) {
                engine::log::error(
                    "devserver: hero {} names the fate link {}, which partneryuanfen.json lacks", kind,
                    id.dump());
                // Just this link is skipped. The hero and its other fate links stay, so one bad id
                // doesn't stop the server from starting.
                continue;
            }
            tables.fateRows[kind].push_back(
                {textAt(*fate, "combination"), idsOf(*fate, "yuanfen"), valuesOf(*fate, "yuanfenvalue")});
        }
    }
    // Shared by the normal and the gold-promotion rows. Every listed column gets an entry in
    // start, with 0 where the table has none; gold rows get the gold columns in addition.
    const auto growthOf = [](const nlohmann::json& row, bool gold) {
        heropower::GrowthRow growth;
        for (const std::string_view column : heropower::kGrowthColumns) {
            growth.start[std::string(column)] = real(row, std::string(column).c_str());
        }
        if (gold) {
            for (const std::string_view column : heropower::kGoldColumns) {
                growth.start[std::string(column)] = real(row, std::string(column).c_str());
            }
        }
        growth.per = valuesOf(row, "per");
        return growth;
    };
    for (const auto& [key, row] : rows->items()) {
        tables.growthRows[number(row, "defineid")] = growthOf(row, false);
    }
    for (const auto& [key, row] : goldRows->items()) {
        tables.goldRows[number(row, "defineid")] = growthOf(row, true);
    }
    for (const auto& [key, row] : deification->items()) {
        // A reference into the map, so both calls of readSteps fill the same row.
        heropower::DeificationRow& steps = tables.deificationRows[number(row, "defineid")];
        // The steps sit under their numbers in the row or in its `steps` map, as the client reads them.
        const auto readSteps = [&steps](const nlohmann::json& from) {
            for (const auto& [name, values] : from.items()) {
                // Picks out keys of one to three digits, which skips columns such as "defineid"
                // and keeps std::stoll from throwing on text or on a number too large.
                const bool numbered =
                    !name.empty() && name.size() < 4 &&
                    std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
                if (!numbered || !values.is_object()) {
                    continue;
                }
                const heropower::Values per = valuesOf(values, "per");
                // The key's number is the step. A step found a second time is replaced, not added
                // to.
                heropower::DeificationStep& step = steps[std::stoll(name)];
                step = {real(values, "atk"),
                        real(values, "maxhp"),
                        real(values, "def"),
                        real(values, "mdef"),
                        {}};
                // The per-level values are held by position in the order atk, maxhp, def, mdef,
                // the same order as the flat values above.
                step.per = {heropower::valueOf(per, "atk"), heropower::valueOf(per, "maxhp"),
                            heropower::valueOf(per, "def"), heropower::valueOf(per, "mdef")};
            }
        };
        // The row itself is read first and its steps map second, so the nested step wins if the
        // same number is in both.
        readSteps(row);
        if (const auto nested = row.find("steps"); nested != row.end() && nested->is_object()) {
            readSteps(*nested);
        }
    }
    for (const auto& [key, row] : outfits->items()) {
        tables.outfits[number(row, "defineid")] = {number(row, "color"), number(row, "taozhuangid"),
                                                   idsOf(row, "skillvalue"), valuesOf(row, "addvalue")};
    }
    for (const auto& [key, row] : outfitStrengthens->items()) {
        auto& byColour = tables.outfitStrengthens[number(row, "defineid")];
        for (std::size_t colour = 0; colour < byColour.size(); ++colour) {
            const auto found = row.find("shuxing" + std::to_string(colour));
            for (const nlohmann::json& value :
                 found != row.end() && found->is_array() ? *found : nlohmann::json::array()) {
                // A value that isn't a number is stored as 0 and not skipped, so the values after
                // it keep their positions.
                byColour[colour].push_back(value.is_number() ? value.get<double>() : 0.0);
            }
        }
    }
    for (const auto& [key, row] : outfitBreakthroughs->items()) {
        auto& byColour = tables.outfitBreakthroughs[number(row, "defineid")];
        for (std::size_t colour = 0; colour < byColour.size(); ++colour) {
            // Unlike the strengthen columns, which are lists, these are maps of named attributes;
            // a colour without a column gets an empty one.
            byColour[colour] = valuesOf(row, ("shuxing" + std::to_string(colour)).c_str());
        }
    }
    for (const auto& [key, row] : outfitStages->items()) {
        tables.outfitStages[number(row, "defineid")] = {number(row, "dressaddtype"),
                                                        valuesOf(row, "addvalue")};
    }
    for (const auto& [key, row] : outfitSets->items()) {
        heropower::OutfitSetRow& set = tables.outfitSets[number(row, "defineid")];
        set.values = valuesOf(row, "addvalue_pve");
        // Eleven entries make the star number the index: 1 to 10 come from the columns start1 to
        // start10, and index 0 stays empty for an outfit without stars.
        set.stars.resize(11);
        for (std::size_t star = 1; star < set.stars.size(); ++star) {
            set.stars[star] = valuesOf(row, ("start" + std::to_string(star)).c_str());
        }
    }
    for (const auto& [key, row] : constellations->items()) {
        tables.constellations[static_cast<std::int64_t>(real(row, "level"))] = valuesOf(row, "sgzvalue");
    }
    // Has to come after the loop that reads all levels. The callback adds the values of the row
    // passed as below to the given row, which turns values per level into sums; running it again
    // over the same map would add them again.
    heropower::chainConstellation(
        tables.constellations,
        [](heropower::Values& row, const heropower::Values& below) { heropower::addValues(row, below); });
    for (const auto& [key, row] : titles->items()) {
        tables.titles[number(row, "defineid")] = valuesOf(row, "Attr");
    }
    for (const auto& [key, row] : badges->items()) {
        // Here Attr is a single number, the badge's factor, whereas the titles' Attr is a map of
        // attributes.
        tables.badges[number(row, "defineid")] = real(row, "Attr");
    }
    for (const auto& [key, row] : talents->items()) {
        tables.talents[number(row, "defineid")] = {static_cast<std::int64_t>(real(row, "addtype")),
                                                   valuesOf(row, "addvalue")};
    }
    for (const auto& [key, row] : awakening->items()) {
        // This loop and the milestones loop below fill two halves of the same AwakeningRow.
        // operator[] makes the row in whichever comes first, so a group found in one table has the
        // other half empty.
        auto& levels = tables.awakenings[number(row, "defineid")].levels;
        const auto entries = row.find("level");
        for (const nlohmann::json& entry :
             entries != row.end() && entries->is_array() ? *entries : nlohmann::json::array()) {
            std::vector<double> values;
            for (const nlohmann::json& value : entry.is_array() ? entry : nlohmann::json::array()) {
                // As with the outfits, a 0 takes the place of a bad value so that the positions in
                // the level's list hold.
                values.push_back(value.is_number() ? value.get<double>() : 0.0);
            }
            levels.push_back(std::move(values));
        }
    }
    for (const auto& [key, row] : milestones->items()) {
        auto& reached = tables.awakenings[number(row, "defineid")].milestones;
        const auto levels = row.find("levels");
        for (const nlohmann::json& milestone :
             levels != row.end() && levels->is_array() ? *levels : nlohmann::json::array()) {
            heropower::Values bonus = valuesIn(milestone);
            // valuesIn takes every number, the level included. Without this erase, a milestone of
            // level 10 with 50 atk would also grant an attribute named "level" of 10.
            bonus.erase("level");
            reached.push_back({static_cast<std::int64_t>(real(milestone, "level")), std::move(bonus)});
        }
    }
    // Resolves a skill id to its values through the text-keyed skill table. Null, a text or an
    // unknown id gives an empty map, so a missing skill adds nothing and isn't logged.
    const auto skillValues = [&skills](const nlohmann::json& id) {
        const auto found =
            id.is_number_unsigned() ? skills->find(std::to_string(id.get<std::uint64_t>())) : skills->end();
        return found != skills->end() ? valuesOf(*found, "addvalue") : heropower::Values{};
    };
    for (const auto& [key, row] : equipment->items()) {
        heropower::PieceRow piece;
        piece.base = valuesOf(row, "basevalue");
        piece.strengthen = valuesOf(row, "qhlevelvalue");
        piece.refine = valuesOf(row, "jllevelvalue");
        piece.forging = valuesOf(row, "djlevelvalue");
        piece.pos = textAt(row, "pos");
        piece.color = number(row, "color");
        piece.set = number(row, "taozhuangid");
        const auto unlocked = row.find("jlskills2");
        if (unlocked != row.end() && unlocked->is_object()) {
            for (const auto& [level, skill] : unlocked->items()) {
                // The key is the refine level that unlocks the skill, written as text. An entry
                // that isn't an object is kept with no values.
                piece.refineSkills[std::strtoll(level.c_str(), nullptr, 10)] =
                    skill.is_object() ? skillValues(skill.value("id", nlohmann::json()))
                                      : heropower::Values{};
            }
        }
        tables.pieces[number(row, "defineid")] = std::move(piece);
    }
    for (const auto& [key, row] : forging->items()) {
        const auto slots = row.find("skills");
        if (slots != row.end() && slots->is_object()) {
            for (const auto& [pos, skill] : slots->items()) {
                // Turns the table round: the file has one row per defineid with all slots in it,
                // while the lookup goes by slot first and then by that number.
                tables.forging[pos][number(row, "defineid")] = skillValues(skill);
            }
        }
    }
    for (const auto& [key, row] : sets->items()) {
        heropower::SetRow set;
        const auto tiers = row.find("taozhuangvalue");
        // Tiers are taken from rows whose typeid is "taozhuang". Other rows are still stored, with
        // no tiers, so equipmentSet finds them but they give no bonus.
        if (textAt(row, "typeid") == "taozhuang" && tiers != row.end() && tiers->is_array()) {
            for (const nlohmann::json& tier : *tiers) {
                set.tiers.push_back(valuesIn(tier));
            }
        }
        tables.sets[number(row, "defineid")] = std::move(set);
    }
    // An intermediate map sorts the rows by star. Rows in the file order 2, 0, 1 come out as 0, 1,
    // 2, which matters because the final list keeps the sequence but not the star numbers.
    std::map<std::uint32_t, std::map<std::uint32_t, heropower::StarStep>> starRows;
    for (const auto& [key, row] : stars->items()) {
        const std::uint32_t piece = number(row, "equip_id");
        starRows[piece][number(row, "equip_star")] = {real(row, "equip_maxatk"), real(row, "equip_extatk"),
                                                      real(row, "equip_maxexp")};
        // The type belongs to the whole piece, so the first non-empty one met is kept and later
        // rows don't replace it.
        if (tables.stars[piece].type.empty()) {
            tables.stars[piece].type = textAt(row, "equip_maxtype");
        }
    }
    for (const auto& [piece, rowsByStar] : starRows) {
        for (const auto& [star, step] : rowsByStar) {
            tables.stars[piece].steps.push_back(step);
        }
    }
    for (const auto& [key, row] : jewels->items()) {
        heropower::JewelRow jewel;
        jewel.HoleCount = number(row, "HoleCount");
        const auto upgrades = row.find("Upgrade");
        for (const nlohmann::json& upgrade :
             upgrades != row.end() && upgrades->is_array() ? *upgrades : nlohmann::json::array()) {
            // The third member, the list of quenching steps, starts empty and is filled by the
            // loop below.
            heropower::JewelUpgrade step{valuesOf(upgrade, "Attr"), valuesOf(upgrade, "ExtraAttr"), {}};
            const auto quenching = upgrade.find("Quenching");
            for (const nlohmann::json& quench :
                 quenching != upgrade.end() && quenching->is_array() ? *quenching : nlohmann::json::array()) {
                step.Quenching.push_back({valuesOf(quench, "Attr")});
            }
            jewel.Upgrade.push_back(std::move(step));
        }
        // Here the file's own key is used, because it already has the form "pos_colour" that
        // jewel() builds.
        tables.jewels[key] = std::move(jewel);
    }
    for (const auto& [key, row] : masters->items()) {
        if (row.is_object()) {
            // Keyed by category and then by level; the nested map is made when the category is
            // first met. Each step holds the level it needs and the values it grants.
            tables.masters[textAt(row, "pos")][number(row, "level")] = {number(row, "needlevel"),
                                                                        valuesOf(row, "qianghuadashivalue")};
        }
    }
    return true;
}

}  // namespace

// Gathers what a role has placed and worn and hands it to heropower::rolePower. It is worked out
// anew at each call, so a change of lineup or equipment shows in the next list sent.
double lineupPower(DevServer& server, const Character& role) {
    const LineupState& lineup = server.lineupOf(role);
    const std::vector<pkt::InventoryPartner> heroes = server.heroesOf(role);
    const std::vector<pkt::InventoryEquipment> equipment = server.equipmentOf(role);
    std::vector<heropower::BattleHero> battle;
    // Gives the hero placed at a position, or heroes.end(). The test for an empty uuid keeps an
    // empty slot from matching a hero that has no uuid.
    const auto heroAt = [&](int position) {
        const std::string& uuid = lineup.slots[static_cast<std::size_t>(position)][kHeroSlotKind];
        return std::find_if(heroes.begin(), heroes.end(), [&uuid](const pkt::InventoryPartner& h) {
            return !uuid.empty() && h.uuid == uuid;
        });
    };
    heropower::RoleHoldings holdings;
    // The positions after the battle ones hold reinforcements. Of these just the hero kind is
    // passed on, not the level or the equipment.
    for (int position = kLineupBattlePositions + 1; position <= kLineupPositions; ++position) {
        if (const auto hero = heroAt(position); hero != heroes.end()) {
            holdings.reinforcements.push_back(hero->defineid);
        }
    }
    const TitleRole& titles = titles::roleOf(server, role.guid);
    holdings.title = titles.worn;
    const auto outfits = dress::state(server).roles.find(role.guid);
    // A role without an entry in the dress state counts as constellation level 0 and, as the block
    // below is skipped, as having no outfits.
    holdings.constellation = outfits != dress::state(server).roles.end() ? outfits->second.sgz : 0;
    if (outfits != dress::state(server).roles.end()) {
        holdings.outfit = outfits->second.usedress;
        for (const auto& [id, owned] : outfits->second.owned) {
            holdings.outfits[id] = {owned.level, owned.tplevel};
        }
    }
    for (const pkt::OneBadge& badge : titles.badges) {
        // Should several badges be marked as equipped, the last one in the list counts.
        if (badge.bEquip != 0) {
            holdings.badge = badge.badgeid;
        }
    }
    for (int position = 1; position <= kLineupBattlePositions; ++position) {
        const auto& slots = lineup.slots[static_cast<std::size_t>(position)];
        const auto hero = heroAt(position);
        if (hero == heroes.end()) {
            // An empty battle position is left out, so battle can be shorter than the lineup and
            // its index is not the position.
            continue;
        }
        // Filled by position, so the order has to follow BattleHero's members. The first value
        // marks the hero at position 1, and the last, empty list takes the equipment found below.
        heropower::BattleHero placed{position == 1,
                                     hero->defineid,
                                     hero->level,
                                     hero->tplevel,
                                     hero->fslevel,
                                     hero->jinjiang == 1,
                                     hero->jxlevel,
                                     hero->tmlevel,
                                     {static_cast<double>(hero->atkjx), static_cast<double>(hero->maxhpjx),
                                      static_cast<double>(hero->defjx), static_cast<double>(hero->mdefjx)},
                                     {}};
        // Runs over the slot kinds from weapon to gridle, both included, which relies on their
        // numbers being consecutive.
        for (int slot = FormationPosType::weapon; slot <= FormationPosType::gridle; ++slot) {
            const std::string& there = slots[static_cast<std::size_t>(slot)];
            const auto piece = std::find_if(
                equipment.begin(), equipment.end(),
                [&there](const pkt::InventoryEquipment& e) { return !there.empty() && e.uuid == there; });
            if (piece != equipment.end()) {
                heropower::WornPiece worn{piece->defineid, piece->level, piece->jllevel, piece->djlevel};
                worn.jewel = piece->jewel.upgradelevel;
                worn.quenchlevel = piece->jewel.quenchlevel;
                worn.quenchcount = piece->jewel.quenchcount;
                // exdata may be empty, and front() on an empty list is undefined. Such a piece
                // keeps the default star values.
                if (!piece->exdata.empty()) {
                    worn.star = piece->exdata.front().upstarlevel;
                    worn.starExp = piece->exdata.front().upstarexp;
                }
                placed.equipment.push_back(worn);
            }
        }
        battle.push_back(std::move(placed));
    }
    // Relies on ArenaFeature::start() having filled the tables. Both use the same featureState
    // object, so nothing has to be passed between them.
    return static_cast<double>(
        heropower::rolePower(battle, server.featureState<ArenaPowerTables>(), holdings));
}

std::pair<const Character*, ArenaRole*> ArenaFeature::roleOn(Session& session) {
    const Character* role = roleOf(session);
    if (role == nullptr) {
        // Without a role there is no ladder place, so both pointers are null and the handlers
        // return without a reply.
        engine::log::error("devserver: arena request without a role; left unanswered");
        return {nullptr, nullptr};
    }
    ArenaState& state = arenaState(*this);
    // The size already counts the new entry, hence the - 1 below: with a start rank of 1000 the
    // first role enters at 1000 and the second at 1001.
    auto [found, made] = state.roles.try_emplace(role->guid);
    if (made) {
        // Each new role enters below the last one, so that no two share a rank.
        found->second.rank =
            number(state.fixture, "startRank", 1000) + static_cast<std::uint32_t>(state.roles.size() - 1);
        // The best rank starts at the entry rank, so entering the ladder isn't taken for progress
        // and pays no diamonds.
        found->second.best = found->second.rank;
    }
    return {role, &found->second};
}

// The rank has to be at least 1: the robot branch divides by it and uses rank - 1 as an index.
pkt::ArenaPlayerInfo ArenaFeature::entryAt(std::uint32_t rank) {
    ArenaState& state = arenaState(*this);
    pkt::ArenaPlayerInfo entry;
    entry.Rank = rank;
    // A plain search over all roles. If the holder's guid is no longer found among the accounts,
    // the loop goes on and the rank is shown as a robot's.
    for (const auto& [guid, held] : std::as_const(state.roles)) {
        if (held.rank != rank) {
            continue;
        }
        if (const Character* role = accounts().roleByGuid(guid)) {
            entry.PlayerID = guid;
            entry.Name = role->name;
            entry.Level = role->level;
            entry.Job = std::to_string(role->job);
            entry.Power = lineupPower(*this, *role);
            entry.Icon = 21001;
            entry.Color = 5;
            entry.Model = 22001;
            return entry;
        }
    }
    const nlohmann::json names = state.fixture.value("robotNames", nlohmann::json::array());
    const nlohmann::json models = state.fixture.value("robotModels", nlohmann::json::array());
    // A robot is worked out from the rank and the fixture alone and stored nowhere. The same rank
    // therefore gives the same id in the list and again when the battle looks up its target.
    entry.PlayerID = kRobotPrefix + std::to_string(rank);
    entry.Robot = true;
    // The names repeat in turn: with three names, ranks 1 and 4 both get the first.
    entry.Name = names.empty() ? "robot" : names[(rank - 1) % names.size()].get<std::string>();
    // Rank 1 gives 30 + 999 / 20 = 79, rank 500 gives 55 and rank 1000 gives 30. std::min holds
    // the level at 30 below that and keeps the unsigned subtraction from wrapping.
    entry.Level = 30 + (1000 - std::min<std::uint32_t>(rank, 1000)) / 20;
    // Falls steeply with the rank: 2010000 at rank 1, 676666 at rank 3 and 12000 at rank 1000.
    entry.Power = std::floor(2000000.0 / rank) + 10000;
    entry.Job = std::to_string(rank % 2);
    entry.Icon = 21001 + rank % 5;
    entry.Color = 1 + rank % 6;
    entry.Model = models.empty() ? 0 : models[rank % models.size()].get<std::uint32_t>();
    return entry;
}

void ArenaFeature::pay(Session& session, const Character& role,
                       const std::vector<pkt::ArenaRewardItem>& rewards) {
    std::vector<DungeonReward> given;
    for (const pkt::ArenaRewardItem& reward : rewards) {
        // Rewritten row by row, because grant takes DungeonReward and the arena packets carry
        // their own reward type.
        given.push_back({reward.RewardType, reward.DefineID, reward.Count});
    }
    grant(session, stateOf(role), 0, given, 0);
}

std::vector<pkt::ArenaRewardItem> ArenaFeature::rewardsOf(const nlohmann::json& amounts) {
    std::vector<pkt::ArenaRewardItem> rewards;
    // The order is fixed as sw, bind, exp, whatever the fixture's order. {"exp": 30, "sw": 50}
    // gives the sw row first and then exp.
    for (const auto& [name, type] : {std::pair{"sw", RewardType::sw}, std::pair{"bind", RewardType::bind},
                                     std::pair{"exp", RewardType::exp}}) {
        if (const std::uint32_t count = number(amounts, name); count > 0) {
            rewards.push_back({static_cast<std::uint32_t>(type), 0, count});
        }
    }
    return rewards;
}

void ArenaFeature::handleArenaPlayerList(Session& s, const pkt::C2S_ArenaPlayerList&) {
    const auto [role, arena] = roleOn(s);
    if (arena == nullptr) {
        return;
    }
    // Remembered for handleArenaEnterBattle, which accepts just these ranks. Each new request
    // replaces the old list, computed from the rank held now.
    arena->listed = listedRanks(arena->rank);
    pkt::S2C_ArenaPlayerList reply;
    // listed is an ordered set, so the entries go out from the best rank to the worst.
    for (const std::uint32_t rank : arena->listed) {
        reply.List.push_back(entryAt(rank));
    }
    send(s, packetId(PktType::S2C_ArenaPlayerList), reply);
}

void ArenaFeature::handleArenaRank(Session& s, const pkt::C2S_ArenaRank&) {
    const auto [role, arena] = roleOn(s);
    if (arena != nullptr) {
        send(s, packetId(PktType::S2C_ArenaRank), pkt::S2C_ArenaRank{arena->rank});
    }
}

void ArenaFeature::handleArenaEnterBattle(Session& s, const pkt::C2S_ArenaEnterBattle& request) {
    const auto [role, arena] = roleOn(s);
    if (arena == nullptr) {
        return;
    }
    ArenaState& state = arenaState(*this);
    pkt::S2C_ArenaEnterBattle reply;
    reply.CleanUp = request.CleanUp;
    // Both start at the current rank, so refusals, sweeps and lost challenges report no change;
    // PostRank is replaced on a win against a better rank.
    reply.PreRank = arena->rank;
    reply.PostRank = arena->rank;
    std::uint32_t target = 0;
    // The target is searched for among the holders of the listed ranks as they are now. If a role
    // has since taken rank 40, "arena-robot-40" no longer matches, target stays 0 and the battle
    // is refused.
    for (const std::uint32_t rank : arena->listed) {
        if (entryAt(rank).PlayerID == request.TargetID) {
            target = rank;
        }
    }
    // invalidSweeps is the number of sweeps still to be refused on purpose. Challenges leave it
    // untouched.
    const bool refused = request.CleanUp && state.invalidSweeps > 0;
    // Also covers a role that hasn't asked for the list yet: listed is empty then, so no target
    // can be found.
    if (target == 0 || target == arena->rank || refused) {
        state.invalidSweeps -= refused ? 1 : 0;
        send(s, packetId(PktType::S2C_ArenaBattleInValid), pkt::S2C_ArenaBattleInValid{});
        return;
    }
    RoleState& held = stateOf(*role);
    // A smaller number is a better rank, so a sweep against one above the role is refused with 2.
    // Too little energy gives 1 and is named first if both apply. Neither costs energy.
    if (held.energy < kFightCost || (request.CleanUp && target < arena->rank)) {
        reply.errorcode = held.energy < kFightCost ? 1 : 2;
        send(s, packetId(PktType::S2C_ArenaEnterBattle), reply);
        return;
    }
    // Taken after all refusals, for sweeps and challenges alike and whether the fight is won or
    // lost. The counter push brings the client's display in line.
    held.energy -= kFightCost;
    pushCounter(*this, s, kEnergyCounter, held.energy);
    countTask(*this, s, TaskKind::Arena);
    // A sweep ends inside this branch: it changes no rank and sends no battle.
    if (request.CleanUp) {
        reply.WinFlag = 1;
        reply.Reward = rewardsOf(state.fixture.value("sweepReward", nlohmann::json::object()));
        const nlohmann::json card = state.fixture.value("sweepCard", nlohmann::json::object());
        // A card without a rewardid, or no card section at all, means that none is shown or paid.
        if (number(card, "rewardid") != 0) {
            reply.Cardreward.push_back(
                {1, "", number(card, "rewardtype"), number(card, "rewardid"), number(card, "count", 1)});
            pay(s, *role, {{number(card, "rewardtype"), number(card, "rewardid"), number(card, "count", 1)}});
        }
        pay(s, *role, reply.Reward);
        send(s, packetId(PktType::S2C_ArenaEnterBattle), reply);
        return;
    }
    // loseNext is the number of coming challenges to be lost. At 2 the next two are lost and use
    // it up, then they are won again.
    const bool won = state.loseNext <= 0;
    state.loseNext -= won ? 0 : 1;
    reply.WinFlag = won ? 1 : 0;
    // Set without regard to won, so the challenge reward is the same for a win and a loss.
    reply.Reward = rewardsOf(state.fixture.value("challengeReward", nlohmann::json::object()));
    if (won && target < arena->rank) {
        // Must run before arena->rank changes, as it hands the old rank to the loser: when 100
        // beats 67, a role at 67 goes to 100. A robot needs no change, because entryAt makes one
        // for whichever rank no role holds.
        for (auto& [guid, other] : state.roles) {
            if (other.rank == target) {
                other.rank = arena->rank;
            }
        }
        arena->rank = target;
        reply.PostRank = target;
    }
    pay(s, *role, reply.Reward);
    send(s, packetId(PktType::S2C_ArenaEnterBattle), reply);
    // Just a rank better than any before pays. Winning back a rank that was held earlier does not,
    // since best never gets worse here.
    if (arena->rank < arena->best) {
        // Built before best is overwritten, because the cue needs the old value and the places
        // gained. At 2 diamonds a place, going from 1000 to 990 pays 20; without the fixture key
        // the count is 0.
        pkt::S2C_ArenaHighestRankReward cue;
        cue.OrgHighestRank = arena->best;
        cue.NewHighestRank = arena->rank;
        // The rank-up window names its reward diamonds.
        cue.Reward.push_back({static_cast<std::uint32_t>(RewardType::liquan), 0,
                              (arena->best - arena->rank) * number(state.fixture, "diamondsPerPlaceGained")});
        arena->best = arena->rank;
        pay(s, *role, cue.Reward);
        send(s, packetId(PktType::S2C_ArenaHighestRankReward), cue);
        send(s, packetId(PktType::SC_PlayerNumericAttr),
             pkt::SC_PlayerNumericAttr{kHighestArenaRank, arena->best});
    }
    // Sent for every challenge that was played, after its result and any rank reward.
    send(s, packetId(PktType::S2C_BattleQueue), battleFor(*role));
}

pkt::SC_LookDownService_Main ArenaFeature::bossRecord(const ArenaRole& arena, const std::string& guid) {
    ArenaState& state = arenaState(*this);
    const nlohmann::json boss = state.fixture.value("boss", nlohmann::json::object());
    pkt::SC_LookDownService_Main reply;
    reply.playerid = textAt(boss, "playerid");
    reply.Name = textAt(boss, "Name");
    reply.Hp = state.bossHp;
    reply.SurplusBlood = state.bossSurplus;
    reply.lifeNum = state.bossLives;
    reply.Job = textAt(boss, "Job");
    // The damage is kept as a double and loses its fraction in the packet.
    reply.Hurt = static_cast<std::uint32_t>(arena.bossHurt);
    reply.Time = arena.bossFights;
    reply.color = number(boss, "color");
    const std::uint32_t now = serverSeconds();
    // Tested before subtracting, because the unsigned difference would wrap to a huge waiting time
    // once the rest is over.
    reply.cantime = state.bossRestUntil > now ? state.bossRestUntil - now : 0;
    // A role that has done no damage has no place, and Rank keeps its default.
    if (arena.bossHurt > 0) {
        // The place is 1 plus the number of rivals and other roles with strictly more damage. With
        // 500 against 900, 500 and 200 it is 2, so equal damage shares a place.
        reply.Rank = 1;
        for (const pkt::LookDownServicetData& rival :
             bossRows(state.fixture.value("bossRivals", nlohmann::json()))) {
            reply.Rank += rival.hurt > arena.bossHurt ? 1 : 0;
        }
        for (const auto& [other, held] : std::as_const(state.roles)) {
            reply.Rank += other != guid && held.bossHurt > arena.bossHurt ? 1 : 0;
        }
    }
    return reply;
}

void ArenaFeature::handleLookDownServiceOpen(Session& s, const pkt::CS_LookDownService_Open&) {
    // Answered without looking up a role, so asking whether the boss is open doesn't put anyone on
    // the ladder.
    send(s, packetId(PktType::SC_LookDownService_Open),
         pkt::SC_LookDownService_Open{arenaState(*this).bossOpen ? std::uint8_t{1} : std::uint8_t{0}});
}

void ArenaFeature::handleLookDownServiceMain(Session& s, const pkt::CS_LookDownService_Main&) {
    const auto [role, arena] = roleOn(s);
    if (arena != nullptr) {
        send(s, packetId(PktType::SC_LookDownService_Main), bossRecord(*arena, role->guid));
    }
}

void ArenaFeature::handleLookDownServiceFight(Session& s, const pkt::CS_LookDownService_Fight&) {
    const auto [role, arena] = roleOn(s);
    if (arena == nullptr) {
        return;
    }
    ArenaState& state = arenaState(*this);
    const nlohmann::json boss = state.fixture.value("boss", nlohmann::json::object());
    pkt::SC_LookDownService_Fight reply{0, 0};
    // The first reason that applies is reported: 1 for closed, 2 for no lives left, 3 for resting.
    // A refused fight changes nothing and sends no battle.
    if (!state.bossOpen) {
        reply.errorcode = 1;
    } else if (state.bossLives == 0) {
        reply.errorcode = 2;
    } else if (state.bossRestUntil > serverSeconds()) {
        reply.errorcode = 3;
    }
    if (reply.errorcode != 0) {
        send(s, packetId(PktType::SC_LookDownService_Fight), reply);
        return;
    }
    // Every fight does the fixture's fixed damage; the role's power has no part in it.
    reply.dechp = real(boss, "damage");
    arena->bossHurt += reply.dechp;
    ++arena->bossFights;
    state.bossSurplus -= reply.dechp;
    if (state.bossSurplus <= 0) {
        // Can't wrap below 0, since a boss without lives was refused above.
        --state.bossLives;
        // Damage beyond the last hit points isn't carried over. With 1000 hit points and 400
        // damage the third fight leaves -200, takes a life and starts the next at 1000. After the
        // last life the boss stays at 0 and has no rest time.
        state.bossSurplus = state.bossLives > 0 ? state.bossHp : 0;
        state.bossRestUntil = state.bossLives > 0 ? serverSeconds() + number(boss, "restSeconds") : 0;
    }
    send(s, packetId(PktType::SC_LookDownService_Fight), reply);
    send(s, packetId(PktType::S2C_BattleQueue), battleFor(*role));
}

void ArenaFeature::handleLookDownServiceSort(Session& s, const pkt::CS_LookDownServiceSort&) {
    ArenaState& state = arenaState(*this);
    pkt::SC_LookDownServiceSort reply;
    reply.sortlist = bossRows(state.fixture.value("bossRivals", nlohmann::json()));
    for (const auto& [guid, held] : std::as_const(state.roles)) {
        // Roles that are on the ladder but haven't hurt the boss are left out of the damage
        // ranking.
        if (held.bossHurt <= 0) {
            continue;
        }
        if (const Character* role = accounts().roleByGuid(guid)) {
            reply.sortlist.push_back(
                {role->name, guid, 21001, 5, lineupPower(*this, *role), held.bossHurt, 0});
        }
    }
    // A stable sort keeps equal damage in the order of insertion, so the fixture's rivals stay
    // ahead of roles with the same amount.
    std::stable_sort(reply.sortlist.begin(), reply.sortlist.end(),
                     [](const auto& a, const auto& b) { return a.hurt > b.hurt; });
    // The lucky list is the fixture's own, in its order; no role is added to it.
    reply.lucklist = bossRows(state.fixture.value("bossLucky", nlohmann::json()));
    send(s, packetId(PktType::SC_LookDownServiceSort), reply);
}

void ArenaFeature::add() {
    answer(PktType::C2S_ArenaPlayerList, &ArenaFeature::handleArenaPlayerList);
    answer(PktType::C2S_ArenaRank, &ArenaFeature::handleArenaRank);
    answer(PktType::C2S_ArenaEnterBattle, &ArenaFeature::handleArenaEnterBattle);
    // The ranking page under the shared sort request. It uses entryAt like the challenge list, so
    // both show the same holder for a rank.
    answerSortData(toIndex(SortType::Arena), [this](Session& s, const pkt::CS_GetSortData& request) {
        pkt::SC_GetSortData reply;
        reply.index = request.index;
        // 50 rows unless the fixture says otherwise. Each row searches all roles, and a rank held
        // by a role has its power reckoned afresh, so a large rankingSize makes the request
        // slower.
        for (std::uint32_t rank = 1; rank <= number(arenaState(*this).fixture, "rankingSize", 50); ++rank) {
            const pkt::ArenaPlayerInfo entry = entryAt(rank);
            pkt::SortData row;
            row.name = entry.Name;
            row.playerid = entry.PlayerID;
            // The entry holds the job as text and the row needs a number. std::stoul throws on an
            // empty string, hence the "0".
            row.job = static_cast<std::uint8_t>(std::stoul(entry.Job.empty() ? "0" : entry.Job));
            row.value = rank;
            row.color = static_cast<std::uint8_t>(entry.Color);
            row.level = entry.Level;
            row.power = entry.Power;
            row.icon = entry.Icon;
            // Sample frames that repeat every four ranks: rank 3 gives 3, rank 4 gives 0 and rank
            // 5 gives 1.
            row.avatarbox = rank % 4;
            reply.sortlist.push_back(row);
        }
        send(s, packetId(PktType::SC_GetSortData), reply);
    });
    answer(PktType::CS_LookDownService_Open, &ArenaFeature::handleLookDownServiceOpen);
    answer(PktType::CS_LookDownService_Main, &ArenaFeature::handleLookDownServiceMain);
    answer(PktType::CS_LookDownService_Fight, &ArenaFeature::handleLookDownServiceFight);
    answer(PktType::CS_LookDownServiceSort, &ArenaFeature::handleLookDownServiceSort);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Arena, devserver::ArenaFeature);
