#pragma once

#include <functional>
#include <string>
#include <vector>

// Statics and singletons that hold account or run state (a pending order, a retry in flight, a flag set
// once per login), each with the call that puts it back to its start state. A holder registers from its own
// source file, so a clean client (a test, a new run) resets every one that exists instead of a hand-kept
// list that misses the newest one. The record of the registering file lets a check find holders that never
// registered.
namespace StateReset {

using Reset = std::function<void()>;

struct Holder {
    std::string name;
    std::string file;
};

// For static registrars: safe before main (the registry is a function-local static). A name registered
// twice keeps the later reset.
bool registerHolder(std::string name, std::string file, Reset reset);
// Every registered holder, in name order.
std::vector<Holder> holders();
// Resets every registered holder, in name order.
void resetAll();

}  // namespace StateReset

#define HG_STATE_RESET_REGISTRAR_INNER(line) kStateResetRegistered##line
#define HG_STATE_RESET_REGISTRAR(line) HG_STATE_RESET_REGISTRAR_INNER(line)
// Registers a holder from its source file, once per program: HG_REGISTER_STATE("chargeMsg", [] { ... });
#define HG_REGISTER_STATE(name, ...)                                    \
    namespace {                                                         \
    [[maybe_unused]] const bool HG_STATE_RESET_REGISTRAR(__COUNTER__) = \
        ::StateReset::registerHolder(name, __FILE__, __VA_ARGS__);      \
    }                                                                   \
    static_assert(true, "HG_REGISTER_STATE ends with a semicolon")
