/*
 * Keeps one process-wide table of handlers per event id and runs them on the sender's call stack,
 * with a side queue for events sent later. Registration, removal and sending share the Bus that
 * bus() returns. dispatch works on a copy of the owner list whose handler sets stay shared with
 * the table, which lets handlers change registrations while it runs. Queued events reach dispatch
 * only through heartbeat.
 */
#include "app/global/EventManager.h"

#include "app/global/EventIds.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using HandlerSet = std::vector<EventHandler>;

// One owner's handlers for one event. registEvent is the only place that adds an entry, and it
// supplies the set, so `handlers` is dereferenced without a null check.
struct OwnerEntry {
    const void* owner = nullptr;
    // Shared with the copies that running dispatches hold, so an unregistEvent reaches them too.
    std::shared_ptr<HandlerSet> handlers;
};

// Within an event an owner stands at most once, in registration order, and dispatch calls owners
// in that order.
struct Bus {
    std::unordered_map<EventId, std::vector<OwnerEntry>> table;
    std::deque<std::pair<EventId, EventArgs>> queue;
};

Bus& bus() {
    // kept across resets: reset in its place by TestClient::resetAll
    static Bus instance;
    return instance;
}

// The result points into the vector, so it holds only until the next push_back or erase.
OwnerEntry* findOwner(std::vector<OwnerEntry>& owners, const void* owner) {
    const auto it =
        std::find_if(owners.begin(), owners.end(), [&](const OwnerEntry& e) { return e.owner == owner; });
    return it == owners.end() ? nullptr : &*it;
}

bool contains(const HandlerSet& set, const EventHandler& handler) {
    return std::find(set.begin(), set.end(), handler) != set.end();
}

// Keeps handlerless owners and ownerless events out of the table. References to what it erases
// dangle afterwards, so unregistEvent calls it last.
void dropEmpty(const EventId& event) {
    auto& table = bus().table;
    const auto it = table.find(event);
    if (it == table.end()) {
        return;
    }
    auto& owners = it->second;
    owners.erase(
        std::remove_if(owners.begin(), owners.end(), [](const OwnerEntry& e) { return e.handlers->empty(); }),
        owners.end());
    if (owners.empty()) {
        table.erase(it);
    }
}

}  // namespace

bool EventId::isMissing() const {
    if (std::holds_alternative<std::monostate>(value_)) {
        return true;
    }
    const auto* text = std::get_if<std::string>(&value_);
    return text != nullptr && text->empty();
}

std::string EventId::toString() const {
    if (const auto* number = std::get_if<int>(&value_)) {
        return EventManager::eventName(*number);
    }
    if (const auto* text = std::get_if<std::string>(&value_)) {
        return *text;
    }
    return "<missing>";
}

std::size_t EventId::hash() const {
    if (const auto* number = std::get_if<int>(&value_)) {
        return std::hash<int>()(*number);
    }
    if (const auto* text = std::get_if<std::string>(&value_)) {
        return std::hash<std::string>()(*text) ^ 0x9e3779b97f4a7c15ULL;
    }
    return 0;
}

// Each successful call allocates a new Impl, and handlers compare by its address: wrapping the
// same function twice gives two unequal handlers, so a caller must keep the one it registered. Two
// empty callables give null, a handler that tests false.
std::shared_ptr<const EventHandler::Impl> EventHandler::makeImpl(Plain plain, Bound bound, EventId event) {
    if (!plain && !bound) {
        return nullptr;
    }
    return std::make_shared<const Impl>(Impl{std::move(plain), std::move(bound), std::move(event)});
}

const EventId& EventHandler::event() const {
    static const EventId kNone;
    return impl_ ? impl_->event : kNone;
}

void EventHandler::call(void* owner, const EventArgs& args) const {
    if (!impl_) {
        return;
    }
    if (impl_->bound) {
        impl_->bound(owner, args);
    } else {
        impl_->plain(args);
    }
}

void EventPayload::detail::logUnreadable(std::string_view event, std::string_view field,
                                         const std::string& error) {
    engine::log::error("{}: field {}: {}; the listener did not run", event, field, error);
}

namespace EventManager {

void registEvent(const EventId& event, const EventHandler& handler, const void* owner) {
    if (!handler) {
        throw engine::ScriptError("registEvent: the handler is missing");
    }
    // Tested before the missing-id case, so a typed handler under a missing id throws, while an
    // untyped one is logged and not registered.
    if (!handler.event().isMissing() && handler.event() != event) {
        throw engine::ScriptError("registEvent: a listener of " + handler.event().toString() + " under " +
                                  event.toString());
    }
    if (event.isMissing()) {
        engine::log::info("registEvent: the event id is missing\n{}", engine::currentStackTrace(1));
        return;
    }
    auto& owners = bus().table[event];
    OwnerEntry* entry = findOwner(owners, owner);
    if (entry == nullptr) {
        owners.push_back({owner, std::make_shared<HandlerSet>()});
        entry = &owners.back();
    }
    if (!contains(*entry->handlers, handler)) {
        entry->handlers->push_back(handler);
    }
}

void unregistEvent(const EventId& event, const EventHandler& handler, const void* owner) {
    if (!handler) {
        return;
    }
    auto& table = bus().table;
    const auto it = table.find(event);
    if (it == table.end()) {
        return;
    }
    OwnerEntry* entry = findOwner(it->second, owner);
    if (entry == nullptr) {
        return;
    }
    auto& set = *entry->handlers;
    set.erase(std::remove(set.begin(), set.end(), handler), set.end());
    dropEmpty(event);
}

const EventId& eventOf(const EventHandler& handler) {
    if (handler.event().isMissing()) {
        throw engine::ScriptError("registEvent: the handler names no event; give its event id");
    }
    return handler.event();
}

void registEvent(const EventHandler& handler, const void* owner) {
    registEvent(eventOf(handler), handler, owner);
}

// An empty handler throws here, because eventOf finds no event in it; the overload that takes an
// id returns quietly instead.
void unregistEvent(const EventHandler& handler, const void* owner) {
    unregistEvent(eventOf(handler), handler, owner);
}

// The owner's registrations under other events stay. The bus keeps a raw pointer, so the owner
// must outlive a dispatch that already copied its entry.
void removeObjectAllFunc(const EventId& event, const void* owner) {
    auto& table = bus().table;
    const auto it = table.find(event);
    if (it == table.end()) {
        return;
    }
    auto& owners = it->second;
    // The owner's set leaves the table untouched, so a dispatch already holding it still calls what is left.
    owners.erase(
        std::remove_if(owners.begin(), owners.end(), [&](const OwnerEntry& e) { return e.owner == owner; }),
        owners.end());
    if (owners.empty()) {
        table.erase(it);
    }
}

void dispatch(const EventId& event, const EventArgs& args) {
    auto& table = bus().table;
    const auto it = table.find(event);
    if (it == table.end()) {
        return;
    }
    // A handler may add owners or erase the event, which would invalidate `it` or its vector; the
    // copy keeps the loop valid and the sets alive.
    const std::vector<OwnerEntry> owners = it->second;
    for (const OwnerEntry& entry : owners) {
        // Copied when the owner's turn comes: a handler added to a later owner already on the list
        // still runs in this send, while one added to the current owner waits.
        const HandlerSet turn = *entry.handlers;
        for (const EventHandler& handler : turn) {
            if (!contains(*entry.handlers, handler)) {
                continue;
            }
            handler.call(const_cast<void*>(entry.owner), args);
        }
    }
}

void enqueue(const EventId& event, const EventArgs& args) {
    bus().queue.emplace_back(event, args.firstOnly());
}

void heartbeat(double) {
    std::deque<std::pair<EventId, EventArgs>> taken;
    // Swapping first makes an event posted by a handler wait for the next heartbeat, so a handler
    // that reposts its own event cannot keep this loop running. If a handler throws, the rest of
    // the taken batch is dropped.
    taken.swap(bus().queue);
    for (const auto& [event, args] : taken) {
        dispatch(event, args);
    }
}

std::size_t handlerCount(const EventId& event) {
    const auto& table = bus().table;
    const auto it = table.find(event);
    if (it == table.end()) {
        return 0;
    }
    std::size_t count = 0;
    for (const OwnerEntry& entry : it->second) {
        count += entry.handlers->size();
    }
    return count;
}

std::size_t queuedCount() {
    return bus().queue.size();
}

bool checkEventIds(std::span<const EvtId> ids) {
    std::unordered_set<int> seen;
    bool unique = true;
    for (const EvtId& id : ids) {
        const int number = id.number;
        // The loop goes on after a repeat so that later ones are logged too: 5, 5, 7, 7 logs 5 and
        // 7.
        if (!seen.insert(number).second) {
            engine::log::info("repeatEvtType: {}", number);
            unique = false;
        }
    }
    return unique;
}

void onModuleLoad() {
    if (!checkEventIds(EventIds::gathered())) {
        throw engine::ScriptError("two event ids share a number");
    }
}

std::string eventName(int number) {
    // Built once the start's registrations are over; rebuilt if a later one came.
    // kept across resets: registrations made when the program or a module loads
    static std::unordered_map<int, std::string_view> names;
    static std::size_t seen = 0;
    const std::span<const EvtId> ids = EventIds::gathered();
    // Only a changed count triggers the rebuild. The map holds views, so the declared names must
    // outlive it; emplace keeps the first name of a repeated number.
    if (seen != ids.size()) {
        names.clear();
        for (const EvtId& id : ids) {
            names.emplace(id.number, id.name);
        }
        seen = ids.size();
    }
    const auto found = names.find(number);
    return found == names.end() ? std::to_string(number) : std::string(found->second);
}

// Clearing the table does not empty the sets themselves, so a dispatch under way still finishes
// with the handlers it holds.
void reset() {
    bus().table.clear();
    bus().queue.clear();
}

}  // namespace EventManager
