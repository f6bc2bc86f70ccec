#pragma once

// The client inventory (`InventoryData`): everything the player owns that is not money, as the server's list
// messages give it. Stacks are kept by show type and definition id, unique items by uuid. Full-list messages
// replace a kind wholesale and single-item messages patch it; a record whose definition has no config row is
// dropped with a logged error. Handlers fire the typed events (InventoryEvents.h) that the hero, equipment,
// treasure, soul-weapon and soul-tool windows redraw on and that the bag's window side answers with red
// points and popups; the pool itself lights no red point. The queries never change state.

#include "app/public/CommonPacketCore.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemList.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/bagsystem/KeyedStore.h"
#include "app/public/enum/RewardEnums.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The show type named by a commodity's `pos` ("nomalcom", "partnersp" ...); nothing for any other text,
// "autouse" included.
std::optional<std::int64_t> showTypeByName(std::string_view name);
// Whether the show type keeps unique items by uuid.
bool isUniqueShowType(std::int64_t showType);

// The `FenZhengquickEntry` type of the treasure quick entry.
inline constexpr std::string_view kQuickEntryTreasure = "DB";

class InventoryData {
  public:
    static InventoryData& get();

    InventoryData(const InventoryData&) = delete;
    InventoryData& operator=(const InventoryData&) = delete;

    // Every list empty, every compose flag false (also when the main scene is left).
    void initData();
    void clearOne(std::int64_t showType);

    // Live lists.
    const std::map<std::int64_t, bag::StackPtr>& stacks(std::int64_t showType) const;
    const UuidIndex<bag::HeroPtr>& heroes() const { return heroes_.all(); }
    const UuidIndex<bag::EquipPtr>& equipment() const { return equipment_.all(); }
    const UuidIndex<bag::FabaoPtr>& treasures() const { return treasures_.all(); }
    const UuidIndex<bag::WingPtr>& wings() const { return wings_.all(); }
    const UuidIndex<bag::SoulWpPtr>& soulWeapons() const { return soulWeapons_.all(); }
    const UuidIndex<bag::SoulToolPtr>& soulTools() const { return soulTools_.all(); }
    // Records of a show type (the size of a bag).
    std::size_t listSize(std::int64_t showType) const;

    // List handlers (the inventory messages call them with the message's operate and items), each over the
    // keyed store of its list; they return what changed.
    InventoryChanges onRecvDataList(const std::string& operate, const std::vector<pkt::InventoryItem>& items);
    // The unique lists' handlers take their items as the message's decoded list or read in turn from its
    // frame (bag::ItemList), a full list stored as it is read.
    InventoryChanges onRecvPartnerList(const std::string& operate, bag::ItemList<pkt::InventoryPartner> list);
    InventoryChanges onRecvEquipmentList(const std::string& operate,
                                         bag::ItemList<pkt::InventoryEquipment> list);
    InventoryChanges onRecvFabaoList(const std::string& operate, bag::ItemList<pkt::InventoryFabao> list);
    InventoryChanges onRecvWingList(const std::string& operate, bag::ItemList<pkt::InventoryWing> list);
    InventoryChanges onRecvSoulwpList(const std::string& operate, bag::ItemList<pkt::InventorySoulWp> list);
    InventoryChanges onRecvSoultoolList(const std::string& operate,
                                        bag::ItemList<pkt::InventorySoulTool> list);
    InventoryChanges onRecvItemDel(std::int64_t bagType, const std::string& uuid);
    // The sell reply's list: stacks of `equipmentsp` and `anqisp` by numeric id, stacks of the other stack
    // kinds by definition id as well, unique items by uuid.
    InventoryChanges onRecvItemDelBatch(std::int64_t soldType, const std::vector<pkt::SoldItems>& sold);

    // Queries by key.
    bag::HeroPtr GetHeroDataWithUUID(const std::string& uuid) const;
    bag::EquipPtr GetEquipDataWithUUID(const std::string& uuid) const;
    bag::FabaoPtr GetTreasureDataWithUUID(const std::string& uuid) const;
    bag::WingPtr GetWingDataWithUUID(const std::string& uuid) const;
    bag::SoulWpPtr GetHunbingDataWithUUID(const std::string& uuid) const;
    bag::SoulToolPtr GetSoulToolWithUUID(const std::string& uuid) const;
    bag::StackPtr GetStack(std::int64_t showType, std::int64_t defineid) const;
    // Unique kinds: the number of records of the definition; stack kinds: the stack's count; 0 when none.
    std::int64_t GetItemCount(std::int64_t showType, std::int64_t defineid) const;
    // The uuids (unique kinds) of the definition, or the stack's definition id as text.
    std::vector<std::string> getSameGoodsCount(std::int64_t defineid, std::int64_t showType) const;
    bool isSameDefineID(std::int64_t defineid) const;
    bool isMainPlayerType(std::int64_t defineid) const;
    // Needed <= owned (owned defaults to GetItemCount); when short and openSources, opens the item-source
    // window. A negative need is false and opens nothing.
    bool ItemEnough(std::int64_t showType, std::int64_t defineid, std::int64_t needed,
                    std::optional<std::int64_t> owned = std::nullopt, bool openSources = true) const;

    // Development material: only untouched items count.
    std::vector<std::string> getSameGoodsCountOnDevelop(std::int64_t defineid, std::int64_t showType) const;
    std::int64_t GetItemCountOnDevelop(std::int64_t showType, std::int64_t defineid) const;
    std::int64_t getAwakeMaterialCnt(std::int64_t defineid) const;
    static bool isHeroGrow(const bag::HeroRecord& hero);
    static bool isFaBaoGrow(const bag::FabaoRecord* treasure);

    // Lineup views (through the lineup store).
    std::vector<bag::HeroPtr> getBattleHero(bool includeReinforcements = true) const;
    std::vector<bag::HeroPtr> GetNotBattleHero() const;
    std::set<std::int64_t> getBattleHeroDefineidList() const;
    std::vector<bag::EquipPtr> GetCarryEquipment() const;
    std::vector<bag::EquipPtr> GetNotCarryEquipment() const;
    std::set<std::int64_t> getCarryEquipDefineidList() const;
    std::vector<bag::FabaoPtr> GetNotCarrayFaBao() const;
    std::vector<bag::WingPtr> GetNotCarrayWings() const;
    std::vector<bag::SoulToolPtr> GetNotCarrySoulTool() const;
    std::vector<bag::EquipPtr> GetSameTypeAndNotCarrayEquip(std::string_view pos) const;
    std::vector<bag::FabaoPtr> GetSameTypeAndNotCarrayTreasure(std::string_view pos) const;
    // Active combined skills, and whether the worn costume's hero was counted in.
    std::pair<std::vector<std::int64_t>, bool> getActiveHeJiList(bool useGoldSkill) const;

    // Compose flags: CheckBagCompose recomputes and keeps the flag of a fragment list (hero, equipment,
    // treasure and soul-weapon fragments; false for any other list), verifyCompose reads it (the treasure
    // flag only while treasure compose is open). Their red points are the window side's
    // (InventoryReactions).
    bool CheckBagCompose(std::int64_t showType);
    bool verifyCompose(std::int64_t showType) const;
    bool CheckFabaoSpCompose(std::int64_t target) const;
    // A wing fragment stack holds the count its wing's compose needs.
    bool isWingComposeReady() const;
    // The constellation can go up a level: its function is open, the level is below the top and the
    // constellation items held cover the next level's need.
    bool isConstellationLevelUpReady() const;
    void updateChengZhangUI(std::int64_t defineid) const;
    void updateDesignationStatus(std::int64_t defineid) const;

    // Bag capacity (heroes, equipment, treasures, wings, soul weapons).
    std::int64_t getBagLimit(std::int64_t showType,
                             std::optional<std::int64_t> vipLevel = std::nullopt) const;
    std::optional<std::int64_t> getNextVIPLevelUp(std::int64_t showType) const;
    bool HeroIsEnough(bool showDialog = false, std::int64_t adding = 0) const;
    bool EquipIsEnough(bool showDialog = false, std::int64_t adding = 0) const;
    bool FabaoIsEnough(bool showDialog = false, std::int64_t adding = 0) const;
    bool WingIsEnough(bool showDialog = false, std::int64_t adding = 0) const;
    bool SoulwpIsEnough(bool showDialog = false, std::int64_t adding = 0) const;
    bool HeroStoreFull() const;
    bool EquipStoreFull() const;
    bool FabaoStoreFull() const;

  private:
    InventoryData();

    bag::StackPtr storeStack(std::int64_t showType, const pkt::InventoryItem& item);
    bag::HeroPtr storeHero(const pkt::InventoryPartner& item);
    // Puts a replaced hero record into the formation runtime when the hero stands in the lineup.
    void syncLineupHero(const bag::HeroPtr& hero);
    template <class Record, class Item>
    std::shared_ptr<Record> storeUnique(KeyedStore<std::string, Record>& list, const Item& item,
                                        std::string_view table);
    // Calls `fn` with the unique list of `showType` and answers true; a stack list answers false.
    template <class Self, class Fn>
    static bool withUniqueList(Self& self, std::int64_t showType, Fn&& fn);
    bool isFull(std::int64_t showType, std::int64_t adding) const;
    // The full-bag check of the hero, equipment and treasure bags: dialog first, then the pop view closes.
    bool bagFullWithDialog(std::int64_t showType, bool showDialog, std::int64_t adding) const;
    void partnerAttributeChange(const std::string& operate, const bag::HeroPtr& stored,
                                const bag::HeroPtr& replaced);
    std::vector<std::string> lineupUuids(int firstPosition, int lastPosition, int firstSlot,
                                         int lastSlot) const;

    std::map<std::int64_t, KeyedStore<std::int64_t, bag::StackRecord>> stacks_;
    KeyedStore<std::string, bag::HeroRecord> heroes_;
    KeyedStore<std::string, bag::EquipRecord> equipment_;
    KeyedStore<std::string, bag::FabaoRecord> treasures_;
    KeyedStore<std::string, bag::WingRecord> wings_;
    KeyedStore<std::string, bag::SoulWpRecord> soulWeapons_;
    KeyedStore<std::string, bag::SoulToolRecord> soulTools_;
    std::map<std::int64_t, bool> composeFlags_;
};
