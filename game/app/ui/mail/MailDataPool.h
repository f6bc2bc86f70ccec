// stand-in: social
#pragma once

// Stand-in for the mail data pool (the social feature will own it): the unread count that the mail list
// sets and the main city screen shows and resets.

#include <cstdint>

namespace MailDataPool {
std::int64_t getUnRead();
void setUnRead(std::int64_t count);
void reset();
}  // namespace MailDataPool
