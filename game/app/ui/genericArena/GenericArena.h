#pragma once

// The season arena (its windows, state and messages); this header is all the rest of the client may use of
// it.

#include "app/public/config/EventTables.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// With `openWindow` the reply opens the season arena window, and the request waits behind the waiting
// layer; the background requests (hub, new day, season phase) go without it.
void Send_CS_KFArenaGetMain(bool openWindow = false);

// What the result windows show of the last fight.
struct GenericArenaBattleData {
    std::string enemyname;
    std::uint8_t gradid = 0;
    std::uint32_t arenapoint = 0;
};

namespace genericArena {

GenericArenaBattleData getBattleData();
// The battle of a requested match has been stored.
void setRecvFightData(bool received);
// The hub's red point (with the quick entry); whether the main info came yet.
bool checkRedpoint();
bool hasMainInfo();
// The grade's row, icon path and name colour; nothing for a grade without a row.
const gamedata::RTGGradRow* getDuanWeiData(std::int64_t gradid);
std::optional<std::string> getDuanWeiImgPath(std::int64_t gradid);
void setGaridTextColor(engine::ui::Text& label, std::int64_t gradid);
// A player's name as the windows write it: the markup tags a name may carry are dropped, never drawn, so
// "<font color='ff0000'>A</font>" shows as "A"; a "<" that opens no tag stays.
std::string shownName(std::string_view name);

}  // namespace genericArena
