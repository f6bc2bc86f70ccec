#pragma once

#include "app/global/EVT.h"
#include "app/global/EventArgs.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

// An event id: a member of EVT, or a text (a window's class name and a few named events). A default-made id
// is "missing": registering under it only logs the call stack.
class EventId {
  public:
    EventId() = default;
    EventId(EVT id) : value_(static_cast<int>(id)) {}
    EventId(std::string text) : value_(std::move(text)) {}
    EventId(const char* text) : value_(std::string(text)) {}

    bool isMissing() const;
    std::string toString() const;
    bool operator==(const EventId& other) const = default;
    std::size_t hash() const;

  private:
    std::variant<std::monostate, int, std::string> value_;
};

template <>
struct std::hash<EventId> {
    std::size_t operator()(const EventId& id) const { return id.hash(); }
};

// A function registered on the bus. Copies share one identity, and the bus holds a handler at most once per
// event and owner, so registering the same handler again changes nothing and one unregistEvent removes it.
// A plain handler gets the arguments; a bound one gets its owner first.
class EventHandler {
  public:
    using Plain = std::function<void(const EventArgs&)>;
    using Bound = std::function<void(void* owner, const EventArgs&)>;

    EventHandler() = default;
    template <class F>
    requires std::is_invocable_v<F&, const EventArgs&> &&
        (!std::is_same_v<std::decay_t<F>, EventHandler>)EventHandler(F&& function)
        : impl_(makeImpl(Plain(std::forward<F>(function)), nullptr)) {}
    template <class F>
    requires std::is_invocable_v<F&, void*, const EventArgs&> &&
        (!std::is_invocable_v<F&, const EventArgs&>)&&(!std::is_same_v<std::decay_t<F>, EventHandler>)
            EventHandler(F&& function)
        : impl_(makeImpl(nullptr, Bound(std::forward<F>(function)))) {}

    // The member function as a bound handler; every call gives the same handler, so a window can register and
    // unregister `member<&MyUI::onUpdate>()` with itself as owner without keeping the handler anywhere.
    template <auto Method>
    static EventHandler member() {
        using Owner = typename MemberOwner<decltype(Method)>::type;
        static const EventHandler handler(
            [](void* owner, const EventArgs& args) { (static_cast<Owner*>(owner)->*Method)(args); });
        return handler;
    }

    explicit operator bool() const { return impl_ != nullptr; }
    bool operator==(const EventHandler& other) const { return impl_ == other.impl_; }
    const void* key() const { return impl_.get(); }

    void call(void* owner, const EventArgs& args) const;

  private:
    struct Impl {
        Plain plain;
        Bound bound;
    };
    template <class M>
    struct MemberOwner;
    template <class C>
    struct MemberOwner<void (C::*)(const EventArgs&)> {
        using type = C;
    };

    static std::shared_ptr<const Impl> makeImpl(Plain plain, Bound bound);

    std::shared_ptr<const Impl> impl_;
};

// The client's one event bus. Every send is synchronous and
// re-entrant; dispatch walks a copy of the event's owner map, so an owner registered during a dispatch waits
// for the next send, an owner removed with removeObjectAllFunc still gets its remaining handlers, and a
// handler removed with unregistEvent before its turn is skipped. Nothing is caught: a handler that throws
// stops the dispatch and the exception reaches the sender. Owners are any object pointer; nullptr stands for
// the plain handlers.
namespace EventManager {

void registEvent(const EventId& event, const EventHandler& handler, const void* owner = nullptr);
void unregistEvent(const EventId& event, const EventHandler& handler, const void* owner = nullptr);
void removeObjectAllFunc(const EventId& event, const void* owner = nullptr);

void dispatch(const EventId& event, const EventArgs& args);

template <class... Values>
void sendEvent(const EventId& event, Values&&... values) {
    dispatch(event, EventArgs::of(std::forward<Values>(values)...));
}

// Queues the event with its first argument only; `heartbeat` dispatches the queue.
void enqueue(const EventId& event, const EventArgs& args);
template <class... Values>
void postEvent(const EventId& event, Values&&... values) {
    enqueue(event, EventArgs::of(std::forward<Values>(values)...));
}
void heartbeat(double elapsed = 0);

// Handlers registered for the event, all owners together.
std::size_t handlerCount(const EventId& event);
std::size_t queuedCount();

// Logs "repeatEvtType: %d" for each number met a second time; false when any was.
bool checkEventIds(std::span<const EvtName> members);
// The duplicate check over EVT (the core start runs it on desktop builds); a repeat is a ScriptError.
void onModuleLoad();

std::string eventName(EVT id);

// Drops every registration and the queue.
void reset();

}  // namespace EventManager
