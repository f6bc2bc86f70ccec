#pragma once

// Lookups into the legion windows' list rows, brought in with a using-declaration where a row is filled.

#include "engine/base/Node.h"
#include "engine/ui/LayoutLoader.h"

#include <string>

namespace LegionRows {

// A widget anywhere under the row, by name.
template <class T>
T* at(engine::Node& row, const char* name) {
    return dynamic_cast<T*>(engine::ui::findByName(&row, std::string("//") + name));
}

}  // namespace LegionRows
