#include "app/scene/HookReport.h"

#include "app/global/CoreHooks.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/SceneServices.h"
#include "engine/base/Log.h"

namespace HookReport {

namespace {

struct Bag {
    std::string_view name;
    NeutralHooks list;
};

std::vector<Bag>& bagsAbove() {
    // kept across resets: registrations made when the program or a module loads
    static std::vector<Bag> bags;
    return bags;
}

}  // namespace

bool addHookBag(std::string_view bag, NeutralHooks list) {
    bagsAbove().push_back({bag, list});
    return true;
}

std::vector<std::string> neutralHooks() {
    std::vector<std::string> names;
    const auto add = [&](const char* bag, const std::vector<std::string>& hooks) {
        for (const std::string& hook : hooks) {
            names.push_back(std::string(bag) + "." + hook);
        }
    };
    add("CoreHooks", CoreHooks::neutralHooks());
    add("SceneServices", SceneServices::neutralHooks());
    add("BagServices", BagServices::neutralHooks());
    for (const Bag& bag : bagsAbove()) {
        add(std::string(bag.name).c_str(), bag.list());
    }
    return names;
}

void logNeutralHooks() {
    const std::vector<std::string> names = neutralHooks();
    if (names.empty()) {
        return;
    }
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    // Every module has loaded by now, so a hook still at its default is a wire-up that was forgotten.
    engine::log::error("hooks at their neutral default: {}", joined);
}

}  // namespace HookReport
