/*
 * Shows one awakening item, with buttons chosen by `pageType_`: confirm for 1, equip for 2, get
 * and possibly compose for 3. `init` stores the request and the held count, `build` binds the
 * widgets and then the event handlers, and `onShow` draws from the stored state. While the window
 * is open, events change that state: the page type, the partner to equip, the compose entry type
 * and the mark. Drawing prints the stored count, so whoever changes the count must refresh it
 * first.
 */
#include "app/ui/common/dropinfo/DropInfoJueXingUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/TextFormat.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/dropinfo/DropinfoComposeUI.h"
#include "app/ui/common/dropinfo/DropinfoEvents.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <cmath>

HG_REGISTER_WINDOW(DropInfoJueXingUI);
// An awakening item.
HG_WINDOW_SAMPLE(DropInfoJueXingUI, [] { return UIArgs::of(DropInfoJueXingUI::Args{.defineid = 41001}); });

namespace {

// Matched by position with the first three entries of the row's `attribute` and with
// `Label_attr_1` to `Label_attr_3`.
constexpr std::array<std::string_view, 3> kAttributeLines{"生命 +%d", "攻击 +%d", "防御 +%d"};

// Returns null for an id without a row, so callers check the result.
const gamedata::CommodityRow* rowOf(std::int64_t defineid) {
    return gamedata::loader().row<gamedata::CommodityRow>(defineid);
}

std::int64_t held(std::int64_t defineid) {
    return InventoryData::get().GetItemCount(ItemShowType::jxcom, defineid);
}

}  // namespace

void DropInfoJueXingUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args request = readArgs<Args>(args);
    defineid_ = request.defineid;
    pageType_ = request.pageType;
    slot_ = request.slot;
    haveCount_ = held(defineid_);
    if (pageType_ == 3) {
        isCompose_ = GlobalFun::isComposeWithJueXingID(defineid_);
    }
    // A missing row is logged and the window still opens; `draw` then shows an empty description
    // and zero attributes.
    if (rowOf(defineid_) == nullptr) {
        engine::log::error("awakening item info of {}, which has no commoditys row", defineid_);
    }
}

// The controls are bound first because several event handlers write to `widgets_`.
void DropInfoJueXingUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    bindControls(binder);
    registerEvents();
}

void DropInfoJueXingUI::bindControls(WidgetBinder& binder) {
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .desc = binder.ref<engine::ui::Text>("//Label_desc"),
        .have = binder.ref<engine::ui::Text>("//Label_have_value"),
        .attributes = refsOf<engine::ui::Text, 3>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Label_attr_" + std::to_string(i + 1));
        }),
        .markPanel = binder.ref<engine::Node>("//Panel_mark"),
        .markName = binder.ref<engine::ui::Text>("//Label_mark_name"),
        .mark = binder.ref<engine::ui::CheckBox>("//CheckBox_mark"),
        .ok = binder.ref<engine::ui::Button>("//Button_ok"),
        .equip = binder.ref<engine::ui::Button>("//Button_equip"),
        .get = binder.ref<engine::ui::Button>("//Button_get"),
        .compose = binder.ref<engine::ui::Button>("//Button_compose"),
        .head = DropinfoView::findHead(binder, "//Image_item_bg", "//Image_item_icon", "//Image_item_frame",
                                       "//Label_item_name"),
    };
    // Remembers the layout position before `drawButtons` can move the button to the centre, so
    // that it can be put back.
    getHomeX_ = widgets_->get->getPositionX();

    // Closing by this button also sends `UPDATE_JUEXING_UI`; the confirm button below closes
    // without sending it.
    binder.onClick("//Button_close",
                   [this] { closeAnimated([] { EventManager::sendEvent(EVT::UPDATE_JUEXING_UI); }); });
    GlobalFun::BindClickEventWithCtrl(widgets_->ok, [this] { closeAnimated(); });
    // Partner and slot are read at the tap. The slot comes from the opening arguments, the partner
    // from the `OPEN_JXITEM_DATA` event.
    GlobalFun::BindClickEventWithCtrl(
        widgets_->equip, [this] { CommonServices::inventory().addAwakeningItem(partnerId_, slot_); });
    GlobalFun::BindClickEventWithCtrl(widgets_->get, [this] {
        const auto* row = rowOf(defineid_);
        // Falls back to the awakening kind both when the row is missing and when the item has no
        // show type of its own.
        const std::int64_t kind =
            row != nullptr ? GlobalFun::getShowTypeWithCommodity(defineid_).value_or(ItemShowType::jxcom)
                           : ItemShowType::jxcom;
        showUI(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{.defineid = defineid_, .showType = kind});
    });
    // Hides the mark panel when the compose window is opened; the `JUEXING_COMPOSE_PAGE` handler
    // shows it again.
    GlobalFun::BindClickEventWithCtrl(widgets_->compose, [this] {
        showUI(eUI::UI_DropinfoCompose,
               DropinfoComposeUI::Args{.rootId = defineid_, .enterType = enterType_});
        widgets_->markPanel->setVisible(false);
    });
    widgets_->mark->addEventListener(
        [this](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { toggleMark(); });
}

void DropInfoJueXingUI::registerEvents() {
    // The held count is read again before drawing, since `draw` prints the stored value and does
    // not ask the inventory.
    registEvent([this](const evt::JUEXING_COMPOSE_PAGE& turn) {
        pageType_ = turn.page;
        haveCount_ = held(defineid_);
        draw();
        widgets_->markPanel->setVisible(true);
    });
    registEvent([this](const evt::OPEN_JXITEM_DATA& opened) { partnerId_ = opened.partnerId; });
    // Closes directly, without the animation that `closeAnimated` plays.
    registEvent(EVT::CLOSE_JXITEM, [this](const EventArgs&) { close(); });
    // An event without an entry type counts as 1. The value is used the next time the compose
    // window is opened from here.
    registEvent([this](const evt::JUEXING_HECHENG_ENTERTYPE& entered) {
        enterType_ = entered.enterType.value_or(1);
    });
    registEvent([this](const evt::TIANQIMARK_NOTICE& notice) { widgets_->mark->setSelected(notice.marked); });
}

// Redraws on every show, before the opening animation starts on the content panel.
void DropInfoJueXingUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    draw();
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void DropInfoJueXingUI::draw() {
    drawButtons();
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(RewardType::commodity, defineid_);
    DropinfoView::drawHead(widgets_->head, info, defineid_, RewardType::commodity, ItemShowType::jxcom);
    const gamedata::CommodityRow* row = rowOf(defineid_);
    widgets_->desc->setString(row != nullptr ? row->describe : std::string());
    widgets_->have->setString(std::to_string(haveCount_));
    for (std::size_t i = 0; i < widgets_->attributes.size(); ++i) {
        // Missing values count as 0, and fractions are floored. An `attribute` of 100 and 20.7
        // gives +100, +20 and +0.
        const double value = row != nullptr && i < row->attribute.size() ? row->attribute[i] : 0;
        widgets_->attributes[i]->setString(
            gamedata::formatText(kAttributeLines[i], {engine::floorWhole(value)}));
    }
    DropinfoView::setQualityName(widgets_->markName, info.name, info.color);
    // The tick reflects the shop's mark list, not a state kept in this window.
    widgets_->mark->setSelected(CommonServices::shop().isItemMarked(defineid_));
}

// Page types other than 1, 2 and 3 show none of the four buttons.
void DropInfoJueXingUI::drawButtons() {
    Widgets& widgets = *widgets_;
    widgets.ok->setVisible(pageType_ == 1);
    widgets.equip->setVisible(pageType_ == 2);
    widgets.get->setVisible(pageType_ == 3);
    widgets.compose->setVisible(pageType_ == 3 && isCompose_);
    const engine::Node* panel = widgets.get->getParent();
    // When the get button has no compose button beside it, it moves to the middle of its panel, x
    // 300 for a width of 600. Otherwise it returns to its layout position, which undoes an earlier
    // centring.
    const bool alone = pageType_ == 3 && !isCompose_;
    widgets.get->setPositionX(alone && panel != nullptr ? panel->getContentSize().width / 2 : getHomeX_);
}

void DropInfoJueXingUI::toggleMark() {
    // The engine has flipped the box already; it shows the mark list, so it waits for the notice.
    const bool wasTicked = !widgets_->mark->isSelected();
    // Puts the box back and requests the opposite state. Tapping an unticked box makes `wasTicked`
    // false, so the box is unticked again and `markItem` is called with true; the tick appears
    // with the notice.
    widgets_->mark->setSelected(wasTicked);
    CommonServices::shop().markItem(defineid_, !wasTicked);
}

void DropInfoJueXingUI::closeAnimated(std::function<void()> then) {
    GlobalFun::closeMsgBoxAni(this, widgets_->content, std::move(then));
}
