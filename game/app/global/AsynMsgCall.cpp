#include "app/global/AsynMsgCall.h"

#include <algorithm>
#include <map>
#include <vector>

namespace AsynMsgCall {
namespace {

struct Wait {
    MsgWaitFunc function;
    bool persistent = true;
};

struct State {
    std::map<int, std::vector<Wait>> waits;
    std::vector<int> arrivals;
};

State& state() {
    // kept across resets: reset in its place by TestClient::resetAll
    static State instance;
    return instance;
}

std::vector<Wait>::iterator find(std::vector<Wait>& waits, const MsgWaitFunc& function) {
    return std::find_if(waits.begin(), waits.end(), [&](const Wait& w) { return w.function == function; });
}

}  // namespace

bool waitMsg(int messageId, const MsgWaitFunc& function, bool persistent) {
    if (messageId == 0 || !function) {
        return false;
    }
    auto& waits = state().waits[messageId];
    const auto it = find(waits, function);
    if (it != waits.end()) {
        it->persistent = persistent;
    } else {
        waits.push_back({function, persistent});
    }
    return true;
}

void onMessage(int messageId) {
    state().arrivals.push_back(messageId);
}

void heartbeat(double) {
    std::vector<int> taken;
    taken.swap(state().arrivals);
    for (const int id : taken) {
        invoke(id);
    }
}

void invoke(int messageId) {
    auto& all = state().waits;
    const auto found = all.find(messageId);
    if (found == all.end()) {
        return;
    }
    const std::vector<Wait> turn = found->second;
    for (const Wait& wait : turn) {
        auto current = all.find(messageId);
        if (current == all.end() || find(current->second, wait.function) == current->second.end()) {
            continue;  // removed (or cleared) before its turn
        }
        wait.function();
    }
    // Only the one-shot waits that had their turn go; one added while the functions ran has not run yet.
    const auto after = all.find(messageId);
    if (after == all.end()) {
        return;
    }
    auto& waits = after->second;
    waits.erase(std::remove_if(waits.begin(), waits.end(),
                               [&](const Wait& w) {
                                   return !w.persistent &&
                                          std::any_of(turn.begin(), turn.end(), [&](const Wait& ran) {
                                              return ran.function == w.function;
                                          });
                               }),
                waits.end());
    if (waits.empty()) {
        all.erase(after);
    }
}

void removeMsg(int messageId) {
    auto& all = state().waits;
    const auto found = all.find(messageId);
    if (found == all.end()) {
        return;
    }
    auto& waits = found->second;
    waits.erase(std::remove_if(waits.begin(), waits.end(), [](const Wait& w) { return !w.persistent; }),
                waits.end());
    if (waits.empty()) {
        all.erase(found);
    }
}

void clear() {
    state().waits.clear();
    state().arrivals.clear();
}

std::size_t waitCount(int messageId) {
    const auto& all = state().waits;
    const auto found = all.find(messageId);
    return found == all.end() ? 0 : found->second.size();
}

std::size_t pendingArrivals() {
    return state().arrivals.size();
}

}  // namespace AsynMsgCall
