/*
 * Runs the purchase of attribute bonuses with stars. An offer event fills the slots and sets their
 * prices, a touch sends one purchase and records the stars and bonuses held before it, and the
 * reply is compared with that record to decide whether the purchase went through. Slot numbers
 * count from 1 in messages and in the remaining and bought lists, and from 0 in the arrays.
 * Leaving may ask first, then hands the last reply and the bought slots to the opener.
 */
#include "app/ui/Shen_JZDnew/SjzdSelectShuxingUI.h"

#include "app/global/helper/HeroRules.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/Shen_JZDnew/Shen_JZDMsg.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/Shen_JZDnew/SjzdRules.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

HG_REGISTER_WINDOW(SJZDSelcectShuxing);

namespace {

constexpr std::array<const char*, SJZDSelcectShuxing::kSlots> kSlotColours{"lv", "lan", "cheng"};

std::string formatLeave(std::int64_t stars) {
    std::string text = SJZDSelcectShuxing::kLeaveText;
    text.replace(text.find("%s"), 2, std::to_string(stars));
    return text;
}

// Some attribute of the run's bonus list holds more percent after than before.
bool bonusGrew(const std::vector<pkt::SjzdAttr>& before, const std::vector<pkt::SjzdAttr>& after) {
    // Sums all entries of one attribute, so the answer is the same whether a bonus arrives merged
    // or as a second entry. 5% before and 5% + 3% after count as 5 against 8. An attribute not
    // held before sums to 0, so a new one counts as growth.
    const auto held = [](const std::vector<pkt::SjzdAttr>& list, const std::string& attr) {
        std::int64_t sum = 0;
        for (const pkt::SjzdAttr& entry : list) {
            sum += entry.attrtype == attr ? entry.var : 0;
        }
        return sum;
    };
    return std::any_of(after.begin(), after.end(), [&](const pkt::SjzdAttr& entry) {
        return held(after, entry.attrtype) > held(before, entry.attrtype);
    });
}

}  // namespace

void SJZDSelcectShuxing::init(const UIArgs& args) {
    GameUI::init(args);
    const Args given = readArgs<Args>(args);
    layer_ = given.layer;
    callback_ = given.callback;
    // Registered before the offer's reply can come.
    registMember<&SJZDSelcectShuxing::onOffer>();
    registMember<&SJZDSelcectShuxing::onReply>();
}

void SJZDSelcectShuxing::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Widget>("//Panel_bg", [this] { leave(); });
    const auto slot = [&binder, this](std::size_t i) {
        // The index is captured by value and turned into the slot number from 1 that buy expects.
        engine::ui::Widget& panel = binder.onClickRef<engine::ui::Widget>(
            "//Panel_slot" + std::to_string(i + 1), [this, i] { buy(static_cast<int>(i) + 1); });
        WidgetBinder cell = binderFor(panel, std::string(kLayout) + " slot");
        return Slot{
            .panel = panel,
            .background = cell.ref<engine::ui::ImageView>("//Image_bg"),
            .icon = cell.ref<engine::ui::ImageView>("//Image_icon"),
            .name = cell.ref<engine::ui::ImageView>("//Image_name"),
            .effect = cell.ref<engine::ui::Text>("//Label_effect"),
            .cost = cell.ref<engine::ui::Text>("//Label_cost"),
            .check = cell.ref<engine::Node>("//Image_check"),
        };
    };
    engine::ui::Text& stars = binder.ref<engine::ui::Text>("//Label_stars");
    stars.setString(std::to_string(Shen_JZDProtocol::get().SJZDMaxXX()));
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Text_tap"), 1);
    widgets_ = Widgets{
        .stars = stars,
        .slots = [&]<std::size_t... I>(std::index_sequence<I...>){return std::array<Slot, kSlots>{slot(I)...};
}
(std::make_index_sequence<kSlots>{}),
}
;
for (const Slot& s : widgets_->slots) {
    s.check->setVisible(false);
}
}

std::int64_t SJZDSelcectShuxing::starsAvailable() const {
    return last_ ? last_->score : Shen_JZDProtocol::get().SJZDMaxXX();
}

void SJZDSelcectShuxing::onOffer(const evt::SJZD_SHUXINGSELECT& offer) {
    const auto& items = offer.reply.attrlist;
    // Stops at the shorter of the two counts. Slots the offer does not cover keep no price, and
    // buy turns them down.
    for (std::size_t i = 0; i < kSlots && i < items.size(); ++i) {
        const Slot& s = widgets_->slots[i];
        s.background->loadTexture(std::string("sjzdicon/selectsx/") + kSlotColours[i] + ".png");
        s.cost->setString(std::to_string(items[i].consume));
        // The price is stored before the table lookup, so a bonus without a table row can still be
        // bought; it just keeps its former icon, name and effect text.
        offered_[i] = items[i].consume;
        const gamedata::SjzdPropRow* row = Shen_JZDProtocol::get().getShuxingList(items[i].defineid);
        if (row == nullptr) {
            continue;
        }
        s.icon->loadTexture("wush/" + row->pic + ".png");
        s.name->loadTexture("sjzdicon/selectsx/" + row->pic + ".png");
        s.effect->setString(GlobalFun::ProtyName(row->attrname) + "+" + std::to_string(row->var) + "%");
    }
}

void SJZDSelcectShuxing::buy(int slot) {
    // The order of the tests matters: the range check has to come before offered_ is indexed. A
    // pending purchase blocks every slot, and one already bought is no longer in remaining_.
    if (pending_ || slot < 1 || slot > static_cast<int>(kSlots) ||
        !offered_[static_cast<std::size_t>(slot - 1)] ||
        std::find(remaining_.begin(), remaining_.end(), slot) == remaining_.end()) {
        return;
    }
    const std::int64_t stars = starsAvailable();
    const std::int64_t cost = *offered_[static_cast<std::size_t>(slot - 1)];
    // A price equal to the stars held is allowed: 6 stars buy a slot that costs 6.
    if (cost > stars) {
        GlobalFun::showTips(kTextTooFewStars);
        return;
    }
    // The state before the purchase is recorded ahead of sending, because onReply judges the
    // outcome by comparing against it.
    pending_ = slot;
    pendingStars_ = stars;
    // The bonuses held come from the newest source at hand: the last reply, else the run's detail,
    // else none. With none, any bonus in the reply counts as growth.
    if (last_) {
        pendingAttrs_ = last_->attrlist;
    } else if (const auto& detail = Shen_JZDProtocol::get().getNowLeiFengTa()) {
        pendingAttrs_ = detail->attrlist;
    } else {
        pendingAttrs_.clear();
    }
    Msg_ChooseProp(static_cast<std::uint8_t>(slot), layer_);
}

void SJZDSelcectShuxing::onReply(const evt::SJZD_REFBUFFER& reply) {
    // Kept for each reply, refused or not, because the star count and the result given to the
    // opener are taken from it.
    last_ = reply.reply;
    widgets_->stars->setString(std::to_string(reply.reply.score));
    if (!pending_) {
        return;
    }
    const int slot = *pending_;
    // Cleared before the outcome is judged, so a refused purchase leaves the window ready for
    // another try. With 9 stars and a price of 6, a reply of 3 is a grant; a reply of 9 with
    // unchanged bonuses is a refusal.
    pending_.reset();
    // The reply names no slot: only a change it shows proves the pending purchase went through. A bonus
    // that merges into one already held grows its percent, not the list, and may cost no stars.
    const bool granted = reply.reply.score < pendingStars_ || bonusGrew(pendingAttrs_, reply.reply.attrlist);
    if (!granted) {
        return;
    }
    const Slot& s = widgets_->slots[static_cast<std::size_t>(slot - 1)];
    s.check->setVisible(true);
    s.panel->setTouchEnabled(false);
    // The find cannot miss: buy accepts only slots still in the list, one purchase is pending at a
    // time, and this is the only place that removes one.
    remaining_.erase(std::find(remaining_.begin(), remaining_.end(), slot));
    bought_.push_back(slot);
}

void SJZDSelcectShuxing::leave() {
    const std::int64_t stars = starsAvailable();
    if (!sjzdrules::leaveNeedsConfirm(remaining_, stars)) {
        finish();
        return;
    }
    // The answer may come after this window has gone, so the box holds a weak reference and does
    // nothing if the lock fails. It calls finish directly, as leave would ask again.
    std::weak_ptr<GameUI> self = weak_from_this();
    showUI(eUI::UI_CommonUIMsgBox,
           CommonUIMsBox::Args{.text = formatLeave(stars), .kind = CommonUIMsBox::kYesNo, .confirm = [self] {
                                   if (auto window = self.lock()) {
                                       static_cast<SJZDSelcectShuxing&>(*window).finish();
                                   }
                               }});
}

void SJZDSelcectShuxing::finish() {
    if (callback_) {
        // The reply is empty if no purchase was ever answered. Both arguments are references to
        // this window's members, so an opener that keeps them must copy them before the window
        // closes.
        callback_(last_, bought_);
    }
    close();
}
