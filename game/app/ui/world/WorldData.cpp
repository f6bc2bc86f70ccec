/*
 * Keeps the match rows, the teams the player has backed and two clocks, and answers from them
 * whether a match is coming, open or ended. Time is compared in two forms: 14-digit stamps for
 * before and after, and seconds for differences. The lists handed to the windows are copies,
 * sorted with coming matches first. A main reply replaces the backed teams and sets both clocks,
 * and a support reply adds one team.
 */
#include "app/ui/world/WorldData.h"

#include "app/global/PoolRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/WorldCheerPacket.h"
#include "app/public/config/GameDataLoader.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

WorldData& WorldData::get() {
    static WorldData instance;
    return instance;
}

void WorldData::init() {
    loaded_ = false;
    localData_.clear();
    serverTime_ = 0;
    serverTime1_ = 0;
}

// The table is read on first use: the module loads before the data folder may be known.
std::vector<WorldRow>& WorldData::rows() const {
    // init() drops this flag together with the rows, so the next call reads the table again.
    if (!loaded_) {
        loaded_ = true;
        for (const auto& [key, row] : gamedata::loader().table<WorldRow>().rows()) {
            localData_.push_back(*row);
        }
    }
    return localData_;
}

// Accepts an integer or a string made only of digits; an empty string, a fraction or other text
// gives 0, which callers treat as no stamp.
std::int64_t WorldData::stampOf(const gamedata::Json& stamp) {
    if (stamp.is_number_integer()) {
        return stamp.get<std::int64_t>();
    }
    if (stamp.is_string()) {
        const std::string& text = stamp.get_ref<const std::string&>();
        if (!text.empty() &&
            std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
            return std::stoll(text);
        }
    }
    return 0;
}

// Goes through the digits even for a number, so table stamps and the packed clock are turned into
// seconds by the same conversion and can be subtracted.
std::int64_t WorldData::getDownTimeJie(const gamedata::Json& stamp) {
    const std::int64_t digits = stampOf(stamp);
    return digits > 0 ? GlobalFun::getTimeByStrAll(std::to_string(digits)) : 0;
}

std::int64_t WorldData::getCurrentServerTimeFormat(bool popClock) const {
    std::int64_t clock = popClock ? serverTime1_ : serverTime_;
    // Until a main reply has set the clocks, and again after reset(), the general server time
    // stands in.
    if (clock <= 0) {
        clock = GlobalFun::getServerTime();
    }
    const GlobalFun::TimeData date = GlobalFun::getTimeData(clock);
    // Packs the date into one integer, so 30 December 2026 at 12:00:00 becomes 20261230120000 and
    // compares directly with a table stamp.
    return ((((static_cast<std::int64_t>(date.Year) * 100 + date.Month) * 100 + date.Day) * 100 + date.Hour) *
                100 +
            date.Minute) *
               100 +
           date.Second;
}

std::string WorldData::getGameStartTimeFormat(const WorldRow& row) {
    const std::string digits = std::to_string(stampOf(row.starttime));
    if (digits.size() != 14) {
        engine::log::error("WorldData: match {} has no 14-digit start stamp", row.defineid);
        return "";
    }
    // Cuts by position: 20261230120000 gives month 12, day 30 and 12:00, with the year and seconds
    // left out.
    return digits.substr(4, 2) + "月" + digits.substr(6, 2) + "日  " + digits.substr(8, 2) + ":" +
           digits.substr(10, 2) + "开始";
}

std::optional<std::int64_t> WorldData::resultOf(const WorldRow& row) {
    const std::int64_t winner = stampOf(row.value);
    return winner != 0 ? std::optional<std::int64_t>(winner) : std::nullopt;
}

// The pointer leads into the cached rows. getLocalData() sorts them in place and init() clears
// them, so don't keep it across either call.
const WorldRow* WorldData::getDataById(std::int64_t id) const {
    const std::vector<WorldRow>& all = rows();
    const auto found =
        std::find_if(all.begin(), all.end(), [id](const WorldRow& row) { return row.defineid == id; });
    return found != all.end() ? &*found : nullptr;
}

bool WorldData::checkIsZhuweied(std::int64_t id) const {
    return getZwTeamid(id).has_value();
}

std::optional<std::int64_t> WorldData::getZwTeamid(std::int64_t id) const {
    // The first entry for a match wins if there are several.
    for (const pkt::OneTeam& team : zuListData_) {
        if (static_cast<std::int64_t>(team.id) == id) {
            return team.teamnumber;
        }
    }
    return std::nullopt;
}

std::string WorldData::getTeamNameByTeamId(std::int64_t team, const WorldRow& row) {
    return team == row.teamnumber1 ? row.team1 : row.team2;
}

bool WorldData::checkIsEndByid(std::int64_t id, bool popClock) const {
    const WorldRow* row = getDataById(id);
    // The end second itself counts as ended. A row whose end stamp reads as 0 is ended too, while
    // an unknown id is not.
    return row != nullptr && stampOf(row->endtime) <= getCurrentServerTimeFormat(popClock);
}

bool WorldData::checkIsOpenTime(std::int64_t id) const {
    const WorldRow* row = getDataById(id);
    if (row == nullptr) {
        return false;
    }
    const std::int64_t now = getCurrentServerTimeFormat();
    // The comparison alone would admit the end second; the countdown has no text by then, so the
    // match is already closed.
    return stampOf(row->starttime) <= now && now <= stampOf(row->endtime) && getDownTimeById(id).has_value();
}

std::optional<std::string> WorldData::getDownTimeById(std::int64_t id, bool popClock) const {
    const WorldRow* row = getDataById(id);
    if (row == nullptr) {
        return std::string();
    }
    const gamedata::Json now = getCurrentServerTimeFormat(popClock);
    const std::int64_t remaining = getDownTimeJie(row->endtime) - getDownTimeJie(now);
    // An empty optional means ended, whereas a missing row gave an empty string above; callers
    // close or redraw only on the former.
    if (remaining <= 0 && checkIsEndByid(id, popClock)) {
        return std::nullopt;
    }
    return GlobalFun::changeCDStr_new2(remaining);
}

std::int64_t WorldData::sortByEndTime(std::int64_t id) const {
    const WorldRow* row = getDataById(id);
    if (row == nullptr) {
        return 0;
    }
    // Seconds since the end, so a larger value means an older match.
    return getDownTimeJie(gamedata::Json(getCurrentServerTimeFormat())) - getDownTimeJie(row->endtime);
}

std::vector<WorldRow> WorldData::ordered(std::vector<WorldRow> rows) const {
    // Sorting by id first lets the later stable sort keep id order among matches that ended
    // together.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WorldRow& a, const WorldRow& b) { return a.defineid < b.defineid; });
    std::vector<WorldRow> coming;
    std::vector<WorldRow> ended;
    for (WorldRow& row : rows) {
        if (checkIsEndByid(row.defineid)) {
            // The age is stored in the row so that the sort below compares fixed values. Ascending
            // order puts a match that ended 60 seconds ago before one that ended 3600 seconds ago.
            row.times = sortByEndTime(row.defineid);
            ended.push_back(row);
        } else {
            coming.push_back(row);
        }
    }
    std::stable_sort(ended.begin(), ended.end(),
                     [](const WorldRow& a, const WorldRow& b) { return a.times < b.times; });
    coming.insert(coming.end(), ended.begin(), ended.end());
    return coming;
}

std::vector<WorldRow> WorldData::getLocalData() {
    std::vector<WorldRow>& all = rows();
    std::stable_sort(all.begin(), all.end(),
                     [](const WorldRow& a, const WorldRow& b) { return a.defineid < b.defineid; });
    return ordered(all);
}

std::vector<WorldRow> WorldData::getClientZwData() {
    std::vector<WorldRow> rows;
    for (const pkt::OneTeam& team : zuListData_) {
        const WorldRow* row = getDataById(team.id);
        if (row == nullptr) {
            continue;
        }
        // The team name goes into a copy, leaving the cached rows without it.
        WorldRow backed = *row;
        backed.tName = getTeamNameByTeamId(team.teamnumber, backed);
        rows.push_back(backed);
    }
    return ordered(std::move(rows));
}

// Both clocks restart from the same moment, and the old team list is replaced rather than merged.
void WorldData::serverZuweiList(const pkt::SC_WorldMain& reply) {
    serverTime_ = reply.nowtime;
    serverTime1_ = reply.nowtime;
    zuListData_ = reply.teamlist;
    std::stable_sort(zuListData_.begin(), zuListData_.end(),
                     [](const pkt::OneTeam& a, const pkt::OneTeam& b) { return a.id < b.id; });
}

void WorldData::saveZhuweiTeam(const pkt::SC_BuyteamInfo& reply) {
    // Appended out of id order, which is harmless to the lists because ordered() sorts by id
    // itself.
    zuListData_.push_back({reply.id, reply.teamnumber, reply.bugflag});
}

bool WorldData::anyMatchAhead() const {
    const std::vector<WorldRow>& all = rows();
    return std::any_of(all.begin(), all.end(),
                       [this](const WorldRow& row) { return !checkIsEndByid(row.defineid); });
}

void WorldData::reset() {
    // The match rows are config, kept; only the server's part goes.
    zuListData_.clear();
    serverTime_ = 0;
    serverTime1_ = 0;
}

HG_REGISTER_POOL("WorldData", [] { WorldData::get().reset(); });
