/*
 * Keeps one good on screen, named by the chosen tab and page, and paints it from what
 * `IndianaDataPool` holds. A tab choice asks the server for progress and goes through `turnPage`,
 * which repaints the good and ends in `updateBuyTimes`. The update event runs only that last step,
 * so a reply changes times, shares and result without moving the page. The pool has to be filled
 * before the tabs are built, and the widgets bound before a tab is selected.
 */
#include "app/ui/oneDiamondIndiana/IndianaMainUI.h"

#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/oneDiamondIndiana/OneDiamondIndianaEvents.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/ui/RichText.h"

#include <algorithm>

HG_REGISTER_WINDOW(IndianaMainUI);

namespace {

constexpr std::int64_t kIndianaHelp = 42;
constexpr std::int64_t kIndianaTextOver = 110317;
constexpr const char* kIndianaPending = "中奖结果即将揭晓，请耐心等待";

}  // namespace

std::string IndianaMainUI::timeText(std::int64_t time) {
    const GlobalFun::TimeData when = GlobalFun::getTimeData(time);
    return std::to_string(when.Month) + "月" + std::to_string(when.Day) + "日" + std::to_string(when.Hour) +
           "时" + std::to_string(when.Minute) + "分";
}

// Fills the pool first, because the tab loop below reads its goods. The first tab is selected
// last: that call uses the bound widgets and sends the first progress request.
void IndianaMainUI::build() {
    IndianaDataPool::get().initData();
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_topBar"),
        .points = binder.ref<engine::ui::Text>("//Label_points"),
        .good = binder.ref<engine::Node>("//Panel_good"),
        .goodName = binder.ref<engine::ui::Text>("//Label_name"),
        .prev = binder.ref<engine::Node>("//Image_prev"),
        .next = binder.ref<engine::Node>("//Image_next"),
        .endTime = binder.ref<engine::ui::Text>("//Label_endTime"),
        .rewardEnd = binder.ref<engine::ui::Text>("//Label_rewardEnd"),
        .total = binder.ref<engine::ui::Text>("//Label_total"),
        .share = binder.ref<engine::ui::Text>("//Label_share"),
        .parts = binder.ref<engine::ui::Text>("//Label_parts"),
        .buyOne = *DialogParts::onClick(binder, "//Button_buy1", [this] { buy(1); }),
        .buyTen = *DialogParts::onClick(binder, "//Button_buy10", [this] { buy(10); }),
        .result = binder.ref<engine::ui::Text>("//Label_result"),
        .resultPanel = binder.ref<engine::Node>("//Panel_result"),
        .tabs = refsOf<engine::ui::CheckBox, kTabs>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::CheckBox>("//CheckBox_tab" + std::to_string(i + 1));
        }),
    };
    DialogParts::onClick(binder, "//Button_back", [this] { close(); });
    DialogParts::onClick(binder, "//Button_help", [] { GlobalFun::showHelp(kIndianaHelp); });
    DialogParts::onClick(binder, "//Button_shop", [] { SendOpenMarket(toInt(Enum_Shop::yzdb)); });
    DialogParts::onClick(binder, "//Button_record", [] { reqIndianaBuyRecord(); });
    const auto& tabs = IndianaDataPool::get().tabs();
    for (std::size_t i = 0; i < kTabs; ++i) {
        const int tab = static_cast<int>(i) + 1;
        // The pool's map is keyed by tab number, not by checkbox index, hence the +1 above.
        const auto found = tabs.find(tab);
        // A tab without goods is hidden and gets no listener. Skipping it also keeps `front()`
        // below from being called on an empty vector.
        if (found == tabs.end() || found->second.empty()) {
            widgets_->tabs[i]->setVisible(false);
            continue;
        }
        auto* label = binderFor(*widgets_->tabs[i], std::string(kLayout) + " tab")
                          .need<engine::ui::Text>("//Label_tab");
        // The caption comes from the tab's first good, so the first row's `tabname` speaks for the
        // whole tab.
        label->setString(found->second.front().row->tabname);
        label->enableShadow();
        widgets_->tabs[i]->addClickEventListener([this, tab](engine::ui::Widget*) { selectTab(tab); });
    }
    // Repaints only the parts that depend on the draw state and the shares left; the page and the
    // good's picture stay as they are.
    registEvent(EVT::INDIANA_UPDATE_INFO, EventHandler([this](const EventArgs&) { updateBuyTimes(); }), this);
    registHearbeat();
    selectTab(1);
}

// Counterpart of the `registHearbeat` call in `build`.
void IndianaMainUI::teardown() {
    unregistHearbeat();
}

void IndianaMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1, false);
    widgets_->points->setString(DialogParts::plainNumber(PlayerData::get().getPddJiFen()));
}

void IndianaMainUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    clock_ += seconds;
    // The clock restarts from 0 and drops the excess: 29.9 s plus a step of 0.2 s gives 30.1 s,
    // and the next request is again a full 30 s away. A request sent by `selectTab` does not
    // restart it.
    if (clock_ >= kRefreshSeconds) {
        clock_ = 0;
        reqUpdateIndianaData();
    }
}

// Selects by 1-based tab number and sets every checkbox, so exactly the chosen one is marked for a
// tab from 1 to 3. The page is painted at once from the data already held; the reply to the
// request repaints through the update event.
void IndianaMainUI::selectTab(int tab) {
    tab_ = tab;
    for (std::size_t i = 0; i < kTabs; ++i) {
        widgets_->tabs[i]->setSelected(static_cast<int>(i) + 1 == tab);
    }
    reqUpdateIndianaData();
    const auto& tabs = IndianaDataPool::get().tabs();
    const auto found = tabs.find(tab);
    const int last = found == tabs.end() ? 0 : static_cast<int>(found->second.size()) - 1;
    // The page number carries over between tabs and is cut to the new tab's length: page 4 in a
    // tab of two goods becomes page 1. The inner `max` keeps the upper bound from dropping to -1
    // when the tab has no goods.
    turnPage(std::clamp(page_, 0, std::max(last, 0)));
}

// Accepts any page number and clamps it, so callers need not know the tab's length. With three
// goods, page 5 becomes 2, `prev` shows and `next` hides; with no goods the page is 0 and both
// hide.
void IndianaMainUI::turnPage(int page) {
    const auto& tabs = IndianaDataPool::get().tabs();
    const auto found = tabs.find(tab_);
    const int pages = found == tabs.end() ? 0 : static_cast<int>(found->second.size());
    page_ = std::clamp(page, 0, std::max(pages - 1, 0));
    widgets_->prev->setVisible(page_ > 0);
    widgets_->next->setVisible(page_ < pages - 1);
    // Must follow the clamping above, since `shownGood` reads `page_`. Only the first entry of the
    // good's reward list is drawn.
    if (const indiana::Good* shown = shownGood(); shown != nullptr && !shown->row->goods.empty()) {
        const auto& entry = shown->row->goods.front();
        WidgetBinder cell = binderFor(*widgets_->good, std::string(kLayout) + " good");
        DialogParts::paintReward({cell.need<engine::ui::ImageView>("//Image_iconbg"),
                                  cell.need<engine::ui::ImageView>("//Image_icon"),
                                  cell.need<engine::ui::ImageView>("//Image_color")},
                                 nullptr, entry.RewardType, entry.DefineID, static_cast<double>(entry.Count),
                                 false);
        const DialogParts::ItemLook look = DialogParts::lookOf(entry.RewardType, entry.DefineID);
        cell.need<engine::ui::Text>("//Label_num")->setString("x" + std::to_string(entry.Count));
        DialogParts::paintName(widgets_->goodName, look.name, look.color);
    }
    updateBuyTimes();
}

// Looks the good up afresh from `tab_` and `page_` on each call. The result points into the pool's
// own vector, so use it at once and do not store it across a pool update. It is null when the tab
// is unknown or empty, which callers have to check.
const indiana::Good* IndianaMainUI::shownGood() const {
    const auto& tabs = IndianaDataPool::get().tabs();
    const auto found = tabs.find(tab_);
    if (found == tabs.end() || page_ < 0 || page_ >= static_cast<int>(found->second.size())) {
        return nullptr;
    }
    return &found->second[static_cast<std::size_t>(page_)];
}

// Paints one of three views by draw state: 1 shows prices and buy buttons, 2 the waiting line, any
// other value the result markup. It runs on every page turn and every update event, so each pass
// first clears what the previous one left.
void IndianaMainUI::updateBuyTimes() {
    const indiana::Good* shown = shownGood();
    const auto& state = IndianaDataPool::get().state();
    if (shown == nullptr) {
        return;
    }
    // Without a server state this is 0, which counts as not selling; both time labels are then
    // left empty.
    const std::uint32_t drawState = state ? state->PddState : 0;
    const std::string over = gamedata::getConsStr(kIndianaTextOver);
    // The two labels switch to the "over" text at different moments: the sale's end after state 1,
    // the draw's end only after state 2. In state 2 the first reads as over while the second still
    // shows a time.
    widgets_->endTime->setString(state ? (drawState == 1 ? timeText(state->EndTime) : over) : "");
    widgets_->rewardEnd->setString(state ? (drawState <= 2 ? timeText(state->EncEndTime) : over) : "");
    const bool selling = drawState == 1;
    // The casts give the list's elements one common type, without which the loop could not deduce
    // it from a mix of text and node pointers.
    for (engine::Node* node :
         {static_cast<engine::Node*>(widgets_->total), static_cast<engine::Node*>(widgets_->share),
          static_cast<engine::Node*>(widgets_->parts), widgets_->buyOne.get(), widgets_->buyTen.get()}) {
        node->setVisible(selling);
    }
    widgets_->result->setVisible(!selling);
    // Each result pass adds a new rich text, so the old one has to go first or the results would
    // pile up in the panel.
    widgets_->resultPanel->removeAllChildren();
    // Emptied before the branches because `resultText` takes a non-empty value to mean that a
    // drawn result is on screen.
    resultMarkup_.clear();
    if (selling) {
        // A good without a price entry shows a total of 0.
        const std::int64_t price = shown->row->price.empty() ? 0 : shown->row->price.front().Count;
        widgets_->total->setString(std::to_string(price));
        widgets_->share->setString(std::to_string(indiana::shareCost(*shown->row, 1)));
        widgets_->parts->setString("仅" + std::to_string(shown->row->parts) +
                                   "份,  可购买多份( 剩余:  " + std::to_string(shown->nowparts) + "份 )");
        return;
    }
    if (drawState == 2) {
        widgets_->result->setString(kIndianaPending);
        return;
    }
    // The plain label is blanked, since the result now appears in the panel as rich text.
    widgets_->result->setString("");
    resultMarkup_ = indiana::resultMarkup(*shown);
    auto text = engine::ui::RichText::create();
    // Set before the size, so that the text keeps the panel's width instead of fitting itself to
    // its content.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize({widgets_->resultPanel->getContentSize().width, 0});
    SafeMarkup::setString(*text, resultMarkup_);
    widgets_->resultPanel->addChild(text);
}

// Returns the markup of a drawn result, otherwise the plain label's text, such as the waiting
// line.
std::string IndianaMainUI::resultText() const {
    return resultMarkup_.empty() ? widgets_->result->getString() : resultMarkup_;
}

// Does nothing when no good is shown. The checks on stock and money are left to `sendBuyMessage`,
// so the buttons here only pass 1 or 10.
void IndianaMainUI::buy(std::int64_t count) {
    if (const indiana::Good* shown = shownGood()) {
        sendBuyMessage(*shown, count);
    }
}
