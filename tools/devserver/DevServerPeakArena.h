#pragma once

// The peak arena: what the devserver keeps of it.

namespace devserver {

struct PeakArenaState {};

}  // namespace devserver
