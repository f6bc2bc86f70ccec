#pragma once

// Walks what the player can see of a node tree: the shown nodes, each parent before its children and the
// children in their order, skipping whatever sits under a hidden node.

#include "engine/base/Node.h"

#include <vector>

template <class Visit>
void forEachShownNode(const engine::Node& root, Visit&& visit) {
    std::vector<const engine::Node*> pending{&root};
    while (!pending.empty()) {
        const engine::Node* node = pending.back();
        pending.pop_back();
        if (!node->isVisible()) {
            continue;
        }
        const auto& children = node->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            pending.push_back(it->get());
        }
        visit(*node);
    }
}
