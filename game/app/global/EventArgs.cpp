#include "app/global/EventArgs.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace {

std::string readableName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace

const std::any& EventArgs::raw(std::size_t index) const {
    static const std::any kNone;
    return index < values_.size() ? values_[index] : kNone;
}

EventArgs EventArgs::firstOnly() const {
    EventArgs first;
    if (!values_.empty()) {
        first.values_.push_back(values_.front());
    }
    return first;
}

void EventArgs::fail(std::size_t index, const std::type_info& wanted, const std::type_info* actual) {
    const std::string got = actual ? readableName(*actual) : std::string("nothing");
    throw engine::ScriptError("argument " + std::to_string(index + 1) + ": expected " + readableName(wanted) +
                              ", got " + got);
}
