#pragma once

// The titles and badges as the devserver keeps them, per role guid: each title's use period, the worn
// title, the owned badges. The sample titles (their use periods and items) are those of data/title.json.
// Test hooks push the server's own title operations (3 gained, 4 gone) and the exclusive-holder list, and
// switch refusals on.

#include "devserver/StateJson.h"

#include "app/public/TitlePacket.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DevServer;

struct TitleRole {
    std::map<std::uint32_t, pkt::TitleStateData> titles;
    std::uint32_t worn = 0;
    std::vector<pkt::OneBadge> badges;
};
HG_DEVSERVER_FIELDS(TitleRole, titles, worn, badges);

struct TitlesServerState {
    RoleEntries<TitleRole> roles;
    // Every title operation is answered with `Sucess` unset while this is on.
    bool refuseTitles = false;
    bool refuseBadges = false;
};
HG_DEVSERVER_STATE(TitlesServerState, "TitlesServerState", roles);

namespace titles {

TitlesServerState& state(DevServer& server);
// The role's records (made on first use).
TitleRole& roleOf(DevServer& server, const std::string& guid);
// The use period of a sample title in days (999 for good); nothing for a title the server does not know.
std::optional<std::uint32_t> daysOf(std::uint32_t titleId);

// To the newest game connection's role; false without one.
bool pushTitleData(DevServer& server);
bool pushGained(DevServer& server, std::uint32_t titleId);
bool pushGone(DevServer& server, std::uint32_t titleId);
bool pushExclusive(DevServer& server, const std::vector<pkt::ExclusiveTitle>& list);
bool pushBadges(DevServer& server);

}  // namespace titles
}  // namespace devserver
