#include "app/global/TimerMgr.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/WholeNumber.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <map>

namespace TimerMgr {
namespace {

struct State {
    int Index = 1;
    engine::Scheduler::Handle m_tickID = 0;
    std::map<int, std::shared_ptr<TimerData>> TimerMgrList;
    // Counts the changes of the list, so that the tick knows when its place in it may be gone.
    std::uint64_t changes = 0;
};

State& state() {
    // kept across resets: reset in its place by TestClient::resetAll
    static State instance;
    return instance;
}

engine::Scheduler& scheduler() {
    return engine::Director::get().scheduler();
}

}  // namespace

int SetTimer(const std::shared_ptr<TimerData>& timer) {
    if (!timer || !(timer->elapse > 0)) {
        return 0;
    }
    State& s = state();
    timer->TimerMgrHandle = ++s.Index;
    timer->createTime = engine::Clock::nowSeconds();
    s.TimerMgrList[timer->TimerMgrHandle] = timer;
    ++s.changes;
    if (!isTicking()) {
        s.m_tickID = scheduler().schedule([](double) { tick(); }, 1.0);
    }
    return timer->TimerMgrHandle;
}

void KillTimerMgr(int handle) {
    State& s = state();
    s.TimerMgrList.erase(handle);
    ++s.changes;
}

std::shared_ptr<TimerData> GetTimerByHand(int handle) {
    const auto& list = state().TimerMgrList;
    const auto it = list.find(handle);
    return it == list.end() ? nullptr : it->second;
}

std::int64_t GetElapseTimeByHand(int handle) {
    const auto timer = GetTimerByHand(handle);
    return timer ? engine::Clock::nowSeconds() - timer->createTime : 0;
}

void Stop() {
    State& s = state();
    if (s.m_tickID != 0) {
        scheduler().unschedule(s.m_tickID);
    }
    s.m_tickID = 0;
    s.TimerMgrList.clear();
    ++s.changes;
}

void tick() {
    const std::int64_t now = engine::Clock::nowSeconds();
    State& s = state();
    auto& list = s.TimerMgrList;
    if (list.empty()) {
        return;
    }
    // Timers set during the tick get larger handles than any armed now and wait for the next tick. The walk
    // goes on from where it is unless a function changed the list; then from the next handle still armed.
    const int last = list.rbegin()->first;
    auto next = list.begin();
    // Every armed timer is stepped each tick. Stopping the walk at the first timer that ends would leave the
    // others a second behind for each timer that ended before them, and countdowns would lose seconds.
    while (next != list.end() && next->first <= last) {
        const int handle = next->first;
        const std::shared_ptr<TimerData> timer = next->second;
        const std::uint64_t changes = s.changes;
        const auto advance = [&] {
            next = s.changes == changes ? std::next(next) : list.upper_bound(handle);
        };
        const double remaining =
            static_cast<double>(timer->createTime) + timer->elapse - static_cast<double>(now);
        if (timer->ctrl) {
            timer->ctrl(formatTime(remaining));
        }
        if (timer->TimerMgrFrameFunc) {
            timer->TimerMgrFrameFunc(handle, remaining);
        }
        if (remaining > 0 || (s.changes != changes && !list.contains(handle))) {
            advance();
            continue;
        }
        if (timer->TimerMgrFunc) {
            timer->TimerMgrFunc(handle);
        }
        list.erase(handle);
        ++s.changes;
        next = list.upper_bound(handle);
    }
}

bool isTicking() {
    const State& s = state();
    return s.m_tickID != 0 && scheduler().isScheduled(s.m_tickID);
}

std::size_t armedCount() {
    return state().TimerMgrList.size();
}

int lastHandle() {
    return state().Index;
}

std::string formatTime(double seconds) {
    const auto whole = seconds > 0 ? engine::floorWhole(seconds) : 0LL;
    // Every countdown label is written each second: the digits by hand, in the string's own buffer.
    char text[32];
    const long long hours = whole / 3600;
    char* at = text;
    if (hours < 100) {
        *at++ = static_cast<char>('0' + hours / 10);
        *at++ = static_cast<char>('0' + hours % 10);
    } else {
        at = std::to_chars(at, text + 20, hours).ptr;
    }
    const auto pair = [&at](long long value) {
        *at++ = ':';
        *at++ = static_cast<char>('0' + value / 10);
        *at++ = static_cast<char>('0' + value % 10);
    };
    pair(whole % 3600 / 60);
    pair(whole % 60);
    return std::string(text, at);
}

void reset() {
    Stop();
    state().Index = 1;
}

}  // namespace TimerMgr
