/*
 * Supplies the helpers that several store windows call while opening, drawing rows and reloading.
 * Most are stateless and read the player, inventory and config singletons at the moment of the
 * call, so their answers can change between calls. `EntryAnimation` is the exception: it keeps a
 * running flag that a timed action on the host node clears, which ties it to that node.
 */
#include "app/ui/bag/HeroStoreParts.h"

#include "app/global/GlobaVar.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/ShopTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "config/Config.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

#include <memory>

namespace HeroStoreParts {
namespace {

constexpr std::int64_t kFirstButtonText = 110735;
constexpr std::int64_t kRechargeText = 110809;
constexpr int kEntryTagBase = 0x5170;

}  // namespace

std::vector<BagTab> readTabs(const UIArgs& args, std::string_view window, std::int64_t firstKind,
                             std::int64_t secondKind) {
    if (const StoreTabs* given = args.single<StoreTabs>()) {
        return {given->first, given->second};
    }
    // Opening without arguments is normal and stays silent; only arguments of another type are
    // logged, and both cases fall through to the same default tabs.
    if (!args.empty()) {
        engine::log::error("{}: the arguments are no tab records; the store's own kinds are used", window);
    }
    return {{"tab1", firstKind}, {"tab2", secondKind}};
}

// The comparison is strict: a level equal to `VIPGMFIRST` is still written as a plain number, and
// three above it gives "GM3".
std::string vipLevelText(std::int64_t vipLevel) {
    return vipLevel > gamedata::VIPGMFIRST ? "GM" + std::to_string(vipLevel - gamedata::VIPGMFIRST)
                                           : std::to_string(vipLevel);
}

bool expansionVisible() {
    // The +1 asks whether a next level exists, so a player already at the maximum doesn't see the
    // offer.
    return !Config::get().IOSTISHEN &&
           PlayerData::get().getVipLevel() + 1 <= GlobaVar::kGlobalVar_MaxVipLevel();
}

void offerBagExpansion(GameUI& store, std::int64_t showType, std::int64_t textId) {
    const InventoryData& inventory = InventoryData::get();
    const std::optional<std::int64_t> level = inventory.getNextVIPLevelUp(showType);
    if (!level || *level > GlobaVar::kGlobalVar_MaxVipLevel()) {
        return;
    }
    // The box can outlive the store, so its callback holds a weak reference and does nothing once
    // the store is gone.
    const std::weak_ptr<GameUI> self = store.weak_from_this();
    store.showUI(
        eUI::UI_CommonYesOrNo,
        CommonYesOrNoUI::Args{.text = gamedata::getConsStr(
                                  textId, {vipLevelText(*level), inventory.getBagLimit(showType, *level)}),
                              .first = {gamedata::getConsStr(kFirstButtonText), {}},
                              .second = {gamedata::getConsStr(kRechargeText), [self] {
                                             // The locked pointer also keeps the store alive until
                                             // the callback ends, even though `close` is called on
                                             // it last.
                                             if (const auto window = self.lock()) {
                                                 window->showUI(eUI::UI_CHARGE);
                                                 window->hide(eUI::UI_NoGoods);
                                                 window->close();
                                             }
                                         }}});
}

void setQualityColor(engine::ui::Text* label, std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    label->setTextColor({colour.r, colour.g, colour.b, 255});
}

std::string qualityBackground(std::int64_t quality) {
    // Qualities count from 1 and the array from 0, so quality 1 reads index 0; the range check
    // must come before the cast, since 0 would wrap to a huge index.
    return quality >= 1 && quality <= GlobaVar::kQualityCount
               ? std::string(GlobaVar::icon_equip_bg[static_cast<std::size_t>(quality - 1)])
               : std::string();
}

void EntryAnimation::start(engine::Node& host) {
    // Cancels the earlier run first. Otherwise, after a restart at 0.2 s, the old sequence would
    // end 0.1 s later and clear the flag while the new run still had 0.2 s to go.
    stop(host);
    running_ = true;
    // kept across resets: counters and random engines whose values only have to differ
    static int nextTag = kEntryTagBase;
    // The counter is shared by all instances, so two animations on one host don't stop each other.
    // It is raised before use, and 0 stays free to mean "never started".
    tag_ = ++nextTag;
    // Captures a bare `this`, so the animation object must outlive the sequence or be stopped
    // before it goes.
    auto done = engine::CallFunc::create([this] { running_ = false; });
    auto sequence = engine::Sequence::create(engine::DelayTime::create(kSeconds), done);
    sequence->setTag(tag_);
    host.runAction(sequence);
}

// Needs the same host that `start` was given, because the tag is looked up on that node. The flag
// is cleared here by hand, as a stopped sequence never reaches its callback.
void EntryAnimation::stop(engine::Node& host) {
    if (tag_ != 0) {
        host.stopActionByTag(tag_);
    }
    running_ = false;
}

}  // namespace HeroStoreParts
