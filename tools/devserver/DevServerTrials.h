#pragma once

// The devserver's sea trials: each role's trial-shop purchases and the stages' pass records
// (`featureState<TrialsServerState>()`, roles keyed by guid), and the test hooks that set them.

#include "devserver/StateJson.h"

#include "app/public/DupPacket.h"

#include <cstdint>
#include <map>
#include <string>

namespace devserver {

class DevServer;

struct TrialsGood {
    std::uint32_t chapter = 0;
    std::uint32_t limit = 0;
    std::uint32_t price = 0;  // unbind, after the discount
    std::uint32_t rewardType = 0;
    std::uint32_t defineId = 0;
    std::uint32_t count = 0;
};

struct TrialsServerState {
    bool loaded = false;
    std::map<std::uint32_t, TrialsGood> goods;
    // Role guid -> good -> purchases.
    std::map<std::string, std::map<std::uint32_t, std::uint32_t>> bought;
    // Stage -> its strongest and extreme passes.
    std::map<std::uint32_t, pkt::SeaTrialsPassRecord> records;
};
HG_DEVSERVER_STATE(TrialsServerState, "TrialsServerState", bought, records);

namespace trials {

// Sets a stage's pass records as every role sees them.
void setPassRecord(DevServer& server, const pkt::SeaTrialsPassRecord& record);
// Pushes the note that the player has just set a pass record to the newest game connection.
bool pushRecordSet(DevServer& server, std::uint32_t updateType, const pkt::SeaTrialsPassRecord& record);

}  // namespace trials
}  // namespace devserver
