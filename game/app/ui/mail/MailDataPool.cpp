#include "app/ui/mail/MailDataPool.h"

namespace MailDataPool {
namespace {
std::int64_t& unread() {
    static std::int64_t count = 0;
    return count;
}
}  // namespace

std::int64_t getUnRead() {
    return unread();
}

void setUnRead(std::int64_t count) {
    unread() = count;
}

void reset() {
    unread() = 0;
}
}  // namespace MailDataPool
