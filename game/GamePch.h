#pragma once

// Precompiled for every unit of the client (and, with the test headers, of its test suites): the standard
// headers, the JSON and format libraries and the engine and game headers that nearly every window, data pool
// and message module includes. Only stable, widely included headers belong here; a change to one of them
// rebuilds everything anyway.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Action.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/base/Node.h"
#include "engine/base/Scheduler.h"
#include "engine/net/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include "app/global/EventArgs.h"
#include "app/global/EventManager.h"
#include "app/public/SchemaList.h"
#include "app/public/config/AttrMap.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextFormat.h"
#include "app/ui/GameUI/EventBook.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/Heartbeat.h"
