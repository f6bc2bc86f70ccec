/*
 * Shows one festival from the pool and lets its pages, rows and side windows be used. The pool
 * holds the festival and page shown; this window keeps widgets and pulls the data again when an
 * event tells it to. `setBaseInfo` redraws the heading and ends in `checkBoxEvent`, which selects
 * a tab, stores the page in the pool and reloads the rows. Claims run from the row list through
 * `claimer_`, and replies come back as events that the row list handles.
 */
#include "app/ui/festivalActivity/FestivalActivityMainUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/ActivityRequests.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/festivalActivity/FestivalActivityDataPool.h"
#include "app/ui/festivalActivity/FestivalActivityWindowIds.h"
#include "app/ui/festivalActivity/FestivalEvents.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>
#include <any>

HG_REGISTER_WINDOW(FestivalActivityMainUI);

namespace {

// An empty list stands in for a missing page, so the row list can count and index without a null
// check.
const festival::RowList& festivalMainPage() {
    static const festival::RowList kNone;
    const festival::RowList* page = FestivalActivityDataPool::get().getCurPage();
    return page != nullptr ? *page : kNone;
}

// Looks at the festival's running time, not its exchange time; without a festival nothing runs,
// and page exchanges and jumps are then off.
bool festivalMainRuns() {
    const festival::Festival* shown = FestivalActivityDataPool::get().getCurInfo();
    return shown != nullptr &&
           FestivalActivityDataPool::activityIsOpen(shown->info.starttime, shown->info.endtime);
}

}  // namespace

void FestivalActivityMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .exchange = *DialogParts::onClick(binder, "//Button_exchange",
                                          [this] { showUI(eUI::UI_FestivalActivityExchange); }),
        .exchangeRed = binder.ref<engine::Node>("//Button_exchange//Image_exchangeRed"),
        .explain = *DialogParts::onClick(binder, "//Button_explain",
                                         [this] { showUI(eUI::UI_FestivalActivityExplain); }),
        .name = binder.ref<engine::ui::Text>("//Text_festivalName"),
        .time = binder.ref<engine::ui::Text>("//Text_time"),
        .leftRed = binder.ref<engine::Node>("//Image_leftRed"),
        .sign = binder.ref<engine::ui::ImageView>("//Image_sign"),
        .girl = binder.ref<engine::ui::ImageView>("//Image_girl"),
    };
    // The arrows touch nothing but the pool, so the handlers need no `this`.
    DialogParts::onClick(binder, "//Button_left", [] { FestivalActivityDataPool::get().leftEvent(); });
    DialogParts::onClick(binder, "//Button_right", [] { FestivalActivityDataPool::get().rightEvent(); });
    tabs_.bind(binder, [this](engine::ui::CheckBox& box, int page) {
        box.addClickEventListener([this, page](engine::ui::Widget*) { checkBoxEvent(page); });
    });
    // The row list gets functions, not data: it asks for the page and the running state at each
    // use and so follows the pool when the festival or page changes.
    rows_.build(*this, kLayout,
                {binder.ref<engine::Node>("//Panel_tablePanel"), binder.ref<engine::Node>("//Panel_model1"),
                 binder.ref<engine::Node>("//Panel_model2"), binder.ref<engine::Node>("//Panel_itemModel")},
                {festivalMainPage, festivalMainRuns, festival::progressText}, claimer_);

    registEvent(EVT::FESTIVALACTIVITY_UPDATEBASE, EventHandler([this](const EventArgs&) { setBaseInfo(); }),
                this);
    registEvent([this](const evt::FESTIVALACTIVITY_UPDATECELL& update) { rows_.updateCell(update.reply); },
                this);
    registEvent(
        [this](const evt::FESTIVALACTIVITY_UPDATERED& update) { tabs_.mark(update.page, update.red); }, this);
    registEvent(
        [this](const evt::FESTIVALACTIVITY_UPDATEEXRED& update) { w_->exchangeRed->setVisible(update.red); },
        this);
    // The event carries no page number; the pool's current page is read when it arrives.
    registEvent(EVT::FESTIVALACTIVITY_UPDATEPAGE, EventHandler([this](const EventArgs&) {
                    checkBoxEvent(FestivalActivityDataPool::get().getPage());
                }),
                this);
    registEvent(EVT::FESTIVALACTIVITY_CLOSEMAINUI, EventHandler([this](const EventArgs&) {
                    // The scene is fetched before `close()`, while this window still belongs to
                    // it, because the check after closing needs it.
                    GameScene* scene = getScene();
                    close();
                    if (scene != nullptr && scene->isBlack()) {
                        showUI(eUI::UI_Main);
                    }
                }),
                this);
    registMember<&FestivalActivityMainUI::choiseResult>();
    // Last, because it names the tabs and reloads the rows, which must be bound and built by then.
    setBaseInfo();
}

void FestivalActivityMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, kTopBarStyle, false);
}

// `GameUI` and `PurchaseHost` are separate bases of this window, so going from one to the other
// takes a dynamic cast; the result shares ownership of the window.
PurchaseHost::Ptr FestivalActivityMainUI::host() {
    return std::dynamic_pointer_cast<PurchaseHost>(shared_from_this());
}

void FestivalActivityMainUI::setBaseInfo() {
    const festival::Festival* shown = FestivalActivityDataPool::get().getCurInfo();
    if (shown == nullptr) {
        // No festival runs: no page to name or show.
        tabs_.name({});
        return;
    }
    const pkt::FestivalItem& info = shown->info;
    w_->name->setString(info.name);
    UIExtends::setImage(w_->sign, "festivalActivity/" + std::to_string(info.namepic) + ".png", true);
    UIExtends::setImage(w_->girl, "festivalActivity/" + std::to_string(info.facepic) + ".png", true);
    w_->time->setString(FestivalActivityDataPool::dateText(info.starttime) + "-" +
                        FestivalActivityDataPool::dateText(info.endtime));
    tabs_.name(info.tabnamelist);
    w_->explain->setVisible(info.desc != 0);
    // The exchange has its own time span beside the festival's. The button needs a list that is
    // not empty and a moment inside that span, so it can be hidden while the festival runs.
    w_->exchange->setVisible(!shown->exchangeList.empty() &&
                             FestivalActivityDataPool::activityIsOpen(info.exchangestart, info.exchangeend));
    w_->leftRed->setVisible(FestivalActivityDataPool::get().checkLeftRed());
    // Each redraw of the heading goes back to the first page. It follows the naming of the tabs,
    // since selecting touches just the tabs in use.
    checkBoxEvent(1);
}

// The page is stored before the reload, because the row list reads the pool's current page while
// it reloads; the other way round it would draw the previous page.
void FestivalActivityMainUI::checkBoxEvent(int page) {
    tabs_.select(page);
    FestivalActivityDataPool::get().setPage(page);
    rows_.reload();
}

PurchaseQuote FestivalActivityMainUI::calPrice(std::int64_t count, const PurchaseExtras&) {
    return claimer_.calPrice(count);
}

void FestivalActivityMainUI::purchase(std::int64_t count, const PurchaseExtras&) {
    claimer_.purchase(count);
}

// The result reaches every listening window; the claimer drops one whose key is not this window's
// id.
void FestivalActivityMainUI::choiseResult(const evt::SEVEN_CHOISERESULT& result) {
    claimer_.choiseResult(result.key, result.chosen, host());
}
