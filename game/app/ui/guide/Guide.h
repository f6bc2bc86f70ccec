#pragma once

#include "app/global/HookBag.h"

// The new-player guide: the calls by which windows report a pressed target and start trigger points, and the
// registry of the widgets a guide step may point at. This header is what the rest of the client may use of
// the guide.

#include "app/public/config/GuideTable.h"
#include "app/ui/GameUI/eUI.h"

#include "engine/base/Geometry.h"
#include "engine/base/Node.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameUI;
class GameScene;

// What others ask of the guide engine.
namespace guide {
// A pointed-at control of the window was pressed.
void touchEnd(WindowId windowId);
// A trigger point of `GuideType`; true when a step was started.
bool checkBeginGuide(std::int64_t type, std::int64_t param);
// A step is on screen.
bool isGuiding();
// A step is current, shown or not.
bool hasCurrentStep();
void pauseGuide();
void reStartGuide();
// The main city screen calls this on every show; only the first call of a run acts.
void mainUIOnShow();
// The target of the step on screen in the scene's touch filter, once its lock has run out; nothing else.
std::optional<engine::Rect> tappableTarget(GameScene& scene);
}  // namespace guide

// What the guide's skip rules and story talk ask of the features above it. Each hook starts as a logged
// neutral answer and is set by its owner when the program starts (a static registrar in the owner's folder).
namespace GuideServices {

struct Hooks : hookbag::PortSet {
    // The dungeons: the auto battle is on.
    HG_PORT(isDungeonTrustOn, bool());
    // The lineup: the main hero's breakthrough level (0 without one), and whether position 1 wears a weapon.
    HG_PORT(mainHeroBreakthrough, std::int64_t());
    HG_PORT(firstPositionHasWeapon, bool());
    // The treasures: one can be composed now.
    HG_PORT(treasureCanCompose, bool());
};

Hooks& get();

}  // namespace GuideServices

// The widgets a guide step may point at. The `guide` table names a getter and its literal arguments per step
// (":getObjectBtn(1)"); each window that can be a target registers those getters for its window id from its
// own source file (the shared dialogs below the guide from the guide's Init.cpp), and the touch filter
// resolves the step's text against them. Nothing else is callable from the table.
//
//   HG_REGISTER_GUIDE_TARGET(InventoryUI, eUI::UI_INVENTORY, "getObjectBtn",
//                            [](InventoryUI& bag, const GuideTargetArgs& args) {
//                                return bag.getObjectBtn(static_cast<int>(args.integer(0)));
//                            });
//
// A getter that the guide uses as a test rather than a locator (`getCanBuyBtn` of the score shop) answers
// with a widget for yes and null for no.

// The literal arguments of a getter call, in order; absent or mistyped arguments read as the fallback.
class GuideTargetArgs {
  public:
    GuideTargetArgs() = default;
    explicit GuideTargetArgs(std::vector<gamedata::GuideArg> values) : values_(std::move(values)) {}

    std::size_t size() const { return values_.size(); }
    std::int64_t integer(std::size_t index, std::int64_t fallback = 0) const;
    bool flag(std::size_t index, bool fallback = false) const;
    std::string text(std::size_t index, std::string fallback = {}) const;
    const std::vector<gamedata::GuideArg>& values() const { return values_; }

  private:
    std::vector<gamedata::GuideArg> values_;
};

namespace GuideTargets {

using Getter = std::function<engine::Node*(GameUI& window, const GuideTargetArgs& args)>;

// Registers (or replaces) a getter of a window id; returns true for a static registrar to hold. Safe before
// main: the registry is a function-local static and nothing here logs.
bool add(WindowId window, std::string name, Getter getter);
bool has(WindowId window, std::string_view name);
// The getter registered under that name; empty when there is none.
Getter getter(WindowId window, std::string_view name);
// Calls the getter on the window; null when the window offers no getter of that name (logged) or the getter
// found nothing. An exception from the getter is reported to the crash handler and gives null.
engine::Node* find(WindowId window, std::string_view name, GameUI& target, const GuideTargetArgs& args);
// The getter names registered for a window, in name order.
std::vector<std::string> names(WindowId window);

// A getter of a window class: the window is handed over as that class (null when it is another class).
template <class Window, class Fn>
bool addFor(WindowId window, std::string name, Fn fn) {
    return add(window, std::move(name), [fn = std::move(fn)](GameUI& target, const GuideTargetArgs& args) {
        auto* typed = dynamic_cast<Window*>(&target);
        return typed == nullptr ? static_cast<engine::Node*>(nullptr)
                                : static_cast<engine::Node*>(fn(*typed, args));
    });
}

}  // namespace GuideTargets

#define HG_GUIDE_TARGET_INNER(line) kGuideTargetRegistered##line
#define HG_GUIDE_TARGET_NAME(line) HG_GUIDE_TARGET_INNER(line)
// Registers a getter of a window class for a window id, once per program, from the window's source file.
#define HG_REGISTER_GUIDE_TARGET(Window, windowId, name, ...)        \
    namespace {                                                      \
    [[maybe_unused]] const bool HG_GUIDE_TARGET_NAME(__COUNTER__) =  \
        ::GuideTargets::addFor<Window>(windowId, name, __VA_ARGS__); \
    }                                                                \
    static_assert(true, "HG_REGISTER_GUIDE_TARGET ends with a semicolon")
