#pragma once

// The help table: one entry per help id, each a list of sections in display order.

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct HelpSection {
    std::int64_t defineid = 0;
    std::int64_t group = 0;
    std::string title;
    std::string desc;
};
HG_CONFIG_ROW(HelpSection, defineid, group, title, desc);

using HelpEntry = std::vector<HelpSection>;
inline constexpr std::string_view kHelpTable = "help";
