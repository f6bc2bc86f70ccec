// stand-in: challenge dungeons
#pragma once

// Stand-in for the ancient ruins' data pool (the challenge dungeons feature will own it): the red state with
// its two quick entries, the entry flag of the field-data reply, the ranking list, and the record of the last
// challenge that its result windows read.

#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRuins.h"

#include <cstdint>
#include <optional>
#include <vector>

class AncientRuinsDataPool {
  public:
    static AncientRuinsDataPool& get();

    // Posts quick entry `YGYJ` while battles are left, else `ZCCZ` while a reset remains, withdrawing the
    // other; true while either holds.
    bool checkRedpoint();
    // With true the coming field-data reply opens the ruins window.
    void setEntryAncient(bool flag) { entryAncient = flag; }
    bool getEntryAncient() const { return entryAncient; }
    // Keeps the list and opens `UI_AncientRuinsRankUI`.
    void receiveRankList(const pkt::SC_GetSortData& reply);

    // The last challenge; empty before the first.
    struct Challenge {
        bool isWin = false;
        std::uint32_t score = 0;
        // The challenged target of the field data.
        pkt::VoidBattleFieldTarget enemyData;
        // A won challenge's two awards: a money kind with its amount, then an item.
        std::vector<pkt::VoidBattleFieldAwardItem> Award;
    };
    const Challenge& getChallenge() const { return challenge; }
    // The challenge reply about that target; the server's win flag 0 is a win, and only a win keeps awards.
    void saveChallenge(const pkt::S2C_VoidBattleFieldChallenge& reply,
                       const pkt::VoidBattleFieldTarget& target);
    Challenge challenge;

    // What the field data would tell.
    int battlesLeft = 0;
    bool resetLeft = false;
    bool entryAncient = false;
    std::optional<pkt::SC_GetSortData> rankList;

    void reset() { *this = AncientRuinsDataPool(); }

  private:
    AncientRuinsDataPool() = default;
};

// Requests the field data (`C2S_EntryVoidBattleField`, awaiting `S2C_VoidBattleFieldData`).
void sendEntryVoidBattleFieldEvent();
