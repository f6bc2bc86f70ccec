#pragma once

// The returning-player reward's claim and the handlers of its record and claim reply
// (`app/ui/userReg/UserRegMsg`).

void sendUserRegGet();

namespace UserRegMsg {
inline constexpr const char* kModule = "app/ui/userReg/UserRegMsg";
inline constexpr const char* kClaimFailed = "领取失败";
}  // namespace UserRegMsg
