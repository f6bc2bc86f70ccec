#pragma once

// The season arena: what the devserver keeps of it.

namespace devserver {

struct SeasonArenaState {};

}  // namespace devserver
