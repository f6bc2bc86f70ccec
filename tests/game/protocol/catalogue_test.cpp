/*
 * Checks the schema catalogue as a whole: that its entries agree with the lookups by name, and
 * that they stand in a usable order. Most tests walk schemaCatalogue() from front to back and
 * compare each entry with what findSchema or routesOfSchema gives for its name. Two rest on the
 * order itself: modules must form unbroken stretches in load order, and a record must stand before
 * the schemas that nest it. The rest look up chosen names, for layouts that two modules declare
 * and for fields named after C++ keywords. The tests share no state.
 */
#include "app/public/CommonPacket.h"
#include "app/public/FriendPacket.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/PacketCatalogue.h"
#include "app/public/PacketRoutes.h"
#include "app/public/RecyclePacket.h"
#include "app/public/ShenHePacket.h"
#include "app/public/WanFaPackets.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

TEST(SchemaCatalogue, EveryNameIsDeclaredOnce) {
    std::set<std::string_view> names;
    for (const CatalogueEntry& entry : schemaCatalogue()) {
        // The insertion reports false when the name is already in the set, which is how a second
        // declaration shows.
        EXPECT_TRUE(names.insert(entry.schema->name).second) << entry.schema->name << " is declared twice";
        // This compares pointers, so the lookup must return the catalogue's own schema and not an
        // equal copy. An unknown name gives a null pointer, or an empty module name.
        EXPECT_EQ(findSchema(entry.schema->name), entry.schema);
    }
    EXPECT_EQ(findSchema("NoSuchSchema"), nullptr);
    EXPECT_EQ(moduleOfSchema("NoSuchSchema"), "");
}

TEST(SchemaCatalogue, EverySchemaThatTravelsHasItsCodecRegistered) {
    // A handler's or a sender's unit only looks the codec up, so a module left out of the codec units would
    // drop every message of its schemas.
    std::size_t records = 0;
    for (const CatalogueEntry& entry : schemaCatalogue()) {
        // A schema without a route is never sent by itself, only as part of others, so it is
        // counted as a record and needs no registered codec.
        if (routesOfSchema(entry.schema->name).empty()) {
            ++records;
            continue;
        }
        EXPECT_NE(entry.codec, nullptr) << entry.schema->name << " (" << entry.module << ") has no codec";
    }
    // This keeps the loop from passing without checking anything. If the route lookup came back
    // empty for every name, all entries would count as records and no codec would be looked at; an
    // empty catalogue fails as well, since 0 is not less than 0.
    EXPECT_LT(records, schemaCatalogue().size() / 2);
}

TEST(SchemaCatalogue, LayoutsDeclaredTwiceInTheModulesStandOnce) {
    // The second declarations carry the same fields; the build keeps the first, where the module put it.
    for (std::string_view name : {"SC_StringTalk", "SC_TheFirstCharge", "CS_TheFirstCharge",
                                  "CS_FirstChargeLingQu", "SC_FirstChargeLingQu", "RecycleItem"}) {
        EXPECT_EQ(moduleOfSchema(name), "CommonPacket") << name;
    }
    // The soul-master card module's own declaration of the recycle entry is the common one.
    static_assert(pkt::CommonPacketCoreSchemas::size > 0 && pkt::ShenHePacketSchemas::size > 0);
    pkt::SC_Recycle recycle;
    // The message takes the common RecycleItem, whose third value is num, hence the 3 read back
    // below.
    recycle.recyclelist.push_back(pkt::RecycleItem{1, 2, 3});
    EXPECT_EQ(recycle.recyclelist[0].num, 3u);
}

TEST(SchemaCatalogue, ModulesComeInLoadOrder) {
    // The order is part of what is checked, so a new module has to be entered here at the place
    // where it loads.
    const std::vector<std::string_view> loadOrder = {"PYPacket",
                                                     "ArenaPacket",
                                                     "CommonPacket",
                                                     "ShopPacket",
                                                     "InventoryPacket",
                                                     "PlayerPacket",
                                                     "DupPacket",
                                                     "FormationPacket",
                                                     "MissionCDPacket",
                                                     "WanFaPackets",
                                                     "FriendPacket",
                                                     "FactionPacket",
                                                     "HallOfFamePacket",
                                                     "MammonPacket",
                                                     "CopperBirdPavilionPacket",
                                                     "HandBookPacket",
                                                     "TitlePacket",
                                                     "KFPacket",
                                                     "TimeLimitPreferentialPacket",
                                                     "SubmitArenaPacket",
                                                     "TeamPacket",
                                                     "CrossFunctionPacket",
                                                     "AQPacket",
                                                     "SeaShipPackets",
                                                     "MiningPackets",
                                                     "ShenHePacket",
                                                     "legionBossPacket",
                                                     "KFArenaPacket"};
    std::vector<std::string_view> seen;
    for (const CatalogueEntry& entry : schemaCatalogue()) {
        // A module is noted whenever its name differs from the last one noted, not just the first
        // time it appears. Entries from A, A, B, A would give A, B, A, so a module split into two
        // stretches fails the comparison too.
        if (seen.empty() || seen.back() != entry.module) {
            seen.push_back(entry.module);
        }
    }
    EXPECT_EQ(seen, loadOrder);
}

TEST(SchemaCatalogue, NestedRecordsComeBeforeTheirUsers) {
    std::set<std::string_view> declared;
    for (const CatalogueEntry& entry : schemaCatalogue()) {
        for (const engine::net::FieldInfo& field : entry.schema->fields) {
            if (field.type == engine::net::WireType::Record) {
                EXPECT_TRUE(declared.contains(field.recordName))
                    << entry.schema->name << "." << field.name << " nests " << field.recordName
                    << " before it";
            }
        }
        // The name is added only after the schema's own fields have been checked, so a record that
        // nests itself is caught as well.
        declared.insert(entry.schema->name);
    }
}

TEST(SchemaCatalogue, KeywordFieldsKeepTheirWireNames) {
    pkt::SC_Sjzd_ChooseProp choose;
    // auto and typeid are reserved words in C++, so the members end in an underscore. These
    // assignments need only compile; the checks below show that the wire names lack the
    // underscore.
    choose.auto_ = true;
    pkt::FriendOne friendOne;
    friendOne.typeid_ = 2;
    const auto* schema = findSchema("CS_HeartSystemClear");
    ASSERT_NE(schema, nullptr);
    EXPECT_EQ(schema->fields[0].name, "typeid");
    // The field is found by position, so putting another field before the third one breaks this
    // check even if the name is right.
    EXPECT_EQ(findSchema("SC_Sjzd_ChooseProp")->fields[2].name, "auto");
}

}  // namespace
