#pragma once

// The bounty arena: what the devserver keeps of it.

namespace devserver {

struct BountyArenaState {};

}  // namespace devserver
