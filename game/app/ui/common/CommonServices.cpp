/*
 * Holds the one bag of hooks, registered as a port set at startup, and sets the store discount's
 * neutral answer to 1, no discount.
 */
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

HG_STARTUP_PORT_SET(Hooks, get, "CommonServices", kLabel.what);

void reset() {
    get().reset();
}

std::vector<std::string> neutralHooks() {
    return get().neutral();
}

}  // namespace CommonServices
