#pragma once

// The formation runtime (`FormationRuntimeMgr`): the lineup's twelve positions with the records of the hero
// and items placed there, and the calculator of every battle hero's attributes, skills and combat power and
// of the lineup's power. Every synchronisation that changes something recomputes the whole lineup from
// scratch, but for a piece put into or taken from a battle position after a recomputation in the general
// mode: only that hero is computed again, and the whole lineup when the god blessings (the one team-wide
// part that reads the pieces) change with it.
//
// Positions 1 to 6 fight (1 is the main hero), 7 to 12 are reinforcements holding only a hero. After a
// recomputation the hero result of position 7 is the hidden-weapon unit.

#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/ConfigTypes.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

using gamedata::AttrMap;
class AttrSum;

// Number of lineup positions and of the battle positions among them.
inline constexpr int kLineupPositions = 12;
inline constexpr int kBattlePositions = 6;
inline constexpr int kHiddenWeaponPosition = 7;
// The outfit state the lineup store shares with the runtime.
struct OwnedDress {
    std::int64_t have = 0;
    std::int64_t defineid = 0;
    std::int64_t mtype = 0;
    std::int64_t endtime = 0;
};
struct DressState {
    std::map<std::int64_t, OwnedDress> hadlist;
    std::int64_t useone = 0;
    std::map<std::int64_t, std::int64_t> qianghua;
    std::map<std::int64_t, std::int64_t> tupo;
};

struct GodOwned {
    std::int64_t defineid = 0;
    std::int64_t level = 0;
};

// The lineup store as it is handed to `transfromclient`: each position's slot -> uuid ("" for empty), the
// constellation level, and the god blessings, outfits and guild soul skills as shared containers.
struct LineupStore {
    std::array<std::map<int, std::string>, kLineupPositions + 1> positions;  // [1..12]
    std::int64_t sgz = 0;
    std::shared_ptr<std::vector<GodOwned>> godspeed = std::make_shared<std::vector<GodOwned>>();
    std::shared_ptr<DressState> dress = std::make_shared<DressState>();
    std::shared_ptr<std::map<std::int64_t, std::int64_t>> soulskills =
        std::make_shared<std::map<std::int64_t, std::int64_t>>();
};

// What a lineup position holds: the inventory's own records.
struct FormationPosition {
    bag::HeroPtr partner;
    std::array<bag::EquipPtr, 4> equipment;  // weapon, body, head, gridle
    std::array<bag::FabaoPtr, 2> treasures;  // atkfabao, deffabao
    bag::WingPtr wing;
    bag::SoulWpPtr soulwp;
    std::array<bag::SoulToolPtr, 9> soultools;
};

// A record for one slot; empty empties the slot.
using SlotRecord = std::variant<std::monostate, bag::HeroPtr, bag::EquipPtr, bag::FabaoPtr, bag::WingPtr,
                                bag::SoulWpPtr, bag::SoulToolPtr>;

struct HiddenWeaponState {
    std::map<std::string, pkt::AQItem> List;
    std::array<std::string, 8> UseList;  // [1..7]: 1-6 bless that battle position, 7 fights as the unit
};

// An active equipment set of a position.
struct ActiveSet {
    std::int64_t count = 0;  // active tiers
    std::vector<int> table;  // slots holding its pieces
};

// The data of an active god-blessing level.
struct GodLevelData {
    std::optional<AttrMap> attr;
    std::optional<std::int64_t> skill;
};

class FormationRuntimeMgr {
  public:
    static FormationRuntimeMgr& get();

    FormationRuntimeMgr(const FormationRuntimeMgr&) = delete;
    FormationRuntimeMgr& operator=(const FormationRuntimeMgr&) = delete;

    // Loading and synchronisation.
    void transfromclient(const LineupStore& store);
    void syncitem(int position, int slot, SlotRecord record);
    void syncsgz(std::int64_t level);
    void syncAQ(const pkt::SC_AQList& list);
    void syncOneAQ(const pkt::AQItem& item);
    void syncAqFormation(int usePosition, const std::string& uuid);
    void updatePylist(const std::string& heroUuid);
    void updateDressStreng();
    void updateDressTuPo();
    void syncSoulSkill(std::int64_t skillId, std::int64_t level, bool clearAll);
    // Full recomputation; no mode is the general mode.
    void getruntime(std::optional<std::int64_t> mode = std::nullopt);

    // Queries.
    std::int64_t getZDL() const;
    AttrMap calcSinglePartner(const bag::HeroRecord& hero);
    AttrMap calcPartnerPromotionAttr(const bag::HeroRecord& hero);
    const std::vector<std::int64_t>& getPartnerHadYuanFen(int position) const;
    const ActiveSet* getPartnerHadTaoZhuang(int position, std::int64_t setId) const;
    int isHadActiveYuanfen(int position, int slot, std::int64_t candidateDefineid) const;
    // For a hero at `position`, by kind: how many partner fate links of the other battle heroes it would
    // complete (each lacking that one member). Built once for a whole list of candidates, where asking
    // kind by kind went over every link for each candidate.
    std::unordered_map<std::int64_t, int> partnerFateCompletions(int position) const;
    AttrMap calcSoulToolAttr(int position, int slot);
    // The soul-tool window's set summary: the soul-tool set bonus the calculation applies, added into the
    // map.
    AttrMap calcSoulToolTzAtti(AttrMap into, int position) const;
    // The hidden-weapon collection sets (families) that apply in the mode: those the hidden-weapon window may
    // show as active.
    std::vector<std::int64_t> activeHiddenWeaponSets(std::int64_t mode = DressBattleAddType::pvx) const;
    std::optional<GodLevelData> calcGodActLevel(std::int64_t godId, std::int64_t level) const;
    AttrMap getClientSheHeAttr() const;
    AttrMap getClientZTAchievementAttr() const;

    // Results of the last recomputation.
    bool isLoaded() const { return loaded_; }
    const FormationPosition& position(int position) const;
    const std::map<int, AttrMap>& result(int position) const;
    // The hero entry of a position's result (empty when none).
    const AttrMap& heroResult(int position) const;
    const std::vector<std::int64_t>& skills(int position) const;
    const std::vector<std::int64_t>& passiveSkills(int position) const;
    const std::map<std::int64_t, ActiveSet>& activeSets(int position) const;
    const AttrMap& aqAdd(int position) const;
    const std::optional<HiddenWeaponState>& hiddenWeapons() const { return aqdata_; }
    std::int64_t constellationLevel() const { return sgz_; }
    const DressState& dress() const { return *dress_; }
    // The uuid in a slot of the loaded lineup ("" when empty).
    std::string uuidAt(int position, int slot) const;
    // Positions 1-12 whose hero record has the uuid (the first), or nothing.
    std::optional<int> positionOfHero(const std::string& uuid) const;

    // Everything back to the state before the first lineup: an account change must not carry this
    // account's hidden weapons, outfits or results into the next account's power.
    void reset();

  private:
    FormationRuntimeMgr();

    struct DressRuntime {
        std::vector<std::int64_t> skill;
        AttrMap atti;
        std::map<std::int64_t, AttrMap> satti;
    };
    // Only the four equipment slots count toward a set.
    struct SetCount {
        std::int64_t count = 0;
        std::array<int, 4> slots{};
    };
    // By ascending set id.
    using SetCounts = std::vector<std::pair<std::int64_t, SetCount>>;
    struct Temp {
        DressRuntime dress;
        // tfatti_cache by battle position: groups stay (emptied) from one recomputation to the next
        std::array<std::map<std::int64_t, AttrMap>, kBattlePositions + 1> talents;
        AttrMap reinforcement;  // YJRuntime
        std::vector<AttrMap> godAttr;
        std::vector<std::int64_t> godSkill;
        AttrMap hiddenWeaponSets;  // AQRuntime
        AttrMap promotion;         // PromotionAttr
        // What every hero adds from the player's team-wide states, read once per recomputation.
        std::optional<AttrMap> title;
        std::optional<double> badge;
        std::vector<const AttrMap*> nightFair;
        AttrMap charts;
        AttrMap chartAchievements;
        // Rows every hero asks for again, looked up once per recomputation.
        std::vector<std::int64_t> lineupHeroes;                    // kinds of the heroes of positions 1-12
        std::vector<std::pair<std::int64_t, bool>> equipmentSets;  // set id -> its row is an equipment set
        std::vector<std::pair<std::pair<std::string_view, std::int64_t>, const bag::QianghuadashiRow*>>
            masters;
        // Scratch of one hero's steps, kept so that its storage serves every hero of every recomputation.
        SetCounts sets;
        std::vector<std::int64_t> activeSetIds;
        std::vector<std::int64_t> carried;
    };
    // Lowest levels of a position's pieces for the strengthen masters.
    struct LowestLevels {
        std::int64_t equipStrengthen = 1000;
        std::int64_t equipRefine = 1000;
        std::int64_t equipJewel = 1000;
        std::int64_t treasureStrengthen = 1000;
        std::int64_t treasureRefine = 1000;
        std::int64_t treasureSpirit = 1000;
    };

    // Shared-bonus step and its parts.
    void calcComAtti(std::int64_t mode);
    void calcDressAttr(std::int64_t mode);
    void calcTianfuAttr();
    void calcYuanjunAttr();
    void calcGodSpeed();
    void calcAQAttr(std::int64_t mode);
    void calcTeamStates();

    // Per-hero calculation and its steps.
    void calcPartnerAtti(int position, bool skipShared, std::int64_t mode);
    void calcPartnerBase(AttrSum& result, const bag::HeroRecord& hero) const;
    void calcConstellation(AttrSum& result) const;
    void calcPartnerDressAttr(AttrSum& result, const bag::HeroRecord& hero, int position) const;
    void calcPartnerTianfu(AttrSum& result, const bag::HeroRecord& hero, int position) const;
    void calcPartnerPeiyang(AttrSum& result, const bag::HeroRecord& hero) const;
    void calcPartnerJuexing(AttrSum& result, const bag::HeroRecord& hero) const;
    void calcPartnerYuanfen(AttrSum& result, const bag::HeroRecord& hero, int position);
    void calcPartnerTianming(AttrSum& result, const bag::HeroRecord& hero) const;
    void calDesignation(AttrSum& result, int position) const;
    void calcPartnerHunLing(AttrSum& result, const bag::HeroRecord& hero, std::optional<int> position) const;
    void calNightFairBuff(AttrSum& result) const;
    void calcItems(AttrSum& result, int position, LowestLevels& lowest, SetCounts& sets);
    void calcEquipTZ(AttrSum& result, const SetCounts& sets, int position);
    void calcSoulToolTZ(AttrSum& result, int position) const;
    void calcEquipQHDS(AttrSum& result, const LowestLevels& lowest);
    void calcYuanjunStep(AttrSum& result);
    void calcAQ(AttrSum& result, int position);
    void calcFactionSoulSkill(AttrSum& result) const;
    void calHeartSystemUp(AttrSum& result, const bag::HeroRecord& hero) const;
    void calcPartnerSkill(int position, bool skipShared);
    // The hero's promotion talents summed into temp_.promotion.
    void calcPromotion(const bag::HeroRecord& hero);
    void calcPos7(std::int64_t mode);
    // The hero of a battle position after a change of one of its pieces; false when the change reaches
    // further and the whole lineup must be computed.
    bool recomputePiece(int position, int slot);
    // The power of each position's results and the lineup's, kept after every change of them: one position's
    // change sums that position again.
    void sumPower(int position);
    void sumPower();

    const pkt::AQItem* hiddenWeaponAt(int usePosition) const;
    // The definitions a position holds, in slot order, into `ids`.
    void definitionsAt(int position, std::vector<std::int64_t>& ids) const;
    const bag::HeroRecord* heroAt(int position) const;

    bool loaded_ = false;
    std::array<FormationPosition, kLineupPositions + 1> data_{};
    std::int64_t sgz_ = 0;
    std::shared_ptr<std::vector<GodOwned>> godspeed_;
    std::shared_ptr<DressState> dress_;
    std::shared_ptr<std::map<std::int64_t, std::int64_t>> soulskills_;
    std::optional<HiddenWeaponState> aqdata_;

    std::array<std::map<int, AttrMap>, kLineupPositions + 1> result_{};
    std::array<std::vector<std::int64_t>, kHiddenWeaponPosition + 1> skill_{};
    std::array<std::vector<std::int64_t>, kHiddenWeaponPosition + 1> pskill_{};
    std::array<std::vector<std::int64_t>, kLineupPositions + 1> yuanfen_{};
    std::array<std::map<std::int64_t, ActiveSet>, kLineupPositions + 1> taozhuang_{};
    std::array<AttrMap, kHiddenWeaponPosition + 1> aqAdd_{};
    std::array<double, kHiddenWeaponPosition + 1> positionPower_{};
    std::int64_t power_ = 0;
    // Whether the results are a general-mode recomputation of the lineup as it stands, which a change of one
    // piece may build on.
    bool current_ = false;
    Temp temp_;
};
