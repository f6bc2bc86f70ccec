#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Music and sound effects. The headless build plays nothing: it keeps what would be heard (the music
// track, the effects with their handles, paused states and volumes) and a record of the recent calls
// (at least the last kRecordedCalls), which is what callers and tests observe. At most kPlayingEffects
// effects play at once; past that the oldest one-shot effect ends. Used from the frame thread only.
class Audio {
  public:
    // Far above what a scene starts at once; a phone's mixer has fewer voices.
    static constexpr std::size_t kPlayingEffects = 256;

    struct Call {
        std::string name;  // the method called, e.g. "playEffect"
        std::string path;
        bool loop = false;
        int handle = 0;
        double volume = 0.0;

        // One readable line, e.g. "playEffect sound/303.mp3 loop=false -> 1".
        std::string describe() const;
    };

    static Audio& get();

    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Replaces the music playing.
    void playMusic(const std::string& path, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const { return !music_.empty() && !musicPaused_; }
    bool isMusicLooping() const { return !music_.empty() && musicLoop_; }
    // "" when no music is on.
    const std::string& currentMusic() const { return music_; }

    // Handles start at 1 and are not reused until `reset`; 0 is never a handle.
    int playEffect(const std::string& path, bool loop = false);
    void stopEffect(int handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    bool isEffectPlaying(int handle) const;
    std::vector<int> playingEffects() const;

    // Volumes are kept within 0..1.
    void setMusicVolume(double volume);
    double musicVolume() const { return musicVolume_; }
    void setEffectsVolume(double volume);
    double effectsVolume() const { return effectsVolume_; }

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsNamed(const std::string& name) const;
    // The recorded calls, one line each.
    std::string describeCalls() const;

    void reset();

  private:
    Audio() = default;
    struct Effect {
        int handle;
        std::string path;
        bool loop;
    };

    static double clampVolume(const char* which, double volume);
    void record(Call call);

    std::string music_;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    std::vector<Effect> effects_;
    bool effectsPaused_ = false;
    int nextHandle_ = 1;
    double musicVolume_ = 1.0;
    double effectsVolume_ = 1.0;
    std::vector<Call> calls_;
};

}  // namespace engine
