#include "app/ResLoadMgr.h"

#include "app/ModuleRegistry.h"
#include "app/module.h"
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <optional>

namespace ResLoadMgr {
namespace {

struct State {
    std::size_t index = 1;
    engine::Scheduler::Handle m_tickID = 0;
    Callback callback;
    std::optional<std::vector<std::string>> list;
};

State& state() {
    // kept across resets: reset in its place by TestClient::resetAll
    static State instance;
    return instance;
}

engine::Scheduler& scheduler() {
    return engine::Director::get().scheduler();
}

bool exhausted() {
    return state().index > moduleList().size();
}

void finish() {
    State& s = state();
    if (s.m_tickID != 0) {
        scheduler().unschedule(s.m_tickID);
    }
    s.m_tickID = 0;
    if (!s.list) {
        reportUnloadedModules();
    }
    Callback callback = std::move(s.callback);
    s.callback = nullptr;
    if (callback) {
        callback();
    }
}

// A module whose loader fails is logged with its path and counted as loaded, so that one broken module
// neither stops the login nor makes every later frame retry it.
void loadOne(const std::string& path) {
    if (!engine::guardedCall("module " + path, [&] { ModuleRegistry::require(path); })) {
        engine::log::error("module {} failed to load; loading goes on", path);
    }
}

}  // namespace

void start() {
    State& s = state();
    if (isLoaded(s.callback)) {
        return;
    }
    if (s.m_tickID != 0) {
        scheduler().unschedule(s.m_tickID);
    }
    s.m_tickID = scheduler().schedule([](double) { step(); }, 0);
}

bool isLoaded(Callback callback) {
    if (exhausted()) {
        return true;
    }
    State& s = state();
    s.callback = std::move(callback);
    return false;
}

void step() {
    if (exhausted()) {
        finish();
        return;
    }
    const auto& list = moduleList();
    State& s = state();
    for (int i = 0; i < kModulesPerFrame && s.index <= list.size(); ++i) {
        const std::string path = list[s.index - 1];
        ++s.index;
        loadOne(path);
    }
}

void loadAll() {
    const auto& list = moduleList();
    State& s = state();
    while (s.index <= list.size()) {
        const std::string path = list[s.index - 1];
        ++s.index;
        loadOne(path);
    }
    finish();
}

bool isRunning() {
    const State& s = state();
    return s.m_tickID != 0 && scheduler().isScheduled(s.m_tickID);
}

std::size_t index() {
    return state().index;
}

void setModuleList(std::vector<std::string> modules) {
    state().list = std::move(modules);
}

const std::vector<std::string>& moduleList() {
    const auto& list = state().list;
    return list ? *list : GameScriptConfig();
}

void reset() {
    State& s = state();
    if (s.m_tickID != 0) {
        scheduler().unschedule(s.m_tickID);
    }
    s = State{};
}

}  // namespace ResLoadMgr
