#pragma once

#include <cstdint>
#include <map>

// The outfit levels (strengthen and breakthrough per outfit), the worn outfit as the outfit windows know
// it, and the watch on a worn timed outfit: once it has run out the client asks the server for the outfit
// now worn (`CS_FormationDressFailure`).
class DressData {
  public:
    // The watch lives this long; a later expiry is noticed after the next start.
    static constexpr double kWatchSeconds = 43200;

    static DressData& get();

    void initData(std::map<std::int64_t, std::int64_t> qianghua, std::map<std::int64_t, std::int64_t> tupo);
    // 0 for an outfit without a level of that kind.
    std::int64_t qhData(std::int64_t dressid) const;
    std::int64_t tupoData(std::int64_t dressid) const;
    void setQhData(std::int64_t dressid, std::int64_t level) { qhData_[dressid] = level; }
    void setTupoData(std::int64_t dressid, std::int64_t level) { tupoData_[dressid] = level; }

    // The worn outfit changed: kind 1 put on by the player, 2 a timed outfit that ran out.
    void dressUpSuccess(std::int64_t dressid, int kind = 1);
    std::int64_t getCurDressID() const { return curDressID_; }

    // (Re)starts the once-a-second check of the worn outfit.
    static void startTimer();
    // One check: an expired timed outfit sends the expiry request and stops the watch; a timed outfit still
    // running keeps it; any other outfit, or none, stops it.
    static void updateTime();
    static void stopTimer();
    bool isWatching() const { return timerHandle_ != 0; }

    void reset();

  private:
    DressData() = default;

    std::map<std::int64_t, std::int64_t> qhData_;
    std::map<std::int64_t, std::int64_t> tupoData_;
    std::int64_t curDressID_ = 0;
    int timerHandle_ = 0;
};
