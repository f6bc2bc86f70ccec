#pragma once

// The pages of the equipment development window (`UI_EquipmentDevelopUI`): 1 strengthen, 2 refine, 3 star-up,
// 4 jewel temper, 5 forging. The window is a frame around them: it owns the item, the index of the battle
// heroes' equipment, the pager, the tabs (their enable rules included) and the five attribute-gain animators,
// and hands a page what it needs through `EquipDevFrame`. A page is registered from its own source file with
// HG_REGISTER_EQUIPDEV_PAGE(index, Class), so the frame names no page; a missing index leaves that page
// empty.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/AttrMap.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/common/AttrTipsUI_new.h"

#include "engine/actions/CompositeActions.h"
#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class GameUI;
class WidgetBinder;

// The three maps of `calSubAttr`: the difference, the old map and the new map.
struct EquipDevAttrDiff {
    gamedata::AttrMap diff;
    gamedata::AttrMap before;
    gamedata::AttrMap after;
};

// What the window offers its pages. Every call runs on the frame thread; references live as long as the
// window.
class EquipDevFrame {
  public:
    virtual ~EquipDevFrame() = default;

    // The window: its event book (`registEvent` there lives as long as the window, whatever page shows),
    // `showUI` and its schedules.
    virtual GameUI& window() = 0;
    // The root of "equipment_EquipmentDevelopeLayer.csb".
    virtual engine::Node& layoutRoot() = 0;

    virtual const std::string& uuid() const = 0;
    // The item's record as last read from the client inventory; null when the inventory has none.
    virtual const bag::EquipPtr& record() const = 0;
    // Rereads the record by uuid.
    virtual void updateData() = 0;
    // For a worn item: its new record into the formation runtime, the wearer's strengthen-master levels anew.
    virtual void updateAttr() = 0;
    // Redraws the current item's slot icon in the top view.
    virtual void updateCurEquipIconAttr() = 0;
    // The lineup position of the wearer; none for a bag item.
    virtual std::optional<int> partnerPos() const = 0;
    virtual bool isWorn() const = 0;
    // The page shown, 1 to 5.
    virtual int curPageIdx() const = 0;
    // The animator of a tag ("qh", "jl", "sx", "cl", "dj"); null for another tag.
    virtual AttrTipsUI_new* animator(const std::string& tag) = 0;
    // The full-window click blocker (page 5's highest-forging sequence); `EQUI_DJ_BACK` makes it untouchable.
    virtual void setClickBlocker(bool blocking) = 0;
    // Redraws the item pager's panels (`drawPanel` of every page).
    virtual void redrawPanels() = 0;
};

class EquipDevPage {
  public:
    virtual ~EquipDevPage() = default;

    // Once, when the window is added: bind the page's controls (through the binder over the layout root) and
    // register its success handlers on `frame.window()`.
    virtual void build(EquipDevFrame& frame, WidgetBinder& binder) = 0;
    // What `displayPage` calls for this page (updateQH, updateJL, SxInitData, ClinitData, updateDJ).
    virtual void redraw(const bag::EquipPtr& record) = 0;
    // The page is left, or the item changes (also at a pager turn): end automatic modes and running effects.
    virtual void stop() {}
    // The window is shown or raised again.
    virtual void shown() {}
    // The waiting layer went away and the page still waits for a reply (the server never answered):
    // release what the request locked. Runs in the frame after the layer hid, so a reply that came with it
    // has been handled first.
    virtual void waitEnded() {}

    // The page's share of the animator delegate, for the animator of its own tag.
    virtual void updatePage(const bag::EquipPtr& /*record*/) {}
    virtual void beganAni(const bag::EquipPtr& /*before*/, const bag::EquipPtr& /*after*/) {}
    virtual void middleAni(const bag::EquipPtr& /*before*/, const bag::EquipPtr& /*after*/) {}
    // The bound lines' rolls; none rolls nothing.
    virtual std::optional<AttrTipsRollData> endAni(const bag::EquipPtr& /*before*/,
                                                   const bag::EquipPtr& /*after*/) {
        return std::nullopt;
    }
    // The motion of a text line bound to no control; null for none.
    virtual engine::FiniteTimeActionPtr getAction(const std::string& /*lineTag*/) { return nullptr; }
    virtual EquipDevAttrDiff calSubAttr(const bag::EquipPtr& /*before*/, const bag::EquipPtr& /*after*/) {
        return {};
    }

    // A panel of the item pager was made from its template: bind the page's share of it, through the binder
    // over the panel, for the `drawPanel` calls with that panel.
    virtual void panelMade(engine::Node& /*panel*/, WidgetBinder& /*binder*/) {}
    // One panel of the item pager holding `record` (its "Panel_bao" and "Panel_djBall" children are the
    // jewel and forging pages'); called for every page whenever the panels are filled or the page changes.
    virtual void drawPanel(engine::Node& /*panel*/, const bag::EquipPtr& /*record*/) {}
    // The item's large picture was tapped (page 5 opens the forging preview); only the shown page is asked.
    virtual void pictureTapped(const bag::EquipPtr& /*record*/) {}
};

namespace equipdev {

// A slot of a page's cost panel: the item's face, its name and the held against needed count.
struct CostSlot {
    WidgetRef<engine::Node> panel;
    WidgetRef<engine::ui::ImageView> back;
    WidgetRef<engine::ui::ImageView> icon;
    WidgetRef<engine::ui::ImageView> frame;
    WidgetRef<engine::ui::Text> name;
    WidgetRef<engine::ui::Text> count;
};
// Binds the slot under `name`.
CostSlot bindCostSlot(WidgetBinder& binder, const std::string& name);

// A step's `calSubAttr`: the item's attributes before and after, and the change of each the old map has;
// empty while either record is missing.
EquipDevAttrDiff attrDiff(const bag::EquipPtr& before, const bag::EquipPtr& after,
                          const std::function<gamedata::AttrMap(const bag::EquipRecord&)>& attributes);
// A step's `getAction`: the success note rises and fades on the line tagged `tag`; null for another line.
engine::FiniteTimeActionPtr risingNote(const std::string& lineTag, const std::string& tag);

using PageFactory = std::function<std::unique_ptr<EquipDevPage>()>;
// Registers (or replaces) the page of an index 1 to 5; returns true for a static registrar to hold.
bool registerPage(int index, PageFactory factory);
// The registered pages by index.
const std::map<int, PageFactory>& registeredPages();

}  // namespace equipdev

#define HG_EQUIPDEV_PAGE_INNER(line) kEquipDevPageRegistered##line
#define HG_EQUIPDEV_PAGE_NAME(line) HG_EQUIPDEV_PAGE_INNER(line)
// Registers a page class for a page index, once per program, from the page's source file.
#define HG_REGISTER_EQUIPDEV_PAGE(pageIndex, Class)                                                     \
    namespace {                                                                                         \
    [[maybe_unused]] const bool HG_EQUIPDEV_PAGE_NAME(__COUNTER__) =                                    \
        ::equipdev::registerPage(pageIndex, [] { return std::unique_ptr<EquipDevPage>(new Class()); }); \
    }                                                                                                   \
    static_assert(true, "HG_REGISTER_EQUIPDEV_PAGE ends with a semicolon")
