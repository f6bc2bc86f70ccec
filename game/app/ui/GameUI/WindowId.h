#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string_view>

// A window id. The numbers key the window registry (the `ui` table) and every data table and text that names
// a window by number (guide steps, jumps, item descriptions), and the local server knows some of them, so a
// number once given stays. Each id is a constant of namespace eUI, declared once with HG_WINDOW_ID in the
// folder whose window it is (`<Feature>WindowIds.h`), or in app/ui/GameUI/eUI.h when more than one folder
// names it; every header reopens the namespace, so a use reads `eUI::NAME` wherever the id lives. A new
// window takes a number from 20001 on that no id has (the start and a test refuse one given twice).
enum class WindowId : int {};

inline constexpr int toInt(WindowId id) {
    return static_cast<int>(id);
}

struct WindowName {
    WindowId id;
    std::string_view name;
};

namespace WindowIds {

// Adds the id to the table every declared id joins as the program starts.
struct Registration {
    Registration(WindowId id, std::string_view name);
};

// Every id declared in the program, by name. Complete once static initialisation is over.
std::span<const WindowName> gathered();

// Logs "repeatWindowId: <number>" for each number met a second time; false when any was.
bool checkWindowIds(std::span<const WindowName> ids);

}  // namespace WindowIds

// The id of a window that takes a value, its `Args` struct: an opening by this key with a value of any other
// type fails to build (GameUI::showUI, openWindow). `Tag` names the window; HG_WINDOW_ARGS binds it to the
// struct beside the struct, so the ids header stays free of window headers. Converts to the plain id
// wherever one is wanted; a runtime number opens through the plain id and is checked when the window reads.
template <class Tag>
struct WindowKey {
    WindowId id;
    constexpr operator WindowId() const { return id; }
    constexpr explicit operator int() const { return static_cast<int>(id); }
};

// The struct a key's window reads; defined by HG_WINDOW_ARGS only.
template <class Tag>
struct WindowArgsOf;

// Declares `eUI::NAME` with the given number and adds it to the gathered table.
#define HG_WINDOW_ID(NAME, NUMBER)                                   \
    namespace eUI {                                                  \
    inline constexpr ::WindowId NAME{NUMBER};                        \
    }                                                                \
    namespace WindowIds::registered {                                \
    inline const ::WindowIds::Registration NAME{::eUI::NAME, #NAME}; \
    }                                                                \
    static_assert(true, "")

// The same for a window that reads an `Args` struct: `eUI::NAME` is a WindowKey, bound to the struct by
// HG_WINDOW_ARGS(NAME, Struct) beside the struct (the window's header, or its feature's public header).
#define HG_WINDOW_KEY(NAME, NUMBER)                                         \
    namespace eUIArgs {                                                     \
    struct NAME;                                                            \
    }                                                                       \
    namespace eUI {                                                         \
    inline constexpr ::WindowKey<::eUIArgs::NAME> NAME{::WindowId{NUMBER}}; \
    }                                                                       \
    namespace WindowIds::registered {                                       \
    inline const ::WindowIds::Registration NAME{::eUI::NAME, #NAME};        \
    }                                                                       \
    static_assert(true, "")

// Binds the key `eUI::NAME` to the struct its window reads; at namespace scope, after the struct.
#define HG_WINDOW_ARGS(NAME, ARGS)         \
    namespace eUIArgs {                    \
    struct NAME;                           \
    }                                      \
    template <>                            \
    struct WindowArgsOf<::eUIArgs::NAME> { \
        using type = ARGS;                 \
    };                                     \
    static_assert(true, "")

// True when `Value` may open the window keyed by `WindowKey<Tag>`: the key is bound (its header included)
// and the value is the window's struct. `Value` first, so that `OpensWindowWith<Tag> Value` reads as said.
template <class Value, class Tag>
concept OpensWindowWith = requires {
    typename WindowArgsOf<Tag>::type;
}
&&std::convertible_to<Value, typename WindowArgsOf<Tag>::type>;

// Window status (`status` of a window).
enum class eUIStatus : int { UIS_Unload = 1, UIS_Loaded = 2, UIS_Hided = 3 };

// Window layers, bottom to top; a registry row's `UiType`.
enum class eUIClass : int { UIC_Bottom = 1, UIC_Second = 2, UIC_Third = 3, UIC_Top = 4 };

// The id's name; "" for a number that names no window.
std::string_view eUIToString(WindowId id);
std::string_view eUIToString(int id);
std::optional<WindowId> eUIFromName(std::string_view name);
// The id with that number, if any.
std::optional<WindowId> eUIFromInt(int id);
