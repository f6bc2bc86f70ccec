/*
 * Keeps a table of resets by step and calls them when the main scene is left. join() and leave()
 * edit the table, run() walks it by step number, and plan() reads it without calling anything. A
 * second list, for state kept over a reconnect, is called by accountChanged() instead. All of them
 * share the one registry, which starts with the built-in resets.
 */
#include "app/scene/MainSceneExit.h"

#include "app/global/AsynMsgCall.h"
#include "app/global/TimerMgr.h"
#include "app/network/LoginMgr.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/GameUI.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <map>

namespace MainSceneExit {
namespace {

struct Reset {
    std::string owner;
    std::function<void()> run;
};

struct Registry {
    std::map<Step, std::vector<Reset>> steps;
    std::vector<Reset> keptForReconnect;
};

// An owner that joins again keeps its place: with A and B joined, a new reset for A still runs
// before B's.
void add(std::vector<Reset>& resets, std::string owner, std::function<void()> reset) {
    const auto found =
        std::find_if(resets.begin(), resets.end(), [&](const Reset& entry) { return entry.owner == owner; });
    if (found != resets.end()) {
        found->run = std::move(reset);
        return;
    }
    resets.push_back({std::move(owner), std::move(reset)});
}

Registry builtIn() {
    Registry registry;
    add(registry.steps[Step::ReConnectFlag], "LoginMgr", [] { LoginMgr::get().reConnect = false; });
    add(registry.steps[Step::Timers], "TimerMgr", [] { TimerMgr::Stop(); });
    add(registry.steps[Step::ReplyWaits], "AsynMsgCall", [] { AsynMsgCall::clear(); });
    add(registry.steps[Step::PendingCalls], "PendingWindowCall", [] { PendingWindowCall::get().clear(); });
    return registry;
}

// Built at the first call, so a module that joins during static initialisation finds it ready.
Registry& registry() {
    // kept across resets: reset in its place by TestClient::resetAll
    static Registry instance = builtIn();
    return instance;
}

void runGuarded(const Reset& reset) {
    if (reset.run) {
        engine::guardedCall(reset.owner, reset.run);
    }
}

}  // namespace

void join(Step step, std::string owner, std::function<void()> reset) {
    add(registry().steps[step], std::move(owner), std::move(reset));
}

void leave(Step step, std::string_view owner) {
    std::erase_if(registry().steps[step], [&](const Reset& entry) { return entry.owner == owner; });
}

void run(GameScene& scene) {
    for (int number = static_cast<int>(Step::Log); number <= static_cast<int>(Step::VouchersAndNewPlayer);
         ++number) {
        const auto step = static_cast<Step>(number);
        if (step == Step::Log) {
            engine::log::info("MainScene:onExit");
        } else if (step == Step::MainSceneFlag) {
            scene.isMainScene = false;
        }
        // A copy: a reset may join or leave while the steps run.
        const std::vector<Reset> resets = registry().steps[step];
        // A change to the step now running waits for the next run(); one to a later step counts in
        // this run.
        for (const Reset& reset : resets) {
            runGuarded(reset);
        }
    }
}

std::vector<std::string> plan() {
    std::vector<std::string> lines;
    // The map is sorted by step number, so the order matches run(); the built-in timer reset gives
    // "3 TimerMgr". The log line and the scene's flag are done by run() itself and are not in the
    // table.
    for (const auto& [step, resets] : registry().steps) {
        for (const Reset& reset : resets) {
            lines.push_back(std::to_string(static_cast<int>(step)) + " " + reset.owner);
        }
    }
    return lines;
}

void keepForReconnect(std::string owner, std::function<void()> reset) {
    add(registry().keptForReconnect, std::move(owner), std::move(reset));
}

void accountChanged() {
    const std::vector<Reset> resets = registry().keptForReconnect;
    for (const Reset& reset : resets) {
        runGuarded(reset);
    }
}

void reset() {
    registry() = builtIn();
}

}  // namespace MainSceneExit
