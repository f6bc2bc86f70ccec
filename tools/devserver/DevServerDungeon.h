#pragma once

// The devserver's chapter dungeons: the sweeps a test has answered as repeats.

namespace devserver {

class DevServer;

namespace dungeon {

// The next `count` checkpoint sweeps are answered with `RetCode` 10 (the client repeats them); a count below
// 0 answers every sweep so.
void setSweepRetries(DevServer& server, int count);

}  // namespace dungeon
}  // namespace devserver
