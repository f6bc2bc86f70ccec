#pragma once

// The money tree, the share page and the rating page as the devserver keeps them, per role guid. Closed by
// default, so that other roads see no push at the entry to the main scene.

#include "devserver/StateJson.h"

#include "app/public/MammonPacket.h"
#include "app/public/enum/RewardEnums.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {

// Equal to the client's cooldown between two worships.
inline constexpr std::int64_t kMammonInterval = 1800;

struct ActivityPagesMoreRole {
    pkt::S2C_GetMammonData mammon{0, 0, 0, {{RewardType::bind, 0, 0}}, false};
    // Share rows reached and rewarded, and the codes handed out for them.
    std::set<std::uint32_t> shareReached{1, 3};
    std::set<std::uint32_t> shareRewarded;
    std::map<std::uint32_t, std::string> shareCodes;
    std::uint8_t rateGet = 0;
    std::uint8_t rateJump = 0;
};
HG_DEVSERVER_FIELDS(ActivityPagesMoreRole, mammon, shareReached, shareRewarded, shareCodes, rateGet,
                    rateJump);

struct ActivityPagesMoreState {
    bool shareOpen = false;
    bool rateOpen = false;
    // Soul coins one worship adds to the accumulated reward, and what a worship pays.
    std::uint32_t mammonStep = 200;
    RoleEntries<ActivityPagesMoreRole> roles;
};
HG_DEVSERVER_STATE(ActivityPagesMoreState, "ActivityPagesMoreState", roles);

}  // namespace devserver
