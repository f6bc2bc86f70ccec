/*
 * Advances one movement at a time along a clock in seconds and reports its start, frame events and
 * end through two callbacks. The play calls only set up state; the update step does the reporting,
 * and at the end of a movement it starts the next queued one. Because a callback can call back
 * into this object, each start, jump or stop raises a run number. The step remembers the number it
 * began with and ends as soon as an emit function finds it changed, the animation paused or the
 * armature off the scene.
 */
#include "engine/armature/ArmatureAnimation.h"

#include "engine/armature/Armature.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Same tolerance as the actions: 30 frames of 1/30 s must end a movement of 30 frames at 30 fps.
constexpr double kTimeEpsilon = 1e-9;
// A looping movement back from a long pause does not replay minutes of rounds in one frame.
constexpr int kMaxRoundsPerUpdate = 1000;

}  // namespace

// Dropping the queue first keeps an earlier list from carrying on once this movement completes.
void ArmatureAnimation::play(const std::string& movementName, int, int loop) {
    queue_.clear();
    startName(movementName, loop);
}

void ArmatureAnimation::playWithIndex(int index, int, int loop) {
    queue_.clear();
    startIndex(index, loop);
}

void ArmatureAnimation::playWithNames(const std::vector<std::string>& movementNames, int, bool loop) {
    queue_.clear();
    for (const std::string& name : movementNames) {
        queue_.push_back({name, 0, false});
    }
    queuePosition_ = 0;
    queueLoops_ = loop;
    playQueued();
}

void ArmatureAnimation::playWithIndexes(const std::vector<int>& indexes, int, bool loop) {
    queue_.clear();
    for (const int index : indexes) {
        queue_.push_back({"", index, true});
    }
    queuePosition_ = 0;
    queueLoops_ = loop;
    playQueued();
}

// Entries start with loop 0, overriding the movement's own setting; a looping one would never
// complete and the queue would stay on it.
void ArmatureAnimation::playQueued() {
    if (queue_.empty()) {
        stop();
        return;
    }
    const Queued entry = queue_[queuePosition_];
    if (entry.byIndex) {
        startIndex(entry.index, 0);
    } else {
        startName(entry.name, 0);
    }
}

void ArmatureAnimation::startName(const std::string& name, int loop) {
    const ArmatureData* data = armature_.getArmatureData();
    const MovementData* movement = data ? data->findMovement(name) : nullptr;
    // Only a missing movement in existing data is an error here; an armature without any data was
    // already logged when it was created.
    if (data && !movement) {
        log::error("Armature '{}': no movement '{}'; it completes after {} s", armature_.getArmatureName(),
                   name, kDefaultMovementSeconds);
    }
    start(movement, name, movement ? data->movementIndex(name) : -1, loop);
}

void ArmatureAnimation::startIndex(int index, int loop) {
    const ArmatureData* data = armature_.getArmatureData();
    if (data && index >= 0 && static_cast<std::size_t>(index) < data->movements.size()) {
        const MovementData& movement = data->movements[static_cast<std::size_t>(index)];
        start(&movement, movement.name, index, loop);
        return;
    }
    if (data) {
        log::error("Armature '{}': no movement {} (it has {}); it completes after {} s",
                   armature_.getArmatureName(), index, data->movements.size(), kDefaultMovementSeconds);
    }
    start(nullptr, "", -1, loop);
}

void ArmatureAnimation::start(const MovementData* movement, std::string movementId, int index, int loop) {
    ++playId_;
    movementId_ = std::move(movementId);
    movementIndex_ = index;
    hasMovement_ = true;
    if (movement) {
        // Points into the data the armature holds by shared pointer, so it stays valid even after
        // the data cache drops that entry.
        events_ = &movement->events;
        fps_ = movement->fps;
        seconds_ = movement->seconds;
        frames_ = movement->frames;
        loop_ = loop < 0 ? movement->loop : loop > 0;
    } else {
        events_ = nullptr;
        fps_ = kDefaultArmatureFps;
        seconds_ = kDefaultMovementSeconds;
        frames_ = static_cast<int>(std::lround(seconds_ * fps_));
        // There is no movement setting to fall back on, so -1 means once here.
        loop_ = loop > 0;
    }
    time_ = 0;
    nextEvent_ = 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    startPending_ = true;
}

void ArmatureAnimation::gotoAndPlay(int frameIndex) {
    if (!hasMovement_) {
        // This leaves the start event pending, and the jump does not cancel it: the next step
        // still reports START before going on from the chosen frame.
        startIndex(0, -1);
    }
    ++playId_;
    seekFrame(frameIndex);
    playing_ = true;
    paused_ = false;
    complete_ = false;
}

void ArmatureAnimation::gotoAndPause(int frameIndex) {
    gotoAndPlay(frameIndex);
    paused_ = true;
}

// With 60 frames in 1 s, frame 30 gives 0.5 s. Events on frames 0 to 29 are skipped, while one on
// frame 30 itself still fires.
void ArmatureAnimation::seekFrame(int frameIndex) {
    const int frame = std::clamp(frameIndex, 0, std::max(0, frames_));
    time_ = frames_ > 0 ? seconds_ * frame / frames_ : 0;
    nextEvent_ = 0;
    while (events_ && nextEvent_ < events_->size() && (*events_)[nextEvent_].frame < frame) {
        ++nextEvent_;
    }
}

void ArmatureAnimation::stop() {
    ++playId_;
    playing_ = false;
    paused_ = false;
    startPending_ = false;
    queue_.clear();
}

void ArmatureAnimation::pause() {
    paused_ = true;
}

void ArmatureAnimation::resume() {
    paused_ = false;
}

int ArmatureAnimation::getMovementCount() const {
    const ArmatureData* data = armature_.getArmatureData();
    return data ? static_cast<int>(data->movements.size()) : 0;
}

int ArmatureAnimation::getCurrentFrameIndex() const {
    if (seconds_ <= 0) {
        return frames_;
    }
    // The tolerance keeps a time a hair below a frame boundary, such as frame 2.9999999999, from
    // being floored to 2.
    const auto frame = static_cast<int>(std::floor(time_ / seconds_ * frames_ + kTimeEpsilon));
    return std::clamp(frame, 0, frames_);
}

void ArmatureAnimation::update(double dt) {
    if (!playing_ || paused_) {
        return;
    }
    // A callback may drop the last reference to the armature; it lives until this step is over.
    const auto keepAlive = armature_.weak_from_this().lock();
    const std::uint64_t playId = playId_;
    if (startPending_) {
        startPending_ = false;
        if (!emitMovement(MovementEventType::START, playId)) {
            return;
        }
    }
    time_ += dt * speedScale_;
    for (int rounds = 0;; ++rounds) {
        while (events_ && nextEvent_ < events_->size() &&
               (*events_)[nextEvent_].seconds <= time_ + kTimeEpsilon) {
            // The index moves on before the callback runs, so if the callback pauses, the event is
            // not repeated after resume.
            const FrameEventData& event = (*events_)[nextEvent_++];
            if (!emitFrameEvent(event, playId)) {
                return;
            }
        }
        if (time_ + kTimeEpsilon < seconds_) {
            return;
        }
        if (!loop_) {
            // The final state is set before COMPLETE goes out, so the callback sees a finished
            // movement and may start another without it being overwritten.
            time_ = seconds_;
            playing_ = false;
            complete_ = true;
            if (emitMovement(MovementEventType::COMPLETE, playId) && !queue_.empty()) {
                // In a list of two, finishing the second raises the position to 2, which either
                // ends the list or wraps to 0. Time left over in this step is not passed to the
                // next movement.
                if (++queuePosition_ >= queue_.size()) {
                    if (!queueLoops_) {
                        queue_.clear();
                        return;
                    }
                    queuePosition_ = 0;
                }
                playQueued();
            }
            return;
        }
        // The surplus carries into the next round: 1.25 s into a 1 s movement goes on at 0.25 s.
        // The lower bound covers an end accepted slightly early through the tolerance.
        time_ = std::max(0.0, time_ - seconds_);
        nextEvent_ = 0;
        if (!emitMovement(MovementEventType::LOOP_COMPLETE, playId)) {
            return;
        }
        // A movement of no length would loop here without end, so it gets one round per step. At
        // the round limit the remaining surplus is cut to one length at most.
        if (seconds_ <= kTimeEpsilon || rounds + 1 >= kMaxRoundsPerUpdate) {
            time_ = std::min(time_, seconds_);
            return;
        }
    }
}

bool ArmatureAnimation::emitMovement(MovementEventType type, std::uint64_t playId) {
    const bool wasRunning = armature_.isRunning();
    if (movementCallback_) {
        // Copies: the callback may replace itself or free the armature's other owners.
        const MovementEventCallback callback = movementCallback_;
        const std::string movementId = movementId_;
        guardedCall("armature movement event", [&] { callback(&armature_, type, movementId); });
    }
    // Leaving the scene counts as removal only if the armature was on it before the callback, so
    // stepping one that is off the scene still works.
    const bool stillHere = !wasRunning || armature_.isRunning();
    // COMPLETE is exempt from the playing check because playing was already switched off before it
    // was sent.
    const bool sameRun = playId == playId_ && (type == MovementEventType::COMPLETE || isPlaying());
    return stillHere && sameRun;
}

bool ArmatureAnimation::emitFrameEvent(const FrameEventData& event, std::uint64_t playId) {
    const bool wasRunning = armature_.isRunning();
    if (frameCallback_) {
        const FrameEventCallback callback = frameCallback_;
        // The bone passed on can be null, for instance when the data has no bones, so callbacks
        // must allow for that.
        Bone* bone = event.bone.empty() ? armature_.firstDataBone() : armature_.getBone(event.bone);
        const int currentFrame = getCurrentFrameIndex();
        guardedCall("armature frame event", [&] { callback(bone, event.name, event.frame, currentFrame); });
    }
    return (!wasRunning || armature_.isRunning()) && playId == playId_ && isPlaying();
}

}  // namespace engine
