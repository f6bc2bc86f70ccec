/*
 * Models audio playback as plain state: the play, stop, pause, resume and volume methods record a
 * Call and update the music fields or the effect list, and the queries answer from that state.
 * Nothing advances with time, so an effect stays listed until it is stopped, pushed out by newer
 * ones or cleared by reset().
 */
#include "engine/platform/Audio.h"

#include "engine/base/Log.h"
#include "engine/platform/BoundedRecord.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

// The name selects which fields are printed, so these strings must match the ones the methods
// below record.
std::string Audio::Call::describe() const {
    std::string line = name;
    if (!path.empty()) {
        line += " " + path;
    }
    if (name == "playMusic" || name == "playEffect") {
        line += loop ? " loop=true" : " loop=false";
    }
    if (name == "setMusicVolume" || name == "setEffectsVolume") {
        line += fmt::format(" {}", volume);
    }
    if (handle != 0) {
        // playEffect returned its handle, hence the arrow; stopEffect was given one and prints as
        // "stopEffect 3".
        line += name == "playEffect" ? fmt::format(" -> {}", handle) : fmt::format(" {}", handle);
    }
    return line;
}

void Audio::record(Call call) {
    appendBounded(calls_, std::move(call));
}

Audio& Audio::get() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static Audio* instance = new Audio();
    return *instance;
}

void Audio::playMusic(const std::string& path, bool loop) {
    record({"playMusic", path, loop, 0, 0.0});
    music_ = path;
    musicLoop_ = loop;
    // A new track starts playing even if the one before it was paused.
    musicPaused_ = false;
}

void Audio::stopMusic() {
    record({"stopMusic", {}, false, 0, 0.0});
    music_.clear();
    musicPaused_ = false;
}

void Audio::pauseMusic() {
    record({"pauseMusic", {}, false, 0, 0.0});
    // Without a track there is nothing to pause, so the flag stays false.
    musicPaused_ = !music_.empty();
}

void Audio::resumeMusic() {
    record({"resumeMusic", {}, false, 0, 0.0});
    musicPaused_ = false;
}

int Audio::playEffect(const std::string& path, bool loop) {
    const int handle = nextHandle_++;
    record({"playEffect", path, loop, handle, 0.0});
    // Appending keeps the list in starting order, which the search for the oldest below relies on.
    effects_.push_back({handle, path, loop});
    // Nothing ends a one-shot effect here; a phone would have ended the oldest long ago.
    if (effects_.size() > kPlayingEffects) {
        // The 257th effect ends the first one that does not loop. If all of them loop, the oldest
        // loop goes; if only the new one does not, it is the one that ends.
        const auto oneShot =
            std::find_if(effects_.begin(), effects_.end(), [](const Effect& effect) { return !effect.loop; });
        effects_.erase(oneShot != effects_.end() ? oneShot : effects_.begin());
    }
    return handle;
}

// A handle that is not playing changes nothing, but the call is still recorded.
void Audio::stopEffect(int handle) {
    record({"stopEffect", {}, false, handle, 0.0});
    std::erase_if(effects_, [handle](const Effect& effect) { return effect.handle == handle; });
}

void Audio::stopAllEffects() {
    record({"stopAllEffects", {}, false, 0, 0.0});
    effects_.clear();
}

void Audio::pauseAllEffects() {
    record({"pauseAllEffects", {}, false, 0, 0.0});
    // One flag for the whole list: effects started while it is set also count as not playing until
    // resumeAllEffects().
    effectsPaused_ = true;
}

void Audio::resumeAllEffects() {
    record({"resumeAllEffects", {}, false, 0, 0.0});
    effectsPaused_ = false;
}

bool Audio::isEffectPlaying(int handle) const {
    return !effectsPaused_ && std::any_of(effects_.begin(), effects_.end(),
                                          [handle](const Effect& effect) { return effect.handle == handle; });
}

std::vector<int> Audio::playingEffects() const {
    std::vector<int> handles;
    if (!effectsPaused_) {
        for (const Effect& effect : effects_) {
            handles.push_back(effect.handle);
        }
    }
    return handles;
}

double Audio::clampVolume(const char* which, double volume) {
    // Tested first because NaN fails every comparison and would pass through std::clamp unchanged.
    // Other values are pulled into range, such as 1.5 to 1.0.
    if (std::isnan(volume)) {
        log::error("audio: {} volume is not a number; 0 used", which);
        return 0.0;
    }
    return std::clamp(volume, 0.0, 1.0);
}

void Audio::setMusicVolume(double volume) {
    // Clamped before recording, so the record shows the volume in force, not the one asked for.
    musicVolume_ = clampVolume("music", volume);
    record({"setMusicVolume", {}, false, 0, musicVolume_});
}

void Audio::setEffectsVolume(double volume) {
    effectsVolume_ = clampVolume("effects", volume);
    record({"setEffectsVolume", {}, false, 0, effectsVolume_});
}

std::vector<Audio::Call> Audio::callsNamed(const std::string& name) const {
    std::vector<Call> named;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(named),
                 [&name](const Call& call) { return call.name == name; });
    return named;
}

std::string Audio::describeCalls() const {
    std::string text;
    for (const Call& call : calls_) {
        text += call.describe();
        text.push_back('\n');
    }
    return text;
}

// Leaves no record of itself. Numbering restarts at 1, so a handle kept from before may match a
// new effect.
void Audio::reset() {
    music_.clear();
    musicLoop_ = false;
    musicPaused_ = false;
    effects_.clear();
    effectsPaused_ = false;
    nextHandle_ = 1;
    musicVolume_ = 1.0;
    effectsVolume_ = 1.0;
    calls_.clear();
}

}  // namespace engine
