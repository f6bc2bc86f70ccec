#pragma once

// `guide`: the new-player guides, each a trigger and its ordered steps. A step's `func` and `locatorNode`
// name an operation with literal arguments; they are parsed here into a name and values and resolved later
// against the guide engine's allow-list. Nothing in them is ever evaluated.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gamedata {

namespace GuideType {
enum : std::int64_t {
    fristWin = 1,     // param: checkpoint id, on its first victory
    playerLevel = 2,  // param: player level
    openFunc = 3,     // raises no trigger
    finishGuide = 4,  // param: the guide that must be finished
    uiClose = 5,      // param: window id, when it closes
    openBox = 6,      // param: checkpoint id, when its star box opens
    fristFight = 7,   // param: fight type, when such a fight ends
};
}  // namespace GuideType

namespace GuideCommand {
enum : std::int64_t {
    GC_FINGER_HINT = 1,
    GC_STORY_TALK = 2,
};
}  // namespace GuideCommand

// A literal argument: nil, a boolean, a whole number, a number or a quoted text.
using GuideArg = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

enum class GuideCallTarget {
    HelperLibrary,  // "." : an operation of the helper library
    Owner,          // ":" : an operation of the current scene (func) or of the step's window (locatorNode)
};

struct GuideCall {
    GuideCallTarget target = GuideCallTarget::Owner;
    std::string name;
    std::vector<GuideArg> args;
};

// Parses ".openChapter(11001-true)" or ":getCellBtn(2)". The first "-" inside the brackets stands for the
// argument separator ",". Nothing (with `fault` set) for any other shape or a non-literal argument.
std::optional<GuideCall> parseGuideCall(std::string_view text, std::string* fault = nullptr);

struct GuideStep {
    std::int64_t pos = 0;
    std::int64_t command = 0;
    std::int64_t locatorUI = 0;
    std::string locatorNode;
    std::string textHint;
    double cd = 0;
    std::int64_t hand = 0;
    std::int64_t group = 0;
    std::string func;
    std::int64_t pro = 0;

    // Parsed once at load; empty when the text is empty or malformed (malformed texts are logged).
    std::optional<GuideCall> locatorCall;
    std::optional<GuideCall> funcCall;

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(GuideStep, pos, command, locatorUI, locatorNode, textHint, cd, hand, group, func, pro);

struct GuideRow {
    static constexpr std::string_view kTable = "guide";
    std::int64_t type = 0;
    std::int64_t param = 0;
    std::vector<GuideStep> progress;
};
HG_CONFIG_ROW(GuideRow, type, param, progress);

// Where a step's done flag lives in the saved progress: 32-bit word `word` (from 1), bit `bit` (0 to 31).
struct GuideBit {
    std::int64_t word = 0;
    int bit = 0;
};
GuideBit guideProgressBit(std::int64_t pos);

// Whether an event of kind `type` with value `value` starts this guide: a level guide when its param is at
// most the level, the others when it equals the value.
bool guideMatchesTrigger(const GuideRow& guide, std::int64_t type, std::int64_t value);

}  // namespace gamedata
