/*
 * Gives window tests a window that notes which hooks ran and with what, a helper that puts a row
 * for it in the window table, and a log of window events. A test adds a row with probeRow, opens
 * that id and then reads calls, ticks or lines. The probe's first text argument also steers it:
 * build looks at the start and end of what init stored, so init has to run before build. The table
 * and the event manager are reached through static calls, so the log takes out its own handlers
 * when it goes.
 */
#pragma once

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

// A window that records its hooks, for the window-manager scenarios. Its layout is one button,
// "Button_probe", whose press runs `onPress` (a window closing itself from its own button, for instance).
class ProbeUI : public GameUI {
  public:
    void init(const UIArgs& args) override {
        initArgs = args;
        initArg = textOf(args);
        calls.push_back("init " + initArg);
    }
    void build() override {
        auto button = engine::ui::Button::create();
        button->setName("Button_probe");
        button->setContentSize({100, 60});
        button->setPosition(270, 450);
        // onPress is looked up at the press, not at build, so a test can set it once the window is
        // open; a press with none set does nothing.
        button->addClickEventListener([this](engine::ui::Widget*) {
            if (onPress) {
                onPress(*this);
            }
        });
        frameNode->addChild(button);
        calls.push_back("onAdd");
        // A window with nothing to show closes itself from its build; one may open another first.
        if (initArg.starts_with("open closing")) {
            showUI(eUI::UI_Knight, std::string("close in build"));
        } else if (initArg.starts_with("open staying")) {
            showUI(eUI::UI_Knight, std::string("stays"));
        }
        // Tested apart from the prefix, so "open closing, close in build" opens the other window
        // first and then closes this one.
        if (initArg.ends_with("close in build")) {
            close();
        }
    }
    void onShow(const UIArgs& args) override {
        GameUI::onShow(args);
        ++shows;
        lastShowArg = textOf(args);
        calls.push_back("onShow " + lastShowArg);
    }
    void onHide() override { calls.push_back("onHide"); }
    // The noted words are not always the method's name: teardown writes "onRemove" and build
    // writes "onAdd".
    void teardown() override { calls.push_back("onRemove"); }
    void heartbeat(double seconds) override { ticks.push_back(seconds); }

    // The first value when it is text ("" otherwise), and every value as given.
    std::string initArg;
    UIArgs initArgs;
    std::string lastShowArg;
    int shows = 0;
    std::vector<std::string> calls;
    std::vector<double> ticks;
    std::function<void(ProbeUI&)> onPress;

  private:
    static std::string textOf(const UIArgs& args) {
        // has(0) goes first so that raw(0) is not read when no argument came. The type must be
        // exactly std::string; a number gives "".
        return args.has(0) && args.raw(0).type() == typeid(std::string) ? args.get<std::string>(0) : "";
    }
};

// A second class, for the close-by-class-name event.
class OtherProbeUI : public ProbeUI {};

// What a test may vary in a row; it names just the fields that differ, as in ProbeRow{.className =
// "BinderProbeUI"}.
struct ProbeRow {
    bool single = true;
    bool hideOther = false;
    int zorder = 0;
    int layer = 2;
    int group = 0;
    bool isClose = false;
    std::string textures = "0";
    std::string className = "ProbeUI";
};

inline UiRow* probeRow(WindowId id, const ProbeRow& wanted = {}) {
    UiRow row;
    row.defineid = toInt(id);
    row.ClassName = wanted.className;
    row.IsSingle = wanted.single ? 1 : 0;
    row.HideOther = wanted.hideOther ? 1 : 0;
    row.Zorder = wanted.zorder;
    row.UiType = wanted.layer;
    row.Textures = wanted.textures;
    row.Group = wanted.group;
    row.IsClose = wanted.isClose ? 1 : 0;
    row.UiName = std::string(eUIToString(id));
    return UiTable::setRow(row);
}

// The window events a scene sends, in order: "show 20267", "hide 40", "close 50", "order".
class WindowEventLog {
  public:
    WindowEventLog() {
        watch(EVT::UI_SHOW, "show");
        watch(EVT::UI_HIDE, "hide");
        watch(EVT::UI_CLOSE, "close");
        // Order changes are counted and add no line, so take() cannot show where they fell among
        // the others.
        EventManager::registEvent(EVT::UI_ORDER_CHANGE,
                                  EventHandler([this](const EventArgs&) { ++orderChanges; }), this);
    }
    ~WindowEventLog() {
        // The handlers capture `this`, so they must go before the log does. An event added to the
        // constructor belongs in this list too.
        for (EvtId event : {EVT::UI_SHOW, EVT::UI_HIDE, EVT::UI_CLOSE, EVT::UI_ORDER_CHANGE}) {
            EventManager::removeObjectAllFunc(event, this);
        }
    }
    // The handlers hold the address of the log that registered them; a copy would receive nothing.
    WindowEventLog(const WindowEventLog&) = delete;
    WindowEventLog& operator=(const WindowEventLog&) = delete;

    std::vector<std::string> take() {
        std::vector<std::string> taken = std::move(lines);
        // A moved-from vector has no promised content, so it is emptied by hand; the next take()
        // then starts from here. orderChanges keeps counting.
        lines.clear();
        return taken;
    }

    std::vector<std::string> lines;
    int orderChanges = 0;

  private:
    void watch(EvtId event, std::string name) {
        EventManager::registEvent(event, EventHandler([this, name](const EventArgs& args) {
                                      lines.push_back(name + " " + std::to_string(args.get<int>(0)));
                                  }),
                                  this);
    }
};

inline std::string idText(WindowId id) {
    return std::to_string(toInt(id));
}
