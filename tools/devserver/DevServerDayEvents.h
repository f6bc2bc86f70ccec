#pragma once

// The devserver's daily tasks, as other features count them.

#include <cstdint>

namespace devserver {

class DevServer;
struct Session;

// `MissionType` of the daily tasks the server counts.
enum class TaskKind : std::uint32_t { NormalDup = 1, EliteDup = 2, Arena = 3, Recruit = 4, Strengthen = 5 };

// The role on the session did that `times` more: each of its open tasks of the kind counts on (up to its
// goal, where it becomes claimable) and its progress is pushed.
void countTask(DevServer& server, const Session& session, std::uint32_t missionType, std::uint32_t times);
inline void countTask(DevServer& server, const Session& session, TaskKind kind, std::uint32_t times = 1) {
    countTask(server, session, static_cast<std::uint32_t>(kind), times);
}

}  // namespace devserver
