/*
 * Keeps a copy of the lineup's figures and one popup value in a single shared store. A caller
 * takes the snapshot before the change, then readers compare the copy with the live runtime.
 */
#include "app/ui/knight/ItemTempMgr.h"

#include "app/global/PoolRegistry.h"
#include "app/public/bagsystem/ItemConstants.h"

#include <utility>
#include <variant>

namespace {

// Shared empties, so the getters can return a reference even on a miss.
const gamedata::AttrMap kNoAttributes;
const std::vector<std::int64_t> kNoLinks;

}  // namespace

ItemTempMgr& ItemTempMgr::get() {
    static ItemTempMgr instance;
    return instance;
}

namespace knight {

void setAttrTipsTemp(AttrTipsShow value) {
    // Each alternative is moved out and converts to the wider `TempValue`.
    std::visit([](auto& form) { ItemTempMgr::get().setTempData(std::move(form)); }, value);
}

void snapshotAttributes() {
    ItemTempMgr::get().sycnFormation(FormationRuntimeMgr::get());
}

}  // namespace knight

void ItemTempMgr::sycnFormation(const FormationRuntimeMgr& runtime) {
    // Slots with empty results are skipped below, so without clearing they would keep old figures.
    formation_.clear();
    yuanfen_.clear();
    for (int slot = 1; slot <= kLineupPositions; ++slot) {
        const auto& results = runtime.result(slot);
        if (!results.empty()) {
            formation_[slot] = results;
        }
    }
    for (int position = 1; position <= kBattlePositions; ++position) {
        yuanfen_[position] = runtime.getPartnerHadYuanFen(position);
    }
}

const gamedata::AttrMap& ItemTempMgr::getFormation(int slot) const {
    const auto found = formation_.find(slot);
    if (found == formation_.end()) {
        return kNoAttributes;
    }
    const auto entry = found->second.find(FormationPosType::partner);
    return entry == found->second.end() ? kNoAttributes : entry->second;
}

// The reference points into the copy: the next `sycnFormation` or `reset` invalidates it.
const std::vector<std::int64_t>& ItemTempMgr::getYuanFen(int position) const {
    const auto found = yuanfen_.find(position);
    return found == yuanfen_.end() ? kNoLinks : found->second;
}

void ItemTempMgr::reset() {
    formation_.clear();
    yuanfen_.clear();
    temp_ = std::monostate{};
}

HG_REGISTER_POOL("ItemTempMgr", [] { ItemTempMgr::get().reset(); });
