/*
 * Runs the half of the registry that needs no message type: lookup, removal and dispatch over the
 * bindings that regist and registInTurn store. dispatch finds the binding by id, lets it decode
 * and call the handler, and turns its two results into one Outcome. Registering without a handler
 * throws before the map changes.
 */
#include "engine/net/PacketRegistry.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

namespace engine::net {

void PacketRegistry::throwMissingHandler(std::uint16_t typeId) {
    throw ScriptError(fmt::format("net: message {} registered without a handler", typeId));
}

void PacketRegistry::unregist(std::uint16_t typeId) {
    bindings_.erase(typeId);
}

void PacketRegistry::clear() {
    bindings_.clear();
}

bool PacketRegistry::contains(std::uint16_t typeId) const {
    return bindings_.contains(typeId);
}

const SchemaInfo* PacketRegistry::schemaOf(std::uint16_t typeId) const {
    const auto found = bindings_.find(typeId);
    // Points to the static that schemaInfo keeps, so it stays valid after unregist.
    return found == bindings_.end() ? nullptr : &found->second->schema();
}

PacketRegistry::Outcome PacketRegistry::dispatch(std::uint16_t typeId,
                                                 std::span<const std::uint8_t> payload) const {
    const auto found = bindings_.find(typeId);
    if (found == bindings_.end()) {
        log::info("net: message {} ({} bytes) has no registration; dropped", typeId, payload.size());
        return Outcome::UnknownId;
    }
    // The handler may change the map, so found is not used after this; binding->schema() is still
    // read below.
    const std::shared_ptr<const Binding> binding = found->second;
    std::string error;
    bool handlerFailed = false;
    if (!binding->decodeAndHandle(payload, error, handlerFailed)) {
        log::error("net: message {} dropped, malformed payload of {} bytes: {}", typeId, payload.size(),
                   error);
        return Outcome::Malformed;
    }
    if (handlerFailed) {
        log::error("net: the handler of message {} ({}) failed", typeId, binding->schema().name);
        return Outcome::HandlerFailed;
    }
    return Outcome::Handled;
}

}  // namespace engine::net
