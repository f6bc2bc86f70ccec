#pragma once

// Precompiled for the devserver's units: the standard headers, the JSON library, the schema codec and the
// server's own state headers that nearly every one of them includes.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/net/Codec.h"
#include "engine/net/Schema.h"

#include "app/public/PacketEnum.h"
#include "devserver/Accounts.h"
#include "devserver/DevServer.h"
#include "devserver/Dungeon.h"
#include "devserver/HeartMethod.h"
#include "devserver/Lineup.h"
