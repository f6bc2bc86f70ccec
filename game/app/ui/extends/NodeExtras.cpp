#include "app/ui/extends/NodeExtras.h"

#include <memory>
#include <unordered_map>

namespace NodeExtrasStore {
namespace {

struct Entry {
    std::weak_ptr<engine::Node> node;
    NodeExtras extras;
};

std::unordered_map<const engine::Node*, Entry>& entries() {
    // kept across resets: reset in its place by TestClient::resetAll
    static std::unordered_map<const engine::Node*, Entry> table;
    return table;
}

// A dead node's address may be reused by a new node; its entry must not carry over.
Entry* live(const engine::Node& node) {
    auto found = entries().find(&node);
    if (found == entries().end()) {
        return nullptr;
    }
    if (found->second.node.lock().get() != &node) {
        entries().erase(found);
        return nullptr;
    }
    return &found->second;
}

void prune() {
    std::erase_if(entries(), [](const auto& item) { return item.second.node.expired(); });
}

}  // namespace

NodeExtras& of(engine::Node& node) {
    if (Entry* entry = live(node)) {
        return entry->extras;
    }
    if (entries().size() > 256) {
        prune();
    }
    Entry& entry = entries()[&node];
    entry.node = node.weak_from_this();
    entry.extras = NodeExtras();
    return entry.extras;
}

NodeExtras* find(const engine::Node& node) {
    Entry* entry = live(node);
    return entry ? &entry->extras : nullptr;
}

void clear() {
    entries().clear();
}

}  // namespace NodeExtrasStore
