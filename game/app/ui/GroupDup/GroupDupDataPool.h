#pragma once

// The team dungeon's state for the whole run: the last base info, the room the player is in, its difficulty
// row, the received invitations (one per sender) and the last battle result. It survives leaving the main
// scene for a reconnect and is reset when another account logs in.

#include "app/public/TeamDupPacket.h"
#include "app/ui/GroupDup/GroupDupTables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GroupDupDataPool {
  public:
    static GroupDupDataPool& get();

    // None until the first SC_TeamDupMain.
    std::optional<pkt::SC_TeamDupMain> baseInfo;
    // None outside a room.
    std::optional<std::string> guidOfRoom;
    // The room's difficulty row; an empty row when the server named an id without one.
    std::optional<gamedata::GongzhanshenjieRow> curDupcfg;
    std::vector<pkt::SC_TeamDupInviteSys> recvedInvitationList;
    std::optional<pkt::SC_TeamDupResult> battleResult;

    void setBaseInfo(const pkt::SC_TeamDupMain& info) { baseInfo = info; }
    void setRoomUuid(std::optional<std::string> guid) { guidOfRoom = std::move(guid); }
    void setCurDupCfg(std::optional<gamedata::GongzhanshenjieRow> row) { curDupcfg = std::move(row); }
    void setBattleResult(const pkt::SC_TeamDupResult& result) { battleResult = result; }

    bool isCaptain() const;
    std::uint32_t getBuyTimes() const { return baseInfo ? baseInfo->buytimes : 0; }
    std::uint32_t getLeftTimes() const { return baseInfo ? baseInfo->rwtimes : 0; }

    // An invitation to a closed room (empty guid or dupid 0) is dropped; a second one from the same sender
    // takes the first one's place with the new room and difficulty. Returns whether it was stored.
    bool insertInvitation(const pkt::SC_TeamDupInviteSys& invitation);
    void removeInvitation(const std::string& sendpid);

    // Function 106 open and reward times left or an invitation waiting; posts or withdraws quick entry
    // `GROUPDUP`. Before the first base info: false, and the quick entry is left alone.
    bool checkRedpoint();

    void reset();

  private:
    GroupDupDataPool() = default;
};

// HH:MM:SS; hours above 99 print in full.
std::string getCDTimeStr(std::int64_t seconds);

// Reward-time purchases: the k-th time bought on a day costs entry k of the price list; past its end the
// last price holds, so no purchase goes unpriced.
std::int64_t groupDupTimePrice(std::int64_t kth);
// What buying `count` more costs when `bought` were bought today.
std::int64_t groupDupBuyPrice(std::int64_t bought, std::int64_t count);
// The day's allowance at a VIP level (`gongzhan` of `viptimes`; 0 without one).
std::int64_t groupDupBuyAllowance(std::int64_t vipLevel);
