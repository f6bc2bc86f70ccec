/*
 * Runs a two-page wheel on which a press sends a draw request and the reply event starts the
 * arrow. turnTo() sets the page that filling, redrawing and spinning refer to. pressDraw() checks
 * what the page spends, sends the request and sets the pool's pending flag, so the data update
 * that follows does not redraw the window ahead of the spin. startSpin() then blocks touches,
 * heartbeat() drives the steps, and showPrize() lifts the shield and shows the award.
 */
#include "app/ui/roulette/RouletteNormalMainUI.h"

#include "app/global/helper/Openers.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/EventTables.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/roulette/Roulette.h"
#include "app/ui/roulette/RouletteDataPool.h"
#include "app/ui/roulette/RouletteEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

HG_REGISTER_WINDOW(RouletteNormalMainUI);

namespace {

constexpr int kNormalTopBarStyle = 4;
constexpr std::int64_t kTextNoDraw = 110772;
constexpr std::int64_t kTextNoTicket = 154006;
constexpr const char* kPictureCharge = "activity/chongzhitu.png";
constexpr const char* kPictureDraw = "activity/choujiangtu.png";

std::int64_t normalTickets() {
    return InventoryData::get().GetItemCount(ItemShowType::nomalcom, RouletteDataPool::kDrawTicket);
}

// A level outside all bands gives an empty list; the wheel then hides its slots and showPrize()
// shows no award.
std::vector<gamedata::RewardRecord> normalPrizes() {
    const auto* band = RouletteDataPool::bandFor(PlayerData::get().getLevel());
    return band != nullptr ? band->enclist : std::vector<gamedata::RewardRecord>{};
}

}  // namespace

void RouletteNormalMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .pages = refsOf<engine::Node, 2>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//Panel_page" + std::to_string(i + 1));
        }),
        .topBar = binder.ref<engine::Node>("//ProjectNode_topBar"),
        .prev = *DialogParts::onClick(binder, "//Image_prev", [this] { turnTo(0); }),
        .next = *DialogParts::onClick(binder, "//Image_next", [this] { turnTo(1); }),
        .tickets = binder.ref<engine::ui::Text>("//Label_ticket"),
    };
    for (std::size_t i = 0; i < 2; ++i) {
        WidgetBinder page = binderFor(*widgets_->pages[i], std::string(kLayout) + " page");
        // The reference is used only within this pass, since the next emplace_back may move the
        // elements.
        const RouletteWheel& wheel = wheels_.emplace_back(
            RouletteWheel::bind(*this, page.ref<engine::Node>("//Panel_wheel"), kLayout));
        DialogParts::onClick(wheel.draw, [this] { pressDraw(); });
    }
    DialogParts::onClick(binder, "//Button_close", [this] {
        close();
        RouletteDataPool::closeUI();
    });
    DialogParts::onClick(binder, "//Button_help", [] { GlobalFun::showHelp(kHelpId); });
    DialogParts::onClick(binder, "//Button_record", [] {
        // List 1 is requested first so that it can be in place when the reply to the second
        // request opens the record window.
        sendWeekendRecordEvent(1);
        sendWeekendRecordEvent(0);
    });
    registEvent(EVT::ROULETTE_NORMALUPDATE, EventHandler([this](const EventArgs&) { redraw(); }), this);
    registEvent([this](const evt::ROULETTE_NORMALSTARTRANDOM& draw) { startSpin(draw.slot); }, this);
    // The spin moves from step to step only in heartbeat(), so without this the arrow would never
    // start. teardown() undoes it.
    registHearbeat();
    // Has to come last: it uses the bound widgets and both wheels.
    turnTo(0);
}

void RouletteNormalMainUI::teardown() {
    unregistHearbeat();
}

void RouletteNormalMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kNormalTopBarStyle, true);
}

void RouletteNormalMainUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    spin_.heartbeat();
}

void RouletteNormalMainUI::turnTo(int page) {
    // Anything but 1 becomes page 0, which keeps page_ a valid index for the pages and the wheels.
    page_ = page == 1 ? 1 : 0;
    widgets_->pages[0]->setVisible(page_ == 0);
    widgets_->pages[1]->setVisible(page_ == 1);
    widgets_->prev->setVisible(page_ == 1);
    widgets_->next->setVisible(page_ == 0);
    // The prizes are looked up at each turn of the page, so a level gained in the meantime shows
    // its own band.
    wheels_[static_cast<std::size_t>(page_)].fill(*this, normalPrizes(), kLayout);
    redraw();
}

void RouletteNormalMainUI::redraw() {
    const RouletteWheel& wheel = wheels_[static_cast<std::size_t>(page_)];
    bool live = false;
    picture_ = kPictureDraw;
    if (page_ == 0) {
        const auto data = RouletteDataPool::getNormalData();
        live = RouletteDataPool::luxuryDrawAvailable();
        // This is the state in which pressDraw() opens the charge window instead of drawing, and
        // the picture says so beforehand.
        if (live && data && data->charge == 0) {
            picture_ = kPictureCharge;
        }
    } else {
        const std::int64_t tickets = normalTickets();
        widgets_->tickets->setString(std::to_string(tickets));
        live = tickets > 0;
    }
    // The wheel holds its draw control as a plain widget; the textures can be changed only if it
    // really is a button.
    if (auto* button = dynamic_cast<engine::ui::Button*>(wheel.draw.get())) {
        button->loadTextureNormal(picture_);
        button->loadTexturePressed(picture_);
    }
    wheel.setLive(live);
}

bool RouletteNormalMainUI::drawLive() const {
    return page_ == 0 ? RouletteDataPool::luxuryDrawAvailable() : normalTickets() > 0;
}

void RouletteNormalMainUI::pressDraw() {
    if (spin_.spinning()) {
        return;
    }
    if (page_ == 1) {
        if (normalTickets() < 1) {
            GlobalFun::showTips(kTextNoTicket);
            return;
        }
        sendTicketDraw();
        RouletteDataPool::setChou(true);
        return;
    }
    const auto data = RouletteDataPool::getNormalData();
    // luxuryDrawAvailable() is false for a null entry, so data->info can be dereferenced further
    // down.
    if (!data || !RouletteDataPool::luxuryDrawAvailable()) {
        GlobalFun::showTips(kTextNoDraw);
        return;
    }
    if (data->charge == 0) {
        showUI(eUI::UI_CHARGE);
        return;
    }
    // Only 1 leads to a draw; values other than 0 and 1 end here without a message.
    if (data->charge != 1) {
        return;
    }
    sendLuxuryDraw(*data->info);
    RouletteDataPool::setChou(true);
}

void RouletteNormalMainUI::startSpin(int slot) {
    // Made once, then only shown and hidden. It has the frame's size, sits at order 100 and
    // swallows touches, so siblings of a lower order get none while the arrow turns.
    if (!shield_) {
        shield_ = engine::ui::Layout::create();
        shield_->setContentSize(frameNode->getContentSize());
        shield_->setTouchEnabled(true);
        shield_->setSwallowTouches(true);
        frameNode->addChild(shield_, 100);
    }
    shield_->setVisible(true);
    spin_.start(wheels_[static_cast<std::size_t>(page_)].arrow, slot, [this, slot] { showPrize(slot); });
}

void RouletteNormalMainUI::showPrize(int slot) {
    if (shield_) {
        shield_->setVisible(false);
    }
    const auto prizes = normalPrizes();
    if (prizes.empty()) {
        return;
    }
    // Slots count from 1 and the list from 0: slot 3 awards prizes[2]. A slot beyond the list
    // shows no award, but the window is still redrawn.
    if (slot >= 1 && slot <= static_cast<int>(prizes.size())) {
        const gamedata::RewardRecord& prize = prizes[static_cast<std::size_t>(slot) - 1];
        showUI(
            eUI::UI_CommonAwardTips,
            CommonAwardTips::Args{.rewards = {CommonAwardTips::make(static_cast<int>(prize.enctype),
                                                                    static_cast<int>(prize.id), prize.num)}});
    }
    // Catches up on the update that the pool held back while the draw was pending.
    redraw();
}

float RouletteNormalMainUI::arrowRotation() const {
    return wheels_[static_cast<std::size_t>(page_)].arrow->getRotation();
}

bool RouletteNormalMainUI::shielded() const {
    return shield_ && shield_->isVisible();
}
