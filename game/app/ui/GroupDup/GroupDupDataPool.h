// stand-in: challenge dungeons
#pragma once

// Stand-in for the team-dungeon data pool (the challenge dungeons feature will own it): the received
// invitations, of which the main city screen only asks whether there are any.

#include <optional>
#include <string>
#include <vector>

struct GroupDupInvitation {
    std::string inviterId;
};

class GroupDupDataPool {
  public:
    static GroupDupDataPool& get();

    std::vector<GroupDupInvitation> recvedInvitationList;

    // The mode hub's needs: the red state (function 106 open and reward times left or invitations waiting),
    // which posts or withdraws quick entry `GROUPDUP` (its click opens `UI_GROUPDUP_MAINUI`); the base data,
    // empty until it arrived, and its request.
    bool checkRedpoint();
    std::optional<std::string> baseInfo;
    int rewardTimesLeft = 0;
    int initRequests = 0;

    void reset() {
        recvedInvitationList.clear();
        baseInfo.reset();
        rewardTimesLeft = 0;
        initRequests = 0;
    }

  private:
    GroupDupDataPool() = default;
};

// Requests the team dungeon's base data.
void reqInitGroupDupData();
