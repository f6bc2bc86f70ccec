// The wing development window's gem page and the gem windows: the chooser, the inlaid gem's detail, the
// resonance stages and the awakening skills.

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wing/WingDataPool.h"
#include "app/ui/wing/WingDevelopeUI.h"
#include "app/ui/wing/WingMsg.h"
#include "app/ui/wing/WingWindowIds.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>

HG_REGISTER_WINDOW(WingGemSelLayer);
HG_REGISTER_WINDOW(WingGemDetailLayer);
// "sample-wing" is the wing that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(WingGemDetailLayer, [] {
    return UIArgs::of(WingGemStatus{.defineid = 42001, .gemtype = "atk", .pos = 1, .uuid = "sample-wing"});
});
HG_REGISTER_WINDOW(WingGemResonanceLayer);
HG_REGISTER_WINDOW(WingjueXingUI);

namespace {

// The clamp to the known qualities is not done here, so the raw colour number goes straight to the
// shared palette lookup; the result is copied channel by channel because the widgets take the
// engine's own colour type.
engine::Color3B insetColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

// An iconpath of "gem" with icon 12 gives "icon/gem/12.png".
std::string insetIcon(const gamedata::CommodityRow& row) {
    return "icon/" + row.iconpath + "/" + std::to_string(row.icon) + ".png";
}

// The one attribute of a gem as "name+value".
std::string insetAttr(const gamedata::AttrMap& attribute, bool colon) {
    // The loop returns on its first pass, so just the first attribute is shown even if the map has
    // more. With the colon a gem reads "name:+value" as in the detail window, without it
    // "name+value" as on the inlay page. An empty map falls through to an empty string.
    for (const auto& [key, text] : GlobalFun::getAttributeShowValue(attribute)) {
        return GlobalFun::ProtyName(key) + (colon ? ":" : "") + "+" + text;
    }
    return {};
}

// Reads a numeric column from a raw config row and answers 0 for a null row, a row that is not an
// object, an absent column or a value that is not a number. Callers lean on that 0: openSlots then
// counts no open slot, and unlockQuality takes it as the end of the advance line.
std::int64_t insetNumber(const gamedata::Json* row, const char* column) {
    if (row == nullptr || !row->is_object()) {
        return 0;
    }
    const auto found = row->find(column);
    return found != row->end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

// Null stands both for a table that is not there and for a key the table lacks, so the result has
// to be checked before use; insetNumber does that for its callers.
const gamedata::Json* insetRow(const char* table, std::int64_t key) {
    const gamedata::ConfigTable* found = gamedata::loader().getTable(table);
    return found != nullptr ? found->row(key) : nullptr;
}

// Lines of a list view made from its hidden template, each coloured active or not.
template <class Line>
void insetFillList(WidgetBinder& binder, const std::vector<Line>& lines, const std::string& layout,
                   GameUI& window) {
    // The layout must hold the list, the row template and the colour flag under exactly these
    // names, since both the resonance and the awakening window are filled through here.
    auto* list = binder.need<engine::ui::ListView>("//ListView_lines");
    auto* item = binder.need<engine::Node>("//Panel_item");
    item->setVisible(false);
    auto* flag = binder.need<engine::ui::Text>("//Text_colorFlag");
    flag->setVisible(false);
    // The flag text is never shown; it only carries the colour for active lines, so that colour is
    // changed in the layout and not in code. Lines that are not active keep the colour of the
    // template.
    const engine::Color4B active = flag->getTextColor();
    list->setItemModel(item->sharedPtr());
    GlobalFun::ListViewFitNum(list, lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Node* row = list->getItem(i);
        if (row == nullptr) {
            continue;
        }
        // Rows come from a template that was hidden above, so each one has to be made visible
        // again.
        row->setVisible(true);
        // The binder is rooted at this one row, so "//Text_line" finds the row's own text and not
        // that of a neighbour.
        WidgetBinder part(window, *row, layout + " line");
        auto* text = part.need<engine::ui::Text>("//Text_line");
        text->setString(lines[i].text);
        if (lines[i].active) {
            text->setTextColor(active);
        }
    }
    list->jumpToTop();
}

}  // namespace

// ---- the inlay page ----

WingInsetLayer::WingInsetLayer(WingDevelopeUI& host) : host_(host) {
    root_ = loadLayer(kLayout, "WingInsetLayer");
    // The page is not a window itself, so its widgets are bound through the host window, here and
    // again on every refresh.
    WidgetBinder binder = host_.pageBinder(*root_, kLayout);
    widgets_ = Widgets{
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .wingArea = binder.ref<engine::Node>("//Panel_wing"),
    };
    for (int pos = 1; pos <= kSlots; ++pos) {
        // The position is captured by value, because the click comes long after the loop has
        // ended. Slots count from 1, like the panel names and the position sent to the server.
        binder.onClick<engine::ui::Widget>("//Panel_slot" + std::to_string(pos),
                                           [this, pos] { onClickedGemPos(pos); });
    }
    binder.onClick<engine::ui::Widget>("//Button_resonance", [this] {
        if (wing_) {
            host_.showUI(eUI::UI_WingGemResonanceLayer, wing_->data);
        }
    });
    // The event carries no uuid, so the handler fetches the record of the wing on display again
    // and redraws from it. Before the first updateUI there is no wing and the event is ignored.
    EventManager::registEvent(EVT::WINGINLAY_OK, EventHandler([this](const EventArgs&) {
                                  if (wing_) {
                                      updateUI(InventoryData::get().GetWingDataWithUUID(wing_->data.uuid));
                                  }
                              }),
                              this);
}

WingInsetLayer::~WingInsetLayer() {
    // The registered handler holds a raw pointer to this page; left in place, it would run on a
    // destroyed object at the next inlay reply.
    EventManager::removeObjectAllFunc(EVT::WINGINLAY_OK, this);
}

// The count comes from the row of this exact wing id, so it can change when the wing advances.
// Slots open from the first upward: a value of 3 opens positions 1, 2 and 3. A missing row gives
// 0, which locks all of them.
std::int64_t WingInsetLayer::openSlots(std::int64_t defineid) {
    return insetNumber(insetRow("wings_xiangqian", defineid), "gemstone");
}

// Finds the quality at which a locked slot opens, by following the "advanced" column from wing to
// wing until one has enough open slots. The walk begins with the next wing, as the caller has
// already found the slot closed on the present one. If slot 5 is asked for and the following wings
// open 4 and then 6, the second one's quality text is returned. An empty string means that no
// later wing opens it.
std::string WingInsetLayer::unlockQuality(std::int64_t defineid, int pos) {
    std::int64_t wing = defineid;
    // Along the advance line; a loop in the config ends the walk.
    for (int guard = 0; guard < 32; ++guard) {
        const std::int64_t next = insetNumber(insetRow("wings", wing), "advanced");
        if (next == 0) {
            return {};
        }
        wing = next;
        if (pos <= openSlots(wing)) {
            const auto* row = gamedata::loader().row<bag::WingsRow>(wing);
            const std::int64_t colour = row != nullptr ? row->color : 1;
            // The clamp keeps the index within the eight texts: quality 1 reads entry 0, quality 8
            // reads entry 7, and values outside that range take the nearer end. A wing without a
            // row counts as quality 1.
            return std::string(GlobaVar::kGlobvarColorShowText[static_cast<std::size_t>(
                std::clamp<std::int64_t>(colour, 1, 8) - 1)]);
        }
    }
    return {};
}

// Adds up the levels of the inlaid gems, which is the figure the resonance stages are compared
// with. Zeros are empty slots and are skipped, and a gem without a row adds nothing: gems of level
// 3 and 5 with an empty slot between them give 8.
std::int64_t WingInsetLayer::resonanceLevel(const std::vector<std::uint32_t>& gems) {
    std::int64_t total = 0;
    for (const std::uint32_t gem : gems) {
        if (gem == 0) {
            continue;
        }
        if (const auto* row = gamedata::loader().row<bag::WingsGemstoneRow>(gem)) {
            total += row->level;
        }
    }
    return total;
}

// Entry point for showing a wing. A null record, or one without its config row, leaves the page as
// it was; this check is what lets refreshLayer use wing_->row without testing it.
void WingInsetLayer::updateUI(const bag::WingPtr& wing) {
    if (!wing || wing->row == nullptr) {
        return;
    }
    wing_ = wing;
    // The list is rebuilt from the bag on every update, since inlaying or removing a gem changes
    // the stacks. It keeps all gem types; the choice of what may be offered is made later in
    // candidates.
    gemList_.clear();
    for (const auto& [defineid, item] : InventoryData::get().stacks(ItemShowType::wingbaoshi)) {
        const auto* gem = gamedata::loader().row<bag::WingsGemstoneRow>(defineid);
        if (gem == nullptr || !item) {
            engine::log::error("WingInsetLayer: the bag gem {} has no wings_gemstone row", defineid);
            continue;
        }
        gemList_.push_back(
            {defineid, static_cast<std::int64_t>(item->data.count), gem->type, gem->level, gem->attribute});
    }
    refreshLayer();
}

// Offers just the bag gems whose type is not yet on the wing, so that a wing is not given two gems
// of one type through the chooser. With an "atk" gem inlaid, "atk" gems of every level drop out.
// The filter runs at the click, against the record as it is then.
std::vector<WingBagGem> WingInsetLayer::candidates() const {
    std::vector<std::string> inlaid;
    if (wing_) {
        for (const std::uint32_t gem : wing_->data.gem) {
            if (const auto* row = gem != 0 ? gamedata::loader().row<bag::WingsGemstoneRow>(gem) : nullptr) {
                inlaid.push_back(row->type);
            }
        }
    }
    std::vector<WingBagGem> offered;
    for (const WingBagGem& gem : gemList_) {
        if (std::find(inlaid.begin(), inlaid.end(), gem.gemtype) == inlaid.end()) {
            offered.push_back(gem);
        }
    }
    return offered;
}

// Redraws everything from wing_, which updateUI must have set. Two lists come out of the slot
// loop: statuses_, which onClickedGemPos searches later, and the local list of names and
// attributes that fills the lines below the slots.
void WingInsetLayer::refreshLayer() {
    WidgetBinder binder = host_.pageBinder(*root_, kLayout);
    // The old effect is taken off before the new one is added, or each refresh would leave one
    // more effect on the wing.
    if (effect_ != nullptr) {
        effect_->removeFromParent();
        effect_.reset();
    }
    effect_ = GlobalFun::addNamedUiEffect(*widgets_->wingArea, wing_->row->effect);
    widgets_->name->setString(wing_->row->wingsname);
    UIExtends::setColor(widgets_->name, insetColour(wing_->row->color));
    statuses_.clear();
    struct Inlaid {
        std::string name;
        std::int64_t color;
        std::string attr;
    };
    std::vector<Inlaid> inlaid;
    const std::int64_t open = openSlots(wing_->data.defineid);
    for (int pos = 1; pos <= kSlots; ++pos) {
        const std::string slot = "//Panel_slot" + std::to_string(pos);
        auto* icon = binder.need<engine::ui::ImageView>(slot + "//Image_gem");
        auto* composeMark = binder.need<engine::Node>(slot + "//Image_compose");
        auto* lock = binder.need<engine::Node>(slot + "//Image_lock");
        auto* add = binder.need<engine::Node>(slot + "//Image_add");
        icon->setVisible(false);
        composeMark->setVisible(false);
        // Positions count from 1 and the open number is inclusive: with 3 open slots, position 3
        // is usable and position 4 shows its lock.
        if (pos > open) {
            lock->setVisible(true);
            add->setVisible(false);
            continue;
        }
        lock->setVisible(false);
        // The gem vector may be shorter than the number of slots, so a position beyond its end
        // reads as 0, the same as an empty slot. Position 1 is element 0.
        const std::uint32_t gem = static_cast<std::size_t>(pos) <= wing_->data.gem.size()
                                      ? wing_->data.gem[static_cast<std::size_t>(pos - 1)]
                                      : 0;
        if (gem == 0) {
            add->setVisible(true);
            GlobalFun::BlinkAni(add, 1);
            continue;
        }
        // An earlier refresh may have left the add mark blinking, so its actions are stopped
        // before it is hidden.
        add->stopAllActions();
        add->setVisible(false);
        const auto* stone = gamedata::loader().row<bag::WingsGemstoneRow>(gem);
        const auto* item = gamedata::loader().row<gamedata::CommodityRow>(gem);
        if (stone == nullptr || item == nullptr) {
            engine::log::error("WingInsetLayer: the inlaid gem {} lacks its rows", gem);
            continue;
        }
        icon->setVisible(true);
        UIExtends::setImage(icon, insetIcon(*item), false);
        WingGemStatus status{false, gem, stone->type, pos, wing_->data.uuid};
        // Composing takes into account only the bag, not the inlaid gem itself: two or more of the
        // same id must lie there. With one in the bag the mark stays hidden, and a gem at
        // kComposeBelowLevel or above never gets it. The result travels in the status to the
        // detail window, which enables its button from it.
        if (InventoryData::get().GetItemCount(ItemShowType::wingbaoshi, gem) >= 2 &&
            stone->level < kComposeBelowLevel) {
            status.canCompose = true;
            composeMark->setVisible(true);
        }
        statuses_.push_back(status);
        inlaid.push_back({item->name, item->color, insetAttr(stone->attribute, false)});
    }
    for (std::size_t line = 0; line < 4; ++line) {
        const std::string n = std::to_string(line + 1);
        auto* panel = binder.need<engine::Node>("//Panel_line" + n);
        const std::size_t left = 2 * line;
        panel->setVisible(left < inlaid.size());
        for (const std::size_t index : {left, left + 1}) {
            const std::string side = index == left ? "left" : "right";
            auto* name = binder.need<engine::ui::Text>("//Panel_line" + n + "//Label_" + side + "Name");
            auto* attr = binder.need<engine::ui::Text>("//Panel_line" + n + "//Label_" + side + "Attr");
            const bool filled = index < inlaid.size();
            name->setVisible(filled);
            attr->setVisible(filled);
            if (filled) {
                name->setString(inlaid[index].name);
                attr->setString(inlaid[index].attr);
                UIExtends::setColor(name, insetColour(inlaid[index].color));
                UIExtends::setColor(attr, insetColour(inlaid[index].color));
            }
        }
    }
}

// A click goes one of three ways: a locked slot shows a tip, a slot with a recorded status opens
// the gem's detail, and what remains opens the chooser. The lock test comes first because a locked
// slot has no status either and would otherwise reach the chooser.
void WingInsetLayer::onClickedGemPos(int pos) {
    if (!wing_ || pos < 1 || pos > kSlots) {
        return;
    }
    if (pos > openSlots(wing_->data.defineid)) {
        const std::string quality = unlockQuality(wing_->data.defineid, pos);
        // An empty quality means the advance line never opens this slot, so the tip says it is not
        // available yet and names no quality.
        GlobalFun::showErroTips(quality.empty() ? std::string("该槽位暂未开放")
                                                : "神翼进阶至" + quality + "解锁");
        return;
    }
    const auto status = std::find_if(statuses_.begin(), statuses_.end(),
                                     [pos](const WingGemStatus& s) { return s.pos == pos; });
    if (status != statuses_.end()) {
        host_.showUI(eUI::UI_WingGemDetailLayer, *status);
        return;
    }
    host_.showUI(eUI::UI_WingGemSelLayer, WingGemSelLayer::Args{wing_->data, candidates(), pos});
}

// ---- the gem chooser ----

void WingGemSelLayer::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    // Higher levels come first, and the stable sort keeps the page's order among equal levels. The
    // sort has to precede build, as the buttons made there remember indices into the sorted list.
    std::stable_sort(args_.gemlist.begin(), args_.gemlist.end(),
                     [](const WingBagGem& a, const WingBagGem& b) { return a.level > b.level; });
    registEvent(EVT::NOGOODS_NITIFY_JUMPTO, EventHandler([this](const EventArgs&) { close(); }), this);
}

void WingGemSelLayer::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Widget>("//Button_return", [this] { close(); });
    auto* list = binder.need<engine::ui::ListView>("//ListView_gems");
    auto* item = binder.need<engine::Node>("//Panel_item");
    item->setVisible(false);
    // With no gems the list stays hidden and no rows are made; onShow reports the empty count to
    // the shared notice instead.
    list->setVisible(!args_.gemlist.empty());
    if (args_.gemlist.empty()) {
        return;
    }
    list->setItemModel(item->sharedPtr());
    GlobalFun::ListViewFitNum(list, args_.gemlist.size());
    for (std::size_t i = 0; i < args_.gemlist.size(); ++i) {
        engine::Node* row = list->getItem(i);
        const auto* commodity = gamedata::loader().row<gamedata::CommodityRow>(args_.gemlist[i].defineid);
        // A gem without a commodity row is passed over without shifting the others, so row i and
        // gem i still belong together and the hidden row is just not shown.
        if (row == nullptr || commodity == nullptr) {
            continue;
        }
        row->setVisible(true);
        WidgetBinder part = binderFor(*row, std::string(kLayout) + " gem");
        // The qualities 1 to 8 become indices 0 to 7 for the background and frame tables; the
        // clamp stops a value such as 0 or 9 from reading outside them.
        const auto colour = static_cast<std::size_t>(std::clamp<std::int64_t>(commodity->color, 1, 8) - 1);
        UIExtends::setImage(part.need<engine::ui::ImageView>("//Image_bg"),
                            std::string(GlobaVar::icon_equip_bg[colour]), false);
        UIExtends::setImage(part.need<engine::ui::ImageView>("//Image_frame"),
                            std::string(GlobaVar::COLOR_FRAM[colour]), false);
        UIExtends::setImage(part.need<engine::ui::ImageView>("//Image_icon"), insetIcon(*commodity), false);
        auto* name = part.need<engine::ui::Text>("//Label_name");
        name->setString(commodity->name);
        UIExtends::setColor(name, insetColour(commodity->color));
        part.need<engine::ui::Text>("//Label_desc")->setString(commodity->describe);
        part.need<engine::ui::Text>("//Label_count")
            ->setString("数量:" + std::to_string(args_.gemlist[i].count));
        part.onClick<engine::ui::Widget>("//Button_choose", [this, i] { choose(i); });
    }
}

void WingGemSelLayer::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::showNoGoodsUI(kNoGoodsGemPage, static_cast<std::int64_t>(args_.gemlist.size()));
}

void WingGemSelLayer::onHide() {
    // Reports a count of 1 whatever the list holds, so that this page no longer counts as empty
    // once the chooser is hidden.
    GlobalFun::showNoGoodsUI(kNoGoodsGemPage, 1);
}

// Sends the inlay request and closes at once. Nothing is written to the wing here: the slot
// changes when the server's reply is stored and WINGINLAY_OK makes the page redraw.
void WingGemSelLayer::choose(std::size_t index) {
    if (index >= args_.gemlist.size()) {
        return;
    }
    WingMsg::SendCS_WingInlay({args_.wingdata.uuid, static_cast<std::uint8_t>(args_.pos),
                               static_cast<std::uint32_t>(args_.gemlist[index].defineid)});
    close();
}

// ---- the inlaid gem ----

void WingGemDetailLayer::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<WingGemStatus>(args);
    registEvent(EVT::NOGOODS_NITIFY_JUMPTO, EventHandler([this](const EventArgs&) { close(); }), this);
}

void WingGemDetailLayer::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* root = binder.need<engine::ui::Widget>("//Panel_root");
    root->setTouchEnabled(true);
    UIExtends::onClicked(root, [this](engine::ui::Widget*) { close(); });
    auto* composeButton = binder.onClick<engine::ui::Widget>("//Button_compose", [this] { compose(); });
    auto* removeButton = binder.onClick<engine::ui::Widget>("//Button_remove", [this] { takeOut(); });
    const auto* stone = gamedata::loader().row<bag::WingsGemstoneRow>(args_.defineid);
    const auto* item = gamedata::loader().row<gamedata::CommodityRow>(args_.defineid);
    // Without both rows neither the attribute nor the removal cost can be worked out, so both
    // buttons are disabled and the window still closes by a tap on its root.
    if (stone == nullptr || item == nullptr) {
        engine::log::error("WingGemDetailLayer: the gem {} lacks its rows", args_.defineid);
        UIExtends::setBtnStateEnable(composeButton, false);
        UIExtends::setBtnStateEnable(removeButton, false);
        return;
    }
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_icon"), insetIcon(*item), false);
    auto* name = binder.need<engine::ui::Text>("//Label_name");
    name->setString(item->name);
    UIExtends::setColor(name, insetColour(item->color));
    binder.need<engine::ui::Text>("//Label_attr")->setString(insetAttr(stone->attribute, true));
    // The flag was worked out when the page last refreshed; the bag is not counted again here.
    UIExtends::setBtnStateEnable(composeButton, args_.canCompose);
    // With several entries the last one is shown and checked.
    const gamedata::Json* remove = insetRow("wings_remove", stone->level);
    // The iterator may be dereferenced only after the conditions below have confirmed that the row
    // is an object and the column exists, so their order matters.
    const auto props =
        remove != nullptr && remove->is_object() ? remove->find("props") : gamedata::Json::const_iterator{};
    auto* count = binder.need<engine::ui::Text>("//Label_costCount");
    if (remove != nullptr && remove->is_object() && props != remove->end() && props->is_array() &&
        !props->empty()) {
        const gamedata::Json& entry = props->back();
        costType_ = entry.value("enctype", std::int64_t{0});
        const std::int64_t id = entry.value("id", std::int64_t{0});
        const std::int64_t num = entry.value("num", std::int64_t{0});
        // The config names a cost by reward type and id, while the bag counts by show type and
        // display id, hence the conversion. The icon lookup still wants the configured pair, but
        // the count and the acquire window use the converted id. Where no show type comes back,
        // the common item kind is used.
        const auto [displayId, kind] = GlobalFun::rewardType2ItemShowType(id, costType_);
        costId_ = displayId;
        costKind_ = kind.value_or(ItemShowType::nomalcom);
        UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_costIcon"),
                            GlobalFun::getRewardUiInfo(costType_, id).icon, false);
        count->setString(std::to_string(num));
        // Short means strictly fewer than needed: a cost of 5 is short with 4 in hand and met with
        // 5. takeOut reads this field later to choose between the request and the acquire window.
        short_ = GlobalFun::getGoodsCount(costKind_, displayId) < static_cast<double>(num);
        UIExtends::setColor(count, short_ ? engine::Color3B{244, 0, 0} : engine::Color3B{244, 244, 244});
        if (short_) {
            UIExtends::setBtnStateEnable(removeButton, false);
            // The button is set to its disabled state but made touchable again, since a tap on it
            // has to reach takeOut, which then shows where to get the missing item.
            removeButton->setTouchEnabled(true);
        }
    } else {
        count->setString("0");
    }
}

void WingGemDetailLayer::compose() {
    if (!args_.canCompose) {
        return;
    }
    WingMsg::SendCS_WingGemCompose(args_.uuid, static_cast<std::uint8_t>(args_.pos));
    close();
}

// If the cost cannot be paid, this opens the acquire window for the missing item and leaves the
// detail open. Otherwise it sends an inlay request with gem id 0, the same value that marks an
// empty slot in the wing's gem list.
void WingGemDetailLayer::takeOut() {
    if (short_) {
        showUI(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = costId_, .showType = costKind_, .rewardType = costType_});
        return;
    }
    WingMsg::SendCS_WingInlay({args_.uuid, static_cast<std::uint8_t>(args_.pos), 0});
    close();
}

// ---- resonance ----

std::vector<WingGemResonanceLayer::Line> WingGemResonanceLayer::lines(std::int64_t resonance) {
    std::vector<Line> out;
    int stage = 0;
    for (const auto* row : gamedata::loader().table<bag::WingsResonanceRow>().sequence()) {
        // The stage number is the row's place in the table's sequence, not a column, so the order
        // of the rows decides what players read.
        ++stage;
        std::string text = fmt::format("【宝石共鸣{}阶】", stage);
        for (const auto& [key, shown] : GlobalFun::getAttributeShowValue(row->attribute)) {
            text += GlobalFun::ProtyName(key) + "+" + shown + "  ";
        }
        text += fmt::format("(宝石总等级{}级激活)", row->level);
        out.push_back({text, row->level <= resonance});
    }
    return out;
}

void WingGemResonanceLayer::init(const UIArgs& args) {
    GameUI::init(args);
    wing_ = readArgs<pkt::InventoryWing>(args);
}

void WingGemResonanceLayer::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The total is taken from the wing passed at opening, by the same sum the stages are measured
    // with, so the label and the coloured lines agree.
    const std::int64_t resonance = WingInsetLayer::resonanceLevel(wing_.gem);
    insetFillList(binder, lines(resonance), kLayout, *this);
    binder.need<engine::ui::Text>("//Label_level")->setString(fmt::format("{}级", resonance));
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_continue"), 1);
    auto* root = binder.need<engine::ui::Widget>("//Panel_root");
    root->setTouchEnabled(true);
    UIExtends::onClicked(root, [this](engine::ui::Widget*) { close(); });
}

// ---- awakening skills ----

std::vector<WingjueXingUI::Line> WingjueXingUI::lines(std::int64_t defineid, std::int64_t jllevel) {
    // Skill i of the wing unlocks at entry i, at that refine level or above. At level 25 the first
    // two lines are active, and the third waits for 30.
    static constexpr std::int64_t kUnlock[] = {10, 20, 30, 40, 50};
    std::vector<Line> out;
    const auto* wing = gamedata::loader().row<bag::WingsRow>(defineid);
    if (wing == nullptr) {
        return out;
    }
    // Bounded by both the five thresholds and the wing's own skill list, so neither is read past
    // its end.
    const std::size_t count = std::min<std::size_t>(5, wing->jlskills.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto* skill = gamedata::loader().row<gamedata::JinglianSkillRow>(wing->jlskills[i]);
        // A skill without a row still gets its line, with empty name and description, which keeps
        // the later skills paired with their own unlock levels.
        const std::string name = skill != nullptr ? skill->skillname : std::string();
        const std::string desc = skill != nullptr ? skill->skilldesc : std::string();
        out.push_back(
            {gamedata::getConsStr(kTextSkill, {name, desc + gamedata::getConsStr(kTextUnlock, {kUnlock[i]})}),
             kUnlock[i] <= jllevel});
    }
    return out;
}

void WingjueXingUI::init(const UIArgs& args) {
    GameUI::init(args);
    wing_ = readArgs<pkt::InventoryWing>(args);
}

void WingjueXingUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The content panel is kept in a member because the close handler needs it for the animation
    // long after this binder is gone.
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    insetFillList(binder, lines(wing_.defineid, wing_.jllevel), kLayout, *this);
    binder.need<engine::ui::Text>("//Text_header")
        ->setString(gamedata::getConsStr(kTextLevel, {static_cast<std::int64_t>(wing_.jllevel)}));
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Image_continue"));
    auto* root = binder.need<engine::ui::Widget>("//Panel_root");
    root->setTouchEnabled(true);
    // Closing goes through the box animation on the content panel, the counterpart of the one
    // attached above, and not straight to close().
    UIExtends::onClicked(root,
                         [this](engine::ui::Widget*) { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
}
