#pragma once

// The recycling data (`RecycleData`): the candidate list of every recycle kind, the server's last accepted
// preview and the recycling red point. The lists have no state of their own: each call builds them afresh
// from the inventory, the lineup, the hidden-weapon store and the training lands. The preview lives from one
// accepted `SC_Recycle` to the next; a preview dropped for a full bag leaves the one before in place.

#include "app/public/AQPacket.h"
#include "app/public/RecyclePacket.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/enum/RecycleEnums.h"
#include "app/ui/recuperation/Recuperation.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace RecycleData {

// Preview prices in coupons (`unbind`), tested by the preview windows and the rebirth windows.
inline constexpr std::int64_t kDecomposePrice = 50;
inline constexpr std::int64_t kRebirthPrice = 20;
inline constexpr std::int64_t kDearRebirthPrice = 100;
// The rebirth price of a kind: 100 for hidden weapons and soul weapons, 20 for the others.
std::int64_t rebirthPrice(int kind);
// The decompose preview's balance test: nothing for soul tools.
std::int64_t decomposePrice(int kind);
// Breaking a wing gem of level L costs 10 x (L^2 + 1) coupons.
std::int64_t wingGemPrice(std::int64_t level);
// The `wings_gemstone` level of a gem; 0 without a row.
std::int64_t wingGemLevel(std::int64_t defineid);

// The preview window and its page for a kind; none for the wing-gem kind.
struct PreviewPage {
    int window = 0;
    int page = 0;
};
std::optional<PreviewPage> previewPageOf(int kind);

// ---- candidate lists (new lists, built on every call) ----
std::set<std::string> getJDXLHeroList();
// A hero's colour for ordering: an orange hero at deification 12 or more counts as red.
std::int64_t heroColorKey(const bag::HeroRecord& hero);
std::vector<bag::HeroPtr> getWJFJData();
std::vector<bag::HeroPtr> getWJCSData();
std::vector<bag::EquipPtr> getZBFJData();
std::vector<bag::EquipPtr> getZBCSData();
std::vector<bag::FabaoPtr> getBWCSData();
std::vector<bag::WingPtr> getWingFJData();
std::vector<bag::WingPtr> getWingCSData();
std::vector<pkt::AQItem> getAQFJData();
std::vector<pkt::AQItem> getAQCSData();
std::vector<bag::SoulWpPtr> getHBFJData();
std::vector<bag::SoulWpPtr> getHBCSData();
std::vector<bag::SoulToolPtr> getHunqiFJData(std::string_view slotKind);
// Every wing-gem stack, highest level first (then by id), for the picker and the wing-gem window.
std::vector<bag::StackPtr> getWingGemData();
// The list of a kind as selection entries; the soul-tool list is of that slot kind.
RecycleSelection candidates(int kind, std::string_view soulToolSlot = "hqz");
RecycleEntry entryOf(const bag::HeroPtr& hero);
RecycleEntry entryOf(const bag::EquipPtr& piece);
RecycleEntry entryOf(const bag::FabaoPtr& treasure);
RecycleEntry entryOf(const bag::WingPtr& wing);
RecycleEntry entryOf(const bag::SoulWpPtr& weapon);
RecycleEntry entryOf(const bag::SoulToolPtr& tool);
RecycleEntry entryOf(const pkt::AQItem& weapon);
RecycleEntry entryOf(const bag::StackPtr& gem);
// A wing with any gem set can be neither decomposed nor reborn.
bool hasInlaidGem(const bag::WingRecord& wing);

// ---- red point ----
bool checkWJFJIsMeetDemand();
bool checkZBFJIsMeetDemand();
// Raises or lowers the red point of `UI_RecoverMain`.
void showRedPoint();

// ---- the preview ----
// Accepts a preview unless a returned entry's bag is full (then false, the stored preview unchanged, the
// bag-full window open); an accepted preview opens the kind's preview window.
bool parse(int kind, const std::vector<pkt::RecycleItem>& entries, const std::vector<std::string>& guidlist);
void turnUI(int kind);
// Finishes a confirmed operation: hidden weapons leave their store, the completion event goes out and the
// preview window closes.
void parseOK(const pkt::SC_RecycleOk& reply);
const std::vector<RecyclePreviewRecord>& getRecord();
const std::vector<std::string>& getGuidList();
std::optional<int> getRecycleType();

void reset();

}  // namespace RecycleData
