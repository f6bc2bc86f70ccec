#pragma once

#include "app/public/config/ConfigRow.h"

#include <functional>
#include <optional>
#include <string>

// The helper library `GlobalFun`: sounds and music by number, and the story talk and battle comic.
namespace GlobalFun {

// "sound/" + the file the sound list names for "<number>.mp3", else "sound/<number>.mp3". The sound list is
// the optional file "sound/sounds_filelist.json": a list of [logical name, file name] pairs, read once.
std::string getSoundMP3(int number);
std::string getSoundMP3(const std::string& name);
// Plays the sound when its file exists and returns its handle; otherwise logs
// "sound effect file:%s is not exist" and plays nothing. The switches of the settings only set volumes.
std::optional<int> PlaySoundEffect(int number, bool loop = false);
std::optional<int> PlaySoundEffect(const std::string& name, bool loop = false);
// Replaces the music playing; "music file:%s is not exist" when the file is missing.
bool PlayMusic(int number, bool loop = true);
// Forgets the sound list so that the next sound reads it again (tests).
void resetSoundList();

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
