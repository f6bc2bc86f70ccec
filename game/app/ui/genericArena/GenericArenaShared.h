#pragma once

// What the generic arena's windows share, brought in with using-declarations inside each window's own
// anonymous namespace.

#include "app/ui/genericArena/GenericArenaDataPool.h"

#include "engine/base/Node.h"

#include <cstdint>
#include <string>

namespace genericArena {

inline GenericArenaDataPool& pool() {
    return GenericArenaDataPool::get();
}

// A grade's name from the grade table; empty for an unknown grade.
inline std::string gradeName(std::int64_t gradid) {
    const gamedata::RTGGradRow* grade = pool().getDuanWeiData(gradid);
    return grade != nullptr ? grade->name : std::string();
}

// Takes a template node out of its layout, keeping it alive for the copies made from it.
inline engine::Node::Ptr takeOut(engine::Node* node) {
    engine::Node::Ptr kept = node->sharedPtr();
    node->removeFromParent(false);
    return kept;
}

}  // namespace genericArena
