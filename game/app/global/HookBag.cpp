#include "app/global/HookBag.h"

#include "engine/base/Log.h"

namespace hookbag {

void Label::say(const char* hook) const {
    if (what != nullptr) {
        engine::log::error("{} {} is not {}", what, hook, verb);
    }
}

void PortSet::reset() {
    for (Entry& entry : ports_) {
        entry.port->toGeneric(label_);
    }
    defaults();
    for (Entry& entry : ports_) {
        entry.fallback = &entry.port->held();
    }
}

std::vector<std::string> PortSet::neutral() const {
    std::vector<std::string> names;
    for (const Entry& entry : ports_) {
        if (entry.fallback == nullptr || entry.port->held() == *entry.fallback) {
            names.emplace_back(entry.port->name());
        }
    }
    return names;
}

PortSet*& PortSet::building() {
    // kept across resets: the port sets' machinery: each set is made once and reset by its registration
    static PortSet* set = nullptr;
    return set;
}

}  // namespace hookbag
