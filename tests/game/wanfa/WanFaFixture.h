#pragma once

// Scenario cases of the mode hub, the ranking replies, the star tower messages and the strategy guide on a
// clean connected client in the main scene. The windows these lead to (built elsewhere, or not yet) are
// recording windows, so a case reads what opened and with which arguments; the feature pools they consult
// are the stand-ins, started empty and set by each case.

#include "support/TestClient.h"

#include "app/global/EventManager.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace wanfatest {

struct Opened {
    WindowId id;
    UIArgs args;
};

// Stands for a window the code under test opens; it records what it was made with.
class RecordingUI : public GameUI {
  public:
    void init(const UIArgs& args) override;
    void build() override;
};

// Every send of the events it listens to, arguments included.
class EventLog {
  public:
    ~EventLog();
    void listen(std::initializer_list<EvtId> events);
    const std::vector<EventArgs>& calls(EvtId event) const;
    std::size_t count(EvtId event) const { return calls(event).size(); }
    // The red-point keys sent with UI_RED_POINT_OPEN (true) and UI_RED_POINT_CLOSE (false), in order.
    std::vector<std::pair<WindowId, bool>> redPoints() const;
    void clear() { calls_.clear(); }

  private:
    std::vector<EvtId> listened_;
    std::map<int, std::vector<EventArgs>> calls_;
};

class WanFaTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        client_.push(type, msg);
    }
    // The recording windows made since the last call, oldest first.
    std::vector<Opened> takeOpened();
    std::vector<WindowId> takeOpenedIds();
    // Ids sent since the last call, oldest first.
    std::vector<std::uint16_t> takeSent();
    // Sent since the last takeSent() and with this id.
    std::size_t sentSince(PacketId type);
    // The floating tips' texts shown so far.
    std::vector<std::string> tips();

    void setLevel(std::int64_t level);
    // A server time at that hour and minute of a day (the server zone is UTC here).
    void setServerClock(int hour, int minute);

    TestClient client_;
    EventLog events_;

  private:
    std::size_t sentMark_ = 0;
};

// Every window the code under test opens besides its own.
const std::vector<WindowId>& recordedWindows();

}  // namespace wanfatest
