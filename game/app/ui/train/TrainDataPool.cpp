/*
 * Holds copies of the trial tables and the player's purchase counts, and turns server replies into
 * events or windows. initCfg fills the tables, setCountList replaces the counts, and each
 * successful purchase then raises one count locally. Sold-out and bubble answers are computed on
 * demand from the goods and counts, so there is no cached result to refresh.
 */
#include "app/ui/train/TrainDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/SeaTrialsPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/train/TrainEvents.h"
#include "app/ui/train/TrainWindowIds.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace gamedata {

// Gives the discounted price rounded up to a whole unit. A price of 99 at 0.85 is 84.15, so 8415
// cents, and (8415 + 99) / 100 gives 85. Rounding to cents first drops tiny floating-point errors:
// 8.0000001 becomes 800 cents and costs 8, not 9.
std::int64_t seaTrialsPrice(const SeaTrialsShopRow& row) {
    // Written as a negated comparison so that NaN fails it too; isfinite then rules out infinity.
    if (!(row.DisCount > 0) || !std::isfinite(row.DisCount)) {
        engine::log::error("sea trials shop: good {} has no usable discount {}; sold at its price {}",
                           row.defineid, row.DisCount, row.OrgPrice);
        return row.OrgPrice;
    }
    const auto cents = std::llround(static_cast<double>(row.OrgPrice) * row.DisCount * 100.0);
    return (cents + 99) / 100;
}

}  // namespace gamedata

namespace {

// A chapter whose eight stages are all passed shows its shop bubble.
constexpr std::uint32_t kStagesPerChapter = 8;

}  // namespace

TrainDataPool& TrainDataPool::get() {
    static TrainDataPool pool;
    return pool;
}

// Replaces the three tables but keeps the purchase counts. The lookups return pointers into these
// vectors, so a row pointer must not be used after the next initCfg or reset.
void TrainDataPool::initCfg() {
    gamedata::GameDataLoader& loader = gamedata::loader();
    chapters_.clear();
    for (const auto& entry : loader.table<gamedata::DupChapterRow>().rows()) {
        if (entry.second->Type == gamedata::eDupType::DT_Train) {
            chapters_.push_back(*entry.second);
        }
    }
    mapRows_.clear();
    for (const auto& entry : loader.table<gamedata::TrainMapRow>().rows()) {
        mapRows_.push_back(*entry.second);
    }
    shopRows_.clear();
    for (const auto& entry : loader.table<gamedata::SeaTrialsShopRow>().rows()) {
        shopRows_.push_back(*entry.second);
    }
}

const gamedata::DupChapterRow* TrainDataPool::getMapCfgInfo(std::int64_t chapterId) const {
    const auto found = std::find_if(chapters_.begin(), chapters_.end(),
                                    [chapterId](const auto& row) { return row.defineid == chapterId; });
    return found != chapters_.end() ? &*found : nullptr;
}

const gamedata::TrainMapRow* TrainDataPool::getTrainCfgInfo(std::int64_t chapterId) const {
    const auto found = std::find_if(mapRows_.begin(), mapRows_.end(),
                                    [chapterId](const auto& row) { return row.mapid == chapterId; });
    return found != mapRows_.end() ? &*found : nullptr;
}

std::vector<const gamedata::SeaTrialsShopRow*> TrainDataPool::getShopList(std::int64_t chapterId) const {
    std::vector<const gamedata::SeaTrialsShopRow*> goods;
    for (const auto& row : shopRows_) {
        if (row.ChapterID == chapterId) {
            goods.push_back(&row);
        }
    }
    return goods;
}

void TrainDataPool::setCountList(const pkt::S2C_SeaTrialsBuyRecord& msg) {
    buyRecords_ = msg.List;
}

std::int64_t TrainDataPool::getCountByList(std::int64_t goodId) const {
    const auto found = std::find_if(buyRecords_.begin(), buyRecords_.end(),
                                    [goodId](const auto& record) { return record.ProductID == goodId; });
    return found != buyRecords_.end() ? found->Count : 0;
}

bool TrainDataPool::isSellOut(std::int64_t chapterId) const {
    for (const gamedata::SeaTrialsShopRow* good : getShopList(chapterId)) {
        // A good limited to 5 with 4 bought has 1 left and keeps the shop open; at 5 bought it no
        // longer counts.
        if (good->Count - getCountByList(good->defineid) > 0) {
            return false;
        }
    }
    return true;
}

bool TrainDataPool::isShowBubble(std::int64_t chapterId) const {
    const auto chapter = ChapterDataPool::get().getChpaterInfo(gamedata::eDupType::DT_Train, chapterId);
    // A chapter without progress data shows no bubble, and the pass count must be exactly 8.
    return chapter && chapter->first->TotalPassCount == kStagesPerChapter && !isSellOut(chapterId);
}

void TrainDataPool::receiveBuyEvent(const pkt::S2C_BuySeaTrialsProduct& msg) {
    // Any nonzero Ret is a refusal: the counts stay as they are and no event goes out.
    if (msg.Ret != 0) {
        engine::log::info("sea trials shop: good {} refused ({})", msg.ProductID, msg.Ret);
        return;
    }
    const auto found = std::find_if(buyRecords_.begin(), buyRecords_.end(),
                                    [&msg](const auto& record) { return record.ProductID == msg.ProductID; });
    if (found != buyRecords_.end()) {
        // One reply stands for one purchase, so the count rises by 1; a good bought for the first
        // time gets a new entry starting at 1.
        ++found->Count;
    } else {
        buyRecords_.push_back(pkt::SeaTrialsBuyRecord{msg.ProductID, 1});
    }
    // Sent after the count has changed, because listeners such as the chapter window's shop button
    // ask isSellOut again.
    EventManager::sendEvent(EVT::TRAIN_SHOPUPDATE);
    EventManager::sendEvent(EVT::TRAIN_UPDATESHOPSATE);
}

void TrainDataPool::receiveRecordEvent(const pkt::S2C_GetSeaTrialsPassRecord& msg) {
    // An empty reply sends no event, so the stage window's record texts stay as they were;
    // otherwise only the first record is used.
    if (msg.List.empty()) {
        return;
    }
    EventManager::sendEvent(evt::TRAIN_INFOUPDATE{msg.List.front()});
}

void TrainDataPool::receiveGetRecordEvent(const pkt::S2C_UpdateSeaTrialPassRecord& msg) {
    const auto* stage =
        gamedata::loader().row<gamedata::DupCheckPointRow>(gamedata::TableId(msg.Record.CheckPointID));
    if (stage == nullptr) {
        engine::log::error("sea trials: a pass record for stage {}, which no dup_check_point row names",
                           msg.Record.CheckPointID);
        return;
    }
    TrainTipsArgs args;
    args.heroId = stage->ShowPartnerId;
    // Update types up to 1 open the tips as Strongest, and 2 or more as Extreme.
    args.tipsType = msg.UpdateType <= 1 ? TrainTipsArgs::Strongest : TrainTipsArgs::Extreme;
    openWindow(eUI::UI_Train_Tips, args);
}

void TrainDataPool::reset() {
    chapters_.clear();
    mapRows_.clear();
    shopRows_.clear();
    buyRecords_.clear();
}

HG_REGISTER_POOL("TrainDataPool", [] { TrainDataPool::get().reset(); });
