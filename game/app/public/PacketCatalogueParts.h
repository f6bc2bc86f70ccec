/*
 * Declares the functions that fill the packet catalogue and holds the one template they work
 * through. A caller passes its vector to the functions in turn; each picks a schema list and a
 * label and calls `appendSchemas`, which turns every schema type the walk visits into one
 * `CatalogueEntry`. The finished catalogue is what the id table (PacketEnum.cpp) and the route
 * table (PacketRoutes.cpp) read through `schemaCatalogue()`. The schema lists are named only
 * inside the function bodies, so this header includes no module header and a change to one does
 * not reach every file through it.
 */
#pragma once

#include "app/public/PacketCatalogue.h"
#include "app/public/SchemaList.h"

#include <typeinfo>
#include <vector>

// The catalogue is filled in several files so that they compile side by side; each function appends one
// module (or stretch of the common module) in declaration order.
namespace catalogue_detail {

// Turns a compile-time list of schema types into run-time rows. It is a template in the header
// because each filling file instantiates it with its own lists. Rows are only added at the end and
// nothing looks for one that is already there: running the same list twice gives each schema two
// rows, and any id declared by its routes then shows up in `packetIdProblems` both as a name given
// twice and as an id given twice. `module` is a view, and the callers pass string literals, whose
// text lasts as long as the program; a view of a temporary string would not be a fit argument.
template <class List>
void appendSchemas(std::vector<CatalogueEntry>& entries, std::string_view module) {
    // The lambda has a template parameter and no ordinary one: the schema is passed as a type, so
    // everything a row needs must be reachable from the type alone. It captures by reference,
    // which means it must not be kept beyond this call.
    pkt::forEachSchema<List>([&]<class S>() {
        // The fields are filled by position, so their order has to match the members of
        // `CatalogueEntry`. The schema information and the routes go in as addresses of objects
        // that live outside the vector, so these pointers stay good when `push_back` moves the
        // rows to a larger block; the address of a row itself does not, and should not be taken
        // until the filling is over. The codec is looked up by run-time type at the moment the row
        // is made. A schema without a second id has an alias with an empty name, which
        // `gatherTable` skips.
        entries.push_back({module, &engine::net::schemaInfo<S>(), engine::net::findErasedCodec(typeid(S)),
                           &pkt::routesOf<S>, pkt::idAliasOf<S>});
    });
}

// The order of the declarations has no effect on the catalogue; the order of the calls has. A new
// module needs three things: a declaration here, a definition with the same spelling in one of the
// filling files, and a call. Without the call the program still builds, but the module's ids and
// routes are missing from the tables.
void appendPYPacket(std::vector<CatalogueEntry>& entries);
void appendHeroTalentPacket(std::vector<CatalogueEntry>& entries);
void appendArenaPacket(std::vector<CatalogueEntry>& entries);
void appendRankedArenaPacket(std::vector<CatalogueEntry>& entries);
void appendPeakArenaBetPacket(std::vector<CatalogueEntry>& entries);
// First of the `appendCommonPacket...` functions, which each cover one stretch of the common
// module. They stand apart, with other modules between them, so they cannot be folded into one
// call without moving rows.
void appendCommonPacketCore(std::vector<CatalogueEntry>& entries);
void appendMailPacket(std::vector<CatalogueEntry>& entries);
void appendRecyclePacket(std::vector<CatalogueEntry>& entries);
void appendEncCenterPacket(std::vector<CatalogueEntry>& entries);
void appendSevenDayPacket(std::vector<CatalogueEntry>& entries);
void appendChatPacket(std::vector<CatalogueEntry>& entries);
void appendBagSalePacket(std::vector<CatalogueEntry>& entries);
void appendConstellationPacket(std::vector<CatalogueEntry>& entries);
void appendCommonPacketActivity(std::vector<CatalogueEntry>& entries);
void appendStoreVipPacket(std::vector<CatalogueEntry>& entries);
void appendLuckyDrawPacket(std::vector<CatalogueEntry>& entries);
void appendFirstRechargePacket(std::vector<CatalogueEntry>& entries);
void appendActivityPagePacket(std::vector<CatalogueEntry>& entries);
void appendFestivalPacket(std::vector<CatalogueEntry>& entries);
void appendGuidePacket(std::vector<CatalogueEntry>& entries);
void appendKnightPacket(std::vector<CatalogueEntry>& entries);
void appendLoginPacket(std::vector<CatalogueEntry>& entries);
void appendBattleReplayPacket(std::vector<CatalogueEntry>& entries);
void appendCommonPacketRecharge(std::vector<CatalogueEntry>& entries);
void appendMysteryPacket(std::vector<CatalogueEntry>& entries);
void appendVoucherPacket(std::vector<CatalogueEntry>& entries);
void appendWeekendSignPacket(std::vector<CatalogueEntry>& entries);
void appendStoreChargePacket(std::vector<CatalogueEntry>& entries);
void appendCommonPacketRuins(std::vector<CatalogueEntry>& entries);
void appendAncientRuinsPacket(std::vector<CatalogueEntry>& entries);
void appendPubCardPacket(std::vector<CatalogueEntry>& entries);
void appendMysteryMinePacket(std::vector<CatalogueEntry>& entries);
void appendOneDiamondPacket(std::vector<CatalogueEntry>& entries);
void appendZeroGiftPacket(std::vector<CatalogueEntry>& entries);
void appendSevenReturnPacket(std::vector<CatalogueEntry>& entries);
void appendCumulativeSpendPacket(std::vector<CatalogueEntry>& entries);
void appendCommonPacketQuiz(std::vector<CatalogueEntry>& entries);
void appendQuizPacket(std::vector<CatalogueEntry>& entries);
void appendMonthEndDrawPacket(std::vector<CatalogueEntry>& entries);
void appendComebackPacket(std::vector<CatalogueEntry>& entries);
void appendMysteryWellPacket(std::vector<CatalogueEntry>& entries);
void appendChargeGroupPacket(std::vector<CatalogueEntry>& entries);
void appendWorldCheerPacket(std::vector<CatalogueEntry>& entries);
void appendGoldWeekPacket(std::vector<CatalogueEntry>& entries);
void appendMarathonPacket(std::vector<CatalogueEntry>& entries);
void appendPeakArenaPacket(std::vector<CatalogueEntry>& entries);
void appendHunLingPacket(std::vector<CatalogueEntry>& entries);
void appendCommonPacketCarnival(std::vector<CatalogueEntry>& entries);
void appendLuckyCarnivalPacket(std::vector<CatalogueEntry>& entries);
void appendAvatarPacket(std::vector<CatalogueEntry>& entries);
void appendSweepSettingPacket(std::vector<CatalogueEntry>& entries);
void appendHorseRacePacket(std::vector<CatalogueEntry>& entries);
void appendMirrorPacket(std::vector<CatalogueEntry>& entries);
void appendTeamDupPacket(std::vector<CatalogueEntry>& entries);
void appendOpenServerLevelPacket(std::vector<CatalogueEntry>& entries);
void appendGlazeBallPacket(std::vector<CatalogueEntry>& entries);
void appendFirstTitlePacket(std::vector<CatalogueEntry>& entries);
void appendCommonPacketBeastTreasure(std::vector<CatalogueEntry>& entries);
void appendBeastTreasurePacket(std::vector<CatalogueEntry>& entries);
void appendConsumeRankPacket(std::vector<CatalogueEntry>& entries);
void appendNewFirstChargePacket(std::vector<CatalogueEntry>& entries);
void appendVelkarPacket(std::vector<CatalogueEntry>& entries);
void appendOnlineCheckPacket(std::vector<CatalogueEntry>& entries);
void appendWeekTargetPacket(std::vector<CatalogueEntry>& entries);
void appendCommonPacketNightFair(std::vector<CatalogueEntry>& entries);
void appendDrawLinePacket(std::vector<CatalogueEntry>& entries);
void appendNightFairPacket(std::vector<CatalogueEntry>& entries);
void appendPrivilegeInvestPacket(std::vector<CatalogueEntry>& entries);
void appendAllChargeRankPacket(std::vector<CatalogueEntry>& entries);
void appendHeartMethodPacket(std::vector<CatalogueEntry>& entries);
void appendAllChargeWelfarePacket(std::vector<CatalogueEntry>& entries);
void appendInfiniteResourcePacket(std::vector<CatalogueEntry>& entries);
void appendShareChargePacket(std::vector<CatalogueEntry>& entries);
void appendOnlineRewardPacket(std::vector<CatalogueEntry>& entries);
void appendShopPacket(std::vector<CatalogueEntry>& entries);
void appendHeroStorePacket(std::vector<CatalogueEntry>& entries);
void appendScoreShopPacket(std::vector<CatalogueEntry>& entries);
void appendRenamePacket(std::vector<CatalogueEntry>& entries);
void appendMirrorConvertPacket(std::vector<CatalogueEntry>& entries);
void appendInventoryPacket(std::vector<CatalogueEntry>& entries);
void appendWingPacket(std::vector<CatalogueEntry>& entries);
void appendTreasurePacket(std::vector<CatalogueEntry>& entries);
void appendSoulWeaponPacket(std::vector<CatalogueEntry>& entries);
void appendSoulWeaponForgingPacket(std::vector<CatalogueEntry>& entries);
void appendBagPacket(std::vector<CatalogueEntry>& entries);
void appendPlayerPacket(std::vector<CatalogueEntry>& entries);
void appendLoginPlayerPacket(std::vector<CatalogueEntry>& entries);
void appendDupPacket(std::vector<CatalogueEntry>& entries);
void appendChapterPacket(std::vector<CatalogueEntry>& entries);
void appendSeaTrialsPacket(std::vector<CatalogueEntry>& entries);
void appendFormationPacket(std::vector<CatalogueEntry>& entries);
void appendLineupPacket(std::vector<CatalogueEntry>& entries);
void appendOutfitPacket(std::vector<CatalogueEntry>& entries);
void appendMissionCDPacket(std::vector<CatalogueEntry>& entries);
// This function and the eleven after it, down to `appendOldTowerHubPacket`, label their rows
// `WanFaPackets`. Calls in this sequence keep the rows of that module together.
void appendWanFaPackets(std::vector<CatalogueEntry>& entries);
void appendWorldBossPacket(std::vector<CatalogueEntry>& entries);
void appendJinDiPacket(std::vector<CatalogueEntry>& entries);
void appendLayerTowerPacket(std::vector<CatalogueEntry>& entries);
void appendRedPacketPacket(std::vector<CatalogueEntry>& entries);
void appendGrouponPacket(std::vector<CatalogueEntry>& entries);
void appendLevelPackagePacket(std::vector<CatalogueEntry>& entries);
void appendMidasPacket(std::vector<CatalogueEntry>& entries);
void appendTimeGiftPacket(std::vector<CatalogueEntry>& entries);
void appendWelfarePacket(std::vector<CatalogueEntry>& entries);
void appendOldTowerPacket(std::vector<CatalogueEntry>& entries);
void appendOldTowerHubPacket(std::vector<CatalogueEntry>& entries);
void appendFriendPacket(std::vector<CatalogueEntry>& entries);
void appendFriendListPacket(std::vector<CatalogueEntry>& entries);
// The next three share the label `FactionPacket`.
void appendFactionPacket(std::vector<CatalogueEntry>& entries);
void appendLegionPacket(std::vector<CatalogueEntry>& entries);
void appendFactionShopPacket(std::vector<CatalogueEntry>& entries);
void appendHallOfFamePacket(std::vector<CatalogueEntry>& entries);
void appendMammonPacket(std::vector<CatalogueEntry>& entries);
void appendCopperBirdPavilionPacket(std::vector<CatalogueEntry>& entries);
void appendHandBookPacket(std::vector<CatalogueEntry>& entries);
void appendTitlePacket(std::vector<CatalogueEntry>& entries);
void appendDesignationPacket(std::vector<CatalogueEntry>& entries);
// The next three share the label `KFPacket`.
void appendKFPacket(std::vector<CatalogueEntry>& entries);
void appendCrossServerPacket(std::vector<CatalogueEntry>& entries);
void appendMysterySortPacket(std::vector<CatalogueEntry>& entries);
void appendTimeLimitPreferentialPacket(std::vector<CatalogueEntry>& entries);
void appendSubmitArenaPacket(std::vector<CatalogueEntry>& entries);
void appendBountyArenaPacket(std::vector<CatalogueEntry>& entries);
void appendTeamPacket(std::vector<CatalogueEntry>& entries);
void appendTeamBattlePacket(std::vector<CatalogueEntry>& entries);
void appendCrossFunctionPacket(std::vector<CatalogueEntry>& entries);
void appendCleanUpPacket(std::vector<CatalogueEntry>& entries);
void appendPrivilegePacket(std::vector<CatalogueEntry>& entries);
void appendAQPacket(std::vector<CatalogueEntry>& entries);
void appendHiddenWeaponPacket(std::vector<CatalogueEntry>& entries);
void appendSeaShipPackets(std::vector<CatalogueEntry>& entries);
void appendSeaShipChestPacket(std::vector<CatalogueEntry>& entries);
void appendMiningPackets(std::vector<CatalogueEntry>& entries);
void appendShenHePacket(std::vector<CatalogueEntry>& entries);
// The small `l` must be kept: a declaration spelt with a capital would name another function, and
// a call to it would fail at link time.
void appendlegionBossPacket(std::vector<CatalogueEntry>& entries);
void appendLegionBossFightPacket(std::vector<CatalogueEntry>& entries);
void appendKFArenaPacket(std::vector<CatalogueEntry>& entries);

}  // namespace catalogue_detail
