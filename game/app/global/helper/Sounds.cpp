/*
 * Resolves a sound name to a file path through an optional JSON list, checks that the file exists,
 * then hands the path to the audio engine. The list is parsed on the first lookup into one shared
 * object and stays there until resetSoundList replaces it. Effects and music share the same path
 * lookup, and the overloads taking a number convert it to its decimal name first.
 */
#include "app/global/helper/Sounds.h"

#include "app/public/config/ConfigRow.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"

#include <utility>
#include <vector>

namespace GlobalFun {
namespace {

constexpr const char* kSoundFolder = "sound/";
constexpr const char* kSoundList = "sound/sounds_filelist.json";

struct SoundList {
    bool loaded = false;
    std::vector<std::pair<std::string, std::string>> pairs;
};

SoundList& soundList() {
    // kept across resets: reset in its place by TestClient::resetAll
    static SoundList list;
    return list;
}

const SoundList& loadedSoundList() {
    SoundList& list = soundList();
    if (list.loaded) {
        return list;
    }
    // Set before the file is read, so a missing or malformed list counts as loaded and is not
    // opened or logged again for every sound.
    list.loaded = true;
    auto& files = engine::FileUtils::get();
    if (!files.isFileExist(kSoundList)) {
        return list;
    }
    const std::optional<std::string> text = files.getStringFromFile(kSoundList);
    // With exceptions switched off, empty or broken JSON gives a discarded value, which fails the
    // array check below instead of throwing.
    const gamedata::Json parsed = gamedata::Json::parse(text.value_or(""), nullptr, false);
    if (!parsed.is_array()) {
        engine::log::error("sound list {} is not a list of pairs", kSoundList);
        return list;
    }
    for (const gamedata::Json& pair : parsed) {
        if (pair.is_array() && pair.size() >= 2 && pair[0].is_string() && pair[1].is_string()) {
            list.pairs.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
        } else {
            engine::log::error("sound list {}: an entry is not a pair of names", kSoundList);
        }
    }
    return list;
}

}  // namespace

std::string getSoundMP3(const std::string& name) {
    const std::string logical = name + ".mp3";
    // The first matching pair wins if a logical name is listed twice. A pair ("7.mp3", "hit.mp3")
    // turns 7 into "sound/hit.mp3".
    for (const auto& [listed, file] : loadedSoundList().pairs) {
        if (listed == logical) {
            return kSoundFolder + file;
        }
    }
    return kSoundFolder + logical;
}

std::string getSoundMP3(int number) {
    return getSoundMP3(std::to_string(number));
}

std::optional<int> PlaySoundEffect(const std::string& name, bool loop) {
    const std::string path = getSoundMP3(name);
    if (!engine::FileUtils::get().isFileExist(path)) {
        engine::log::error("sound effect file:{} is not exist", path);
        return std::nullopt;
    }
    return engine::Audio::get().playEffect(path, loop);
}

std::optional<int> PlaySoundEffect(int number, bool loop) {
    return PlaySoundEffect(std::to_string(number), loop);
}

bool PlayMusic(int number, bool loop) {
    const std::string path = getSoundMP3(number);
    if (!engine::FileUtils::get().isFileExist(path)) {
        engine::log::error("music file:{} is not exist", path);
        return false;
    }
    engine::Audio::get().playMusic(path, loop);
    return true;
}

void resetSoundList() {
    soundList() = SoundList();
}

}  // namespace GlobalFun
