#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Every data pool of the client, by name, with the call that puts it back to its start state. Pools
// register from their own source file (like windows), so a clean client resets every pool that exists
// instead of a hand-kept list that misses the newest one. Leaving the main scene is a different, ordered
// matter (MainSceneExit); this is the start state of a run.
namespace PoolRegistry {

using Reset = std::function<void()>;

// For static registrars: safe before main (the registry is a function-local static). A name registered
// twice keeps the later reset.
bool registerPool(std::string name, Reset reset);
bool has(std::string_view name);
// Every registered pool, in name order.
std::vector<std::string> names();
// Resets every registered pool, in name order.
void resetAll();

}  // namespace PoolRegistry

#define HG_POOL_REGISTRAR_INNER(line) kPoolRegistered##line
#define HG_POOL_REGISTRAR(line) HG_POOL_REGISTRAR_INNER(line)
// Registers a pool from its source file, once per program: HG_REGISTER_POOL("ShopMgr", [] { ... });
#define HG_REGISTER_POOL(name, ...)                                                                         \
    namespace {                                                                                             \
    [[maybe_unused]] const bool HG_POOL_REGISTRAR(__COUNTER__) = ::PoolRegistry::registerPool(name,         \
                                                                                              __VA_ARGS__); \
    }                                                                                                       \
    static_assert(true, "HG_REGISTER_POOL ends with a semicolon")
