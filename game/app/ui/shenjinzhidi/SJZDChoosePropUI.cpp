/*
 * Shows the pending offers, the stars left and the bonuses held, all read from the shared tower
 * state whenever the choose event arrives. A touch on an offer only moves the tick through
 * select(); confirm() checks the choice and the stars, sends the offer's number, closes the
 * window, empties the pending offers and sends the hide-monster event.
 */
#include "app/ui/shenjinzhidi/SJZDChoosePropUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/SjzdTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/shenjinzhidi/SJZDMsg.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <string>

HG_REGISTER_WINDOW(choosepropUI);

namespace {

constexpr engine::Color4B kChoosePropRed{240, 0, 0, 255};
constexpr engine::Color4B kChoosePropWhite{255, 255, 255, 255};

}  // namespace

void choosepropUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::SJZD_CHOOSEPROP, EventHandler([this](const EventArgs&) { draw(); }), this);
}

void choosepropUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .stars = binder.ref<engine::ui::Text>("//Label_stars"),
        .noBonus = binder.ref<engine::Node>("//Label_noBonus"),
        .held = refsOf<engine::ui::Text, kHeldRows>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Label_held" + std::to_string(i + 1));
        }),
        .offers = partsOf<Offer, 3>([&](std::size_t k) {
            // Offers are numbered from 1, in the widget names and in what select() and the request
            // receive, which leaves 0 free to mean no choice.
            const int i = static_cast<int>(k) + 1;
            const std::string n = std::to_string(i);
            return Offer{
                .panel = binder.onClickRef<engine::ui::Widget>("//Panel_offer" + n, [this, i] { select(i); }),
                .icon = binder.ref<engine::ui::ImageView>("//Image_icon" + n),
                .name = binder.ref<engine::ui::Text>("//Label_name" + n),
                .value = binder.ref<engine::ui::Text>("//Label_value" + n),
                .cost = binder.ref<engine::ui::Text>("//Label_cost" + n),
                .tick = binder.ref<engine::Node>("//Image_tick" + n),
            };
        }),
    };
    for (Offer& offer : widgets_->offers) {
        offer.tick->setVisible(false);
    }
    binder.onClick("//Button_confirm", [this] { confirm(); });
}

void choosepropUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// Can run repeatedly on one window, so it sets the visibility of every offer panel and held row
// instead of assuming the previous state. Absent tower state counts as 0 stars and no bonuses.
void choosepropUI::draw() {
    // Drops the earlier choice, which may belong to a different set of offers.
    select(0);
    const SjzdState& state = SjzdState::get();
    const std::uint32_t leftstar = state.sjzd ? state.sjzd->leftstar : 0;
    // The static empty list gives the reference below something lasting to refer to when no offers
    // are pending.
    static const std::vector<pkt::ChoosePropItem> none;
    const std::vector<pkt::ChoosePropItem>& offers = state.sjzdprop ? state.sjzdprop->attrlist : none;
    for (std::size_t i = 0; i < widgets_->offers.size(); ++i) {
        Offer& shown = widgets_->offers[i];
        // Null for two reasons: fewer offers than panels, which is normal, or an offer whose table
        // row is missing, which is logged. The panel is hidden in both cases.
        const gamedata::SjzdPropRow* row =
            i < offers.size() ? gamedata::loader().row<gamedata::SjzdPropRow>(offers[i].defineid) : nullptr;
        if (i < offers.size() && row == nullptr) {
            engine::log::error("choosepropUI: offer {} names sjzdprop row {}, which is missing; not shown",
                               i + 1, offers[i].defineid);
        }
        shown.panel->setVisible(row != nullptr);
        if (row == nullptr) {
            continue;
        }
        shown.icon->loadTexture("wush/" + row->pic + ".png");
        shown.name->setString(GlobalFun::ProtyName(row->attrname));
        shown.value->setString(fmt::format("+{}%", row->var));
        shown.cost->setString(std::to_string(offers[i].consume));
        shown.cost->setTextColor(leftstar < offers[i].consume ? kChoosePropRed : kChoosePropWhite);
    }
    widgets_->stars->setString(std::to_string(leftstar));
    static const std::vector<pkt::SjzdAttr> noneHeld;
    const std::vector<pkt::SjzdAttr>& held = state.sjzd ? state.sjzd->attrlist : noneHeld;
    widgets_->noBonus->setVisible(held.empty());
    for (std::size_t i = 0; i < kHeldRows; ++i) {
        engine::ui::Text* row = widgets_->held[i];
        row->setVisible(i < held.size());
        if (i < held.size()) {
            row->setString(GlobalFun::ProtyName(held[i].attrtype) + fmt::format("+{}%", held[i].var));
        }
    }
}

// Panel i carries number i + 1, so 0 matches none of them and clears every tick.
void choosepropUI::select(int offer) {
    selected_ = offer;
    for (std::size_t i = 0; i < widgets_->offers.size(); ++i) {
        widgets_->offers[i].tick->setVisible(static_cast<int>(i) + 1 == offer);
    }
}

// Both refusals leave the window open with the choice kept. With 7 stars, offer 2 passes because
// it needs 6, while offer 3 needs 9 and is refused.
void choosepropUI::confirm() {
    if (selected_ == 0) {
        GlobalFun::showTips(kTextNoChoice);
        return;
    }
    SjzdState& state = SjzdState::get();
    const std::uint32_t leftstar = state.sjzd ? state.sjzd->leftstar : 0;
    // The server prices offer i at 3 x i stars, whatever `consume` it sent.
    if (leftstar < 3 * static_cast<std::uint32_t>(selected_)) {
        GlobalFun::showTips(kTextTooFewStars);
        return;
    }
    SJZDMsg::sendChooseProp(static_cast<std::uint32_t>(selected_));
    close();
    // From close() onward only the shared state and the event manager are used, not the window's
    // members. Emptying the list keeps a later draw() from showing offers already answered.
    if (state.sjzdprop) {
        state.sjzdprop->attrlist.clear();
    }
    EventManager::sendEvent(evt::SJZD_HIDE_MONSTER{true});
}
