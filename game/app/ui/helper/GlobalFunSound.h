#pragma once

#include "app/global/helper/Sounds.h"
#include "app/public/config/ConfigRow.h"

#include <functional>
#include <optional>
#include <string>

// The helper library `GlobalFun`: the story talk and battle comic (its sounds and music are in Sounds.h).
namespace GlobalFun {

// Rows of `storyTalkGroup` and `storyTalkPoint`; nothing for a missing row or table.
std::optional<gamedata::Json> getStoryTalkGroupData(int id);
std::optional<gamedata::Json> getStoryTalkPointData(int id);
// Closes an open dialogue, opens `UI_StoryTalk` and sends GUIDE_STORYSTART (talk id, row, onEnd). A talk id
// without a row still ends: onEnd runs at once, so no caller waits for a dialogue that never comes.
void openStoryTalk(int talkId, std::function<void()> onEnd);
bool isStoryTalked(int flagId);
// Sets the guide flag and reports it with CS_ChangeGuideData.
void setStoryTalked(int flagId);
// Opens `UI_BATTLE_CARTOON` and sends BATTLE_CARTOON (id, onEnd).
void openBattleCartoon(int id, std::function<void()> onEnd);

}  // namespace GlobalFun
