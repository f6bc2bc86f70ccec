#pragma once

// The devserver's training lands: each role's six lands (land 1 open at the start), trainings that end by the
// clock with one find at the start and the hero's fragment at the end, harvests, plans, one-key starts, land
// skills paid in coupons, the conquest fight (won), and the friends' lands of fixtures/jindi.json with their
// riots to suppress.

#include <cstdint>
#include <string>

namespace devserver {

class DevServer;

namespace jindi {

// The newest connection's role: the accumulated training hours (for the land skills).
bool setTrainingHours(DevServer& server, std::uint32_t hours);
// The newest connection's role: every training ends now.
bool finishTrainings(DevServer& server);

}  // namespace jindi
}  // namespace devserver
