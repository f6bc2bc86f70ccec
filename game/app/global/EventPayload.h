#pragma once

#include "app/global/EventArgs.h"
#include "app/global/EventIds.h"

#include "engine/base/Crash.h"

#include <any>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

// Typed events. An event that carries values declares them once, at global scope in the events header of
// the area that owns it, as a struct in namespace `evt` named after its EVT id:
//
//   HG_EVENT(BATTLE_UPDATE_ROUND, (int, round));
//   HG_EVENT(ADD_EFFECT_TO_BATTLE, (engine::Node::Ptr, node), (std::optional<engine::Vec2>, position));
//
// `EventManager::sendEvent(evt::BATTLE_UPDATE_ROUND{3})` sends it under EVT::BATTLE_UPDATE_ROUND, and a
// listener that takes `const evt::BATTLE_UPDATE_ROUND&` receives it (EventManager.h). A misspelt field or a
// value of the wrong type does not compile on either side; the event number stays the EVT id's.
//
// On the bus the fields travel as the event's arguments in declaration order, so an untyped listener (a test,
// the guide) reads the positions it read before. A field is one of:
//   T                  a value, read as EventArgs::get<T> reads it (numbers convert);
//   std::optional<T>   a value a sender may leave out; trailing empty fields are not sent at all;
//   std::variant<...>  one of a few types; the value travels as its alternative.
// A type with a comma in it goes through an alias. A typed listener whose arguments do not read as its
// payload (only an untyped sender can cause that) logs an error naming the event and does not run.
//
// The few events that go by a name instead of an EVT id declare theirs with HG_NAMED_EVENT:
//
//   HG_NAMED_EVENT(suipianadd, "suipianadd", (std::int64_t, id), (std::int64_t, count));

// A struct of typed fields that travel as positional arguments: an event payload, or values declared with
// HG_ARGS that are handed on as arguments without being an event (a feature jump's).
template <class T>
concept ArgumentStruct = requires {
    { T::hgEventName() } -> std::convertible_to<std::string_view>;
};

// A struct declared with HG_EVENT or HG_NAMED_EVENT.
template <class T>
concept TypedEvent = ArgumentStruct<T> &&(std::convertible_to<decltype(T::hgEventId), EvtId> ||
                                          std::convertible_to<decltype(T::hgEventId), const char*>);

namespace EventPayload {

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVariant : std::false_type {};
template <class... Ts>
struct IsVariant<std::variant<Ts...>> : std::true_type {};

template <class T>
void addField(EventArgs& args, const T& value) {
    if constexpr (IsOptional<T>::value) {
        if (value) {
            addField(args, *value);
        } else {
            args.addEmpty();
        }
    } else if constexpr (IsVariant<T>::value) {
        std::visit([&](const auto& alternative) { args.add(alternative); }, value);
    } else {
        args.add(value);
    }
}

template <class T>
bool isEmptyField(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else {
        return false;
    }
}

template <class T>
bool readPlain(const EventArgs& args, std::size_t index, T& out, std::string& error) {
    try {
        out = args.get<T>(index);
        return true;
    } catch (const engine::ScriptError& failure) {
        error = failure.what();
        return false;
    }
}

template <class Alternative, class Variant>
bool takeExact(const std::any& value, Variant& out) {
    if (const auto* held = std::any_cast<Alternative>(&value)) {
        out = *held;
        return true;
    }
    return false;
}

template <class Alternative, class Variant>
bool takeConverted(const EventArgs& args, std::size_t index, Variant& out) {
    std::string ignored;
    Alternative alternative{};
    if (!readPlain(args, index, alternative, ignored)) {
        return false;
    }
    out = std::move(alternative);
    return true;
}

// Exact alternatives first, so that an int does not become the first arithmetic alternative by conversion.
template <class... Ts>
bool readVariant(const EventArgs& args, std::size_t index, std::variant<Ts...>& out, std::string& error) {
    const std::any& value = args.raw(index);
    if ((takeExact<Ts>(value, out) || ...) || (takeConverted<Ts>(args, index, out) || ...)) {
        return true;
    }
    error = "argument " + std::to_string(index + 1) + " is none of the field's types";
    return false;
}

template <class T>
bool readField(const EventArgs& args, std::size_t index, T& out, std::string& error) {
    if constexpr (IsOptional<T>::value) {
        if (!args.has(index)) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!readField(args, index, value, error)) {
            return false;
        }
        out = std::move(value);
        return true;
    } else {
        if (!args.has(index)) {
            error = "argument " + std::to_string(index + 1) + " is missing";
            return false;
        }
        if constexpr (IsVariant<T>::value) {
            return readVariant(args, index, out, error);
        } else {
            return readPlain(args, index, out, error);
        }
    }
}

void logUnreadable(std::string_view event, std::string_view field, const std::string& error);

}  // namespace detail

// The payload as bus arguments: every field in order, trailing empty optionals left out.
template <ArgumentStruct E>
EventArgs toArgs(const E& payload) {
    std::size_t count = 0;
    std::size_t sent = 0;
    E::hgEventVisit(payload, [&](std::string_view, const auto& field) {
        ++count;
        if (!detail::isEmptyField(field)) {
            sent = count;
        }
    });
    EventArgs args;
    std::size_t index = 0;
    E::hgEventVisit(payload, [&](std::string_view, const auto& field) {
        if (index++ < sent) {
            detail::addField(args, field);
        }
    });
    return args;
}

// The payload read back from bus arguments; nothing (and a logged error) when they do not fit. Arguments past
// the last field are ignored.
template <ArgumentStruct E>
std::optional<E> fromArgs(const EventArgs& args) {
    E payload;
    std::size_t index = 0;
    bool fits = true;
    E::hgEventVisit(payload, [&](std::string_view name, auto& field) {
        if (!fits) {
            return;
        }
        std::string error;
        if (!detail::readField(args, index, field, error)) {
            detail::logUnreadable(E::hgEventName(), name, error);
            fits = false;
        }
        ++index;
    });
    if (!fits) {
        return std::nullopt;
    }
    return payload;
}

}  // namespace EventPayload

// ---- declaration macro ------------------------------------------------------------------------------------

#define HG_EVENT_CAT(a, b) HG_EVENT_CAT_I(a, b)
#define HG_EVENT_CAT_I(a, b) a##b
#define HG_EVENT_UNWRAP(...) __VA_ARGS__
#define HG_EVENT_CALL(macro, ...) macro(__VA_ARGS__)
#define HG_EVENT_COUNT(...) HG_EVENT_COUNT_I(__VA_ARGS__, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define HG_EVENT_COUNT_I(x1, x2, x3, x4, x5, x6, x7, x8, count, ...) count
#define HG_EVENT_FOR_EACH(macro, ...) \
    HG_EVENT_CAT(HG_EVENT_FE_, HG_EVENT_COUNT(__VA_ARGS__))(macro, __VA_ARGS__)
#define HG_EVENT_FE_1(m, f) m(f)
#define HG_EVENT_FE_2(m, f, ...) m(f) HG_EVENT_FE_1(m, __VA_ARGS__)
#define HG_EVENT_FE_3(m, f, ...) m(f) HG_EVENT_FE_2(m, __VA_ARGS__)
#define HG_EVENT_FE_4(m, f, ...) m(f) HG_EVENT_FE_3(m, __VA_ARGS__)
#define HG_EVENT_FE_5(m, f, ...) m(f) HG_EVENT_FE_4(m, __VA_ARGS__)
#define HG_EVENT_FE_6(m, f, ...) m(f) HG_EVENT_FE_5(m, __VA_ARGS__)
#define HG_EVENT_FE_7(m, f, ...) m(f) HG_EVENT_FE_6(m, __VA_ARGS__)
#define HG_EVENT_FE_8(m, f, ...) m(f) HG_EVENT_FE_7(m, __VA_ARGS__)

#define HG_EVENT_MEMBER_OF(type, name) type name{};
#define HG_EVENT_VISIT_OF(type, name) hgVisit(#name, hgSelf.name);
#define HG_EVENT_MEMBER(pair) HG_EVENT_CALL(HG_EVENT_MEMBER_OF, HG_EVENT_UNWRAP pair)
#define HG_EVENT_VISIT(pair) HG_EVENT_CALL(HG_EVENT_VISIT_OF, HG_EVENT_UNWRAP pair)

#define HG_EVENT_FIELDS(name, ...)                                \
    HG_EVENT_FOR_EACH(HG_EVENT_MEMBER, __VA_ARGS__)               \
    static constexpr ::std::string_view hgEventName() {           \
        return name;                                              \
    }                                                             \
    template <class HgSelf, class HgVisit>                        \
    static void hgEventVisit(HgSelf& hgSelf, HgVisit&& hgVisit) { \
        HG_EVENT_FOR_EACH(HG_EVENT_VISIT, __VA_ARGS__)            \
    }

#define HG_EVENT_STRUCT(Name, IdType, id, name, ...) \
    namespace evt {                                  \
    struct Name {                                    \
        HG_EVENT_FIELDS(name, __VA_ARGS__)           \
        static constexpr IdType hgEventId = id;      \
    };                                               \
    }                                                \
    static_assert(true, "")

// Declares `Name` in the current namespace: the given (type, name) fields read from and written to
// positional arguments as an event payload's are (EventPayload::fromArgs, toArgs), with no event behind it.
#define HG_ARGS(Name, ...)                  \
    struct Name {                           \
        HG_EVENT_FIELDS(#Name, __VA_ARGS__) \
    };                                      \
    static_assert(true, "")

// Declares `evt::Name`, the payload of EVT::Name, with the given (type, name) fields (one to eight).
#define HG_EVENT(Name, ...) HG_EVENT_STRUCT(Name, ::EvtId, ::EVT::Name, #Name, __VA_ARGS__)
// Declares `evt::Name`, the payload of the event with the text id `id`, with the given fields.
#define HG_NAMED_EVENT(Name, id, ...) HG_EVENT_STRUCT(Name, const char*, id, id, __VA_ARGS__)
