/*
 * Keeps a snapshot of how many of each fragment of one target treasure the player holds.
 * initData() fills it from the inventory, updateSpData() re-reads one entry, and the two queries
 * look at the snapshot alone, so a count stays as it was until one of those calls refreshes it.
 */
#include "app/ui/treasure/TreasureYJDBData.h"

#include "app/global/PoolRegistry.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace {

std::int64_t heldFragments(std::int64_t fragmentId) {
    return InventoryData::get().GetItemCount(ItemShowType::fabaosp, fragmentId);
}

}  // namespace

TreasureYJDBData& TreasureYJDBData::get() {
    static TreasureYJDBData instance;
    return instance;
}

void TreasureYJDBData::initData(std::int64_t treasureId) {
    // Without a compose row the target stays set but the list is empty, so isHadAllSp() is true
    // and getNoHadOneSpid() gives 0.
    reset();
    target_ = treasureId;
    const std::vector<std::int64_t>* parts = gamedata::GetSpCompose(treasureId);
    if (parts == nullptr) {
        engine::log::error("treasure one-key: treasure {} has no sp_compose row; nothing to snatch",
                           treasureId);
        return;
    }
    composeData_ = *parts;
    for (std::int64_t fragment : composeData_) {
        data_.push_back({fragment, heldFragments(fragment)});
    }
}

bool TreasureYJDBData::isHadAllSp() const {
    return std::all_of(data_.begin(), data_.end(), [](const Fragment& f) { return f.count > 0; });
}

bool TreasureYJDBData::updateSpData(std::int64_t fragmentId) {
    auto found = std::find_if(data_.begin(), data_.end(),
                              [fragmentId](const Fragment& f) { return f.defineid == fragmentId; });
    if (found == data_.end()) {
        return false;
    }
    found->count = heldFragments(fragmentId);
    return true;
}

std::int64_t TreasureYJDBData::getNoHadOneSpid() const {
    auto missing = std::find_if(data_.begin(), data_.end(), [](const Fragment& f) { return f.count <= 0; });
    // Held counts of 2, 0 and 0 give the second fragment's id.
    return missing == data_.end() ? 0 : missing->defineid;
}

HG_REGISTER_POOL("TreasureYJDBData", [] { TreasureYJDBData::get().reset(); });
