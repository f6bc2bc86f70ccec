#include "app/ui/common/CommonServices.h"

#include "app/scene/PortSetRegistration.h"

namespace CommonServices {
namespace {

constexpr hookbag::Label kLabel{"common service"};

}  // namespace

void Hooks::defaults() {
    storeDiscount = [] {
        kLabel.say("storeDiscount");
        return 1.0;
    };
}

HG_PORT_SET(Hooks, get, kLabel.what);

void reset() {
    get().reset();
}

std::vector<std::string> neutralHooks() {
    return get().neutral();
}

}  // namespace CommonServices

HG_PORT_SET_REPORT("CommonServices", CommonServices::get);
