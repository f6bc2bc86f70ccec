/*
 * Lets the player rearrange the lineup by dragging one hero icon onto another, and shows the
 * hidden weapon of the battle slot below or beside it when that feature is open. The link between
 * places and widgets is `standing_`: entry i holds the index in `slots_` of the widget now
 * standing at place i, so drawing, hit tests and swaps go through it. A drop sends the request and
 * swaps the icons at once, without waiting. The answer then either keeps that swap or runs it a
 * second time, which undoes it. `touchOpen_` is cleared on a drop, so no new drag begins while it
 * stays false.
 */
#include "app/ui/knight/BuZhenUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/KnightMsg.h"
#include "app/ui/knight/LineupOpenRequests.h"
#include "app/ui/knight/LineupPickRules.h"
#include "app/ui/knight/LineupScreenParts.h"

#include "engine/actions/Actions.h"
#include "engine/ui/TouchDispatcher.h"

#include <string>

HG_REGISTER_WINDOW(BuZhenUI);

namespace {

constexpr int kDraggedZ = 999;

// A node's position is relative to its parent, so icons in different holders can be compared only
// after conversion to world space. A node without a parent keeps its own position.
engine::Vec2 worldOf(const engine::Node& node) {
    const engine::Node* parent = node.getParent();
    return parent != nullptr ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

}  // namespace

void BuZhenUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .background = binder.ref<engine::ui::ImageView>("//Image_bg"),
        .back = binder.ref<engine::Node>("//Panel_back"),
        .hiddenWeapon = binder.ref<engine::Node>("//Panel_anqi"),
        .weaponIcon = binder.ref<engine::ui::ImageView>("//Image_anqi_icon"),
        .weaponBorder = binder.ref<engine::ui::ImageView>("//Image_anqi_border"),
        .weaponBackground = binder.ref<engine::ui::ImageView>("//Image_anqi_bg"),
        .change = binder.onClickRef<engine::ui::Button>(
            "//Button_change",
            [this] {
                showUI(eUI::BoxEquip_EquipSelectUI, LineupOpen::Position{BoxEquipStore::kBattleSlot});
            }),
        .changeLabel = binder.ref<engine::ui::ImageView>("//Image_change"),
        .putOnLabel = binder.ref<engine::ui::ImageView>("//Image_puton"),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, w_->content); });
    slots_.clear();
    for (int i = 0; i < kSlots; ++i) {
        auto& holder = binder.ref<engine::Node>("//Panel_pos" + std::to_string(i + 1));
        auto& icon = binder.ref<engine::ui::ImageView>("//Image_icon" + std::to_string(i + 1));
        // Both positions are captured before anything moves: `iconRest` is where an icon returns
        // inside its holder after a drag, `place` is the fixed spot on the board that `exchange`
        // slides holders to. A later read would pick up a dragged or sliding position.
        slots_.push_back(Slot{
            .icon = icon, .holder = holder, .iconRest = icon.getPosition(), .place = holder.getPosition()});
    }
    registEvent([this](const evt::BUZHEN_SWAP_ANSWERED& answer) { onAnswered(answer); });
    registEvent(EVT::UPDATE_BUZHEN_ANQI, EventHandler([this](const EventArgs&) {
                    // The panel is visible only if the feature was open during `build`, so the
                    // event draws nothing for a closed feature.
                    if (w_->hiddenWeapon->isVisible()) {
                        drawHiddenWeapon();
                    }
                }),
                this);

    engine::ui::TouchListener listener;
    listener.onBegan = [this](const engine::ui::Touch& touch) { return dragBegin(touch.location); };
    listener.onMoved = [this](const engine::ui::Touch& touch) { dragMove(touch.location); };
    listener.onEnded = [this](const engine::ui::Touch&) { dragEnd(); };
    // A cancelled touch takes the same path as a finished one, so the icon always leaves its
    // dragged position; it can also complete a swap if it lies over a target.
    listener.onCancelled = [this](const engine::ui::Touch&) { dragEnd(); };
    engine::ui::TouchDispatcher::get().addListener(w_->content->sharedPtr(), std::move(listener));

    drawSlots();
    const bool weaponShown = GlobalFun::funcIsOpen(kHiddenWeaponFunction);
    w_->hiddenWeapon->setVisible(weaponShown);
    if (weaponShown) {
        const auto grow = [](engine::Node* node) {
            const engine::Size size = node->getContentSize();
            node->setContentSize({size.width, size.height + kHiddenWeaponRise});
        };
        grow(w_->content);
        grow(w_->background);
        // The content and background grow by the same height, and this panel moves up by that
        // amount to keep step with them.
        w_->back->setPosition(w_->back->getPosition() + engine::Vec2{0, kHiddenWeaponRise});
        drawHiddenWeapon();
    }
    GlobalFun::AttachMsgBoxAni(w_->content);
}

void BuZhenUI::drawSlots() {
    const std::vector<std::uint32_t>& order = getBuZhenTable();
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = slots_[static_cast<std::size_t>(standing_[static_cast<std::size_t>(i)])];
        // An order list shorter than the board gives position 0 for the remaining places. A null
        // hero hides the icon and leaves its name and frame untouched.
        const int position = static_cast<std::size_t>(i) < order.size()
                                 ? static_cast<int>(order[static_cast<std::size_t>(i)])
                                 : 0;
        const bag::HeroPtr hero = getOnePartner(position);
        slot.icon->setVisible(hero != nullptr);
        if (!hero) {
            continue;
        }
        const GlobalFun::ShowInfo look =
            GlobalFun::getPartnerIconName(hero->data.defineid, hero->data.fslevel);
        const bool promoted = hero->data.jinjiang == 1;
        // Promotion raises the colour by one step, so a look of colour 3 is drawn as 4. The clamp
        // comes after the addition because the raised value may pass the end of the range.
        const std::int64_t colour = LineupParts::clampColour(look.color + (promoted ? 1 : 0));
        slot.icon->loadTexture(promoted ? "icon/knight/" + std::to_string(hero->row->goldmodelID) + ".png"
                                        : look.icon);
        WidgetBinder parts = binderFor(*slot.icon, std::string(kLayout) + " icon");
        auto* name = parts.need<engine::ui::Text>("//Text_name");
        name->setString(isMainPlayer(hero->data.uuid) ? PlayerData::get().getName() : look.name);
        name->setColor(LineupParts::qualityColour(colour));
        parts.need<engine::ui::ImageView>("//Image_border")->loadTexture(LineupParts::heroFrame(colour));
    }
}

void BuZhenUI::drawHiddenWeapon() {
    const std::optional<pkt::AQItem> weapon = BoxEquipStore::weaponAt(BoxEquipStore::kBattleSlot);
    // Both conditions must hold, since the block below dereferences the optional.
    const bool filled = BoxEquipStore::isSlotFilled(BoxEquipStore::kBattleSlot) && weapon.has_value();
    w_->weaponIcon->setVisible(filled);
    w_->weaponBorder->setVisible(filled);
    w_->weaponBackground->setVisible(filled);
    if (filled) {
        const std::int64_t quality = BoxEquip_Service::getBoxEquipQualityByDefineid(weapon->defineid);
        w_->weaponIcon->loadTexture(BoxEquip_Service::getBoxIconFullPathByDefineid(weapon->defineid));
        w_->weaponBorder->loadTexture(GlobalFun::getQuilityBorder(LineupParts::clampColour(quality)));
        w_->weaponBackground->loadTexture(LineupParts::qualityBackground(quality));
    }
    const std::size_t owned = BoxEquip_Service::getAllBoxEquipCount();
    // The threshold depends on the slot: with a count of 1 the button is enabled for an empty slot
    // but greyed for a filled one, which needs 2.
    const bool enabled = filled ? owned >= 2 : owned >= 1;
    UIExtends::setBtnStateEnable(w_->change, enabled);
    w_->changeLabel->setVisible(filled);
    w_->putOnLabel->setVisible(!filled);
    UIExtends::setGray(filled ? w_->changeLabel : w_->putOnLabel, enabled ? 0 : 1);
}

// Takes a 1-based place, not a widget number: place 3 reads `standing_[2]` and returns that
// widget's icon. Null for a place outside the board, or before `build` has filled `slots_`.
engine::Node* BuZhenUI::iconAt(int slot) const {
    if (slot < 1 || static_cast<std::size_t>(slot) > slots_.size()) {
        return nullptr;
    }
    return slots_[static_cast<std::size_t>(standing_[static_cast<std::size_t>(slot - 1)])].icon;
}

bool BuZhenUI::dragBegin(engine::Vec2 point) {
    if (!touchOpen_) {
        return false;
    }
    dragged_.reset();
    for (int i = 0; i < kSlots; ++i) {
        const engine::Node& icon = *iconAt(i + 1);
        const engine::Vec2 centre = worldOf(icon);
        const engine::Size size = icon.getContentSize();
        // The icon's position is taken as its centre: an icon 100 wide at x 300 accepts 250 to
        // 350, edges included. The loop does not stop at a hit, so the highest place wins where
        // icons overlap.
        if (std::abs(point.x - centre.x) <= size.width / 2 &&
            std::abs(point.y - centre.y) <= size.height / 2) {
            dragged_ = i;
        }
    }
    return dragged_.has_value();
}

void BuZhenUI::dragMove(engine::Vec2 point) {
    if (!dragged_) {
        return;
    }
    engine::Node* icon = iconAt(*dragged_ + 1);
    engine::Node* holder = icon->getParent();
    // The order is raised on the holder, because the other icons sit in sibling holders and
    // raising the icon alone would not lift it above them.
    holder->setLocalZOrder(kDraggedZ);
    icon->setPosition(holder->convertToNodeSpace(point));
}

void BuZhenUI::dragEnd() {
    if (!dragged_) {
        return;
    }
    const int from = *dragged_;
    dragged_.reset();
    Slot& moving = slots_[static_cast<std::size_t>(standing_[static_cast<std::size_t>(from)])];
    // The drop box is measured from the icon's live position, so this must come before the icon is
    // put back to `iconRest`.
    const engine::Vec2 centre = worldOf(*moving.icon);
    const engine::Size size = moving.icon->getContentSize();
    const LineupPick::DropBox box{centre.x, centre.y, size.width, size.height};
    std::optional<int> target;
    for (int i = 0; i < kSlots && !target; ++i) {
        const engine::Node& other = *iconAt(i + 1);
        const engine::Vec2 at = worldOf(other);
        if (LineupPick::dropHits(box, at.x, at.y, other.getContentSize().width)) {
            target = i;
        }
    }
    moving.icon->setPosition(moving.iconRest);
    moving.holder->setLocalZOrder(0);
    if (!target) {
        return;
    }
    touchOpen_ = false;
    // Places count from 0 here and from 1 in the request: dragging place 0 onto place 2 sends 1
    // and 3.
    KnightMsg::SendCS_FormationAskBuzhen(static_cast<std::uint8_t>(from + 1),
                                         static_cast<std::uint8_t>(*target + 1));
    pending_ = std::pair{from, *target};
    exchange(from, *target);
}

// Swaps the widgets at places a and b, sliding their holders. With `standing_` at 0, 1, 2, a call
// with 0 and 2 sends holder 0 to place 2 and holder 2 to place 0, leaving 2, 1, 0; the same call
// again restores both.
void BuZhenUI::exchange(int a, int b) {
    auto& first = standing_[static_cast<std::size_t>(a)];
    auto& second = standing_[static_cast<std::size_t>(b)];
    Slot& atA = slots_[static_cast<std::size_t>(first)];
    Slot& atB = slots_[static_cast<std::size_t>(second)];
    // Destinations are indexed by place, not through `standing_`, because `place` belongs to the
    // board and not to the widget now standing there.
    const engine::Vec2 placeA = slots_[static_cast<std::size_t>(a)].place;
    const engine::Vec2 placeB = slots_[static_cast<std::size_t>(b)].place;
    // A refusal can arrive while the first slide still runs; without stopping it, two moves would
    // pull the same holder to different places.
    atA.holder->stopAllActions();
    atB.holder->stopAllActions();
    atA.holder->runAction(engine::EaseSineOut::create(engine::MoveTo::create(kSwapSeconds, placeB)));
    atB.holder->runAction(engine::EaseSineOut::create(engine::MoveTo::create(kSwapSeconds, placeA)));
    std::swap(first, second);
}

void BuZhenUI::onAnswered(const evt::BUZHEN_SWAP_ANSWERED& answer) {
    // The lineup store exchanged the order only when the server agreed: a refusal puts the icons back.
    if (!answer.isok && pending_) {
        exchange(pending_->first, pending_->second);
    }
    pending_.reset();
    canTouch();
}
