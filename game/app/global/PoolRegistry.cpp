/*
 * Keeps a sorted map from pool name to reset function; the map lives inside a function, so the
 * first registrar builds it whichever source file is initialised first.
 */
#include "app/global/PoolRegistry.h"

#include <map>

namespace PoolRegistry {
namespace {

std::map<std::string, Reset, std::less<>>& pools() {
    // kept across resets: reset in its place by TestClient::resetAll
    static std::map<std::string, Reset, std::less<>> registry;
    return registry;
}

}  // namespace

bool registerPool(std::string name, Reset reset) {
    pools()[std::move(name)] = std::move(reset);
    return true;
}

bool has(std::string_view name) {
    return pools().find(name) != pools().end();
}

std::vector<std::string> names() {
    std::vector<std::string> list;
    for (const auto& [name, reset] : pools()) {
        list.push_back(name);
    }
    return list;
}

void resetAll() {
    for (const auto& [name, reset] : pools()) {
        // Calling an empty std::function would throw and leave the later pools unreset.
        if (reset) {
            reset();
        }
    }
}

}  // namespace PoolRegistry
