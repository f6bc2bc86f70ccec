/*
 * Mirrors each bus registration made through the book in two lists, one for handlers with an
 * owning object and one for those without, so that a single call can undo them all. The bus is
 * called first and the lists follow, matched by event, handler and, where there is one, object.
 */
#include "app/ui/GameUI/EventBook.h"

#include <algorithm>

void EventBook::regist(const EventId& event, const EventHandler& handler, const void* object) {
    EventManager::registEvent(event, handler, object);
    if (object == nullptr) {
        const bool known = std::any_of(plain_.begin(), plain_.end(), [&](const Plain& entry) {
            return entry.event == event && entry.handler == handler;
        });
        // A repeated registration still reaches the bus but is recorded once, which keeps the
        // record a set.
        if (!known) {
            plain_.push_back({event, handler});
        }
        return;
    }
    const bool known = std::any_of(byObject_.begin(), byObject_.end(), [&](const ByObject& entry) {
        return entry.object == object && entry.event == event && entry.handler == handler;
    });
    if (!known) {
        byObject_.push_back({object, event, handler});
    }
}

void EventBook::unregist(const EventId& event, const EventHandler& handler, const void* object) {
    EventManager::unregistEvent(event, handler, object);
    if (object == nullptr) {
        std::erase_if(plain_,
                      [&](const Plain& entry) { return entry.event == event && entry.handler == handler; });
        return;
    }
    std::erase_if(byObject_, [&](const ByObject& entry) {
        return entry.object == object && entry.event == event && entry.handler == handler;
    });
}

void EventBook::unregistAll() {
    // Taken first: a bus call must not see a half-walked record if a handler registers again.
    std::vector<ByObject> objects = std::move(byObject_);
    std::vector<Plain> plain = std::move(plain_);
    byObject_.clear();
    plain_.clear();
    // One bus call drops all handlers an object has for an event, so each pair of object and event
    // needs just one. Three handlers of one window under one event are three entries but a single
    // call.
    std::vector<std::pair<const void*, EventId>> done;
    for (const ByObject& entry : objects) {
        const bool seen = std::any_of(done.begin(), done.end(), [&](const auto& pair) {
            return pair.first == entry.object && pair.second == entry.event;
        });
        if (!seen) {
            EventManager::removeObjectAllFunc(entry.event, entry.object);
            done.emplace_back(entry.object, entry.event);
        }
    }
    for (const Plain& entry : plain) {
        EventManager::unregistEvent(entry.event, entry.handler, nullptr);
    }
}
