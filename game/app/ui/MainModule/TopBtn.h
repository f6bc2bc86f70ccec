#pragma once

// The top buttons of the main city screen: fifty event, promotion and shortcut buttons addressed by a fixed
// index from 1 to 50. Any module shows or hides one with UPDATE_MAIN_TOPBTN (index, visible) and may put a
// countdown on it with UPDATE_MAIN_TOPBTNCD (index, visible, text); the visible buttons are packed into the
// first slots of the strip in index order, whatever order the events came in.

#include "app/ui/GameUI/WidgetBinder.h"

#include "engine/base/Geometry.h"
#include "engine/base/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class MainUI;

class TopBtnStrip {
  public:
    static constexpr int kCount = 50;

    // Registers a top button: the widget, its current position (the next slot) and its `Text_timecd` child.
    // A missing widget is skipped.
    void initTopInfo(engine::ui::Widget* widget, engine::ui::Text* countdown, int index);
    // Shows or hides the button (review mode keeps 13 and 18 hidden), then packs the strip again. An index
    // with no button changes nothing but still packs.
    void updateTopBtnState(int index, bool visible);
    // The countdown label of the button; a button without one ignores it.
    void updateTopBtnCD(int index, bool visible, const std::string& text);

    engine::ui::Widget* button(int index) const;
    engine::ui::Text* countdown(int index) const;
    // Slot k (0-based) is where the k-th registered button stood when it was registered.
    const std::vector<engine::Vec2>& slots() const { return slots_; }
    // The indexes of the visible buttons in slot order.
    std::vector<int> visibleIndexes() const;

  private:
    void reflow();

    // A button as its feature hands it in.
    struct Entry {
        MadeWidget<engine::ui::Widget> widget = nullptr;
        MadeWidget<engine::ui::Text> countdown = nullptr;
    };
    std::map<int, Entry> buttons_;
    std::vector<engine::Vec2> slots_;
};

namespace TopBtn {

// The widget name of each index ("Panel_shop" for 3).
std::string_view widgetName(int index);
// Button 7: shown while "liuliang_url" holds an address and "liuliang_url_geted" is not "true".
bool liuliangVisible();
// Button 26 shows on 1 to 3 January 2018 only.
bool isNewYearGiftDay(int year, int month, int day);

// Wires the fifty buttons of the screen's layout: presses, red points, the visibility they have at creation,
// registration in index order, then the settings the screen makes itself (buttons 7, 26, 31, 32, 49).
void build(MainUI& screen, WidgetBinder& layout, TopBtnStrip& strip);

}  // namespace TopBtn
