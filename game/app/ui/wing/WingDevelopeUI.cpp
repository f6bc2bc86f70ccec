/*
 * Shows one wing in a tabbed window, where pages strengthen, break through and refine it, and adds
 * a dialog that spends refine stones in bulk. The host builds a page when its tab is first
 * selected, keeps it, and hands it the current inventory record. A press sends a message. The
 * reply event makes the page compare its own older record with the inventory's new one, play the
 * gain, and only then refill itself and send WINGDEVELOPEUI_UPDATE, on which the host rechecks the
 * tabs. The upgrade flags keep presses out while that runs.
 */
#include "app/ui/wing/WingDevelopeUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wing/WingDataPool.h"
#include "app/ui/wing/WingEvents.h"
#include "app/ui/wing/WingMsg.h"
#include "app/ui/wing/WingWindowIds.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(WingDevelopeUI);
// "sample-wing" is the wing that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(WingDevelopeUI, [] { return UIArgs::of(WingDevelopeUI::Args{1, "sample-wing"}); });

namespace {

engine::Color3B wingDevColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

// White marks a cost that is covered and red one that is short; green is for the level lines of
// the gain tips.
const engine::Color3B kWingDevWhite{255, 255, 255};
const engine::Color3B kWingDevRed{255, 0, 0};
const engine::Color3B kWingDevGreen{0, 255, 0};

// The wing's effect in its area, made once; a wing whose effect file is missing shows none.
engine::Node::Ptr wingDevEffect(engine::Node& area, engine::Node::Ptr made, const std::string& name) {
    // Refills come here again with the node made earlier. It is returned as it stands, whatever
    // name is passed, so effects do not pile up in the area.
    if (made != nullptr) {
        return made;
    }
    return GlobalFun::addNamedUiEffect(area, name);
}

// Takes the first `rows` attributes in the map's own order and drops the rest. Titles, values and
// the pulsed texts all rely on this same order to stay on matching lines.
std::vector<std::pair<std::string, double>> wingDevRows(const gamedata::AttrMap& attributes,
                                                        std::size_t rows) {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& [key, value] : attributes) {
        if (out.size() < rows) {
            out.emplace_back(key, value);
        }
    }
    return out;
}

// Rows of "name:" and "+value", the value as computed.
template <std::size_t N>
void wingDevFill(const gamedata::AttrMap& attributes, std::array<WidgetRef<engine::ui::Text>, N>& titles,
                 std::array<WidgetRef<engine::ui::Text>, N>& values, bool shown) {
    const auto rows = wingDevRows(attributes, N);
    for (std::size_t i = 0; i < N; ++i) {
        // Labels beyond the attributes at hand are hidden, and with `shown` false all of them are,
        // so an empty map is fine for clearing a column.
        const bool filled = shown && i < rows.size();
        titles[i]->setVisible(filled);
        values[i]->setVisible(filled);
        if (filled) {
            titles[i]->setString(GlobalFun::ProtyName(rows[i].first) + ":");
            const std::string text = GlobalFun::getEveryAttrShowValue(rows[i].first, rows[i].second).second;
            // The panel size picks the format: the two-row refine panel takes the display text,
            // while the four-row strengthen panel shows a whole number with the fraction cut off,
            // so 12.7 reads "+12".
            values[i]->setString("+" +
                                 (N == 2 ? text : std::to_string(static_cast<std::int64_t>(rows[i].second))));
        }
    }
}

// Goes by the keys of `after`: one missing from `before` counts from 0, and one found only in
// `before` is left out. With 100 before and 120 after the gain is 20; a new key with 5 gains 5.
gamedata::AttrMap wingDevGain(const gamedata::AttrMap& before, const gamedata::AttrMap& after) {
    gamedata::AttrMap gain;
    for (const auto& [key, value] : after) {
        const auto found = before.find(key);
        gain[key] = value - (found != before.end() ? found->second : 0);
    }
    return gain;
}

// Grows the label to 1.5 times its size, holds it and shrinks it back, 0.4 seconds in all, and
// then calls `done`. Scaling back to 1.0 leaves the label ready for the next pulse.
void wingDevPulse(engine::Node* label, std::function<void()> done) {
    label->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2, 1.5f), engine::DelayTime::create(0.1),
        engine::ScaleTo::create(0.1, 1.0f), engine::CallFunc::create(std::move(done))));
}

// The gain tips over the panel (the attribute lines, when any, pointing at the second value), then after
// `delay` each current value pulses to its new `rows` text; `done` runs when the last pulse ends.
template <std::size_t N>
void wingDevShowGain(engine::Node* root, AttrTipsUI& tips, std::vector<AttrTipsUI::TextData> lines,
                     const std::string& gains, WingLevelPanel<N>& panel,
                     std::vector<std::pair<std::string, double>> rows,
                     std::function<std::string(double)> text, double delay, std::function<void()> done) {
    // Without any gain text no attribute line is added, and the tips show just the lines that were
    // passed in.
    if (!gains.empty()) {
        lines.push_back(AttrTipsUI::makeTextData(1, gains, kWingDevWhite, 24,
                                                 AttrTipsUI::Target{"attr", panel.curValue[1]->sharedPtr()}));
    }
    tips.setTextData(std::move(lines));
    tips.renderAndAni();
    // The panel is captured by reference, so it has to live until the delay has passed. The rows
    // and callbacks are moved into the closure because this function returns long before they are
    // used.
    GlobalFun::delayPerform(
        root,
        [&panel, rows = std::move(rows), text = std::move(text), done = std::move(done)] {
            for (std::size_t i = 0; i < panel.curValue.size(); ++i) {
                // The end is tied to the last label, not the last filled row, so `done` still
                // runs, and once only, when the wing has fewer attributes than the panel has
                // lines.
                const bool last = i + 1 == panel.curValue.size();
                if (i < rows.size()) {
                    panel.curValue[i]->setString(text(rows[i].second));
                }
                // The pulses all start together and last equally long. Each gets its own copy of
                // `done`, but only the last label's copy calls it.
                wingDevPulse(panel.curValue[i], [last, done] {
                    if (last) {
                        done();
                    }
                });
            }
        },
        delay);
}

}  // namespace

// ---- the host ----

void WingDevelopeUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args read = readArgs<Args>(args);
    // A tab outside 1 to kTabs falls back to the first one, which keeps the later `tab - 1`
    // indexing within the buttons.
    pageIndex_ = read.tab >= 1 && read.tab <= kTabs ? read.tab : 1;
    uuid_ = read.uuid;
    // The event can arrive before build has made the tabs; refresh then updates the record and
    // stops.
    registEvent(EVT::WINGDEVELOPEUI_UPDATE, EventHandler([this](const EventArgs&) { refresh(); }), this);
}

void WingDevelopeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .buttons = refsOf<engine::ui::Widget, kTabs>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::Widget>("//Button_tab" + std::to_string(i + 1));
        }),
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    // The list runs in button order, so entry 0 belongs to tab 1. The check, uncheck and disable
    // images are looked up inside their own button, as the names repeat in each tab.
    std::vector<CheckPageBtn> list;
    for (int i = 0; i < kTabs; ++i) {
        engine::ui::Widget* tab = widgets_->buttons[static_cast<std::size_t>(i)];
        WidgetBinder part = binderFor(*tab, std::string(kLayout) + " tab");
        list.push_back({tab, part.need<engine::Node>("//Image_check"),
                        part.need<engine::Node>("//Image_uncheck"), nullptr,
                        part.need<engine::Node>("//Image_disable")});
    }
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { close(); });
    wingData_ = InventoryData::get().GetWingDataWithUUID(uuid_);
    // Returning here leaves tabs_ null, which is what onShow and refresh test before they touch
    // the tabs.
    if (!wingData_) {
        engine::log::error("WingDevelopeUI: no wing {} in the inventory; the window closes", uuid_);
        close();
        return;
    }
    tabs_ = CheckPageUI::create(this, std::move(list));
    refresh();
}

void WingDevelopeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (tabs_) {
        tabs_->setShowPage(pageIndex_);
    }
}

// One flag for each tab in order, entry 0 for tab 1. It uses the same checkTabEnabled test as
// refresh, so the tab status and the button visibility agree.
std::optional<std::vector<bool>> WingDevelopeUI::onStatusEvent() {
    std::vector<bool> open;
    for (int tab = 1; tab <= kTabs; ++tab) {
        open.push_back(WingDataPool::get().checkTabEnabled(tab, uuid_).enabled);
    }
    return open;
}

void WingDevelopeUI::refresh() {
    wingData_ = InventoryData::get().GetWingDataWithUUID(uuid_);
    if (!tabs_) {
        return;
    }
    // A tab the last development unlocked shows at once; the selected page refills itself.
    for (int tab = 1; tab <= kTabs; ++tab) {
        // The selected tab is passed over, so its button is not switched while the player is on
        // that page.
        if (tab == pageIndex_) {
            continue;
        }
        const bool open = WingDataPool::get().checkTabEnabled(tab, uuid_).enabled;
        engine::ui::Widget* button = widgets_->buttons[static_cast<std::size_t>(tab - 1)];
        button->setVisible(open);
    }
    tabs_->updateStatus();
}

// Null means the tab has not been selected yet; onFuncEvent takes that as the sign to build the
// page.
WingPage* WingDevelopeUI::page(int tab) const {
    const auto found = pages_.find(tab);
    return found != pages_.end() ? found->second.get() : nullptr;
}

// Switches to a tab in a fixed order: stop and hide the other pages, build the wanted one if it is
// new, show it, then fill it. The record is fetched again first, so a page built earlier shows the
// wing as it is now.
void WingDevelopeUI::onFuncEvent(int index) {
    pageIndex_ = index;
    wingData_ = InventoryData::get().GetWingDataWithUUID(uuid_);
    // Hidden pages stay in pages_ with their widgets, so they are also told to stop running and do
    // not carry on unseen.
    for (auto& [tab, page] : pages_) {
        if (tab != index) {
            page->getRootCtrl()->setVisible(false);
            page->stopRunning();
        }
    }
    WingPage* shown = page(index);
    if (shown == nullptr) {
        std::unique_ptr<WingPage> made;
        if (index == 1) {
            made = std::make_unique<WingStrengthUI>(*this);
        } else if (index == 2) {
            made = std::make_unique<WingRefiningUI>(*this);
        } else if (index == 3) {
            made = std::make_unique<WingEclosionLayer>(*this);
        } else if (index == 4) {
            made = std::make_unique<WingAdvanceLayer>(*this);
        } else if (index == 5) {
            made = std::make_unique<WingInsetLayer>(*this);
        } else {
            engine::log::error("WingDevelopeUI: no tab {}", index);
            return;
        }
        engine::Node* root = made->getRootCtrl();
        root->setContentSize(widgets_->content->getContentSize());
        // The node tree shares the root while pages_ owns the page object. The root is sized to
        // the content area before it is added.
        widgets_->content->addChild(root->sharedPtr());
        shown = made.get();
        // `shown` is taken before the move, since `made` is empty afterwards. The raw pointer
        // stays good because the object itself does not move.
        pages_[index] = std::move(made);
    }
    shown->getRootCtrl()->setVisible(true);
    // Without a record the page is shown but not filled.
    if (wingData_) {
        shown->updateUI(wingData_);
    }
}

// A layout that cannot be loaded is logged and replaced by an empty one, so the root is never null
// and the page constructors can bind against it and the host can add it.
engine::Node::Ptr WingPage::loadLayer(const char* layout, const char* page) {
    engine::Node::Ptr root = GlobalFun::loadUI(layout);
    if (!root) {
        engine::log::error("{}: {} cannot be loaded", page, layout);
        root = engine::ui::Layout::create();
    }
    return root;
}

// ---- strengthening ----

WingStrengthUI::WingStrengthUI(WingDevelopeUI& host) : host_(host) {
    root_ = loadLayer(kLayout, "WingStrengthUI");
    WidgetBinder binder = host_.pageBinder(*root_, kLayout);
    widgets_ = Widgets{
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .wingArea = binder.ref<engine::Node>("//Panel_wing"),
        .max = binder.ref<engine::Node>("//Image_max"),
        .cost = binder.ref<engine::Node>("//Panel_cost"),
        .coin = binder.ref<engine::ui::Text>("//Label_coin"),
        .itemIcon = binder.onClickRef<engine::ui::ImageView>("//Image_itemIcon",
                                                             [this] {
                                                                 // costItem_ is set by fillCost; until an item cost
                                                                 // has been drawn there is nothing to show.
                                                                 if (costItem_ > 0) {
                                                                     GlobalFun::showInfo(
                                                                         costItem_, ItemShowType::nomalcom);
                                                                 }
                                                             }),
        .itemFrame = binder.ref<engine::ui::ImageView>("//Image_itemFrame"),
        .itemName = binder.ref<engine::ui::Text>("//Label_itemName"),
        .itemCount = binder.ref<engine::ui::Text>("//Label_itemCount"),
        .qh = binder.onClickRef<engine::ui::Widget>("//Button_qh", [this] { sendQhMessage(1); }),
        .qhTen = binder.onClickRef<engine::ui::Widget>("//Button_qhTen", [this] { sendQhMessage(10); }),
        .tp = binder.onClickRef<engine::ui::Widget>("//Button_tp", [this] { sendQhMessage(2); }),
    };
    panel_ = WingLevelPanel<4>::bind(binder);
    tips_ = AttrTipsUI::create(binder.need<engine::Node>("//Panel_tips"));
    // The handler captures this page, which is why the destructor removes it again.
    EventManager::registEvent(
        EventHandler([this](const evt::WINGQIANGHUA_OK& done) { onStrengthened(done); }), this);
}

WingStrengthUI::~WingStrengthUI() {
    EventManager::removeObjectAllFunc(EVT::WINGQIANGHUA_OK, this);
}

// Refills the page from a record in one of three states: at the top, due for a breakthrough, or
// open to the next level. It also ends an upgrade, since the gain animation calls it last. A
// missing record or table row leaves the page as it was.
void WingStrengthUI::updateUI(const bag::WingPtr& wing) {
    if (!wing || wing->row == nullptr) {
        return;
    }
    wingData_ = wing;
    uuid_ = wing->data.uuid;
    const WingDataPool& pool = WingDataPool::get();
    const auto level = static_cast<std::int64_t>(wing->data.level);
    const auto tplevel = static_cast<std::int64_t>(wing->data.tplevel);
    const std::int64_t defineid = wing->data.defineid;
    // Chosen before fillCost and sendQhMessage need it: the first reads the costs from this row
    // and the second passes it to the rule check.
    qhData_ = WingRules::chooseQhRow(level, tplevel);
    panel_->curLevel->setString("当前强化等级：" + std::to_string(level) + "级");
    wingDevFill(pool.calcBasicProp(defineid, level, tplevel), panel_->curTitle, panel_->curValue, true);
    // Both caps must be reached. With a highest level of 100 the breakthrough cap is 10, so a wing
    // at (100, 9) is not at the top but due for its last breakthrough.
    const bool top = level >= pool.wingMaxQhLevel && tplevel >= pool.wingMaxTpLevel;
    widgets_->max->setVisible(top);
    panel_->nextLevel->setVisible(!top);
    const bool due = WingDataPool::isNeedBreakout(level, tplevel);
    if (top) {
        wingDevFill({}, panel_->nextTitle, panel_->nextValue, false);
    } else if (due) {
        // The preview keeps the level and raises only the breakthrough: from (10, 0) to (10, 1),
        // which adds the level 10 rows that carry a breakthrough.
        wingDevFill(pool.calcBasicProp(defineid, level, tplevel + 1), panel_->nextTitle, panel_->nextValue,
                    true);
        panel_->nextLevel->setString("下级突破等级：" + std::to_string(tplevel + 1) + "级");
        // Replaces the strengthen level written above, so that both level lines speak of
        // breakthroughs while one is due.
        panel_->curLevel->setString("当前突破等级：" + std::to_string(tplevel) + "级");
    } else {
        wingDevFill(pool.calcBasicProp(defineid, level + 1, tplevel), panel_->nextTitle, panel_->nextValue,
                    true);
        panel_->nextLevel->setString("下级强化等级：" + std::to_string(level + 1) + "级");
    }
    // The strengthen buttons and the breakthrough button exclude each other, in touch as well as
    // in sight.
    for (engine::ui::Widget* button : {widgets_->qh, widgets_->qhTen}) {
        button->setVisible(!due);
        button->setTouchEnabled(!due);
    }
    widgets_->tp->setVisible(due);
    widgets_->tp->setTouchEnabled(due);
    fillCost();
    // The page takes presses again from here. After a successful upgrade this is reached only when
    // the last pulse has ended.
    upgrade_ = false;
    widgets_->name->setString(wing->row->wingsname);
    UIExtends::setColor(widgets_->name, wingDevColour(wing->row->color));
    effect_ = wingDevEffect(*widgets_->wingArea, effect_, wing->row->effect);
}

void WingStrengthUI::fillCost() {
    const WingDataPool& pool = WingDataPool::get();
    const bool top =
        wingData_->data.level >= pool.wingMaxQhLevel && wingData_->data.tplevel >= pool.wingMaxTpLevel;
    if (top) {
        widgets_->cost->setVisible(false);
        return;
    }
    // The cost labels keep their earlier content when there is no row to read.
    if (qhData_ == nullptr) {
        engine::log::error("神翼强化配置不存在");
        return;
    }
    widgets_->cost->setVisible(true);
    // Entries of type bind go to the coin label. The others share one item slot, so if a row lists
    // several, the last one is what shows and what costItem_ refers to.
    for (const bag::WingCost& cost : qhData_->use) {
        if (cost.enctype == RewardType::bind) {
            widgets_->coin->setString(std::to_string(cost.num));
            UIExtends::setColor(widgets_->coin, PlayerData::get().getBind() < static_cast<double>(cost.num)
                                                    ? kWingDevRed
                                                    : kWingDevWhite);
            continue;
        }
        costItem_ = cost.id;
        const GlobalFun::ShowInfo shown = GlobalFun::getCommodityIconName(cost.id);
        UIExtends::setImage(widgets_->itemIcon, shown.icon, false);
        GlobalFun::setFrameImg(widgets_->itemFrame, shown.color, ItemShowType::nomalcom);
        widgets_->itemName->setString(shown.name);
        UIExtends::setColor(widgets_->itemName, wingDevColour(shown.color));
        const std::int64_t held = InventoryData::get().GetItemCount(ItemShowType::nomalcom, cost.id);
        // Held over needed: with 3 held and 5 needed it reads "3/5" in red, with 5 held "5/5" in
        // white.
        widgets_->itemCount->setString(std::to_string(held) + "/" + std::to_string(cost.num));
        UIExtends::setColor(widgets_->itemCount, held < cost.num ? kWingDevRed : kWingDevWhite);
    }
}

// Checks a press against the rules before anything is sent. A refusal returns from the switch, so
// only an accepted press reaches the message and sets upgrade_.
void WingStrengthUI::sendQhMessage(int times) {
    if (!wingData_) {
        return;
    }
    WingRules::QhPress press{&wingData_->data, qhData_, upgrade_, PlayerData::get().getBind(),
                             static_cast<std::int64_t>(PlayerData::get().level)};
    const WingRules::QhRefusal refusal = WingRules::checkStrengthen(press);
    switch (refusal) {
        case WingRules::QhRefusal::none:
            break;
        // An upgrade is still running, so the press is dropped without a tip.
        case WingRules::QhRefusal::busy:
            return;
        case WingRules::QhRefusal::coins:
            GlobalFun::showTips(WingRules::kTextCoinsShort);
            return;
        case WingRules::QhRefusal::item:
            // Opens the acquire window for the first cost that is not coins; the break keeps it to
            // one window.
            for (const bag::WingCost& cost : qhData_->use) {
                if (cost.enctype != RewardType::bind) {
                    host_.showUI(
                        eUI::UI_DropinfoAcquire,
                        DropinfoAcquireUI::Args{.defineid = cost.id, .showType = ItemShowType::nomalcom});
                    break;
                }
            }
            return;
        default:
            GlobalFun::showErroTips(std::string(WingRules::refusalTip(refusal)));
            return;
    }
    if (times == 10) {
        WingMsg::SendCS_WingQianghua_Ten(uuid_);
    } else {
        WingMsg::SendCS_WingQianghua(uuid_);
    }
    // Blocks further presses until a failed reply, a vanished wing or the refill in updateUI
    // clears it. It is set after the refusals, so a refused press does not lock the page.
    upgrade_ = true;
}

// Turns the reply into a gain display. The attributes of the page's older record and of the
// inventory's new one are computed in full and subtracted, so one path serves a single level, ten
// levels and a breakthrough. Replies for other wings are ignored.
void WingStrengthUI::onStrengthened(const evt::WINGQIANGHUA_OK& done) {
    if (done.reply.uuid != uuid_ || !wingData_) {
        return;
    }
    // A failed request changes nothing on the page but has to free the buttons, as no refill
    // follows.
    if (done.reply.err == 1) {
        upgrade_ = false;
        return;
    }
    // wingData_ still holds the record of the last refill. The comparison needs it to be a
    // different object from the inventory's present one; if both were the same, every gain would
    // be 0.
    const pkt::InventoryWing before = wingData_->data;
    const bag::WingPtr now = InventoryData::get().GetWingDataWithUUID(uuid_);
    if (!now) {
        upgrade_ = false;
        return;
    }
    const pkt::InventoryWing after = now->data;
    const WingDataPool& pool = WingDataPool::get();
    const gamedata::AttrMap oldProp = pool.calcBasicProp(before.defineid, before.level, before.tplevel);
    const gamedata::AttrMap newProp = pool.calcBasicProp(after.defineid, after.level, after.tplevel);
    const gamedata::AttrMap gain = wingDevGain(oldProp, newProp);
    // The level decides the wording: from (9, 0) to (10, 0) the line gives a strengthen gain of 1,
    // and from (10, 0) to (10, 1), where the level stands still, a breakthrough gain of 1.
    const std::string head =
        after.level != before.level
            ? "强化等级+" + std::to_string(static_cast<std::int64_t>(after.level) - before.level)
            : "突破等级+" + std::to_string(static_cast<std::int64_t>(after.tplevel) - before.tplevel);
    std::string gains;
    for (const auto& [key, value] : gain) {
        gains += (gains.empty() ? "" : "\n") + GlobalFun::ProtyName(key) + "+" +
                 std::to_string(static_cast<std::int64_t>(value));
    }
    wingDevShowGain(
        root_.get(), *tips_,
        {AttrTipsUI::makeTextData(1, head, kWingDevGreen, 24,
                                  AttrTipsUI::Target{"level", panel_->curLevel->sharedPtr()})},
        gains, *panel_, wingDevRows(newProp, 4),
        [](double value) { return "+" + std::to_string(static_cast<std::int64_t>(value)); }, kCountUpDelay,
        [this, now] {
            updateUI(now);
            EventManager::sendEvent(EVT::WINGDEVELOPEUI_UPDATE);
        });
}

// ---- refining ----

WingRefiningUI::WingRefiningUI(WingDevelopeUI& host) : host_(host) {
    root_ = loadLayer(kLayout, "WingRefiningUI");
    WidgetBinder binder = host_.pageBinder(*root_, kLayout);
    widgets_ = Widgets{
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .wingArea = binder.ref<engine::Node>("//Panel_wing"),
        .max = binder.ref<engine::Node>("//Image_max"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_exp"),
        .exp = binder.ref<engine::ui::Text>("//Label_exp"),
        .stones = binder.ref<engine::Node>("//Panel_stones"),
        .stoneLevel = binder.ref<engine::ui::Text>("//Label_stoneLevel"),
        .slots = refsOf<engine::ui::ImageView, 4>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::ImageView>("//Panel_stone" + std::to_string(i + 1) +
                                                     "//Image_icon");
        }),
        .slotCounts = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::Text>("//Panel_stone" + std::to_string(i + 1) + "//Label_count");
        }),
        .refine = binder.onClickRef<engine::ui::Widget>("//Button_refine", [this] { oneKey(); }),
        .awake = binder.onClickRef<engine::ui::Widget>("//Button_awake",
                                                       [this] {
                                                           if (wingData_) {
                                                               host_.showUI(eUI::UI_WingjueXingUI,
                                                                            wingData_->data);
                                                           }
                                                       }),
    };
    panel_ = WingLevelPanel<2>::bind(binder);
    // The stones are the same for every wing, so their icons, frames and experience are set once
    // here; only the counts change in updateUI.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        binder.need<engine::ui::Text>("//Panel_stone" + n + "//Label_exp")
            ->setString("+" + std::to_string(WingRules::kStoneExp[i]));
        const GlobalFun::ShowInfo shown = GlobalFun::getCommodityIconName(WingRules::kStoneIds[i]);
        UIExtends::setImage(widgets_->slots[i], shown.icon, false);
        GlobalFun::setFrameImg(binder.need<engine::ui::ImageView>("//Panel_stone" + n + "//Image_frame"),
                               shown.color, ItemShowType::nomalcom);
        // Grades run from 1 to 4 while the arrays start at 0, hence the `- 1` wherever a grade is
        // used as an index. holding_ uses 0 for no slot.
        const int grade = static_cast<int>(i + 1);
        widgets_->slots[i]->setTouchEnabled(true);
        widgets_->slots[i]->addTouchEventListener(
            [this, grade](engine::ui::Widget* widget, engine::ui::TouchEventType type) {
                // A widget keeps separate began, move and end positions, so the one matching the
                // event is read; a cancel uses the end position.
                const engine::Vec2 at =
                    type == engine::ui::TouchEventType::Began   ? widget->getTouchBeganPosition()
                    : type == engine::ui::TouchEventType::Moved ? widget->getTouchMovePosition()
                                                                : widget->getTouchEndPosition();
                touchSlot(grade, type, at);
            });
    }
    tips_ = AttrTipsUI::create(binder.need<engine::Node>("//Panel_tips"));
    EventManager::registEvent(EventHandler([this](const evt::WINGREFINE_OK& done) { onRefined(done); }),
                              this);
    // The held slot's repeat, stepping once a frame while it may feed.
    root_->scheduleUpdate([this](double) {
        // holding_ is tested first because it is the index below; 0 would lead to -1.
        if (holding_ == 0 || !hold_.holding()) {
            return;
        }
        // A level gained during the hold locks the slots, and the repeat must stop with them, or
        // stones would go on being sent during the animation.
        if (isUpgrade_ || !widgets_->slots[static_cast<std::size_t>(holding_ - 1)]->isTouchEnabled()) {
            hold_.end();
            return;
        }
        if (hold_.frame()) {
            // The stones ran out under the finger: the acquire window opens and the hold ends, so
            // it opens once and not on each later frame.
            if (!canFeed(static_cast<std::size_t>(holding_ - 1))) {
                host_.showUI(eUI::UI_DropinfoAcquire,
                             DropinfoAcquireUI::Args{
                                 .defineid = WingRules::kStoneIds[static_cast<std::size_t>(holding_ - 1)],
                                 .showType = ItemShowType::nomalcom});
                hold_.end();
            } else {
                feed(holding_);
            }
        }
    });
}

WingRefiningUI::~WingRefiningUI() {
    EventManager::removeObjectAllFunc(EVT::WINGREFINE_OK, this);
}

// status_ comes from the last refill, while the count also falls with each stone sent. With 2
// stones, two feeds bring it to 0 and the third is refused even before a reply.
bool WingRefiningUI::canFeed(std::size_t index) const {
    // The replies refill the counts later; the stones already sent are gone meanwhile.
    return status_[index] && jlsCount_[index] > 0;
}

// False without a record, so callers test wingData_ on their own where they need it.
bool WingRefiningUI::atTop() const {
    return wingData_ &&
           static_cast<std::int64_t>(wingData_->data.jllevel) >= WingDataPool::get().wingMaxJlLevel;
}

// Refills the page: attributes at this level and the next, the experience bar and the stone
// counts. At the top the bar is emptied, the stones are hidden and the counts are left as they
// were.
void WingRefiningUI::updateUI(const bag::WingPtr& wing) {
    if (!wing || wing->row == nullptr) {
        return;
    }
    wingData_ = wing;
    uuid_ = wing->data.uuid;
    const WingDataPool& pool = WingDataPool::get();
    const auto level = static_cast<std::int64_t>(wing->data.jllevel);
    const std::int64_t defineid = wing->data.defineid;
    panel_->curLevel->setString("当前精炼等级：" + std::to_string(level) + "级");
    panel_->nextLevel->setString("下级精炼等级：" + std::to_string(level + 1) + "级");
    wingDevFill(pool.calcJinglianProp(defineid, level), panel_->curTitle, panel_->curValue, true);
    const bool top = atTop();
    panel_->nextLevel->setVisible(!top);
    widgets_->max->setVisible(top);
    // At the top the next level has no row, so the column is hidden through the last argument.
    wingDevFill(pool.calcJinglianProp(defineid, level + 1), panel_->nextTitle, panel_->nextValue, !top);
    widgets_->name->setString(wing->row->wingsname);
    UIExtends::setColor(widgets_->name, wingDevColour(wing->row->color));
    effect_ = wingDevEffect(*widgets_->wingArea, effect_, wing->row->effect);
    if (top) {
        needExp_ = 0;
        widgets_->bar->setPercent(0);
        widgets_->exp->setString("");
        widgets_->stones->setVisible(false);
        return;
    }
    // Refine rows are keyed by the level they lead to, so going from level 3 to 4 reads row 4.
    needExp_ = pool.jlNeed(level + 1, wing->row->color);
    const auto exp = static_cast<std::int64_t>(wing->data.jlexp);
    // Multiplying before the integer division keeps the percentage: 50 of 120 gives 5000 / 120 =
    // 41, where 50 / 120 first would give 0. A need of 0 is kept out of the division.
    widgets_->bar->setPercent(needExp_ > 0 ? static_cast<float>(100 * exp / needExp_) : 0);
    widgets_->exp->setString(std::to_string(exp) + "/" + std::to_string(needExp_));
    widgets_->stones->setVisible(true);
    widgets_->stoneLevel->setString(std::to_string(level) + "级");
    for (std::size_t i = 0; i < 4; ++i) {
        // The inventory's count replaces the one that feed has been lowering on its own.
        jlsCount_[i] = InventoryData::get().GetItemCount(ItemShowType::nomalcom, WingRules::kStoneIds[i]);
        status_[i] = jlsCount_[i] > 0;
        widgets_->slotCounts[i]->setString(std::to_string(jlsCount_[i]));
    }
}

// A press feeds one stone at once and starts the hold that the frame update repeats. Release or
// cancel ends it, and only a release may answer with a tip or the acquire window.
void WingRefiningUI::touchSlot(int grade, engine::ui::TouchEventType type, engine::Vec2 at) {
    if (grade < 1 || grade > 4 || !wingData_) {
        return;
    }
    const auto index = static_cast<std::size_t>(grade - 1);
    switch (type) {
        case engine::ui::TouchEventType::Began:
            // Kept for the release, which has to tell a slot that was empty from the start from
            // one this press emptied.
            countAtPress_ = jlsCount_[index];
            if (!atTop() && canFeed(index) && !isUpgrade_) {
                holding_ = grade;
                hold_.begin(at.x, at.y);
                feed(grade);
            }
            return;
        case engine::ui::TouchEventType::Moved:
            hold_.move(at.x, at.y);
            return;
        case engine::ui::TouchEventType::Ended:
        case engine::ui::TouchEventType::Canceled:
            hold_.end();
            holding_ = 0;
            if (type == engine::ui::TouchEventType::Canceled) {
                return;
            }
            if (atTop()) {
                // Pressing with 1 stone feeds it and leaves 0. On release canFeed is false but
                // countAtPress_ is 1, so no window opens; it opens only when the press began with
                // none.
                GlobalFun::showTips(kTextAtTop);
            } else if (!canFeed(index) && countAtPress_ <= 0) {
                host_.showUI(eUI::UI_DropinfoAcquire,
                             DropinfoAcquireUI::Args{.defineid = WingRules::kStoneIds[index],
                                                     .showType = ItemShowType::nomalcom});
            }
            return;
    }
}

void WingRefiningUI::feed(int grade) {
    // The message carries a count for each grade; a single feed sets one of them to 1 and leaves
    // the others 0.
    std::array<std::uint16_t, 4> stones{};
    stones[static_cast<std::size_t>(grade - 1)] = 1;
    WingMsg::SendCS_WingRefine(uuid_, stones);
    // Taken off at once because the hold can feed again before the reply comes; without it canFeed
    // would allow stones that are already spent.
    --jlsCount_[static_cast<std::size_t>(grade - 1)];
    // The gained experience rises from the bar.
    auto rising = engine::ui::Text::create(
        gamedata::getConsStr(kTextStoneExp, {WingRules::kStoneExp[static_cast<std::size_t>(grade - 1)]}), "",
        22);
    // The position is relative to the label's parent, so the text has to be added to that same
    // parent to start at the bar.
    rising->setPosition(widgets_->exp->getPosition());
    if (engine::Node* parent = widgets_->exp->getParent()) {
        parent->addChild(rising);
        // Moves, shrinks and fades together for half a second; RemoveSelf then takes the text out,
        // so quick feeding does not leave labels behind.
        rising->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveBy::create(0.5, {0, 200}), engine::ScaleTo::create(0.5, 0.3f),
                                  engine::FadeOut::create(0.5)),
            engine::RemoveSelf::create()));
    }
}

// Opens the bulk dialog only if the held stones cover at least the next level. Nothing is sent
// from here; the dialog does that when confirmed.
void WingRefiningUI::oneKey() {
    if (isUpgrade_ || !wingData_) {
        return;
    }
    if (atTop()) {
        GlobalFun::showTips(kTextAtTop);
        return;
    }
    // Experience already gained lowers the need: with 500 needed and 380 there, stones worth 120
    // in total are enough.
    const std::int64_t missing = needExp_ - static_cast<std::int64_t>(wingData_->data.jlexp);
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        sum += std::max<std::int64_t>(0, jlsCount_[i]) * WingRules::kStoneExp[i];
        if (sum >= missing) {
            // The dialog's init reads its argument as a plain string, so the uuid alone is passed.
            host_.showUI(eUI::UI_WingAutoRefineUI, uuid_);
            return;
        }
    }
    GlobalFun::showTips(kTextNotEnough);
}

// Handles the replies to single stones and to the dialog alike. If only experience was gained, the
// page refills at once; a new level locks the page, plays the gain and refills at the end.
void WingRefiningUI::onRefined(const evt::WINGREFINE_OK& done) {
    if (done.reply.uuid != uuid_ || !wingData_) {
        return;
    }
    // The dialog leaves itself open after confirming, so the reply is what closes it; for a single
    // stone there may be none open.
    host_.close(eUI::UI_WingAutoRefineUI);
    const pkt::InventoryWing before = wingData_->data;
    const bag::WingPtr now = InventoryData::get().GetWingDataWithUUID(uuid_);
    if (!now) {
        return;
    }
    const std::int64_t gained = static_cast<std::int64_t>(now->data.jllevel) - before.jllevel;
    // No level gained, so there is nothing to animate. Refilling right away keeps the bar moving
    // and a running hold alive.
    if (gained <= 0) {
        updateUI(now);
        EventManager::sendEvent(EVT::WINGDEVELOPEUI_UPDATE);
        return;
    }
    // The lock comes before the animation: the flag stops feeds and the frame repeat, and the
    // slots and the button lose touch until the final callback gives it back.
    isUpgrade_ = true;
    hold_.end();
    for (engine::ui::ImageView* slot : widgets_->slots) {
        slot->setTouchEnabled(false);
    }
    widgets_->refine->setTouchEnabled(false);
    const WingDataPool& pool = WingDataPool::get();
    const gamedata::AttrMap newProp = pool.calcJinglianProp(now->data.defineid, now->data.jllevel);
    const gamedata::AttrMap gain =
        wingDevGain(pool.calcJinglianProp(before.defineid, before.jllevel), newProp);
    std::vector<AttrTipsUI::TextData> lines;
    const auto level = static_cast<std::int64_t>(now->data.jllevel);
    // A skill line appears when the new level is 10, 20, 30, 40 or 50 and the wing lists that many
    // skills. Level 20 gives 20 / 10 - 1 = 1, the second entry; level 15 gives no line.
    if (level % 10 == 0 && level / 10 >= 1 && level / 10 <= 5 && now->row != nullptr &&
        static_cast<std::int64_t>(now->row->jlskills.size()) >= level / 10) {
        const auto* skill = gamedata::loader().row<gamedata::JinglianSkillRow>(
            now->row->jlskills[static_cast<std::size_t>(level / 10 - 1)]);
        // The skill name goes into marked-up text, so it is escaped to keep its characters from
        // being read as tags. A missing skill row leaves the brackets empty.
        lines.push_back(AttrTipsUI::makeTextData(
            2,
            "<font color=\"FFFFFF\" size=\"24\">[</font><font color=\"FFFF00\" size=\"24\">" +
                SafeMarkup::escape(skill != nullptr ? skill->skillname : std::string()) +
                "</font><font color=\"FFFFFF\" size=\"24\">]激活</font>",
            kWingDevWhite, 24, AttrTipsUI::Target{"skill", widgets_->awake->sharedPtr()}));
    }
    lines.push_back(AttrTipsUI::makeTextData(1, "精炼等级+" + std::to_string(gained), kWingDevGreen, 24,
                                             AttrTipsUI::Target{"level", panel_->curLevel->sharedPtr()}));
    std::string gains;
    for (const auto& [key, text] : GlobalFun::getAttributeShowValue(gain)) {
        gains += (gains.empty() ? "" : "\n") + GlobalFun::ProtyName(key) + "+" + text;
    }
    wingDevShowGain(
        root_.get(), *tips_, std::move(lines), gains, *panel_, wingDevRows(newProp, 2),
        [](double value) { return fmt::format("+{:.1f}%", value * 100); }, kShowGainDelay,
        [this, now] {
            // The refill comes before the unlock, so the first new press already sees the new
            // level, need and stone counts.
            updateUI(now);
            isUpgrade_ = false;
            for (engine::ui::ImageView* slot : widgets_->slots) {
                slot->setTouchEnabled(true);
            }
            widgets_->refine->setTouchEnabled(true);
            EventManager::sendEvent(EVT::WINGDEVELOPEUI_UPDATE);
        });
}

// ---- the refine dialog ----

HG_REGISTER_WINDOW(WingAutoRefine);
// "sample-wing" is the wing that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(WingAutoRefine, [] { return UIArgs::of(std::string("sample-wing")); });

// Takes the wing, its colour and the stone counts once. The limit and every later split work from
// this same snapshot, so the numbers in the dialog agree with each other. Without a wing or its
// row the fields keep their defaults, and build closes the dialog.
void WingAutoRefine::init(const UIArgs& args) {
    GameUI::init(args);
    uuid_ = readArgs<std::string>(args);
    wing_ = InventoryData::get().GetWingDataWithUUID(uuid_);
    if (wing_ && wing_->row != nullptr) {
        colour_ = wing_->row->color;
        for (std::size_t i = 0; i < 4; ++i) {
            held_[i] = InventoryData::get().GetItemCount(ItemShowType::nomalcom, WingRules::kStoneIds[i]);
        }
        maxAddLevel_ = WingRules::maxAddLevel(wing_->data.jllevel, wing_->data.jlexp, colour_, held_);
    }
}

void WingAutoRefine::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .addText = binder.ref<engine::ui::Text>("//Label_addLevel"),
        .target = binder.ref<engine::ui::Text>("//Label_targetLevel"),
        .rows = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::Text>("//Label_stone" + std::to_string(i + 1));
        }),
    };
    binder.onClick<engine::ui::Widget>("//Button_add1", [this] { change(1); });
    binder.onClick<engine::ui::Widget>("//Button_add10", [this] { change(10); });
    binder.onClick<engine::ui::Widget>("//Button_sub1", [this] { change(-1); });
    binder.onClick<engine::ui::Widget>("//Button_sub10", [this] { change(-10); });
    binder.onClick<engine::ui::Widget>("//Button_ok", [this] { confirm(); });
    // Cancel and close both leave through the message box animation on the content panel, the
    // counterpart of the one onShow attaches.
    binder.onClick<engine::ui::Widget>("//Button_cancel",
                                       [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    binder.onClick<engine::ui::Widget>("//Button_close",
                                       [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    auto* icon = binder.onClick<engine::ui::ImageView>("//Image_icon", [this] {
        if (wing_) {
            GlobalFun::showInfo(wing_->data.defineid, ItemShowType::wing);
        }
    });
    // Checked after the widgets are bound, so widgets_->content is set even when the dialog closes
    // here.
    if (!wing_ || wing_->row == nullptr) {
        engine::log::error("WingAutoRefine: no wing {} in the inventory; the dialog closes", uuid_);
        close();
        return;
    }
    const GlobalFun::ShowInfo shown = GlobalFun::getWingIconName(wing_->data.defineid);
    UIExtends::setImage(icon, shown.icon, false);
    GlobalFun::setFrameImg(binder.need<engine::ui::ImageView>("//Image_frame"), shown.color,
                           ItemShowType::wing);
    auto* name = binder.need<engine::ui::Text>("//Label_name");
    name->setString(shown.name);
    UIExtends::setColor(name, wingDevColour(shown.color));
    binder.need<engine::ui::Text>("//Label_curLevel")
        ->setString(gamedata::getConsStr(kTextLevel, {static_cast<std::int64_t>(wing_->data.jllevel)}));
    // Each grade's counts stand under the stone's name.
    for (std::size_t i = 0; i < WingRules::kStoneIds.size(); ++i) {
        binder.need<engine::ui::Text>("//Text_stoneName" + std::to_string(i + 1))
            ->setString(GlobalFun::getCommodityIconName(WingRules::kStoneIds[i]).name);
    }
    drawSplit();
}

void WingAutoRefine::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// Keeps the number of levels to add within its limits: from 5 with a limit of 8, +10 gives 15 and
// is cut to 8, while -10 gives -5 and is raised to 1.
void WingAutoRefine::change(std::int64_t by) {
    std::int64_t next = addLevel_ + by;
    if (next > maxAddLevel_) {
        next = maxAddLevel_;
    } else if (next < 1) {
        next = 1;
    }
    addLevel_ = next;
    drawSplit();
}

void WingAutoRefine::drawSplit() {
    if (!wing_) {
        return;
    }
    const std::int64_t level = wing_->data.jllevel;
    // A split that cannot be made leaves use_ as it was, so the rows go on showing the last one
    // that worked.
    if (const auto split = WingRules::splitStones(level, wing_->data.jlexp, colour_, addLevel_, held_)) {
        use_ = *split;
    }
    widgets_->addText->setString(std::to_string(addLevel_));
    // The target is counted from the wing's present level: level 12 with 3 to add reads 15.
    widgets_->target->setString(gamedata::getConsStr(kTextLevel, {level + addLevel_}));
    for (std::size_t i = 0; i < 4; ++i) {
        widgets_->rows[i]->setString(gamedata::getConsStr(kTextStones, {use_[i], held_[i]}));
    }
}

// Sends the split last drawn, not a new one, so what goes out follows the rows on screen.
void WingAutoRefine::confirm() {
    if (!wing_) {
        return;
    }
    std::array<std::uint16_t, 4> stones{};
    for (std::size_t i = 0; i < 4; ++i) {
        // The message field has 16 bits. Clamping before the cast turns 70000 into 65535; the cast
        // alone would wrap it to 4464.
        stones[i] = static_cast<std::uint16_t>(std::clamp<std::int64_t>(use_[i], 0, 65535));
    }
    // The dialog stays until the refine page hears the answer.
    WingMsg::SendCS_WingRefine(uuid_, stones);
}
