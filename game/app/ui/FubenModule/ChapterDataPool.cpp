/*
 * Keeps the client's record of dungeon progress in one shared instance, by dungeon type: chapters,
 * checkpoints, attempts, reward boxes and foe invasions. Server messages first change the stored
 * records, then the per-type counters, and checkNotify turns those counters into red-point events
 * for the windows. Lookups hand out pointers and references into the stored lists, so a result
 * should be used at once and fetched again after the next message. clear() fills the type and
 * counter maps, and the message handlers and checkNotify rely on those entries being there.
 */
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/FubenModule.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GuideTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/guide/Guide.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <memory>

using gamedata::eDupType::DT_Daliy;
using gamedata::eDupType::DT_Elite;
using gamedata::eDupType::DT_General;
using gamedata::eDupType::DT_Normal;
using gamedata::eDupType::DT_Train;

namespace {

using fuben::checkpointRow;
using fuben::playerLevel;

// "level_limit" rows gating the dungeons' red points.
constexpr std::int64_t kDailyOpenRow = 16;
constexpr std::int64_t kGeneralOpenRow = 17;
constexpr std::int64_t kEliteOpenRow = 37;
// Item id and reward type that together pick out one first-drop entry in getShenGeSuiPianNum; both
// must match.
constexpr std::int64_t kConstellationMaterial = 40001;
constexpr std::int64_t kRewardCommodity = 4;
// Sent with the show notice and with the hide notice alike, so that the hide addresses the same
// quick entry that was shown.
constexpr int kDailyQuickEntry = 1;

const std::vector<ChapterDataPool::ChapterInfo> kNoChapters;
const std::optional<pkt::S2C_DupUpdateTime> kNoTimeInfo;

// The limit is inclusive: a player exactly at the row's open level already passes.
bool levelReaches(std::int64_t row) {
    return playerLevel() >= GlobalFun::getOpenLevel(row);
}

const DupTimeCtrlRow* timeRow(std::int64_t type) {
    return gamedata::loader().row<DupTimeCtrlRow>(type);
}

// The entry of a by-VIP-level list; nothing past its end.
std::optional<std::int64_t> atVip(const std::vector<std::int64_t>& list, std::int64_t vipLevel) {
    // The VIP level is itself the index, starting at 0. With a list of {3, 4, 6}, level 2 gives 6,
    // while level 3 and level -1 give nothing.
    if (vipLevel < 0 || static_cast<std::size_t>(vipLevel) >= list.size()) {
        return std::nullopt;
    }
    return list[static_cast<std::size_t>(vipLevel)];
}

}  // namespace

// Builds the stored record from the wire message. Star rewards start with an empty item list, even
// those already received; updateStarEncInfo fills it when a claim is answered.
ChapterDataPool::ChapterInfo ChapterDataPool::ChapterInfo::from(const pkt::S2C_ChapterInfo& msg) {
    ChapterInfo info;
    info.DefineID = msg.DefineID;
    info.Type = msg.Type;
    info.Tale = msg.Tale;
    info.TotalPassCount = msg.TotalPassCount;
    info.ReceivedStar = msg.ReceivedStar;
    info.TotalStar = msg.TotalStar;
    for (const pkt::DupStarEncInfo& entry : msg.StarEncList) {
        info.StarEncList.push_back({entry.StarLimit, entry.Received, {}});
    }
    // The stored rewards run from the lowest star limit to the highest, whatever order the server
    // sent them in.
    sortStarEncList(info.StarEncList);
    return info;
}

ChapterDataPool& ChapterDataPool::get() {
    static ChapterDataPool instance;
    return instance;
}

// ---- lifecycle

void ChapterDataPool::clear() {
    // The five types get an empty state here, and a type without one is treated as unknown from
    // then on: its chapter messages are dropped with a log line. A new dungeon type has to be
    // added to this list and to the counter list below.
    types_.clear();
    for (const std::int64_t type : {DT_Normal, DT_Elite, DT_Daliy, DT_General, DT_Train}) {
        types_[type] = TypeState();
    }
    checkpoints_.clear();
    generalTime_.reset();
    dailyTime_.reset();
    counters_.clear();
    // Every type needs a counter entry, since notifyTime, notifyEnemy and checkNotify use the
    // looked-up counter without testing for null.
    for (const std::int64_t type : {DT_Normal, DT_Elite, DT_Daliy, DT_General, DT_Train}) {
        counters_[type] = Counters();
    }
    dupResult_.reset();
    openTrust_.reset();
    autoUseStrength_.reset();
}

// The full wipe. clear() alone leaves the activity data and the foe list in place;
// accountChanged() drops those two as well.
void ChapterDataPool::reset() {
    clear();
    accountChanged();
}

void ChapterDataPool::accountChanged() {
    activity_.reset();
    // Emptied in place: a window holding the list sees it go.
    foes_.clear();
}

// Asks again for the checkpoints of the newest chapter of four types; training is left out. The
// chapter lists themselves stay as they are, and a type without chapters sends no request. The
// answers replace the stored checkpoint lists in initCheckPointsFromServer.
void ChapterDataPool::resetCachedInfo() {
    for (const std::int64_t type : {DT_Normal, DT_Elite, DT_Daliy, DT_General}) {
        const std::vector<ChapterInfo>& chapters = getAllChapterInfo(type);
        if (chapters.empty()) {
            continue;
        }
        const auto wireType = static_cast<std::uint8_t>(type);
        ChapterMsg::reqGetCheckPoints(wireType, chapters.back().DefineID);
        // A side story at the end: the story chapter it follows may still be unfinished.
        if (type == DT_General && chapters.back().Tale && chapters.size() > 1) {
            // With a list ending in story chapter B and its side story B', both B' and B are
            // requested. The size test above keeps the second-to-last index valid.
            ChapterMsg::reqGetCheckPoints(wireType, chapters[chapters.size() - 2].DefineID);
        }
    }
    EventManager::sendEvent(EVT::FUBEN_RESET_CACH);
}

// The pool registers itself with the scene that is current at the time of the call; without a
// current scene nothing happens. unregistHearbeat likewise acts on the scene current at that later
// moment.
void ChapterDataPool::registHearbeat() {
    if (GameScene* scene = GameScene::current()) {
        scene->registHearbeat(this);
    }
}

void ChapterDataPool::unregistHearbeat() {
    if (GameScene* scene = GameScene::current()) {
        scene->unregistHearbeat(this);
    }
}

// ---- chapters

ChapterDataPool::TypeState* ChapterDataPool::state(std::int64_t type) {
    // A find rather than operator[], so that asking about an unknown type returns null and does
    // not quietly create a state for it.
    const auto found = types_.find(type);
    return found == types_.end() ? nullptr : &found->second;
}

const ChapterDataPool::TypeState* ChapterDataPool::state(std::int64_t type) const {
    const auto found = types_.find(type);
    return found == types_.end() ? nullptr : &found->second;
}

// Becomes true once a chapter list has been stored, even an empty one. A chapter pushed by
// addNewChapter does not set it.
bool ChapterDataPool::isInited(std::int64_t type) const {
    const TypeState* found = state(type);
    return found != nullptr && found->inited;
}

// Adds one to the type's star-box counter for each reward that is reached but not yet claimed.
// With limits 10, 20 and 30, 22 stars and the first one claimed, just the 20-star reward counts.
void ChapterDataPool::countStarBoxes(std::int64_t type, const ChapterInfo& chapter) {
    for (const StarEnc& entry : chapter.StarEncList) {
        if (!entry.Received && entry.StarLimit <= chapter.ReceivedStar) {
            notifyBoxInc(type, eBoxType::BT_Star);
        }
    }
}

void ChapterDataPool::initChaptersFromServer(const pkt::S2C_GetChapters& msg) {
    TypeState* typeState = state(msg.Type);
    if (typeState == nullptr) {
        engine::log::error("chapter list of unknown dungeon type {}; dropped", msg.Type);
        return;
    }
    // The list is rebuilt from scratch, so pointers to chapters of this type taken earlier are no
    // longer valid.
    typeState->chpaterInfos.clear();
    std::int64_t count = 0;
    for (const pkt::S2C_ChapterInfo& chapter : msg.Container) {
        typeState->chpaterInfos.push_back(ChapterInfo::from(chapter));
        // Side stories are stored in the list but left out of the open count. Four entries of
        // which one is a side story give openNum 3.
        if (!chapter.Tale) {
            ++count;
        }
        countStarBoxes(msg.Type, typeState->chpaterInfos.back());
    }
    checkNotify();
    typeState->openNum = count;
    typeState->inited = true;
}

// Stores one chapter that the server opened during play, then tells listeners and requests its
// checkpoints. Appending may move the whole list in memory, so chapter pointers must not be kept
// across this call.
void ChapterDataPool::addNewChapter(const pkt::S2C_ChapterInfo& chapter) {
    TypeState* typeState = state(chapter.Type);
    if (typeState == nullptr) {
        engine::log::error("pushed chapter {} of unknown dungeon type {}; dropped", chapter.DefineID,
                           chapter.Type);
        return;
    }
    const ChapterInfo record = ChapterInfo::from(chapter);
    // A chapter that is already known is announced again but not stored or counted twice; its
    // existing record stays unchanged.
    if (findChapter(chapter.Type, chapter.DefineID) != nullptr) {
        EventManager::sendEvent(evt::FUBEN_NEW_CHAPTER_OPEN{record});
        return;
    }
    typeState->chpaterInfos.push_back(record);
    if (!chapter.Tale) {
        ++typeState->openNum;
    }
    countStarBoxes(chapter.Type, record);
    checkNotify();
    // Sent after the chapter is stored and counted, so that a listener can already find it through
    // the lookups.
    EventManager::sendEvent(evt::FUBEN_NEW_CHAPTER_OPEN{record});
    ChapterMsg::reqGetCheckPoints(chapter.Type, chapter.DefineID);
}

std::int64_t ChapterDataPool::getChapterOpenNum(std::int64_t type) const {
    const TypeState* found = state(type);
    return found == nullptr ? 0 : found->openNum;
}

// Returns the live list, not a copy: it changes with later messages. An unknown type yields the
// shared empty list, so callers can loop without a null test.
const std::vector<ChapterDataPool::ChapterInfo>& ChapterDataPool::getAllChapterInfo(std::int64_t type) const {
    const TypeState* found = state(type);
    return found == nullptr ? kNoChapters : found->chpaterInfos;
}

// The number returned is the 1-based place in the stored list, side stories included. For A, B, B'
// (side story), C, chapter C has place 4, whereas getChpaterIdx gives it 3.
std::optional<std::pair<const ChapterDataPool::ChapterInfo*, int>> ChapterDataPool::getChpaterInfo(
    std::int64_t type, std::int64_t chapterId) const {
    const std::vector<ChapterInfo>& chapters = getAllChapterInfo(type);
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        if (chapters[i].DefineID == chapterId) {
            return std::make_pair(&chapters[i], static_cast<int>(i) + 1);
        }
    }
    return std::nullopt;
}

// The writable lookup used by the update methods. The pointer holds until the type's list is
// rebuilt or grows.
ChapterDataPool::ChapterInfo* ChapterDataPool::findChapter(std::int64_t type, std::int64_t chapterId) {
    TypeState* found = state(type);
    if (found == nullptr) {
        return nullptr;
    }
    for (ChapterInfo& chapter : found->chpaterInfos) {
        if (chapter.DefineID == chapterId) {
            return &chapter;
        }
    }
    return nullptr;
}

// Gives the story number of a chapter. The count moves on story chapters alone, so a side story
// shares the number of the chapter before it: in A, B, B', C the results are 1, 2, 2, 3.
std::optional<int> ChapterDataPool::getChpaterIdx(std::int64_t type, std::int64_t chapterId) const {
    int count = 0;
    for (const ChapterInfo& chapter : getAllChapterInfo(type)) {
        if (!chapter.Tale) {
            ++count;
        }
        if (chapter.DefineID == chapterId) {
            return count;
        }
    }
    // Reached when the id is not in the type's list, which includes the time before that list has
    // arrived.
    engine::log::error("cuo wu cha xun can shu");
    return std::nullopt;
}

const ChapterDataPool::ChapterInfo* ChapterDataPool::getChpaterInfoByIndex(
    std::int64_t type, int n, const ChapterInfo** taleOut) const {
    // Cleared before any return, so that the caller never reads a leftover value when there is no
    // side story or no chapter.
    if (taleOut != nullptr) {
        *taleOut = nullptr;
    }
    const std::vector<ChapterInfo>& chapters = getAllChapterInfo(type);
    if (n < 1) {
        return nullptr;
    }
    // Outside the general dungeon n is simply the 1-based place in the list, and taleOut stays
    // null.
    if (type != DT_General) {
        return static_cast<std::size_t>(n) <= chapters.size() ? &chapters[static_cast<std::size_t>(n - 1)]
                                                              : nullptr;
    }
    int count = 0;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        // The side-story test comes first, so that short-circuiting keeps such entries out of the
        // count. In A, B, B', C, n = 2 returns B and n = 3 returns C.
        if (chapters[i].Tale || ++count != n) {
            continue;
        }
        // A side story belongs to the story chapter directly before it, so looking one entry ahead
        // is enough. For B in A, B, B', C, taleOut becomes B'.
        if (taleOut != nullptr && i + 1 < chapters.size() && chapters[i + 1].Tale) {
            *taleOut = &chapters[i + 1];
        }
        return &chapters[i];
    }
    return nullptr;
}

void ChapterDataPool::sortStarEncList(std::vector<StarEnc>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const StarEnc& a, const StarEnc& b) { return a.StarLimit < b.StarLimit; });
}

// Follows list order, so the chapter after a story chapter may be its side story. Null for the
// last chapter and for one that is not in the list.
const ChapterDataPool::ChapterInfo* ChapterDataPool::getNextChapter(const ChapterInfo& chapter) const {
    const auto place = getChpaterInfo(chapter.Type, chapter.DefineID);
    const std::vector<ChapterInfo>& chapters = getAllChapterInfo(chapter.Type);
    if (!place || static_cast<std::size_t>(place->second) >= chapters.size()) {
        return nullptr;
    }
    // The 1-based place of a chapter is also the 0-based index of the one after it: place 2 leads
    // to chapters[2], the third entry.
    return &chapters[static_cast<std::size_t>(place->second)];
}

// Finds the story chapter before the given one and steps over a side story between them. In A, B,
// B', C, chapter C has place 4, index 2 is B', and the step back returns B. Null when nothing
// precedes the chapter.
const ChapterDataPool::ChapterInfo* ChapterDataPool::getPreChapter(const ChapterInfo& chapter) const {
    const auto place = getChpaterInfo(chapter.Type, chapter.DefineID);
    const std::vector<ChapterInfo>& chapters = getAllChapterInfo(chapter.Type);
    if (!place || place->second < 2) {
        return nullptr;
    }
    auto index = static_cast<std::size_t>(place->second - 2);
    // One step is taken, not a loop: this relies on a story chapter having at most one side story
    // behind it.
    if (chapters[index].Tale) {
        if (index == 0) {
            return nullptr;
        }
        --index;
    }
    return &chapters[index];
}

// For a side story the preceding story chapter is the one it belongs to, so getPreChapter does the
// work. A story chapter passed in is logged and gets null.
const ChapterDataPool::ChapterInfo* ChapterDataPool::getFatherChapterInfo(
    const ChapterInfo& taleChapter) const {
    if (!taleChapter.Tale) {
        engine::log::error("仅特殊故事章节适用");
        return nullptr;
    }
    return getPreChapter(taleChapter);
}

// Works on the config table alone, so it also answers for chapters the player has not opened. It
// counts on neighbouring chapters having consecutive ids: if 102 is a side story of the same type,
// asking for 103 returns the row of 101.
const gamedata::DupChapterRow* ChapterDataPool::getPreChapterCfgById(std::int64_t chapterId) {
    auto& loader = gamedata::loader();
    const auto* current = loader.row<gamedata::DupChapterRow>(chapterId);
    const auto* previous = loader.row<gamedata::DupChapterRow>(chapterId - 1);
    if (previous != nullptr && current != nullptr && previous->Type == current->Type && previous->Tale) {
        return loader.row<gamedata::DupChapterRow>(chapterId - 2);
    }
    return previous;
}

// Finds the predecessor by id in the config, then returns the player's own record of it. Null
// therefore also means that the predecessor exists in the config but is not open yet.
const ChapterDataPool::ChapterInfo* ChapterDataPool::getPreChapterById(std::int64_t chapterId) const {
    auto& loader = gamedata::loader();
    const auto* current = loader.row<gamedata::DupChapterRow>(chapterId);
    std::int64_t previousId = chapterId - 1;
    const auto* previous = loader.row<gamedata::DupChapterRow>(previousId);
    if (previous != nullptr && current != nullptr && previous->Type == current->Type && previous->Tale) {
        previousId = chapterId - 2;
        previous = loader.row<gamedata::DupChapterRow>(previousId);
    }
    // The row found must be a story chapter of the same type. This stops the first chapter of one
    // type from taking the last chapter of another as its predecessor when their ids touch.
    if (previous == nullptr || current == nullptr || previous->Type != current->Type || previous->Tale) {
        return nullptr;
    }
    const auto found = getChpaterInfo(previous->Type, previousId);
    return found ? found->first : nullptr;
}

// The newest open story chapter, or 0 when there is none.
std::int64_t ChapterDataPool::getLatestChapterId(std::int64_t type) const {
    const std::vector<ChapterInfo>& chapters = getAllChapterInfo(type);
    const std::int64_t openNum = getChapterOpenNum(type);
    if (chapters.empty() || openNum < 1) {
        return 0;
    }
    if (type == DT_General) {
        // Walks back from the end past trailing side stories. With A, B, B' and openNum 2, place 3
        // is skipped and place 2 returns B. The last story chapter cannot sit before place
        // openNum, which bounds the loop.
        for (std::size_t i = chapters.size(); i >= static_cast<std::size_t>(openNum); --i) {
            if (!chapters[i - 1].Tale) {
                return chapters[i - 1].DefineID;
            }
        }
        return 0;
    }
    if (static_cast<std::size_t>(openNum) > chapters.size()) {
        return 0;
    }
    // Here the number of story chapters doubles as the place in the list, which fits as long as
    // the type has no side stories.
    return chapters[static_cast<std::size_t>(openNum - 1)].DefineID;
}

// The checkpoint the player stands at in the newest chapter: the first one without stars, or the
// last one when that is already passed. Stars of 3, 2, 0, 0 give the third checkpoint. It returns
// 0 while the chapter's list has not arrived or is empty.
std::int64_t ChapterDataPool::getLatestCheckpointId(std::int64_t type) const {
    const std::vector<CheckpointInfo>* list = getAllCheckPoints(type, getLatestChapterId(type));
    if (list == nullptr || list->empty()) {
        return 0;
    }
    if (list->back().Star != 0) {
        return list->back().DefineID;
    }
    for (const CheckpointInfo& record : *list) {
        if (record.Star == 0) {
            return record.DefineID;
        }
    }
    return 0;
}

// Records a claimed star reward, found by its star limit within the chapter. The items are kept on
// the entry, and the box counter goes down by one so that the red point can go out.
void ChapterDataPool::updateStarEncInfo(std::int64_t type, std::int64_t chapterId, std::uint32_t starLimit,
                                        const std::vector<pkt::DupResultItems>& rewards) {
    ChapterInfo* chapter = findChapter(type, chapterId);
    if (chapter == nullptr) {
        return;
    }
    for (StarEnc& entry : chapter->StarEncList) {
        if (entry.StarLimit == starLimit) {
            entry.Received = true;
            entry.List = rewards;
            notifyBoxDec(type, eBoxType::BT_Star);
            checkNotify();
            return;
        }
    }
    engine::log::error(" why ? ");
}

// ---- checkpoints

bool ChapterDataPool::isCheckPointsExsited(std::int64_t type, std::int64_t chapterId) const {
    // Tells whether a list has arrived, not whether it has entries: an empty list from the server
    // still counts as present.
    return getAllCheckPoints(type, chapterId) != nullptr;
}

void ChapterDataPool::initCheckPointsFromServer(const pkt::S2C_GetCheckPoints& msg) {
    std::vector<CheckpointInfo>& list = checkpoints_[msg.Type][msg.ChapterID];
    // A list that arrives again (the day change asks for the newest chapter anew) replaces the chapter's
    // earlier count instead of adding to it, or the red point would stay lit after every claim.
    const std::int64_t counted = msg.Type == DT_Daliy ? 0 : unclaimedGateBoxes(list);
    // The old unclaimed boxes have to be counted before this clear, since the count is taken from
    // the list being replaced.
    list.clear();
    for (const pkt::S2C_GetCheckPointInfo& record : msg.Container) {
        list.emplace_back(record);
    }
    if (msg.Type == DT_Daliy) {
        // The daily dungeon shows attempts left instead of boxes. They are recounted over its
        // checkpoints, because one new list can change how many are used.
        notifyTime(DT_Daliy, calcDailyDupTimes());
    } else if (Counters* counter = mutableCounters(msg.Type)) {
        // Takes out this chapter's old share and adds the new one, leaving the other chapters'
        // boxes alone. With a counter of 5, 2 boxes counted before and 1 now, the result is 5 - 2
        // + 1 = 4.
        counter->gateBox = std::max<std::int64_t>(counter->gateBox - counted, 0) + unclaimedGateBoxes(list);
    }
    checkNotify();
}

std::int64_t ChapterDataPool::unclaimedGateBoxes(const std::vector<CheckpointInfo>& list) {
    return std::count_if(list.begin(), list.end(), [](const CheckpointInfo& record) {
        // A box counts when the config gives the checkpoint one, the checkpoint has been passed
        // with at least one star and the reward is not taken. A checkpoint without a config row is
        // ignored.
        const auto* row = checkpointRow(record.DefineID);
        return row != nullptr && row->Box && !record.TakeBoxReward && record.Star > 0;
    });
}

// Null means that no list is stored for the chapter. The pointer leads to the live list, whose
// contents are replaced when the server sends it again.
const std::vector<ChapterDataPool::CheckpointInfo>* ChapterDataPool::getAllCheckPoints(
    std::int64_t type, std::int64_t chapterId) const {
    const auto byType = checkpoints_.find(type);
    if (byType == checkpoints_.end()) {
        return nullptr;
    }
    const auto byChapter = byType->second.find(chapterId);
    return byChapter == byType->second.end() ? nullptr : &byChapter->second;
}

const ChapterDataPool::CheckpointInfo* ChapterDataPool::getCheckpointInfo(std::int64_t type,
                                                                          std::int64_t chapterId,
                                                                          std::int64_t checkpointId) const {
    const std::vector<CheckpointInfo>* list = getAllCheckPoints(type, chapterId);
    if (list == nullptr) {
        return nullptr;
    }
    for (const CheckpointInfo& record : *list) {
        if (record.DefineID == checkpointId) {
            return &record;
        }
    }
    return nullptr;
}

const ChapterDataPool::CheckpointInfo* ChapterDataPool::getCheckpointInfo2(std::int64_t type,
                                                                           std::int64_t checkpointId) const {
    // The const_cast lets this read-only form share the search in findCheckpoint. The search
    // changes nothing, and the result goes out as const again.
    return const_cast<ChapterDataPool*>(this)->findCheckpoint(type, checkpointId);
}

// For callers that know the type but not the chapter: it scans the stored lists of that type. A
// checkpoint whose chapter list has not arrived is not found.
ChapterDataPool::CheckpointInfo* ChapterDataPool::findCheckpoint(std::int64_t type,
                                                                 std::int64_t checkpointId) {
    const auto byType = checkpoints_.find(type);
    if (byType == checkpoints_.end()) {
        return nullptr;
    }
    for (auto& [chapterId, list] : byType->second) {
        for (CheckpointInfo& record : list) {
            if (record.DefineID == checkpointId) {
                return &record;
            }
        }
    }
    return nullptr;
}

// The order n is 1-based and the reverse of getCheckpointOrder: the third record has order 3 and
// sits at index 2.
const ChapterDataPool::CheckpointInfo* ChapterDataPool::getCheckpointInfoByOrder(std::int64_t type,
                                                                                 std::int64_t chapterId,
                                                                                 int n) const {
    const std::vector<CheckpointInfo>* list = getAllCheckPoints(type, chapterId);
    if (list == nullptr || n < 1 || static_cast<std::size_t>(n) > list->size()) {
        return nullptr;
    }
    return &(*list)[static_cast<std::size_t>(n - 1)];
}

std::optional<int> ChapterDataPool::getCheckpointOrder(std::int64_t type, std::int64_t chapterId,
                                                       std::int64_t checkpointId) const {
    const std::vector<CheckpointInfo>* list = getAllCheckPoints(type, chapterId);
    if (list == nullptr) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].DefineID == checkpointId) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

bool ChapterDataPool::isLastCheckpoint(std::int64_t type, std::int64_t chapterId,
                                       std::int64_t checkpointId) const {
    const std::vector<CheckpointInfo>* list = getAllCheckPoints(type, chapterId);
    // Judged by the stored list, so the answer is also false while the chapter's checkpoints have
    // not arrived.
    return list != nullptr && !list->empty() && list->back().DefineID == checkpointId;
}

// Applies a won battle to the stored checkpoint and chapter, then announces it. Lost battles and
// checkpoints that are not stored are ignored. The records are changed before the first event goes
// out, and steps that belong to a first pass come after the early return further down.
void ChapterDataPool::updateCheckpointInfo(const pkt::S2C_DupResult& result) {
    if (!result.WinFlag) {
        return;
    }
    CheckpointInfo* record = findCheckpoint(result.Type, result.DefineID);
    if (record == nullptr) {
        return;
    }
    const auto* row = checkpointRow(result.DefineID);
    // The result names just the checkpoint; its config row leads to the chapter. Without a row or
    // a stored chapter the checkpoint is still updated, and the chapter totals and the chapter
    // event are skipped.
    ChapterInfo* chapter = row == nullptr ? nullptr : findChapter(result.Type, row->EnterChapter);
    bool firstPass = false;
    std::uint32_t gained = 0;
    if (result.Type == DT_Train) {
        // Training stars are three separate goals, not a best score. Growing the list to three
        // keeps the indexes below valid when the stored record has fewer.
        record->PassedStar.resize(std::max<std::size_t>(record->PassedStar.size(), 3), 0);
        for (std::size_t i = 0; i < 3 && i < result.PassedStar.size(); ++i) {
            // Goals add up over several battles. With {1, 0, 0} stored and {0, 1, 0} in the
            // result, the record becomes {1, 1, 0}, gained is 1 and Star rises from 1 to 2.
            if (record->PassedStar[i] == 0 && result.PassedStar[i] == 1) {
                record->PassedStar[i] = 1;
                ++gained;
            }
        }
        if (gained > 0) {
            firstPass = record->Star == 0;
            record->Star = static_cast<std::uint8_t>(record->Star + gained);
        }
    } else if (result.Star > record->Star) {
        // Read before Star is overwritten, since zero stars is what marks a checkpoint as not yet
        // passed.
        firstPass = record->Star == 0;
        // The chapter total grows by the improvement alone: going from 1 star to 3 adds 2, and a
        // repeat with 3 adds nothing.
        gained = static_cast<std::uint32_t>(result.Star - record->Star);
        record->Star = result.Star;
    }
    // A win that brings no new star ends here, without events and without a change to the
    // counters.
    if (gained == 0) {
        return;
    }
    if (chapter != nullptr) {
        chapter->ReceivedStar += gained;
    }
    if (firstPass) {
        if (chapter != nullptr) {
            ++chapter->TotalPassCount;
        }
        EventManager::sendEvent(evt::FUBEN_FIRST_PASS{static_cast<std::int64_t>(result.Type),
                                                      static_cast<std::int64_t>(result.DefineID)});
    }
    EventManager::sendEvent(evt::FUBEN_UPDATE_CHECKPOINT_STAR{*record});
    if (chapter != nullptr) {
        EventManager::sendEvent(evt::FUBEN_UPDATE_CHAPTER_STAR{*chapter});
    }
    // Better stars on a checkpoint passed earlier stop here; opening the next checkpoint, the gate
    // box and the guide belong to the first pass.
    if (!firstPass) {
        return;
    }
    EventManager::sendEvent(EVT::FUBEN_NEW_CHECKPOINT_OPEN);
    if (row != nullptr && row->Box) {
        EventManager::sendEvent(evt::FUBEN_UPDATE_GAGE_BOX{static_cast<std::int64_t>(result.Type),
                                                           static_cast<std::int64_t>(result.DefineID)});
        // The first pass is the moment the gate box becomes claimable. resetCheckpointBox takes
        // this one off again when the reward is collected.
        notifyBoxInc(result.Type, eBoxType::BT_Gate);
        checkNotify();
    }
    awaitFirstWinGuide(result.Type, row == nullptr ? 0 : row->EnterChapter, result.DefineID);
}

// The first-win guide waits for the battle's end and, when the chapter is now finished, for its end story.
// Each wait registers under an owner of its own, so that its handler can drop itself without holding itself
// (a handler that held its own copy was never freed).
void ChapterDataPool::awaitFirstWinGuide(std::int64_t type, std::int64_t chapterId,
                                         std::int64_t checkpointId) {
    const auto battleWait = std::make_shared<const char>();
    const EventHandler battleOver([battleWait, type, chapterId, checkpointId](const evt::BATTLE_OVER&) {
        EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, battleWait.get());
        const auto check = [checkpointId] {
            guide::checkBeginGuide(gamedata::GuideType::fristWin, checkpointId);
        };
        // The chapter is looked up again by id when the battle ends, because a pointer captured
        // earlier could be stale if the list changed in between.
        const ChapterInfo* chapter = get().findChapter(type, chapterId);
        // The chapter counts as finished when its passes times three equal its star total: 10
        // passes match a total of 30. Passing is enough, three stars on each checkpoint are not
        // needed. An unfinished or unknown chapter starts the guide check straight away.
        if (chapter == nullptr || chapter->TotalPassCount * 3 != chapter->TotalStar) {
            check();
            return;
        }
        const auto storyWait = std::make_shared<const char>();
        const EventId storyClose("dupstoryclose");
        const EventHandler storyClosed([storyWait, storyClose, check](const EventArgs&) {
            EventManager::removeObjectAllFunc(storyClose, storyWait.get());
            check();
        });
        EventManager::registEvent(storyClose, storyClosed, storyWait.get());
    });
    EventManager::registEvent(battleOver, battleWait.get());
}

// Handles the server's answer to a gate-box claim: it marks the box as taken, keeps the received
// items and lowers the counter.
void ChapterDataPool::resetCheckpointBox(const pkt::S2C_GetCheckPointBox& msg) {
    CheckpointInfo* record = findCheckpoint(msg.Type, msg.DefineID);
    if (record == nullptr) {
        return;
    }
    const auto* row = checkpointRow(msg.DefineID);
    // A second answer for the same box, or one for a checkpoint without a box, is logged and
    // dropped, so that the counter does not fall twice for one box.
    if (row == nullptr || !row->Box || record->TakeBoxReward) {
        engine::log::error("服务器肯定有问题, 不能领2次");
        return;
    }
    record->TakeBoxReward = true;
    record->BoxReward = msg.List;
    notifyBoxDec(msg.Type, eBoxType::BT_Gate);
    checkNotify();
}

// The amount of one particular item in the checkpoint's first-pass rewards, taken from the first
// matching entry, or 0 if there is none.
std::int64_t ChapterDataPool::getShenGeSuiPianNum(std::int64_t checkpointId) {
    const auto* row = checkpointRow(checkpointId);
    if (row == nullptr) {
        return 0;
    }
    for (const gamedata::FirstDropEntry& drop : row->FirstDrop) {
        if (drop.RewardType == kRewardCommodity && drop.defineid == kConstellationMaterial) {
            return drop.curstack;
        }
    }
    return 0;
}

// ---- attempts and purchases

void ChapterDataPool::cacheDupTime(const pkt::S2C_DupUpdateTime& msg) {
    if (msg.SharedTimes && msg.Total) {
        // Must be stored before the maximum is asked for: getDupAttackTimeMax reads the purchase
        // count from this very record. If the limit is 5 before a purchase and 7 after one, 5 used
        // attempts leave 2 with a purchase and 0 without.
        generalTime_ = msg;
        const std::int64_t left = getDupAttackTimeMax(DT_General, PlayerData::get().getVipLevel()) -
                                  static_cast<std::int64_t>(msg.UsedCountLimit);
        notifyTime(DT_General, left);
        checkNotify();
        return;
    }
    CheckpointInfo* record = findCheckpoint(msg.Type, msg.DefineID);
    if (record == nullptr) {
        return;
    }
    // Other messages concern a single checkpoint, which keeps its own used and bought counts.
    record->UsedCountLimit = msg.UsedCountLimit;
    record->UsedBuyCount = msg.UsedBuyCount;
}

const std::optional<pkt::S2C_DupUpdateTime>& ChapterDataPool::getDupTimeInfo(std::int64_t type) const {
    if (type == DT_General) {
        return generalTime_;
    }
    if (type == DT_Daliy) {
        return dailyTime_;
    }
    return kNoTimeInfo;
}

// Gives the attempts allowed at a VIP level. The limit comes from one list before the first
// purchase and from another after it; a level outside the list gives 0.
std::int64_t ChapterDataPool::getDupAttackTimeMax(std::int64_t type, std::int64_t vipLevel) const {
    const DupTimeCtrlRow* row = timeRow(type);
    if (row == nullptr) {
        engine::log::error("dup_time_ctrl has no row for dungeon type {}", type);
        return 0;
    }
    const std::optional<pkt::S2C_DupUpdateTime>& record = getDupTimeInfo(type);
    const bool bought = record && record->UsedBuyCount > 0;
    return atVip(bought ? row->ResetCount : row->StartCount, vipLevel).value_or(0);
}

// An empty result means that the config has no entry for this level, which differs from an entry
// that allows 0 purchases.
std::optional<std::int64_t> ChapterDataPool::getDupBuyTimeMax(std::int64_t type, std::int64_t vipLevel) {
    const DupTimeCtrlRow* row = timeRow(type);
    const std::optional<std::int64_t> count = row == nullptr ? std::nullopt : atVip(row->BuyCount, vipLevel);
    if (!count) {
        engine::log::error("fuben: {}, 没有配置 vipLevel: {}", type, vipLevel);
    }
    return count;
}

// The lowest VIP level above the player's that allows more purchases. With counts {0, 0, 1, 1, 2},
// a player at level 0 gets 2 and one at level 2 gets 4. It returns 0 when no higher level improves
// on the present count.
std::int64_t ChapterDataPool::getDupNextBuyTimeNeedVip(std::int64_t type) {
    const DupTimeCtrlRow* row = timeRow(type);
    if (row == nullptr) {
        return 0;
    }
    const std::int64_t vip = PlayerData::get().getVipLevel();
    const std::optional<std::int64_t> current = atVip(row->BuyCount, vip);
    if (!current) {
        return 0;
    }
    const std::int64_t highest = GlobaVar::kGlobalVar_MaxVipLevel();
    for (std::int64_t level = vip + 1; level <= highest; ++level) {
        const std::optional<std::int64_t> count = atVip(row->BuyCount, level);
        if (!count) {
            break;
        }
        if (*count > *current) {
            return level;
        }
    }
    return 0;
}

// The price of the next purchase, indexed by the number already made. With costs {50, 100, 200},
// none made gives 50 and two made give 200; past the end the last price goes on applying.
std::int64_t ChapterDataPool::getCheckpointBugCost(std::int64_t type, std::int64_t usedBuyCount) {
    const DupTimeCtrlRow* row = timeRow(type);
    if (row == nullptr || row->BuyCost.empty()) {
        engine::log::error("dup_time_ctrl has no purchase costs for dungeon type {}", type);
        return 0;
    }
    const std::size_t place = static_cast<std::size_t>(std::max<std::int64_t>(usedBuyCount, 0));
    return place < row->BuyCost.size() ? row->BuyCost[place] : row->BuyCost.back();
}

std::int64_t ChapterDataPool::calcDailyDupTimes() const {
    const gamedata::DailyGroups* groups = gamedata::dailyGroups();
    if (groups == nullptr) {
        return 0;
    }
    const std::int64_t weekday = GlobalFun::getTimeData(GlobalFun::getServerTime()).WeekDay;
    // The config decides which checkpoints count for the server's weekday and the player's level;
    // the callback reports whether one is used up. A checkpoint without a stored record counts as
    // unused.
    return gamedata::dailyAttemptCount(*groups, weekday, playerLevel(), [this](std::int64_t checkpointId) {
        const CheckpointInfo* record = getCheckpointInfo2(DT_Daliy, checkpointId);
        return record != nullptr && record->UsedCountLimit != 0;
    });
}

std::int64_t ChapterDataPool::getDupGainExp(std::int64_t stamina) {
    return gamedata::checkpointGains(stamina, playerLevel()).exp;
}

std::int64_t ChapterDataPool::getDupGainSiliver(std::int64_t stamina) {
    return gamedata::checkpointGains(stamina, playerLevel()).silver;
}

// ---- red points

ChapterDataPool::Counters* ChapterDataPool::mutableCounters(std::int64_t type) {
    const auto found = counters_.find(type);
    return found == counters_.end() ? nullptr : &found->second;
}

const ChapterDataPool::Counters* ChapterDataPool::counters(std::int64_t type) const {
    const auto found = counters_.find(type);
    return found == counters_.end() ? nullptr : &found->second;
}

// Daily dungeons have no box count and are ignored here, as are unknown types. A kind other than
// the star box is counted as a gate box.
void ChapterDataPool::notifyBoxInc(std::int64_t type, std::int64_t kind) {
    Counters* counter = type == DT_Daliy ? nullptr : mutableCounters(type);
    if (counter == nullptr) {
        return;
    }
    ++(kind == eBoxType::BT_Star ? counter->starBox : counter->gateBox);
}

void ChapterDataPool::notifyBoxDec(std::int64_t type, std::int64_t kind) {
    Counters* counter = type == DT_Daliy ? nullptr : mutableCounters(type);
    if (counter == nullptr) {
        return;
    }
    std::int64_t& value = kind == eBoxType::BT_Star ? counter->starBox : counter->gateBox;
    // A claim the pool never counted (a box list that never arrived) must not drive the count negative.
    value = std::max<std::int64_t>(value - 1, 0);
}

void ChapterDataPool::notifyTime(std::int64_t type, std::int64_t n) {
    if (type != DT_General && type != DT_Daliy) {
        return;
    }
    // A negative remainder, such as 5 attempts used against a limit of 3, is stored as 0.
    mutableCounters(type)->time = std::max<std::int64_t>(n, 0);
}

// Works out the red points from the counters and sends them; it changes no counter, so it can be
// called after any update. The daily form handles its quick entry alone, and the other form covers
// the remaining types and the chapter entry.
bool ChapterDataPool::checkNotify(bool dailyOnly) {
    if (dailyOnly) {
        const bool on = levelReaches(kDailyOpenRow) && counters(DT_Daliy)->time > 0;
        if (on) {
            EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
                int{FenZhengquickEntry::VIPDUP}, kDailyQuickEntry,
                FenZhengquickEntry::Callback([](engine::ui::Widget*) { openWindow(eUI::UI_VIP_CHAPTER); })});
        } else {
            EventManager::sendEvent(
                evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::VIPDUP}, kDailyQuickEntry});
        }
        return on;
    }
    bool anyOn = false;
    for (const std::int64_t type : {DT_Normal, DT_Elite, DT_General, DT_Train}) {
        const bool shown = type == DT_Normal    ? true
                           : type == DT_Elite   ? levelReaches(kEliteOpenRow)
                           : type == DT_General ? levelReaches(kGeneralOpenRow)
                                                : false;
        if (!shown) {
            // A type whose level is not reached sends no event and does not light the overall
            // point either. Training is skipped in the same way, although its boxes are counted.
            continue;
        }
        const Counters& counter = *counters(type);
        // One reason is enough: an unclaimed box, an attempt left or an unbeaten foe. The enemy
        // flag is optional and counts as off until notifyEnemy has set it.
        const bool on =
            counter.starBox + counter.gateBox > 0 || counter.time > 0 || counter.enemy.value_or(false);
        EventManager::sendEvent(evt::FUBEN_UPDATE_REDPOINT{type, on});
        anyOn = anyOn || on;
    }
    RedPoint::sendRedPoint(anyOn, eUI::UI_CHAPTER);
    return anyOn;
}

// ---- foe invasions

void ChapterDataPool::saveEnemyInvasion(const std::vector<pkt::DupFoeInfo>& list) {
    // The whole list is replaced, so foe pointers from getEnemyData or getEnemyDataWithFoeID do
    // not survive this call.
    foes_.clear();
    for (const pkt::DupFoeInfo& entry : list) {
        FoeInfo foe;
        // Copies just the wire part into the larger record; the two config pointers are looked up
        // below.
        static_cast<pkt::DupFoeInfo&>(foe) = entry;
        foe.chapterInfo = gamedata::loader().row<gamedata::DupChapterRow>(entry.ChapterID);
        foe.pointInfo = gamedata::loader().row<FoeInvasionRow>(entry.FoeID);
        // The foe is kept even without its row, so users of pointInfo have to test it for null.
        if (foe.pointInfo == nullptr) {
            engine::log::error("foe {} has no foeinvasion row", entry.FoeID);
        }
        foes_.push_back(foe);
    }
    // Sorted before the events go out, so that listeners read the foes in chapter order; foes of
    // the same chapter keep the server's order.
    std::stable_sort(foes_.begin(), foes_.end(),
                     [](const FoeInfo& a, const FoeInfo& b) { return a.ChapterID < b.ChapterID; });
    notifyEnemy();
    checkNotify();
    EventManager::sendEvent(EVT::FUBEN_UPDATE_ENEMYLIST);
}

void ChapterDataPool::notifyEnemy() {
    // Recomputed from the whole list instead of being counted up and down. An empty list has no
    // unbeaten foe and switches the flag off.
    mutableCounters(DT_Elite)->enemy = !isEnemyAllBack();
}

void ChapterDataPool::updateEnemyData(const pkt::S2C_ChallengeFoe& reply) {
    if (reply.WinFlag) {
        for (FoeInfo& foe : foes_) {
            if (foe.FoeID == reply.FoeID) {
                // Raised before the event, so that a listener calling getEnemyData for this
                // chapter no longer gets the beaten foe.
                ++foe.ChallengeTime;
                EventManager::sendEvent(
                    evt::FUBEN_UPDATE_ENEMYINFO{static_cast<std::int64_t>(foe.ChapterID)});
                break;
            }
        }
    }
    notifyEnemy();
    checkNotify();
}

// Returns the first foe of the chapter that is still unbeaten; a beaten one stays in the list and
// can be found by its id with getEnemyDataWithFoeID.
const ChapterDataPool::FoeInfo* ChapterDataPool::getEnemyData(std::int64_t chapterId) const {
    for (const FoeInfo& foe : foes_) {
        if (foe.ChapterID == chapterId && foe.ChallengeTime == 0) {
            return &foe;
        }
    }
    return nullptr;
}

const ChapterDataPool::FoeInfo* ChapterDataPool::getEnemyDataWithFoeID(std::int64_t foeId) const {
    for (const FoeInfo& foe : foes_) {
        if (foe.FoeID == foeId) {
            return &foe;
        }
    }
    return nullptr;
}

// False for an unknown foe id as well, so a false result does not prove that the foe is still
// there.
bool ChapterDataPool::isEnemyBack(std::int64_t foeId) const {
    const FoeInfo* foe = getEnemyDataWithFoeID(foeId);
    return foe != nullptr && foe->ChallengeTime > 0;
}

bool ChapterDataPool::isEnemyAllBack() const {
    return std::none_of(foes_.begin(), foes_.end(),
                        [](const FoeInfo& foe) { return foe.ChallengeTime == 0; });
}

// Registers the full reset and not clear(), so that the foe list and the activity data go along
// with the dungeon progress.
HG_REGISTER_POOL("ChapterDataPool", [] { ChapterDataPool::get().reset(); });
