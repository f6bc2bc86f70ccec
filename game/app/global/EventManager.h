#pragma once

#include "app/global/EventArgs.h"
#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

// An event id: an EVT constant, or a text (a window's class name and a few named events). A default-made id
// is "missing": registering under it only logs the call stack.
class EventId {
  public:
    EventId() = default;
    EventId(EvtId id) : value_(id.number) {}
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

namespace EventHandlerDetail {

// The decayed type of the one parameter of a function, function pointer or lambda; none for a generic lambda.
template <class F>
struct Parameter {};
template <class R, class A>
struct Parameter<R (*)(A)> {
    using type = std::remove_cvref_t<A>;
};
template <class C, class R, class A>
struct Parameter<R (C::*)(A)> {
    using type = std::remove_cvref_t<A>;
};
template <class C, class R, class A>
struct Parameter<R (C::*)(A) const> {
    using type = std::remove_cvref_t<A>;
};
template <class F>
requires requires {
    &F::operator();
}
struct Parameter<F> : Parameter<decltype(&F::operator())> {};

}  // namespace EventHandlerDetail

// The payload a typed listener takes.
template <class F>
using ListenerPayload = typename EventHandlerDetail::Parameter<std::decay_t<F>>::type;

// A callable taking `const evt::X&` for an event declared with HG_EVENT.
template <class F>
concept TypedListener = requires {
    typename ListenerPayload<F>;
}
&&TypedEvent<ListenerPayload<F>>;

// A function registered on the bus. Copies share one identity, and the bus holds a handler at most once per
// event and owner, so registering the same handler again changes nothing and one unregistEvent removes it.
// A plain handler gets the arguments; a bound one gets its owner first. A typed handler (made from a function
// that takes an event's payload, or from such a member function) knows its event: it registers without
// naming it, and refuses to go under another id.
class EventHandler {
  public:
    using Plain = std::function<void(const EventArgs&)>;
    using Bound = std::function<void(void* owner, const EventArgs&)>;

    EventHandler() = default;
    template <class F>
    requires std::is_invocable_v<F&, const EventArgs&> &&
        (!std::is_same_v<std::decay_t<F>, EventHandler>)EventHandler(F&& function)
        : impl_(makeImpl(Plain(std::forward<F>(function)), nullptr, EventId())) {}
    template <class F>
    requires std::is_invocable_v<F&, void*, const EventArgs&> &&
        (!std::is_invocable_v<F&, const EventArgs&>)&&(!std::is_same_v<std::decay_t<F>, EventHandler>)
            EventHandler(F&& function)
        : impl_(makeImpl(nullptr, Bound(std::forward<F>(function)), EventId())) {}
    template <class F>
    requires TypedListener<F> &&(!std::is_invocable_v<F&, const EventArgs&>)EventHandler(F&& function)
        : impl_(makeImpl(typedPlain<ListenerPayload<F>>(std::forward<F>(function)), nullptr,
                         EventId(ListenerPayload<F>::hgEventId))) {}

    // The member function as a bound handler; every call gives the same handler, so a window can register and
    // unregister `member<&MyUI::onUpdate>()` with itself as owner without keeping the handler anywhere. A
    // member that takes an event's payload gives a typed handler.
    template <auto Method>
    static EventHandler member() {
        using Traits = MemberOwner<decltype(Method)>;
        using Owner = typename Traits::type;
        static const EventHandler handler = [] {
            EventHandler made;
            if constexpr (requires { typename Traits::payload; }) {
                using Payload = typename Traits::payload;
                made.impl_ = makeImpl(
                    nullptr,
                    [](void* owner, const EventArgs& args) {
                        if (auto payload = EventPayload::fromArgs<Payload>(args)) {
                            (static_cast<Owner*>(owner)->*Method)(*payload);
                        }
                    },
                    EventId(Payload::hgEventId));
            } else {
                made.impl_ = makeImpl(
                    nullptr,
                    [](void* owner, const EventArgs& args) { (static_cast<Owner*>(owner)->*Method)(args); },
                    EventId());
            }
            return made;
        }();
        return handler;
    }

    explicit operator bool() const { return impl_ != nullptr; }
    bool operator==(const EventHandler& other) const { return impl_ == other.impl_; }
    const void* key() const { return impl_.get(); }
    // The event of a typed handler; a missing id for any other.
    const EventId& event() const;

    void call(void* owner, const EventArgs& args) const;

  private:
    struct Impl {
        Plain plain;
        Bound bound;
        EventId event;
    };
    template <class M>
    struct MemberOwner;
    template <class C>
    struct MemberOwner<void (C::*)(const EventArgs&)> {
        using type = C;
    };
    template <class C, class P>
    requires TypedEvent<std::remove_cvref_t<P>>
    struct MemberOwner<void (C::*)(P)> {
        using type = C;
        using payload = std::remove_cvref_t<P>;
    };

    template <TypedEvent E, class F>
    static Plain typedPlain(F&& function) {
        return [function = std::forward<F>(function)](const EventArgs& args) mutable {
            if (auto payload = EventPayload::fromArgs<E>(args)) {
                function(*payload);
            }
        };
    }

    static std::shared_ptr<const Impl> makeImpl(Plain plain, Bound bound, EventId event);

    std::shared_ptr<const Impl> impl_;
};

// The client's one event bus. Every send is synchronous and
// re-entrant; dispatch walks a copy of the event's owner map, so an owner registered during a dispatch waits
// for the next send, an owner removed with removeObjectAllFunc still gets its remaining handlers, and a
// handler removed with unregistEvent before its turn is skipped. Nothing is caught: a handler that throws
// stops the dispatch and the exception reaches the sender. Owners are any object pointer; nullptr stands for
// the plain handlers.
namespace EventManager {

// A typed handler under another event id is a ScriptError.
void registEvent(const EventId& event, const EventHandler& handler, const void* owner = nullptr);
void unregistEvent(const EventId& event, const EventHandler& handler, const void* owner = nullptr);
// A typed handler under its own event; an untyped one is a ScriptError.
void registEvent(const EventHandler& handler, const void* owner = nullptr);
void unregistEvent(const EventHandler& handler, const void* owner = nullptr);
void removeObjectAllFunc(const EventId& event, const void* owner = nullptr);
// The event of a typed handler; a ScriptError for an untyped one.
const EventId& eventOf(const EventHandler& handler);

void dispatch(const EventId& event, const EventArgs& args);

template <class... Values>
void sendEvent(const EventId& event, Values&&... values) {
    dispatch(event, EventArgs::of(std::forward<Values>(values)...));
}
// Sends a typed event under its EVT id.
template <TypedEvent E>
void sendEvent(const E& payload) {
    dispatch(E::hgEventId, EventPayload::toArgs(payload));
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
bool checkEventIds(std::span<const EvtId> ids);
// The duplicate check over every declared id (EventIds::gathered; the core start runs it on desktop builds);
// a repeat is a ScriptError.
void onModuleLoad();

// The name declared for the number; the number itself when no id has it.
std::string eventName(int number);

// Drops every registration and the queue.
void reset();

}  // namespace EventManager
