#pragma once

// Checks on the widgets of open windows that fail the test, not the process, when a widget is missing.

#include "support/TestClient.h"

#include <gtest/gtest.h>

#include <string_view>

namespace timedevents {

inline bool shown(TestClient& client, std::string_view path) {
    engine::Node* node = client.find(path);
    if (node == nullptr) {
        ADD_FAILURE() << "no " << path;
        return false;
    }
    return node->isVisible();
}

}  // namespace timedevents
