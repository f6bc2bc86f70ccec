/*
 * Runs the tower's box windows: one pages through offering, opening and listing a box, the other
 * is a plain reward list. Showing a page hides the four panels, then either fills the offer or
 * first-clear panel at once or starts a timed effect whose end fills the contents or opened panel.
 * Buttons send requests, change page or leave, while server replies arrive as events that store
 * the count or the rewards and may change the page. Both directions read the shared tower() pool,
 * whose discount, stack and bought counts decide prices, visible buttons and exits. When a box is
 * given up or the contents page is left, a nonzero afterFight_ keeps the window going and zero
 * closes it.
 */
#include "app/ui/Shen_JZDnew/SjzdBoxUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/Shen_JZDnew/Shen_JZDMsg.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/Shen_JZDnew/SjzdRules.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(SjzdJSBoxUI);
HG_REGISTER_WINDOW(SjzdOrdinaryBoxUI);

namespace {

// Widened to a signed 64-bit value so that kOpenings - count can drop below zero and be clamped: a
// count of 6 gives -1, shown as 0.
constexpr std::int64_t kOpenings = Shen_JZDProtocol::kBoxOpenings;

using shenJZD::tower;

// Maps colours 1 to 8 onto indices 0 to 7 of the background table. Anything else falls back to
// index 0, so colour 8 gives 7 while 0 and 9 both give 0, and the array is not read past its
// eighth entry.
std::size_t colourIndex(std::int64_t colour) {
    return colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour - 1) : 0;
}

// Looks up the box named by the last box-state reply. Callers test the result for null and leave
// their list empty when there is no row.
const gamedata::SjzdBoxAwardRow* boxRow() {
    return gamedata::loader().row<gamedata::SjzdBoxAwardRow>(tower().boxdefineid);
}

// Clamps at the low end only: layer 0, the default in both Args, yields the first row, while a
// layer beyond the table yields nullptr. With ten rows, 0 and 1 give rows[0], 10 gives rows[9] and
// 11 gives nullptr. The result is an element of the local vector, not a pointer into it, so it
// stays usable after the vector is gone.
const gamedata::SjzdLayerRow* clampedLayerRow(std::int64_t layer) {
    const auto rows = tower().getloadLayerCsv();
    const std::int64_t index = std::max<std::int64_t>(layer, 1);
    return index <= static_cast<std::int64_t>(rows.size()) ? rows[static_cast<std::size_t>(index - 1)]
                                                           : nullptr;
}

// An absent price means that no opening is left to buy; it shows as a dash instead of a misleading
// 0.
std::string priceText(std::optional<std::int64_t> price) {
    return price ? std::to_string(*price) : std::string("-");
}

}  // namespace

// Expects the cell to hold Image_bg, Image_frame, Image_icon and Label_num. Both box windows pass
// a fresh clone, so the widget lookups stay inside that one cell. The count text is written even
// when showCount is false; only its visibility changes.
void fillSjzdRewardCell(GameUI& window, engine::Node& cell, std::int64_t enctype, std::int64_t id,
                        std::int64_t num, bool showCount, bool fragment) {
    WidgetBinder binder(window, cell, "tower reward cell");
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(enctype, id);
    binder.need<engine::ui::ImageView>("//Image_bg")
        ->loadTexture(std::string(GlobaVar::icon_equip_bg[colourIndex(info.color)]));
    binder.need<engine::ui::ImageView>("//Image_frame")->loadTexture(GlobalFun::getQuilityBorder(info.color));
    auto* icon = binder.need<engine::ui::ImageView>("//Image_icon");
    icon->loadTexture(info.icon);
    if (fragment) {
        GlobalFun::showFragment(icon, id, enctype);
    }
    auto* count = binder.need<engine::ui::Text>("//Label_num");
    count->setString(std::to_string(num));
    count->enableOutline({0, 0, 0, 255});
    count->setVisible(showCount);
}

// ---- the box window ----

std::optional<std::int64_t> SjzdJSBoxUI::dueFor(std::int64_t bought) {
    // The table price is looked up by openings already bought, then scaled by the pool's current
    // rate. Nothing is cached, so a discount reply changes the next result without any other step.
    const auto price = sjzdrules::boxOpeningPrice(bought);
    if (!price) {
        return std::nullopt;
    }
    return sjzdrules::discounted(*price, tower().Zhekou);
}

void SjzdJSBoxUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args given = readArgs<Args>(args);
    page_ = given.page;
    layer_ = given.layer;
    afterFight_ = given.afterFight;
    callback_ = given.callback;
    registMember<&SjzdJSBoxUI::onBoxState>();
    registMember<&SjzdJSBoxUI::onBought>();
    registMember<&SjzdJSBoxUI::onDiscount>();
}

void SjzdJSBoxUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Widget>("//Panel_bg", [this] { backgroundTouched(); });
    widgets_ = Widgets{
        .offer = binder.ref<engine::Node>("//Panel_offer"),
        .first = binder.ref<engine::Node>("//Panel_first"),
        .contents = binder.ref<engine::Node>("//Panel_contents"),
        .opened = binder.ref<engine::Node>("//Panel_opened"),
        .effect = binder.ref<engine::Node>("//Node_effect"),
        .offerPrice = binder.ref<engine::ui::Text>("//Label_offerPrice"),
        .offerLeft = binder.ref<engine::ui::Text>("//Label_offerLeft"),
        .giveUpImage = binder.ref<engine::Node>("//Image_giveUp"),
        .keepImage = binder.ref<engine::Node>("//Image_keep"),
        .offerList = binder.ref<engine::ui::ListView>("//ListView_offer"),
        .offerBadge = binder.ref<engine::Node>("//Image_offerBadge"),
        .offerBadgePrice = binder.ref<engine::ui::Text>("//Label_offerBadge"),
        .firstTitle = binder.ref<engine::ui::Text>("//Label_firstTitle"),
        .contentsNote = binder.ref<engine::ui::Text>("//Label_contentsNote"),
        .contentsList = binder.ref<engine::ui::ListView>("//ListView_contents"),
        .contentsTap = binder.ref<engine::Node>("//Text_contentsTap"),
        .openedLeft = binder.ref<engine::ui::Text>("//Label_openedLeft"),
        .openedCancelButton =
            binder.onClickRef<engine::ui::Widget>("//Button_openedCancel", [this] { openedCancel(); }),
        .openedAgainButton =
            binder.onClickRef<engine::ui::Widget>("//Button_openAgain", [this] { openAgain(); }),
        .openedAgainPrice = binder.ref<engine::ui::Text>("//Label_openAgainPrice"),
        .openedFinishButton =
            binder.onClickRef<engine::ui::Widget>("//Button_finish", [this] { finishBox(); }),
        .openedBadge = binder.ref<engine::Node>("//Image_openedBadge"),
        .openedBadgePrice = binder.ref<engine::ui::Text>("//Label_openedBadge"),
        .openedList = binder.ref<engine::ui::ListView>("//ListView_opened"),
        .cell = binder.ref<engine::ui::Widget>("//Panel_cell"),
    };
    binder.onClick<engine::ui::Widget>("//Button_offerCancel", [this] { offerCancel(); });
    binder.onClick<engine::ui::Widget>("//Button_offerOpen", [this] { offerOpen(); });
    binder.onClick<engine::ui::Widget>("//Button_firstBox", [this] {
        widgets_->first->setVisible(false);
        showPage(LocBox::LOCBOX_GET);
    });
    // The cell and the effect are part of the layout but must not show by themselves: the cell is
    // only a template for cloning, and the effect appears while an opening plays.
    widgets_->cell->setVisible(false);
    widgets_->effect->setVisible(false);
    // Must come after widgets_ is filled, because showing a page dereferences it at once.
    showPage(page_);
}

void SjzdJSBoxUI::addCells(engine::ui::ListView* list, const std::vector<gamedata::SjzdAwardEntry>& entries,
                           bool counts, bool fragments) {
    for (const gamedata::SjzdAwardEntry& entry : entries) {
        engine::Node::Ptr cell = widgets_->cell->clone();
        // The template is hidden, so each clone is made visible explicitly.
        cell->setVisible(true);
        fillSjzdRewardCell(*this, *cell, entry.enctype, entry.id, entry.num, counts, fragments);
        list->pushBackCustomItem(cell);
    }
    list->refreshView();
}

// Switches the page and is safe to call repeatedly. For the contents and opened pages all four
// panels stay hidden until the opening effect ends; page_ is already set by then, and the delayed
// step uses it to pick the panel.
void SjzdJSBoxUI::showPage(int page) {
    page_ = page;
    for (engine::Node* panel : {widgets_->offer, widgets_->first, widgets_->contents, widgets_->opened}) {
        panel->setVisible(false);
    }
    switch (page) {
        case LocBox::LOCBOX_FX:
            widgets_->offer->setVisible(true);
            fillOffer();
            break;
        case LocBox::LOCBOX_FIRST:
            widgets_->first->setVisible(true);
            widgets_->firstTitle->setString("首通" + sjzdrules::layerNumeral(layer_) + "层禁地");
            break;
        case LocBox::LOCBOX_GET:
        case LocBox::LOCBOX_JXBX:
            startOpening();
            break;
        default:
            break;
    }
}

// Shows the undiscounted price and the openings left. With a count of 2 the label reads 3 left;
// the discounted amount appears only on the badge.
void SjzdJSBoxUI::setOfferLabels(std::int64_t count) {
    widgets_->offerPrice->setString(priceText(sjzdrules::boxOpeningPrice(count)) + "钻");
    widgets_->offerLeft->setString("剩余次数:" +
                                   std::to_string(std::max<std::int64_t>(0, kOpenings - count)));
}

void SjzdJSBoxUI::fillOffer() {
    offerCount_ = tower().BoxNumberCount;
    setOfferLabels(offerCount_);
    // Mirrors the cancel button's behaviour: with two or more boxes stacked, cancelling gives one
    // up, otherwise the offer is kept. Change this test together with the one in offerCancel.
    const bool twoHeld = tower().BoxDuidieNum >= 2;
    widgets_->giveUpImage->setVisible(twoHeld);
    widgets_->keepImage->setVisible(!twoHeld);
    widgets_->offerList->removeAllItems();
    if (const gamedata::SjzdBoxAwardRow* row = boxRow()) {
        addCells(widgets_->offerList, row->showList, false, true);
    }
    drawBadges();
}

// Redraws the badges of both panels whichever is visible, so a rate change is already in place
// when the other one appears. The amounts are written even at full price, but the badges show only
// for a rate below 1.
void SjzdJSBoxUI::drawBadges() {
    const bool discount = tower().Zhekou < 1;
    widgets_->offerBadge->setVisible(discount);
    widgets_->offerBadgePrice->setString(priceText(dueFor(offerCount_)));
    widgets_->openedBadge->setVisible(discount);
    widgets_->openedBadgePrice->setString(priceText(dueFor(tower().BoxNumberCount)));
}

// Plays the effect and fills the panel only once it ends. Each start takes a new number, and a
// delayed step whose number is no longer the latest does nothing. If a second start comes during
// the first, opening_ goes from 1 to 2, step 1 returns early and step 2 alone clears playing_ and
// fills, so rewards are not appended twice.
void SjzdJSBoxUI::startOpening() {
    playing_ = true;
    const int run = ++opening_;
    widgets_->effect->setVisible(true);
    GlobalFun::delayPerform(
        frameNode.get(),
        [this, run] {
            if (run != opening_) {
                return;
            }
            playing_ = false;
            widgets_->effect->setVisible(false);
            ++filled_;
            // Tests the page as it is now, not as it was at the start, so an opening whose page
            // has since changed fills neither panel.
            if (page_ == LocBox::LOCBOX_GET) {
                widgets_->contents->setVisible(true);
                fillContents();
            } else if (page_ == LocBox::LOCBOX_JXBX) {
                widgets_->opened->setVisible(true);
                fillOpened();
            }
        },
        kOpeningSeconds);
}

// Empties the shared reward list, then lists the layer's first-clear awards without a fight or the
// box's contents after one. Only the latter go into OpenSdList, so that list starts again from the
// box contents each time this page is filled.
void SjzdJSBoxUI::fillContents() {
    tower().OpenSdList.clear();
    GlobalFun::BlinkAni(widgets_->contentsTap, 1);
    widgets_->contentsList->removeAllItems();
    if (afterFight_ == 0) {
        widgets_->contentsNote->setVisible(false);
        if (const gamedata::SjzdLayerRow* row = clampedLayerRow(layer_)) {
            addCells(widgets_->contentsList, row->awardlist, true, true);
        }
        return;
    }
    widgets_->contentsNote->setVisible(true);
    widgets_->contentsNote->setString("今天还可以开启宝箱");
    if (const gamedata::SjzdBoxAwardRow* row = boxRow()) {
        addCells(widgets_->contentsList, row->enclist, true, true);
        for (const gamedata::SjzdAwardEntry& e : row->enclist) {
            tower().OpenSdList.push_back({static_cast<std::uint32_t>(e.enctype),
                                          static_cast<std::uint32_t>(e.id),
                                          static_cast<std::uint32_t>(e.num)});
        }
    }
}

// Runs after the effect, which gives the box-state and purchase replies time to arrive in either
// order: openCount_ comes from the first and lastBought_ from the second. Without a purchase reply
// the reward list stays empty.
void SjzdJSBoxUI::fillOpened() {
    const std::int64_t c = openCount_;
    widgets_->openedLeft->setString("剩余: " + std::to_string(std::max<std::int64_t>(0, kOpenings - c)) +
                                    "次");
    widgets_->openedAgainPrice->setString(priceText(sjzdrules::boxOpeningPrice(c)));
    drawBadges();
    // Leaves just the finish button when count and stack are both 0, or when one box is stacked
    // with no opening bought. A count of 2 with one stacked box and two bought openings shows
    // cancel and open-again instead.
    const bool finishOnly =
        (c == 0 && tower().BoxDuidieNum == 0) || (tower().BoxDuidieNum == 1 && tower().BoxNumberCount == 0);
    widgets_->openedFinishButton->setVisible(finishOnly);
    widgets_->openedCancelButton->setVisible(!finishOnly);
    widgets_->openedAgainButton->setVisible(!finishOnly);
    widgets_->openedLeft->setVisible(!finishOnly);
    widgets_->openedList->removeAllItems();
    if (lastBought_) {
        std::vector<gamedata::SjzdAwardEntry> entries;
        for (const pkt::SjzdBoxAward& award : lastBought_->award) {
            entries.push_back({award.enctype, award.id, award.num});
            // Appends instead of replacing, so rewards from successive openings add up until the
            // contents page clears the list.
            tower().OpenSdList.push_back(award);
        }
        addCells(widgets_->openedList, entries, true, true);
    }
}

void SjzdJSBoxUI::callBack(std::optional<std::int64_t> count, bool kept) {
    if (callback_) {
        callback_(count, kept);
    }
}

// The flag is set before the page changes so that box replies still on their way, such as one
// following a give-up, cannot pull the window over to the opened page. Leaving the contents page
// by the background clears it.
void SjzdJSBoxUI::toContents() {
    movingToContents_ = true;
    showPage(LocBox::LOCBOX_GET);
}

void SjzdJSBoxUI::giveUp() {
    Msg_CancelBoxAward(layer_);
}

// Shrinks the panels' shared parent, then reports the box as kept and closes. The action holds
// only a weak reference, since the window may be gone before the half second is over.
void SjzdJSBoxUI::keptClose(std::int64_t count) {
    std::weak_ptr<GameUI> self = weak_from_this();
    widgets_->opened->getParent()->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kShrinkSeconds, 0.1f), engine::CallFunc::create([self, count] {
            if (auto window = self.lock()) {
                auto& box = static_cast<SjzdJSBoxUI&>(*window);
                // Calls back before closing, because the callback is a member of the window.
                box.callBack(count, true);
                box.close();
            }
        })));
}

// Hides both buying panels as the request goes out, so their buttons cannot be pressed again while
// the reply is awaited. The message carries only the layer, no price; the purchase reply brings up
// the opened page.
void SjzdJSBoxUI::buy() {
    widgets_->offer->setVisible(false);
    widgets_->opened->setVisible(false);
    Msg_BuyBoxAward(layer_);
}

// Declining leaves this window open. Confirming opens the resource window first and then closes
// this one, if it still exists by that time.
void SjzdJSBoxUI::lackOfDiamonds() {
    std::weak_ptr<GameUI> self = weak_from_this();
    showUI(eUI::UI_CommonUIMsgBox,
           CommonUIMsBox::Args{.text = kShortText, .kind = CommonUIMsBox::kYesNo, .confirm = [self] {
                                   openWindow(eUI::UI_WUXIANZIYUAN_UI);
                                   if (auto window = self.lock()) {
                                       window->close();
                                   }
                               }});
}

void SjzdJSBoxUI::offerCancel() {
    if (!callback_) {
        return;
    }
    const std::int64_t left = std::max<std::int64_t>(0, kOpenings - tower().BoxNumberCount);
    // Three ways out: two or more stacked boxes give one up, then move to the contents after a
    // fight or close without one; after a fight on a real layer the box is kept with the shrink
    // animation; otherwise the caller is told it was not kept and the window closes.
    if (tower().BoxDuidieNum >= 2) {
        giveUp();
        if (afterFight_ == 0) {
            close();
        } else {
            toContents();
        }
    } else if (layer_ != 0 && afterFight_ != 0) {
        keptClose(left);
    } else {
        callBack(left, false);
        close();
    }
}

void SjzdJSBoxUI::offerOpen() {
    const auto due = dueFor(offerCount_);
    if (!due) {
        return;  // every opening bought: nothing to sell
    }
    // The amount due is compared as a double because that is how the balance is compared here. A
    // balance equal to the price is enough.
    if (PlayerData::get().getNewUnBind() >= static_cast<double>(*due)) {
        buy();
    } else {
        lackOfDiamonds();
    }
}

void SjzdJSBoxUI::openedCancel() {
    if (tower().BoxDuidieNum >= 2) {
        giveUp();
        if (afterFight_ == 0) {
            close();
        } else {
            toContents();
        }
    } else if (callback_ && layer_ != 0 && afterFight_ != 0) {
        keptClose(openCount_);
    } else {
        close();
    }
}

// Buys only while the count is at most 4, a box is stacked and a price exists. If any of these
// fails, the button acts as an exit that reports the count and closes.
void SjzdJSBoxUI::openAgain() {
    const std::int64_t c = openCount_;
    const auto due = dueFor(c);
    if (c <= 4 && tower().BoxDuidieNum > 0 && due) {
        if (PlayerData::get().getNewUnBind() >= static_cast<double>(*due)) {
            buy();
        } else {
            lackOfDiamonds();
        }
        return;
    }
    callBack(c, false);
    close();
}

void SjzdJSBoxUI::finishBox() {
    // A stacked box with no opening bought yet goes on to the contents page after a fight. In
    // every other case the caller receives the full five as count.
    if (tower().BoxDuidieNum >= 1 && tower().BoxNumberCount == 0) {
        if (afterFight_ == 0) {
            close();
        } else {
            toContents();
        }
        return;
    }
    callBack(kOpenings, false);
    close();
}

// Background taps matter only on the contents page and are ignored while the effect plays, so the
// rewards cannot be skipped unseen. After a fight the tap leads on to the offer; otherwise the
// callback gets an absent count.
void SjzdJSBoxUI::backgroundTouched() {
    if (page_ != LocBox::LOCBOX_GET) {
        return;
    }
    movingToContents_ = false;
    if (playing_) {
        return;
    }
    if (afterFight_ == 0) {
        callBack(std::nullopt, false);
        close();
    } else {
        showPage(LocBox::LOCBOX_FX);
    }
}

void SjzdJSBoxUI::onBoxState(const evt::SJZD_BOXEVENT& state) {
    // While isFangqiBox is set, the reply neither changes openCount_ nor turns the page; only the
    // offer labels follow it.
    if (!tower().isFangqiBox) {
        openCount_ = state.reply.count;
        // An opening already playing is not restarted: the new openCount_ is picked up when that
        // effect ends.
        if (!movingToContents_ && !playing_) {
            showPage(LocBox::LOCBOX_JXBX);
        }
    }
    setOfferLabels(state.reply.count);
}

void SjzdJSBoxUI::onBought(const evt::SJZD_BOXINFONMATION& bought) {
    // Stored before the page is shown and kept even when the page does not change, since the
    // delayed fill reads it from here. Unlike the box-state handler, this restarts a running
    // effect, which makes the earlier one stale.
    lastBought_ = bought.reply;
    if (!movingToContents_) {
        showPage(LocBox::LOCBOX_JXBX);
    }
}

// The payload is ignored: the new rate is read from the pool, which must therefore be updated
// before this event goes out.
void SjzdJSBoxUI::onDiscount(const evt::SJZD_ZHEKOU_ACTIVITY&) {
    drawBadges();
}

// ---- the ordinary box ----

void SjzdOrdinaryBoxUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void SjzdOrdinaryBoxUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_rewards"),
    };
    auto* cell = binder.need<engine::ui::Widget>("//Panel_cell");
    cell->setVisible(false);
    // A layer without a row leaves the list empty, but the background still closes the window.
    if (const gamedata::SjzdLayerRow* row = clampedLayerRow(args_.layer)) {
        for (const gamedata::SjzdAwardEntry& entry : row->ordinaryawardlist) {
            engine::Node::Ptr copy = cell->clone();
            copy->setVisible(true);
            fillSjzdRewardCell(*this, *copy, entry.enctype, entry.id, entry.num, true, false);
            widgets_->list->pushBackCustomItem(copy);
        }
        widgets_->list->refreshView();
    }
    binder.onClick<engine::ui::Widget>("//Panel_bg", [this] {
        // The callback is copied out first because closing may destroy the window and args_ with
        // it. It runs after the close, so whatever it opens does not meet this window still on its
        // way out.
        const auto callback = args_.callback;
        close();
        if (callback) {
            callback();
        }
    });
}
