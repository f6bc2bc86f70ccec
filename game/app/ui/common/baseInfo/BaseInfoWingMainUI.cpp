/*
 * Shows a wing and the fragment it is composed from on two pages, drawn once from data gathered
 * beforehand. `init` reads the tables into members, then `build` binds the widgets and fills them
 * from those members, so `init` has to come first. `pageIndex_` is the shared page state and
 * counts from 1, while the page view counts from 0, hence the conversions by one. A missing wing
 * row stops the window with an error, but a missing fragment leaves only its parts blank.
 */
#include "app/ui/common/baseInfo/BaseInfoWingMainUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <utility>

HG_REGISTER_WINDOW(BaseInfoWingMainUI);
// A wing, on its second page.
HG_WINDOW_SAMPLE(BaseInfoWingMainUI,
                 [] { return UIArgs::of(BaseInfoWingMainUI::Args{.defineid = 80001, .page = 2}); });

namespace {

using gamedata::loader;

}  // namespace

void BaseInfoWingMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args request = readArgs<Args>(args);
    wingId_ = request.defineid;
    // Every page number other than 2 opens the fragment page, so 0 or 5 becomes 1 and `pageIndex_`
    // starts in range.
    pageIndex_ = request.page == kWingPage ? kWingPage : kFragmentPage;
    initData();
}

// Reads the same wings row twice: the typed row gives the attributes and the compose string, the
// column reader gives the texts and the effect name. Both must succeed.
void BaseInfoWingMainUI::initData() {
    const auto* wing = loader().row<bag::WingsRow>(wingId_);
    const auto text = baseinfo::readColumns<baseinfo::WingText>(bag::WingsRow::kTable, wingId_);
    if (wing == nullptr || !text) {
        throw engine::ScriptError("BaseInfoWingMainUI: no wings row " + std::to_string(wingId_));
    }
    wingData_ = *text;
    wingAttributes_ = wing->basevalue;
    // The third part of the compose string is the number of fragments needed, so "7-8-20" gives
    // "20". With fewer than three parts the count stays empty and the label ends after the slash.
    const std::vector<std::string> compose = gamedata::SplitString(wing->hecheng, '-');
    composeCount_ = compose.size() >= 3 ? compose[2] : "";
    wingSpId_ = GlobalFun::getWingFragIdWithTargetID(wingId_);
    // Not fatal: the wing page can still be drawn. Returning here leaves `wingSpData_` and
    // `gotoData_` empty, so the fragment page shows a count of 0 and the empty hint.
    if (!wingSpId_) {
        engine::log::error("BaseInfoWingMainUI: wing {} names no fragment in hecheng '{}'", wingId_,
                           wing->hecheng);
        return;
    }
    // A fragment id without a commodity row is accepted too; the name and description stay blank,
    // but its sources are still looked up.
    if (const auto* fragment = loader().row<gamedata::CommodityRow>(*wingSpId_)) {
        wingSpData_ = *fragment;
    }
    gotoData_ = TransitionManager::getWayList(*wingSpId_, std::nullopt, ItemShowType::wingsp);
}

void BaseInfoWingMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The head has its own binder because its child names are generic; `Image_icon` is also used
    // in the source rows.
    WidgetBinder head = binderFor(*binder.need<engine::Node>("//Image_head"), std::string(kLayout) + " head");
    // `widgets_` has to be filled before the calls at the end of `build`, which all go through it.
    widgets_ = Widgets{
        .pages = binder.ref<engine::ui::PageView>("//content_pageView"),
        .markers = refsOf<engine::Node, kWingPage>([&](std::size_t page) -> engine::Node& {
            // Marker 0 belongs to the fragment page and marker 1 to the wing page, the order
            // `updateMarkers` relies on.
            const char* name = page == 0 ? "//Panel_icon_wing_sp" : "//Panel_icon_wing";
            WidgetBinder marker =
                binderFor(*binder.need<engine::Node>(name), std::string(kLayout) + " marker");
            return marker.ref<engine::Node>("Panel_icon_red");
        }),
        .headBackground = head.ref<engine::ui::ImageView>("Image_diban"),
        .headIcon = head.ref<engine::ui::ImageView>("Image_icon"),
        .headFrame = head.ref<engine::ui::ImageView>("Image_frame"),
        .fragmentName = binder.ref<engine::ui::Text>("//Label_wingsp_name"),
        .fragmentDescribe = binder.ref<engine::ui::Text>("//Label__wingsp_desc"),
        .fragmentCount = binder.ref<engine::ui::Text>("//Label_wingsp_count"),
        .stage = binder.ref<engine::Node>("//Wing_panel"),
        .wingName = binder.ref<engine::ui::Text>("//Label_wing_name"),
        .wingDescribe = binder.ref<engine::ui::Text>("//Label_wing_desc"),
        .sources = binder.ref<engine::ui::ListView>("//ListView_1"),
        .emptyHint = binder.ref<engine::Node>("//Label_empty_tip"),
        .attributes = partsOf<Attribute, kAttributePanels>([&](std::size_t index) {
            const std::string panel = std::to_string(index + 1);
            auto& node = binder.ref<engine::Node>("//Attr_panel_" + panel);
            WidgetBinder attribute = binderFor(node, std::string(kLayout) + " attribute " + panel);
            // Panels start hidden, and `updateUI` shows one for each attribute it places.
            node.setVisible(false);
            return Attribute{.panel = node,
                             .key = attribute.ref<engine::ui::Text>("Label_key"),
                             .value = attribute.ref<engine::ui::Text>("Label_value")};
        }),
    };
    // Keeps a copy of the layout's row as the template for the source list. It is made visible
    // here because `refreshModel` does not set the visibility of the rows it clones.
    sourceModel_ = binder.need<engine::Node>("//Panel_sub")->clone();
    sourceModel_->setVisible(true);
    initButton(binder);
    updateUI();
    refreshGowayList();
    // Opens at the requested page, index 1 for page 2. The markers are set explicitly afterwards,
    // since the page event handler skips a page that already equals `pageIndex_`.
    widgets_->pages->setCurrentPageIndex(pageIndex_ - 1);
    UIExtends::setCurIndex(widgets_->pages, pageIndex_ - 1);
    updateMarkers();
}

void BaseInfoWingMainUI::initButton(WidgetBinder& binder) {
    binder.onClick("//Button_close", [this] { close(); });
    // The neighbouring page may not exist; `turnTo` ignores such requests.
    binder.onClick("//Button_left", [this] { turnTo(pageIndex_ - 1); });
    binder.onClick("//Button_right", [this] { turnTo(pageIndex_ + 1); });
    binder.onClick("//Button_get", [this] {
        showUI(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = wingId_, .showType = ItemShowType::wing});
    });
    // Swipes and button turns both end here, which keeps `pageIndex_` and the markers in step with
    // the page view. Repeated events for the same page change nothing.
    UIExtends::onEvent(
        widgets_->pages,
        [this](const UIExtends::PageEvent& event) {
            const int page = static_cast<int>(event.target->getCurrentPageIndex()) + 1;
            if (page != pageIndex_) {
                pageIndex_ = page;
                updateMarkers();
            }
        },
        false);
}

// Only starts the scroll. `pageIndex_` is left to the page event, so it follows the page the view
// reports. From page 1 the left button asks for 0 and nothing happens.
void BaseInfoWingMainUI::turnTo(int page) {
    if (page < kFragmentPage || page > kWingPage) {
        return;
    }
    UIExtends::scrollToPageEx(widgets_->pages, page - 1, true);
}

// Shows the highlight of the current page and hides the other one.
void BaseInfoWingMainUI::updateMarkers() {
    for (int page = kFragmentPage; page <= kWingPage; ++page) {
        widgets_->markers[static_cast<std::size_t>(page - 1)]->setVisible(page == pageIndex_);
    }
}

void BaseInfoWingMainUI::updateUI() {
    // Without a fragment row the head is still drawn, with the background and frame of quality 0.
    const std::int64_t quality = wingSpData_ ? wingSpData_->color : 0;
    widgets_->headBackground->loadTexture(baseinfo::qualityBackground(quality));
    widgets_->headIcon->loadTexture(wingSpData_ ? GlobalFun::getWingIcon(std::to_string(wingSpData_->icon))
                                                : "");
    widgets_->headFrame->loadTexture(baseinfo::qualityFrame(quality));
    baseinfo::setQualityName(widgets_->fragmentName, wingSpData_ ? wingSpData_->name : "", quality);
    widgets_->fragmentDescribe->setString(wingSpData_ ? wingSpData_->describe : "");
    // The count depends on the fragment id, not on its row. Owning 3 of 20 needed reads "3/20".
    const auto owned =
        wingSpId_ ? static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::wingsp, *wingSpId_)) : 0;
    widgets_->fragmentCount->setString(std::to_string(owned) + "/" + composeCount_);

    engine::Node* stage = widgets_->stage;
    // The effect is added as a new child and no earlier one is removed, so this method is meant to
    // run once per build; a second run would stack another effect on the stage.
    if (!wingData_.effect.empty()) {
        // The effect may fail to load, in which case the stage stays empty and the texts are still
        // filled.
        if (engine::Armature::Ptr effect = GlobalFun::createUiEffect(wingData_.effect)) {
            effect->setScale(kEffectScale);
            effect->setPosition(stage->getContentSize().width / 2, stage->getContentSize().height / 2);
            stage->addChild(effect);
        }
    }
    widgets_->wingName->setString(wingData_.wingsname);
    std::size_t panel = 0;
    // Attributes take the panels in map order. When there are more than four, the rest are left
    // out.
    for (const auto& [key, value] : wingAttributes_) {
        if (panel == widgets_->attributes.size()) {
            break;
        }
        const Attribute& attribute = widgets_->attributes[panel++];
        attribute.panel->setVisible(true);
        attribute.key->setString(GlobalFun::ProtyName(key) + ":");
        attribute.value->setString(fmt::format("+{}", value));
    }
    widgets_->wingDescribe->setString(wingData_.describe);
}

// Clears the list before filling it, so calling it again replaces the rows. The list and the empty
// hint are never visible together.
void BaseInfoWingMainUI::refreshGowayList() {
    engine::ui::ListView* list = widgets_->sources;
    list->removeAllItems();
    const bool empty = gotoData_.empty();
    list->setVisible(!empty);
    widgets_->emptyHint->setVisible(empty);
    for (const TransitionManager::GetWayItem& source : gotoData_) {
        list->pushBackCustomItem(refreshModel(source));
    }
    list->refreshView();
}

engine::Node::Ptr BaseInfoWingMainUI::refreshModel(const TransitionManager::GetWayItem& source) {
    engine::Node::Ptr row = sourceModel_->clone();
    WidgetBinder binder = binderFor(*row, std::string(kLayout) + " source row");
    binder.need<engine::ui::ImageView>("Image_icon")->loadTexture(source.icon);
    binder.need<engine::ui::Text>("Label_title")->setString(source.title);
    binder.need<engine::ui::Text>("Label_desc")->setString(source.desc);
    // The lock and the go button are opposites, so a source that is not open shows the lock and
    // offers no jump. The button's handler holds its own copy of the source's arguments and does
    // not depend on `gotoData_` afterwards.
    binder.need<engine::Node>("Image_lock")->setVisible(!source.isOpen);
    binder
        .onClick("Button_go",
                 [this, args = source.args] {
                     // The pop-ups are closed before the jump, and this window closes itself after
                     // it.
                     GlobalFun::closePopView();
                     TransitionManager::jumpToUI(args);
                     close();
                 })
        ->setVisible(source.isOpen);
    return row;
}
