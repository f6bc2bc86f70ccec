#pragma once

// The arena ladder and the server boss: what the devserver keeps of it.

namespace devserver {

struct ArenaState {};

}  // namespace devserver
