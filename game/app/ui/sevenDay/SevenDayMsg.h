#pragma once

// The opening event's requests and reply handlers. The configuration and the data message may come in either
// order: data that comes first is held whole and applied once when the configuration comes.

#include "app/public/SevenDayPacket.h"
#include "app/ui/sevenDay/SevenDay.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace SevenDayMsg {

// What the module keeps between the two messages.
struct JoinState {
    bool configReceived = false;
    bool dataReceived = false;
    std::optional<pkt::SC_Day7Data> keptData;
};
const JoinState& joinState();
// Back to nothing received: another login must not join its config with the last account's data.
void resetJoin();

void receiveSevenDayCfg(const pkt::SC_Day7Cfg& config);
void receiveSevenDayData(const pkt::SC_Day7Data& data);
void receiveSevenDayGetEnc(const pkt::SC_Day7GetEnc& reply);
void receiveSevenDayBuyRet(const pkt::SC_Day7BuyOneRet& reply);
}  // namespace SevenDayMsg

// A task claim or the offer (`wujiangno` 0, or the chosen reward from 1).
void sendSevenDayGetEvent(int day, int tabno, std::int64_t defineid, int wujiangno);
void sendSevenDayBuyEvent(std::int64_t buyid, int buyselect, int buycount);
// The player's total power rose; nothing answers.
void sendSevenDayUpdateEvent();
