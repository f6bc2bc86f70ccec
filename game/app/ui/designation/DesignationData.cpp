/*
 * Keeps one shared row object per title and files it by title id, by item id and by section, so a
 * state written through one path shows in the others. Table columns are loaded on first use;
 * server messages then fill in end times and states, and the list of titles waiting for activation
 * follows from those states. Wearing a title arms a timer from its end time, so end times must be
 * stored before the worn id is set. Changes go out as events that redraw rows or close windows,
 * and a change of the worn title also has the lineup recomputed.
 */
#include "app/ui/designation/DesignationData.h"
#include "app/global/EVT.h"
#include "app/public/DesignationPacket.h"
#include "app/ui/helper/RedPointEvents.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/designation/DesignationEvents.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <exception>

namespace {

using TitleState::kHoursText;

constexpr std::int64_t kTitlesFunction = 44;
// The comparison is strict: 996 days still show as a number, 997 read as permanent.
constexpr std::int64_t kLastCountedDays = 996;
constexpr std::int64_t kDaysText = 110522;
constexpr const char* kExclusiveImage = "designation/gerendingzhi.png";
constexpr const char* kExclusiveName = "专属称号";

bool isPlaceholder(const DesignationRow& row) {
    return row.USE;
}

}  // namespace

DesignationData& DesignationData::get() {
    static DesignationData instance;
    return instance;
}

namespace designation {

// Hands out a copy, so a caller holding it does not see later state changes; rowOf gives the live
// row.
std::optional<DesignationRow> titleRow(std::int64_t titleId) {
    return DesignationData::get().getDataWithDefineid(titleId);
}

std::int64_t wornTitleId() {
    return DesignationData::get().getCurTitleID();
}

void showRedPoint() {
    DesignationData::get().showRedPoint();
}

}  // namespace designation

void DesignationData::ensureLoaded() {
    if (!_init) {
        initData();
    }
}

void DesignationData::initData() {
    // Set before loading, so a table that failed to load is not read again at every access;
    // reset() clears the flag.
    _init = true;
    _data.clear();
    _srcData.clear();
    _commidKeyData.clear();
    _groupData.clear();
    try {
        for (const gamedata::TitleRow* source : gamedata::loader().table<gamedata::TitleRow>().sequence()) {
            auto row = std::make_shared<DesignationRow>();
            // Copies just the table's columns into the base part; the state and end times keep
            // their defaults until the server reports them.
            static_cast<gamedata::TitleRow&>(*row) = *source;
            row->Icon = gamedata::titleImagePath(source->Icon);
            _data.push_back(std::move(row));
        }
    } catch (const std::exception& error) {
        // No titles then, but the store and its windows still work (the exclusive section stays).
        engine::log::error("titles: the title table cannot be read: {}", error.what());
        // Drops the rows read before the failure, so the store holds either the whole table or
        // none of it.
        _data.clear();
    }
    // Rows of equal Weight keep their table order. The sections inherit this order, and so does
    // the waiting list when it is rebuilt.
    std::stable_sort(_data.begin(), _data.end(),
                     [](const auto& a, const auto& b) { return a->Weight < b->Weight; });
    for (const auto& row : _data) {
        _srcData[row->defineid] = row;
        // When several titles name the same item, the one with the highest Weight is written last
        // and wins the lookup.
        _commidKeyData[row->CommodityID] = row;
        // The first row of a type, the one with the lowest Weight, gives its section the name and
        // picture; later rows are just appended.
        auto [section, made] = _groupData.try_emplace(row->TitleType);
        if (made) {
            section->second.matchName = row->MatchName;
            section->second.titleType = row->TitleType;
            section->second.titleImg = gamedata::titleImagePath(row->Picture);
        }
        section->second.rows.push_back(row);
    }
    reOrderData();
}

// Can be run repeatedly: the exclusive section is created if the table gave none, and it ends with
// exactly one placeholder row. A placeholder found anywhere but last is removed and a new one
// appended.
void DesignationData::reOrderData() {
    auto [section, made] = _groupData.try_emplace(gamedata::kExclusiveTitleType);
    if (made) {
        section->second.matchName = kExclusiveName;
        section->second.titleType = gamedata::kExclusiveTitleType;
    }
    section->second.titleImg = kExclusiveImage;
    auto& rows = section->second.rows;
    if (rows.empty() || !isPlaceholder(*rows.back())) {
        std::erase_if(rows, [](const auto& row) { return isPlaceholder(*row); });
        auto placeholder = std::make_shared<DesignationRow>();
        placeholder->TitleType = gamedata::kExclusiveTitleType;
        placeholder->USE = true;
        rows.push_back(std::move(placeholder));
    }
    // The map is ordered by type already.
    _orderData.clear();
    // These pointers aim into _groupData. A std::map leaves its elements in place on insertion,
    // but clearing it invalidates them, so the list has to be rebuilt after every reload.
    for (auto& [type, entry] : _groupData) {
        _orderData.push_back(&entry);
    }
}

std::optional<DesignationRow> DesignationData::getDataWithDefineid(std::int64_t titleId) const {
    // Readers on the main city may come before the module loaded.
    const DesignationRow* row = const_cast<DesignationData&>(*this).rowOf(titleId);
    if (row == nullptr) {
        return std::nullopt;
    }
    return *row;
}

// The pointer belongs to the store and dies with a reload or reset(), so look the row up again
// instead of keeping it across callbacks.
DesignationRow* DesignationData::rowOf(std::int64_t titleId) {
    ensureLoaded();
    const auto found = _srcData.find(titleId);
    return found == _srcData.end() ? nullptr : found->second.get();
}

std::optional<DesignationRow> DesignationData::getDataWithCommID(std::int64_t itemId) const {
    auto& self = const_cast<DesignationData&>(*this);
    self.ensureLoaded();
    const auto found = _commidKeyData.find(itemId);
    if (found == _commidKeyData.end()) {
        return std::nullopt;
    }
    return *found->second;
}

void DesignationData::setCurTitleID(std::int64_t titleId) {
    ensureLoaded();
    _curTitleID = titleId;
    // The old timer goes first, whatever the new title is; otherwise it could later expire a title
    // that is no longer worn.
    if (_timer != 0) {
        TimerMgr::KillTimerMgr(_timer);
        _timer = 0;
    }
    const DesignationRow* row = titleId != 0 ? rowOf(titleId) : nullptr;
    if (row == nullptr) {
        return;
    }
    // With an end time of 5000 and a server time of 4400 the timer runs for 600. An end time of 0
    // or one already past arms nothing, and the title stays worn.
    const double left = row->UseEndTime - static_cast<double>(GlobalFun::getServerTime());
    if (left <= 0) {
        return;
    }
    auto timer = TimerData::create();
    timer->elapse = left;
    // Captures the id alone and finds the store through get() when it fires. expireTitle then
    // clears the stored handle by way of setCurTitleID(0).
    timer->TimerMgrFunc = [titleId](int) { DesignationData::get().expireTitle(titleId); };
    _timer = TimerMgr::SetTimer(timer);
}

// The state and the worn id change before the lineup is recomputed and the events go out, so
// whoever reads the store in response finds the title gone.
void DesignationData::expireTitle(std::int64_t titleId) {
    setTitleStateWithTitleID(titleId, TitleState::NotOwned);
    setCurTitleID(0);
    // The bonus went with the title.
    FormationRuntimeMgr::get().getruntime();
    EventManager::sendEvent(evt::UPDATE_DESIGNATION_CELL{titleId});
    EventManager::sendEvent(EVT::UPDATE_MAIN_HERO_MODEL);
}

const std::vector<DesignationSection*>& DesignationData::getOrderData() {
    ensureLoaded();
    return _orderData;
}

const std::map<std::int64_t, DesignationSection>& DesignationData::getGroupData() {
    ensureLoaded();
    return _groupData;
}

const std::vector<std::shared_ptr<DesignationRow>>& DesignationData::getNoActiveData() {
    ensureLoaded();
    return _noActiveData;
}

std::optional<DesignationIndexPath> DesignationData::getIndexPathWithTitleID(std::int64_t titleId) {
    ensureLoaded();
    for (std::size_t s = 0; s < _orderData.size(); ++s) {
        const auto& rows = _orderData[s]->rows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // The placeholder has no id of its own and is skipped. Positions count from 1: the
            // third row of the first section gives {1, 3}.
            if (!isPlaceholder(*rows[r]) && rows[r]->defineid == titleId) {
                return DesignationIndexPath{s + 1, r + 1};
            }
        }
    }
    return std::nullopt;
}

std::pair<std::size_t, std::optional<std::int64_t>> DesignationData::getSectionByComid(std::int64_t itemId) {
    ensureLoaded();
    const auto found = _commidKeyData.find(itemId);
    if (found == _commidKeyData.end()) {
        return {1, std::nullopt};
    }
    const std::int64_t titleId = found->second->defineid;
    const auto path = getIndexPathWithTitleID(titleId);
    // Falls back to section 1, so the caller has a section to open in either case.
    return {path ? path->section : 1, titleId};
}

std::optional<pkt::ExclusiveTitle> DesignationData::getExclusiveData(std::int64_t titleId) const {
    for (const pkt::ExclusiveTitle& record : _exclusiveTitleList) {
        if (record.titleid == titleId) {
            return record;
        }
    }
    return std::nullopt;
}

bool DesignationData::isCanActiveWithTitleID(std::int64_t titleId) {
    const DesignationRow* row = rowOf(titleId);
    // An unset State compares unequal to Ready, so a title the server has not reported yet cannot
    // be activated.
    return row != nullptr && row->State == TitleState::Ready && row->UseEndTime == 0;
}

void DesignationData::setTitleStateWithTitleID(std::int64_t titleId, int state) {
    if (DesignationRow* row = rowOf(titleId)) {
        row->State = state;
    }
}

// A running use period outranks the bag. With an end time of 5000, server time 4999 gives InUse;
// at 5000 the bag decides, Ready if the item is held and NotOwned if not. HeldByOther does not
// come from here but from insertExclusiveDatas.
std::optional<int> DesignationData::parseTitleState(std::int64_t titleId) {
    DesignationRow* row = rowOf(titleId);
    if (row == nullptr) {
        return std::nullopt;
    }
    const bool held = InventoryData::get().GetItemCount(ItemShowType::nomalcom, row->CommodityID) > 0;
    const int fromBag = held ? TitleState::Ready : TitleState::NotOwned;
    if (row->UseEndTime != 0 && static_cast<double>(GlobalFun::getServerTime()) < row->UseEndTime) {
        row->State = TitleState::InUse;
    } else {
        row->State = fromBag;
    }
    return row->State;
}

void DesignationData::rebuildNoActive() {
    _noActiveData.clear();
    for (const auto& row : _data) {
        if (row->State == TitleState::Ready) {
            _noActiveData.push_back(row);
        }
    }
}

void DesignationData::removeNoActive(std::int64_t titleId) {
    std::erase_if(_noActiveData, [titleId](const auto& row) { return row->defineid == titleId; });
}

void DesignationData::parseS2C_GetTitleData(const pkt::S2C_GetTitleData& msg) {
    ensureLoaded();
    for (const pkt::TitleStateData& entry : msg.List) {
        DesignationRow* row = rowOf(entry.TitleID);
        if (row == nullptr) {
            engine::log::error("title data names unknown title {}", entry.TitleID);
            continue;
        }
        row->UseEndTime = entry.UseEndTime;
        parseTitleState(entry.TitleID);
    }
    // The waiting list is derived from the states, so it is rebuilt after the whole message is
    // applied. The worn title comes next, because its timer needs the end time stored in the loop.
    rebuildNoActive();
    setCurTitleID(msg.UsedTitleID);
    if (_curTitleID != 0) {
        FormationRuntimeMgr::get().getruntime();
    }
}

void DesignationData::parseS2C_TitleOperate(const pkt::S2C_TitleOperate& msg) {
    if (!msg.Sucess) {
        return;
    }
    const std::int64_t titleId = msg.TitleID;
    DesignationRow* row = rowOf(titleId);
    if (row == nullptr) {
        engine::log::error("title operation {} for unknown title {}", msg.OperateType, titleId);
        return;
    }
    // Must precede the switch: Wear arms the expiry timer from this end time.
    row->UseEndTime = msg.TitleData.UseEndTime;
    row->LifeEndTime = msg.TitleData.LifeEndTime;
    switch (msg.OperateType) {
        case TitleOperate::Wear: {
            // Remembered before it is overwritten, so the row of the title just replaced can be
            // redrawn as well.
            const std::int64_t before = _curTitleID;
            setCurTitleID(titleId);
            if (before != 0) {
                EventManager::sendEvent(evt::UPDATE_DESIGNATION_CELL{before});
            }
            FormationRuntimeMgr::get().getruntime();
            EventManager::sendEvent(evt::UPDATE_DESIGNATION_CELL{titleId});
            EventManager::sendEvent(EVT::NOTICE_DESIGNATIONINFO_CLOSE2);
            break;
        }
        case TitleOperate::TakeOff: {
            const std::int64_t before = _curTitleID;
            setCurTitleID(0);
            FormationRuntimeMgr::get().getruntime();
            // The closing notice carries the id that was worn here until now, while the redraw
            // below uses the id from the reply.
            EventManager::sendEvent(evt::NOTICE_DESIGNATIONINFO_CLOSE{before});
            EventManager::sendEvent(evt::UPDATE_DESIGNATION_CELL{titleId});
            break;
        }
        case TitleOperate::Gained:
            row->State = TitleState::Ready;
            // Removing first keeps a repeated message from listing the title twice. The title
            // joins at the end, not at its Weight position, until the next rebuild.
            removeNoActive(titleId);
            _noActiveData.push_back(_srcData[titleId]);
            EventManager::sendEvent(evt::UPDATE_DESIGNATION_CELL{titleId});
            showRedPoint();
            break;
        case TitleOperate::Gone:
            row->State = TitleState::NotOwned;
            EventManager::sendEvent(evt::UPDATE_DESIGNATION_CELL{titleId});
            break;
        case TitleOperate::Activate: {
            row->State = TitleState::InUse;
            // Records the player as holder at once, without waiting for a new list from the
            // server; the lookup prevents a second record. The server name stays empty if no
            // server is chosen.
            if (row->TitleType == gamedata::kExclusiveTitleType && !getExclusiveData(titleId)) {
                const PlayerData& player = PlayerData::get();
                const std::optional<login::ServerChoice> area = login::chosenServer();
                _exclusiveTitleList.push_back(pkt::ExclusiveTitle{
                    player.getPalyerId(), area ? area->name : "", player.getName(), msg.TitleID});
            }
            EventManager::sendEvent(evt::NOTICE_DESIGNATIONACTIVE_CLOSE{titleId});
            EventManager::sendEvent(evt::UPDATE_DESIGNATION_CELL{titleId});
            removeNoActive(titleId);
            // Lit or cleared from the waiting list, so it follows the removal.
            showRedPoint();
            break;
        }
        default:
            engine::log::error("title operation {} is not known", msg.OperateType);
            break;
    }
}

void DesignationData::insertExclusiveDatas(const std::vector<pkt::ExclusiveTitle>& list) {
    // An empty list leaves the known holders as they are; a filled one replaces them completely.
    if (list.empty()) {
        return;
    }
    ensureLoaded();
    _exclusiveTitleList = list;
    reOrderData();
    const std::string& own = PlayerData::get().getPalyerId();
    for (const pkt::ExclusiveTitle& record : _exclusiveTitleList) {
        DesignationRow* row = rowOf(record.titleid);
        if (row == nullptr || row->TitleType != gamedata::kExclusiveTitleType) {
            continue;
        }
        // Titles held by the player keep the state they have; those of other players are marked as
        // taken.
        if (record.playerid != own) {
            row->State = TitleState::HeldByOther;
        }
    }
}

void DesignationData::showRedPoint() {
    ensureLoaded();
    const bool lit = GlobalFun::funcIsOpen(kTitlesFunction, false) && !_noActiveData.empty();
    // Sent in both cases, so the same call also puts the point out.
    RedPoint::sendRedPoint(lit, eUI::UI_Designation);
}

std::optional<gamedata::AttrMap> DesignationData::wornTitleAttr() {
    const DesignationRow* row = _curTitleID != 0 ? rowOf(_curTitleID) : nullptr;
    if (row == nullptr) {
        return std::nullopt;
    }
    return row->Attr;
}

void DesignationData::reset() {
    // The assignment below forgets the handle, so the timer is killed first. Left running, it
    // would expire a title in the fresh store.
    if (_timer != 0) {
        TimerMgr::KillTimerMgr(_timer);
    }
    *this = DesignationData();
}

TitleTimeText titleTimeText(std::int64_t secondsLeft) {
    const GlobalFun::Section left = GlobalFun::formatSection(secondsLeft);
    // From one day up the hours are dropped: 1 day and 5 hours shows as 1 day. Under a day the
    // flag is true, as the text then changes every second.
    if (left.days >= 1) {
        if (left.days > kLastCountedDays) {
            return {"永久", false};
        }
        return {gamedata::getConsStr(kDaysText, {left.days}), false};
    }
    return {gamedata::getConsStr(kHoursText, {left.hours, left.minutes, left.seconds}), true};
}

HG_REGISTER_POOL("DesignationData", [] { DesignationData::get().reset(); });
