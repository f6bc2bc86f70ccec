#pragma once

// The sign-in roulette (`RouletteDataPool`): the weekday wheel's data handed in by the sign-in page, the
// weekend wheel's data, the two prize tables, the two record lists, the draw-pending flag, and top button 13
// with its red point. Monday to Friday is the weekday wheel, Saturday and Sunday the weekend wheel, by the
// server's calendar. Nothing of it is cleared when the main scene is left.

#include "app/public/CommonPacketActivity.h"
#include "app/public/WeekendSignPacket.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/roulette/Roulette.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace gamedata {

struct SignRandomEncRow;

// One weekend stage: the recharge that attains it and its eight prizes.
struct WeekendSignRow {
    static constexpr std::string_view kTable = "weekendsign";
    std::int64_t defineid = 0;
    std::int64_t money = 0;
    std::vector<RewardRecord> enclist;
};
HG_CONFIG_ROW(WeekendSignRow, defineid, money, enclist);

}  // namespace gamedata

namespace RouletteDataPool {

// Item that pays a weekday draw without a sign-in.
inline constexpr std::int64_t kDrawTicket = 40445;
inline constexpr int kTopButton = 13;
inline constexpr int kStages = 4;
inline constexpr int kSlots = 8;
inline constexpr double kSlotDegrees = 45;

// Saturday and Sunday of the server's calendar (weekday 6 or 7).
bool isWeekend();
// Where the spin stops for a slot (1-8): the middle of the slot's eighth, clockwise from rest.
constexpr double stopAngle(int slot) {
    return (slot - 1) * kSlotDegrees + kSlotDegrees / 2;
}

void initNormalTab();
std::vector<const gamedata::SignRandomEncRow*> getNormalTab();
// The prize band of the level: the first row in table order holding it, or null.
const gamedata::SignRandomEncRow* bandFor(std::int64_t level);
void initWeekendTab();
const gamedata::WeekendSignRow* getWeekendTab(int stage);

const NormalData& normalData();
std::optional<NormalData> getNormalData();
// A luxury draw is available: the entry's draws earned differ from those done.
bool luxuryDrawAvailable();
void setWeekendData(const pkt::SC_WeekendSign& data);
const std::optional<pkt::SC_WeekendSign>& getWeekendData();
bool stageAttained(int stage);
bool stageDrawn(int stage);
void setRecordList(const pkt::SC_WeekendRecord& message);
const std::vector<pkt::WeekendSignRecord>& getRecordList(int tab);
void receiveWeekendSign(const pkt::SC_WeekendSignRet& message);
// Set by a wheel right after its draw request.
void setChou(bool pending);
bool drawPending();
void selectActivePage();
void closeUI();
void initInfo();
bool redPointLit();
void reset();

}  // namespace RouletteDataPool

void sendWeekendSignEvent(int stage);
// 1 fills record list 1; any other list opens the record window when it arrives.
void sendWeekendRecordEvent(int tp);
// The weekday wheel's two draws: one paid with a draw ticket, and the luxury draw of the sign-in entry's
// counts. Both wait for SC_SignUpOk.
void sendTicketDraw();
void sendLuxuryDraw(const pkt::SignOneData& info);
