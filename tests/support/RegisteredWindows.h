#pragma once

// The tests that open every registered window on a clean client share how they find the windows' ids.

#include "app/ui/GameUI/WindowId.h"
#include "support/TestClient.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace registeredwindows {

// Runs fn on a clean client. The player state its modules fill holds rows of that client's tables (refilled
// as its main scene goes), so it is cleared once the client has gone.
void withCleanClient(const std::function<void(TestClient&)>& fn);

// Class name to its window ids in the sample registry, with the modules loaded.
std::map<std::string, std::vector<WindowId>> sampleRows();

}  // namespace registeredwindows
