#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

// An event id of the client: its number and its name. Each id is a constant of namespace EVT, declared once
// with HG_EVT in the events header of the area that sends it; every header reopens the namespace, so a use
// reads `EVT::NAME` wherever the id lives. The numbers only tell events apart inside the client; they are
// never stored or sent, but the data and the local server name some of them, so a number once given stays.
struct EvtId {
    int number = 0;
    std::string_view name;

    // A number, so that a switch and its case labels take the ids as they took the old members.
    constexpr operator int() const { return number; }
    friend constexpr bool operator==(const EvtId& a, const EvtId& b) { return a.number == b.number; }
    friend constexpr std::strong_ordering operator<=>(const EvtId& a, const EvtId& b) {
        return a.number <=> b.number;
    }
};

template <>
struct std::hash<EvtId> {
    std::size_t operator()(const EvtId& id) const { return std::hash<int>{}(id.number); }
};

namespace EventIds {

// Adds the id to the table every declared id joins as the program starts.
struct Registration {
    explicit Registration(EvtId id);
};

// Every id declared in the program, in the order they joined. Complete once static initialisation is over.
std::span<const EvtId> gathered();

}  // namespace EventIds

// Declares `EVT::NAME` with the given number and adds it to the gathered table (the start-up check and a
// test find a number given twice there).
#define HG_EVT(NAME, NUMBER)                                 \
    namespace EVT {                                          \
    inline constexpr ::EvtId NAME{NUMBER, #NAME};            \
    }                                                        \
    namespace EventIds::registered {                         \
    inline const ::EventIds::Registration NAME{::EVT::NAME}; \
    }                                                        \
    static_assert(true, "")
