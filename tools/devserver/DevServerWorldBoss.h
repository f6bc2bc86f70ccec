#pragma once

// The devserver's world boss: one boss for the server (level 1, 1000000 hit points), each role's attempts,
// camp, purchases, honour and damage, the rankings of the camps, the top four, the report and the claimed
// milestones. An attack hits for a fixed damage and pushes the hit; a kill revives the boss a level higher a
// minute later and pushes the revival; after each hit the role's honour goes out as the red-point push.
// Purchases are priced here; a wrong total is refused (0 bought). The demon invasion: the demons risen for
// the roles (`raiseDemon`), attacks for a fixed damage with their report and death, shares, a sample ranking
// and merit claims, each id granted once.

#include <cstdint>
#include <string>

namespace devserver {

class DevServer;

namespace worldboss {

inline constexpr std::uint32_t kHitDamage = 50000;
inline constexpr std::uint32_t kHitHonour = 80;
inline constexpr std::uint32_t kHitMerit = 65;
inline constexpr std::uint32_t kBossHp = 1000000;
inline constexpr std::uint32_t kReviveSeconds = 60;
inline constexpr std::uint32_t kDemonHp = 100000;
inline constexpr std::uint32_t kDemonHit = 20000;

// Another player's hit on the boss, pushed to the newest game connection; false without one.
bool pushHit(DevServer& server, const std::string& playerName, std::uint32_t damage);
// The boss dies by that player's blow and revives a level higher; the revival is pushed to the newest game
// connection.
bool pushRevival(DevServer& server, const std::string& lastBlow);
// A demon of that `MonsterUprising` row and level rises for the role of the newest game connection.
bool raiseDemon(DevServer& server, std::uint32_t upid, std::uint32_t level);

}  // namespace worldboss
}  // namespace devserver
