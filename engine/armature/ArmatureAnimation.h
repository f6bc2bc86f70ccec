#pragma once

#include "engine/armature/ArmatureData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Armature;
class Bone;

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

// Plays an armature's movements on the frame clock (scaled by the scheduler's time scale and by its own
// speed). Every event comes from a frame step, never from inside play(): START in the first step after play,
// then the frame events in time order, then COMPLETE once for a movement that does not loop, or LOOP_COMPLETE
// at the end of every round of one that does. A long frame delivers all of them, in that order.
// A callback may play another movement, stop, or remove the armature (even its last reference): the step ends
// there and nothing stale is delivered.
class ArmatureAnimation {
  public:
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movementId)>;
    using FrameEventCallback = std::function<void(Bone* bone, const std::string& eventName,
                                                  int originFrameIndex, int currentFrameIndex)>;

    explicit ArmatureAnimation(Armature& armature) : armature_(armature) {}
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    // `durationTo` (blend frames) is accepted and ignored: nothing is drawn. `loop`: -1 the movement's own
    // setting, 0 once, above 0 looping. An unknown movement is logged and completes after
    // kDefaultMovementSeconds.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Plays the movements one after another, each once; with `loop` the list starts over after the last.
    void playWithNames(const std::vector<std::string>& movementNames, int durationTo = -1, bool loop = true);
    void playWithIndexes(const std::vector<int>& indexes, int durationTo = -1, bool loop = true);
    // Jumps to a frame of the current movement (the first movement when none was played) and plays on from
    // there, or holds it; frame events before that frame are skipped.
    void gotoAndPlay(int frameIndex);
    void gotoAndPause(int frameIndex);

    void stop();
    void pause();
    void resume();

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPause() const { return paused_; }
    bool isComplete() const { return complete_; }

    void setSpeedScale(double speedScale) { speedScale_ = speedScale; }
    double getSpeedScale() const { return speedScale_; }

    const std::string& getCurrentMovementID() const { return movementId_; }
    // The index in the armature's data of what plays; -1 before any play and for a movement it lacks.
    int getCurrentMovementIndex() const { return movementIndex_; }
    int getMovementCount() const;
    int getCurrentFrameIndex() const;
    // Length of the current movement in frames and in seconds.
    int getRawDuration() const { return frames_; }
    double getDurationSeconds() const { return seconds_; }

    void setMovementEventCallFunc(MovementEventCallback callback) { movementCallback_ = std::move(callback); }
    void setFrameEventCallFunc(FrameEventCallback callback) { frameCallback_ = std::move(callback); }

    // One frame step of `dt` scaled seconds; the armature calls it while it is on the running scene.
    void update(double dt);

  private:
    struct Queued {
        std::string name;
        int index = 0;
        bool byIndex = false;
    };

    void start(const MovementData* movement, std::string movementId, int index, int loop);
    void startIndex(int index, int loop);
    void startName(const std::string& name, int loop);
    void playQueued();
    void seekFrame(int frameIndex);
    bool emitMovement(MovementEventType type, std::uint64_t playId);
    bool emitFrameEvent(const FrameEventData& event, std::uint64_t playId);

    Armature& armature_;
    std::string movementId_;
    int movementIndex_ = -1;
    const std::vector<FrameEventData>* events_ = nullptr;
    double fps_ = kDefaultArmatureFps;
    double seconds_ = 0;
    int frames_ = 0;
    bool loop_ = false;
    bool hasMovement_ = false;

    double time_ = 0;
    std::size_t nextEvent_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool startPending_ = false;
    double speedScale_ = 1;
    std::uint64_t playId_ = 0;

    std::vector<Queued> queue_;
    std::size_t queuePosition_ = 0;
    bool queueLoops_ = false;

    MovementEventCallback movementCallback_;
    FrameEventCallback frameCallback_;
};

}  // namespace engine
