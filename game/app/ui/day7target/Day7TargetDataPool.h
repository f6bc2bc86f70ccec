#pragma once

// The week targets (`Day7TargetDataPool`): the open events of the last open list (state 1 running or 2 on
// display), shown on the main city's four week-target buttons (top buttons 41 to 44) in list order, the
// player's value and claimed boxes per kind from the last ranking reply, and the red-point marks per kind.
// The pool lives for the run; the next open list replaces the shown events.

#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/WeekTargetPacket.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include "app/ui/day7target/Day7target.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Week-target kinds; `WeekTagetType` (sic) is the name the server's tables use.
enum class WeekTagetType : std::int64_t {
    Partner = 1,
    Artifact = 2,
    Equip = 3,
    Fabao = 4,
    Ptgk = 5,
    Jygk = 6,
    Sjzd = 7
};

namespace gamedata {

struct WeekTargetRow {
    static constexpr std::string_view kTable = "weektarget";
    std::int64_t defineid = 0;
    std::string Uititle;
    std::string UIName;
    std::string titileStr;  // (sic)
    std::int64_t Helpid = 0;
    std::string Tips;
    std::string rankTips;
    std::string shangbangTips;
};
HG_CONFIG_ROW(WeekTargetRow, defineid, Uititle, UIName, titileStr, Helpid, Tips, rankTips, shangbangTips);

// `DrawConditon` (sic).
struct WeekTargetBox {
    std::int64_t DrawConditon = 0;
    std::vector<RewardRecord> Reward;
};
HG_CONFIG_ROW(WeekTargetBox, DrawConditon, Reward);

struct WeekTargetBaodiRow {
    static constexpr std::string_view kTable = "weektargetbaodi";
    std::int64_t defineid = 0;
    std::vector<WeekTargetBox> boxes;
};
HG_CONFIG_ROW(WeekTargetBaodiRow, defineid, boxes);

struct WeekTargetBand {
    std::int64_t minlevel = 0;
    std::int64_t maxlevel = 0;
    std::vector<RewardRecord> Reward;
};
HG_CONFIG_ROW(WeekTargetBand, minlevel, maxlevel, Reward);

struct WeekTargetRankRow {
    static constexpr std::string_view kTable = "weektargetrank";
    std::int64_t defineid = 0;
    std::vector<WeekTargetBand> bands;
};
HG_CONFIG_ROW(WeekTargetRankRow, defineid, bands);

}  // namespace gamedata

struct WeekTargetEvent {
    std::int64_t openintype = 0;
    std::int64_t openstate = 0;
};

struct WeekTargetProgress {
    std::uint32_t rankvalue = 0;
    std::vector<std::uint32_t> getbxlist;
};

class Day7TargetDataPool {
  public:
    static Day7TargetDataPool& get();

    void setShowUITypeList(const std::vector<pkt::WeekTargeState>& list);
    // The shown events in slot order.
    const std::vector<WeekTargetEvent>& getShowUITypeList() const { return events; }
    void recvActivityDataByType(const pkt::SC_WeekTargetRank& reply);
    void recvWeekTargetOpenBox(const pkt::SC_WeekTargetOpenBox& reply);
    // Clears the kind's red-point mark.
    void openTypeUISetRedPoint(std::int64_t type) { marks.erase(type); }
    bool marked(std::int64_t type) const { return marks.contains(type); }
    void showMainRedPoint();
    const WeekTargetProgress* progressOf(std::int64_t type) const;
    // The first box of the kind reached (`DrawConditon` at most the value) and not claimed.
    static bool hasReachedBox(const gamedata::WeekTargetBaodiRow& boxes, const WeekTargetProgress& progress);
    // Requests the event's ranking (`CS_WeekTargetRank`).
    void sendCS_WeekTargetRank(std::int64_t type) const;

    std::vector<WeekTargetEvent> events;

    void clearShown() {
        events.clear();
        progress_.clear();
    }
    void reset() { *this = Day7TargetDataPool(); }

  private:
    Day7TargetDataPool() = default;

    std::map<std::int64_t, WeekTargetProgress> progress_;
    // Kinds 1 to 7 are marked from the start, until their window is opened from the main screen.
    std::set<std::int64_t> marks{1, 2, 3, 4, 5, 6, 7};
};

void sendCS_WeekTargetMain();
void sendCS_WeekTargetRank(std::int64_t type);
void sendCS_WeekTargetOpenBox(std::int64_t type, std::int64_t position);
