/*
 * Builds one run-time table of schemas and answers lookups by schema name. On first use the append
 * functions fill a vector, module by module, and a hash index is then made over the finished
 * vector. The three public functions all go through catalogue(), so they share that single table
 * and hand out views or pointers instead of copies. Nothing changes the table after construction,
 * so the order of the append calls is the order callers see.
 */
#include "app/public/PacketCatalogue.h"

#include "app/public/PacketCatalogueParts.h"

#include <unordered_map>
#include <vector>

namespace {

struct Catalogue {
    // Owns the entries, in the order of the append calls. It must not grow once byName is filled,
    // since the index holds the addresses of its elements; a copied Catalogue would point back
    // into the original for the same reason.
    std::vector<CatalogueEntry> entries;
    // The keys are views of the schema names, not copies, so the characters must live as long as
    // the table.
    std::unordered_map<std::string_view, const CatalogueEntry*> byName;

    Catalogue() {
        using namespace catalogue_detail;
        // The load order of the modules.
        appendPYPacket(entries);
        // Reports PYPacket like the call before it; keeping the two adjacent leaves that module's
        // entries in one run.
        appendHeroTalentPacket(entries);
        appendArenaPacket(entries);
        appendRankedArenaPacket(entries);
        appendPeakArenaBetPacket(entries);
        // The common module's run starts here and goes on to appendOnlineRewardPacket: 69 calls,
        // all reporting CommonPacket.
        appendCommonPacketCore(entries);
        appendMailPacket(entries);
        appendRecyclePacket(entries);
        appendEncCenterPacket(entries);
        appendSevenDayPacket(entries);
        appendChatPacket(entries);
        appendBagSalePacket(entries);
        appendConstellationPacket(entries);
        appendCommonPacketActivity(entries);
        appendStoreVipPacket(entries);
        appendLuckyDrawPacket(entries);
        appendFirstRechargePacket(entries);
        appendActivityPagePacket(entries);
        appendFestivalPacket(entries);
        appendGuidePacket(entries);
        appendKnightPacket(entries);
        appendLoginPacket(entries);
        appendBattleReplayPacket(entries);
        appendCommonPacketRecharge(entries);
        appendMysteryPacket(entries);
        appendVoucherPacket(entries);
        appendWeekendSignPacket(entries);
        appendStoreChargePacket(entries);
        appendCommonPacketRuins(entries);
        appendAncientRuinsPacket(entries);
        appendPubCardPacket(entries);
        appendMysteryMinePacket(entries);
        appendOneDiamondPacket(entries);
        appendZeroGiftPacket(entries);
        appendSevenReturnPacket(entries);
        appendCumulativeSpendPacket(entries);
        appendCommonPacketQuiz(entries);
        appendQuizPacket(entries);
        appendMonthEndDrawPacket(entries);
        appendComebackPacket(entries);
        appendMysteryWellPacket(entries);
        appendChargeGroupPacket(entries);
        appendWorldCheerPacket(entries);
        appendGoldWeekPacket(entries);
        appendMarathonPacket(entries);
        appendPeakArenaPacket(entries);
        appendHunLingPacket(entries);
        appendCommonPacketCarnival(entries);
        appendLuckyCarnivalPacket(entries);
        appendAvatarPacket(entries);
        appendSweepSettingPacket(entries);
        appendHorseRacePacket(entries);
        appendMirrorPacket(entries);
        appendTeamDupPacket(entries);
        appendOpenServerLevelPacket(entries);
        appendGlazeBallPacket(entries);
        appendFirstTitlePacket(entries);
        appendCommonPacketBeastTreasure(entries);
        appendBeastTreasurePacket(entries);
        appendConsumeRankPacket(entries);
        appendNewFirstChargePacket(entries);
        appendVelkarPacket(entries);
        appendOnlineCheckPacket(entries);
        appendWeekTargetPacket(entries);
        appendCommonPacketNightFair(entries);
        appendDrawLinePacket(entries);
        appendNightFairPacket(entries);
        appendPrivilegeInvestPacket(entries);
        appendAllChargeRankPacket(entries);
        appendHeartMethodPacket(entries);
        appendAllChargeWelfarePacket(entries);
        appendInfiniteResourcePacket(entries);
        appendShareChargePacket(entries);
        appendOnlineRewardPacket(entries);
        // The ShopPacket run: five calls, ending with appendMirrorConvertPacket.
        appendShopPacket(entries);
        appendHeroStorePacket(entries);
        appendScoreShopPacket(entries);
        appendRenamePacket(entries);
        appendMirrorConvertPacket(entries);
        appendInventoryPacket(entries);
        appendWingPacket(entries);
        appendTreasurePacket(entries);
        appendSoulWeaponPacket(entries);
        appendSoulWeaponForgingPacket(entries);
        appendBagPacket(entries);
        appendPlayerPacket(entries);
        appendLoginPlayerPacket(entries);
        appendDupPacket(entries);
        appendChapterPacket(entries);
        appendSeaTrialsPacket(entries);
        appendFormationPacket(entries);
        appendLineupPacket(entries);
        appendOutfitPacket(entries);
        appendMissionCDPacket(entries);
        appendWanFaPackets(entries);
        appendWorldBossPacket(entries);
        appendJinDiPacket(entries);
        appendLayerTowerPacket(entries);
        appendRedPacketPacket(entries);
        appendGrouponPacket(entries);
        appendLevelPackagePacket(entries);
        appendMidasPacket(entries);
        appendTimeGiftPacket(entries);
        appendWelfarePacket(entries);
        appendOldTowerPacket(entries);
        appendOldTowerHubPacket(entries);
        appendFriendPacket(entries);
        appendFriendListPacket(entries);
        appendFactionPacket(entries);
        appendLegionPacket(entries);
        appendFactionShopPacket(entries);
        appendHallOfFamePacket(entries);
        appendMammonPacket(entries);
        appendCopperBirdPavilionPacket(entries);
        appendHandBookPacket(entries);
        appendTitlePacket(entries);
        appendDesignationPacket(entries);
        appendKFPacket(entries);
        appendCrossServerPacket(entries);
        appendMysterySortPacket(entries);
        appendTimeLimitPreferentialPacket(entries);
        appendSubmitArenaPacket(entries);
        appendBountyArenaPacket(entries);
        appendTeamPacket(entries);
        appendTeamBattlePacket(entries);
        appendCrossFunctionPacket(entries);
        appendCleanUpPacket(entries);
        appendPrivilegePacket(entries);
        appendAQPacket(entries);
        appendHiddenWeaponPacket(entries);
        appendSeaShipPackets(entries);
        appendSeaShipChestPacket(entries);
        appendMiningPackets(entries);
        appendShenHePacket(entries);
        appendlegionBossPacket(entries);
        appendLegionBossFightPacket(entries);
        appendKFArenaPacket(entries);
        // Runs after the last append, because a growing vector can move its elements and leave
        // pointers taken earlier dangling. A new append call belongs above this loop; below it,
        // its schemas would be listed but not found by name.
        for (const CatalogueEntry& entry : entries) {
            // emplace keeps the first entry for a name, so a second schema of the same name would
            // stay in entries but not be reached by lookup. The schema pointer is dereferenced
            // here and must not be null.
            byName.emplace(entry.schema->name, &entry);
        }
    }
};

// Builds the table on the first call and returns the same object afterwards; the language runs
// this initialisation once even when several threads arrive together. Being a local static, it is
// also ready for a caller that runs during another static's construction.
const Catalogue& catalogue() {
    static const Catalogue built;
    return built;
}

}  // namespace

// The span looks into the table's own vector, so it stays valid until static objects are destroyed
// at exit.
std::span<const CatalogueEntry> schemaCatalogue() {
    return catalogue().entries;
}

// The match is on the whole name, case included, and takes no module, so names have to be unique
// across modules.
const engine::net::SchemaInfo* findSchema(std::string_view name) {
    const auto& byName = catalogue().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second->schema;
}

// Gives the module label, not the header's name: a schema listed in HeroTalentPacketSchemas gives
// "PYPacket".
std::string_view moduleOfSchema(std::string_view name) {
    const auto& byName = catalogue().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? std::string_view{} : found->second->module;
}
