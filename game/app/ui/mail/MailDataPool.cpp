/*
 * Keeps the mail list and the unread count in one static State that every function here reads or
 * changes. A list message replaces both, while a pushed mail needs two calls, addMailToList() and
 * addUnRead(), because adding a mail does not count it.
 */
#include "app/ui/mail/MailDataPool.h"

#include "app/global/PoolRegistry.h"

namespace MailDataPool {
namespace {

struct State {
    std::vector<MailItem> mails;
    std::int64_t unread = 0;
};

State& state() {
    static State kept;
    return kept;
}

MailItem converted(const pkt::EmailOneItem& mail) {
    return {mail.time, mail.title, mail.sender, mail.senderguid, mail.mailtype, mail.desc};
}

}  // namespace

void updateMailList(const pkt::SC_SendEmailList& message) {
    state().unread = message.unread;
    state().mails.clear();
    for (const pkt::EmailOneItem& mail : message.maillist) {
        state().mails.push_back(converted(mail));
    }
}

void addMailToList(const pkt::EmailOneItem& mail) {
    state().mails.push_back(converted(mail));
}

// This is a reference to the live list, so later updates and reset() change what the caller sees.
const std::vector<MailItem>& getMailList() {
    return state().mails;
}

std::vector<MailItem> getShowList(int tab) {
    if (tab == 1) {
        return state().mails;
    }
    if (tab < 2 || tab > kTabs) {
        return {};
    }
    // Each tab from 2 on covers five kinds: tab 3 gives low = (3 - 2) * 5 + 1 = 6 and so takes
    // kinds 6 to 10.
    const int low = (tab - 2) * 5 + 1;
    std::vector<MailItem> shown;
    for (const MailItem& mail : state().mails) {
        if (mail.eventType >= low && mail.eventType <= low + 4) {
            shown.push_back(mail);
        }
    }
    return shown;
}

void addUnRead() {
    ++state().unread;
}

std::int64_t getUnRead() {
    return state().unread;
}

void setUnRead(std::int64_t count) {
    state().unread = count;
}

void reset() {
    state() = State{};
}

}  // namespace MailDataPool

HG_REGISTER_POOL("MailDataPool", [] { MailDataPool::reset(); });
