/*
 * Builds lucky-draw messages and feeds them to a client whose clock is fixed, so the tests can set
 * up any state without a server. Prizes go into draw pages, rows go into groups, and luckyEvent
 * joins pages and groups into one event timed relative to kNow. The fixture class then pushes a
 * list of such events, or an item count, as if it had come from the server. SetUp has to run
 * before either push, since both need the client.
 */
#pragma once

// The timed events' client with the lucky draw's messages loaded, and builders of a lucky-draw list as the
// server sends it: events with their times around the fixed clock, draw and row pages, task and exchange
// rows.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/LuckyDrawPacket.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityDataPool.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityMsg.h"

#include <cstdint>
#include <string>
#include <vector>

namespace timedevents {

inline constexpr std::uint32_t kDrawItem = 49161;

// A record of 0 leaves the prize unmarked; a nonzero one, such as the 1 used by the prize list
// test, puts it among the marked prizes.
inline pkt::LuckyEncOne prize(std::uint32_t id, std::uint32_t num, std::uint8_t record = 0) {
    return {4, id, num, 0, record};
}

// The six default prizes carry the counts 5 to 10, so each can be told apart. Draw replies name
// prizes by position from 1, which makes 6 the last valid position on this page.
inline pkt::LuckyDrawPage drawPage(std::uint32_t avtid, std::uint32_t item = kDrawItem,
                                   std::vector<pkt::LuckyEncOne> prizes = {
                                       prize(40003, 5), prize(40004, 6), prize(40005, 7), prize(40043, 8),
                                       prize(40011, 9), prize(40012, 10)}) {
    return {"抽奖", "1", avtid, item, std::move(prizes)};
}

// The "2" makes this a page of rows where drawPage has "1"; it has no draw item or prizes, and its
// rows come from the event's groups.
inline pkt::LuckyDrawPage rowPage(const std::string& name = "任务") {
    return {name, "2", 0, 0, {}};
}

// The total is fixed at 10, while left, limit and exchange keep their defaults, so a test that
// depends on them sets them on the returned row.
inline pkt::FestivalListItem luckyRow(std::uint32_t id, ActivityType kind, std::uint32_t no,
                                      EncTabShowType show,
                                      std::vector<pkt::OneReward> reward = {{4, 40003, 2}}) {
    pkt::FestivalListItem item{};
    item.avttype = static_cast<std::uint32_t>(toInt(kind));
    item.id = id;
    item.avtlistitem.no = no;
    item.avtlistitem.show = toInt(show);
    item.avtlistitem.total = 10;
    item.avtlistitem.reward = std::move(reward);
    return item;
}

// An event running from `startIn` to `endIn` seconds around now.
inline pkt::LuckyDrawIcon luckyEvent(std::vector<pkt::LuckyDrawPage> pages,
                                     std::vector<pkt::FestivalOneAvt> groups = {},
                                     std::int64_t startIn = -3600, std::int64_t endIn = 3600) {
    pkt::LuckyDrawIcon event{};
    // The offset is added before the cast to unsigned, so a negative one simply gives a time
    // before kNow.
    event.starttime = static_cast<std::uint32_t>(kNow + startIn);
    event.endtime = static_cast<std::uint32_t>(kNow + endIn);
    event.listpage = std::move(pages);
    event.listitem = std::move(groups);
    return event;
}

class LuckyDrawTest : public TimedEventsTest {
  protected:
    void SetUp() override {
        TimedEventsTest::SetUp();
        client_->step();
    }
    void list(std::vector<pkt::LuckyDrawIcon> events) {
        push(PktType::SC_LuckyDrawDataList, pkt::SC_LuckyDrawDataList{std::move(events)});
    }
    // Reports a single item's count; 0 is a valid count and stands for an item no longer held.
    void hold(std::uint32_t item, std::uint32_t count) {
        push(PktType::S2C_InventoryList, pkt::SC_InventoryList{"updateone", {{item, count, 0}}});
    }
};

}  // namespace timedevents
