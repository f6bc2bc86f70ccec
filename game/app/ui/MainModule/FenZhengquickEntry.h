#pragma once

// The quick-entry registry: the shortcut buttons that the mode hub shows in its strip above the mode list. A
// feature posts an entry with `EVT::FENZHEN_BTNSHOW_NOTICE` (kind, status, optional callback) when one of
// its modes has something waiting, and withdraws it with `EVT::FENZHEN_BTNHIDE_NOTICE` (kind, status). The
// registry keeps a fixed catalogue of entries by kind and status, the set shown, and their order, and sends
// `EVT::FENZHENG_TOPBTN_UPDATE` after each change of the display list. It is never cleared: each entry goes
// when its poster withdraws it.
//
// The kind travels as its number (an int) or as its `TYPE` name (a std::string, e.g. "DB"); the callback is
// optional (MainModule.h).

#include "app/ui/MainModule/MainModule.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace FenZhengquickEntry {

// A kind's name by number and back; nothing for an unknown one.
std::optional<std::string_view> kindName(int kind);
std::optional<int> kindNumber(std::string_view name);

// The record fields' names (`BTNIMAGE`, `TIPIMAGE`, `TIPTEXT`, `CALLBACK`).
inline constexpr std::string_view BTNIMAGE = "btnImage";
inline constexpr std::string_view TIPIMAGE = "tipImage";
inline constexpr std::string_view TIPTEXT = "tipText";
inline constexpr std::string_view CALLBACK = "callback";

// `TYPEINFO`: the kind's catalogue records, status 1 first; empty for an unknown kind.
const std::vector<Entry>& typeInfo(int kind);

// Posts / withdraws an entry (the two notice handlers). A status beyond the kind's catalogue is logged and
// ignored, as is an unknown kind.
void showQuickEntry(int kind, int status, Callback callback = nullptr);
void hideQuickEntry(int kind, int status);

// The statuses of a kind currently shown.
std::set<int> shownStatuses(int kind);

// Builds the catalogue and registers the two notice handlers (once for the run).
void onModuleLoad();
// Back to the catalogue with no entry shown and no callback (tests).
void reset();

}  // namespace FenZhengquickEntry
