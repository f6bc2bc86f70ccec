#pragma once

// The titles module: its requests, the handlers of the title and badge replies, and what it hands to the
// bag, the lineup and the enter-main road when it loads.

#include <cstdint>

namespace DesignationMsg {

inline constexpr const char* kModule = "app/ui/designation/DesignationMsg";

// Never sent by a flow of the client (the server sends the title data on its own); kept for tools.
void SendC2S_GetTitleData();
// Wear (1), take off (2) or activate (5); waits for `S2C_TitleOperate`.
void SendC2S_TitleOperate(std::int64_t titleId, std::uint32_t operation);

void onModuleLoad();

}  // namespace DesignationMsg
