#pragma once

// The guild skills' requests and replies: the skill list (opening the skills window when the fetch asked
// for it), research, raise and learn. The replies update the skill store of the guild state.

#include <cstdint>

namespace LegionSkillMsg {

// `open`: the reply opens the skills window. One wish is kept; a failed fetch drops it.
void sendFactionGetSkillInfo(bool open = false);
void sendFactionResearchSkill(std::uint32_t skillId);
void sendFactionUpdateSkill(std::uint32_t skillId);
void sendFactionLearnSkill(std::uint32_t skillId);
bool pendingOpen();
void resetWish();

void registHandlers();

}  // namespace LegionSkillMsg
