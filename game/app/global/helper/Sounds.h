#pragma once

#include <optional>
#include <string>

// The helper library `GlobalFun`: sounds and music by number. Below the scenes and the widget extensions,
// which play them.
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

}  // namespace GlobalFun
