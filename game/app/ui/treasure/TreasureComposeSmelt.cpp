// The composition window's smelting layer (`CuiGuLayer`): one undeveloped orange treasure for one fragment of
// a fixed target at a fixed coupon price.

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/treasure/TreasureChooseHg.h"
#include "app/ui/treasure/TreasureComposeUI.h"
#include "app/ui/treasure/TreasureMsg.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

#include <string>

namespace {

constexpr const char* kSmeltFinishEffect = "effect_treasure_cuigu";
constexpr const char* kSmeltGainedEffect = "effect_arround_icon";
constexpr int kSmeltYellow = 7;
constexpr int kSmeltRed = 6;

engine::Color3B smeltColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

// Colours of `COLOR_ARRAY` are numbered from 1.
engine::Color3B smeltArrayColour(int colourNumber) {
    // Number 7 reads element 6; a number below 1 must not be passed.
    const Color3B colour = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(colourNumber - 1)];
    return {colour.r, colour.g, colour.b};
}

// Targets are numbered from 1, as on the buttons. The result is null for a number outside
// kSmeltTargets and also when the config has no such row, so callers check one thing for both.
const gamedata::EquipmentBaseRow* smeltTargetRow(int target) {
    if (target < 1 || target > static_cast<int>(TreasureComposeUI::kSmeltTargets.size())) {
        return nullptr;
    }
    return gamedata::loader().row<gamedata::EquipmentBaseRow>(
        TreasureComposeUI::kSmeltTargets[static_cast<std::size_t>(target - 1)]);
}

// Undeveloped means still at the starting values: level 1, no experience and a jllevel of 0.
bool smeltUndeveloped(const bag::FabaoRecord& treasure) {
    return treasure.data.exp == 0 && treasure.data.jllevel == 0 && treasure.data.level == 1;
}

}  // namespace

// Collects the treasures that may be given up, in the inventory's own order: colour 5, undeveloped
// and not in the formation. Entries without a config row are skipped, so callers may use row on
// the results. forChooser additionally drops those whose pos is expfabao or flfabao.
std::vector<bag::FabaoPtr> TreasureComposeUI::smeltCandidates(bool forChooser) {
    std::vector<bag::FabaoPtr> list;
    for (const auto& [uuid, treasure] : InventoryData::get().treasures()) {
        if (treasure->row == nullptr || treasure->row->color != 5 || !smeltUndeveloped(*treasure) ||
            isFormationFabao(uuid).found) {
            continue;
        }
        if (forChooser && (treasure->row->pos == "expfabao" || treasure->row->pos == "flfabao")) {
            continue;
        }
        list.push_back(treasure);
    }
    return list;
}

void TreasureComposeUI::buildSmelt(WidgetBinder& binder) {
    const auto text = [&binder](const std::string& name) -> engine::ui::Text& {
        return binder.ref<engine::ui::Text>(name);
    };
    auto& arrow = binder.ref<engine::Node>("//Image_arrow");
    // Besides the widgets this records arrowTop, the arrow's height in the untouched layout.
    // chooseTarget measures from it, so it has to be read before the arrow is first moved.
    sw_.emplace(SmeltWidgets{
        .layer = binder.ref<engine::Node>("//CuiGuLayer"),
        .composeLayer = binder.ref<engine::Node>("//DuoBaoLayer"),
        .names = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            return text("//Label_target" + std::to_string(i + 1));
        }),
        .title = text("//Label_title"),
        .result = text("//Label_result"),
        .targetIcon = binder.onClickRef<engine::ui::ImageView>(
            "//Image_targetIcon",
            [this] {
                // smeltTarget_ is read at the tap, so the info window matches the target shown
                // then.
                GlobalFun::showInfo(kSmeltTargets[static_cast<std::size_t>(smeltTarget_ - 1)],
                                    ItemShowType::fabao);
            }),
        .detail = text("//Label_detail"),
        .attrName = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
            return text("//Label_attrName" + std::to_string(i + 1));
        }),
        .attrValue = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
            return text("//Label_attrValue" + std::to_string(i + 1));
        }),
        .fodderIcon = binder.ref<engine::ui::ImageView>("//Image_fodder"),
        .plus = binder.ref<engine::Node>("//Image_plus"),
        .smeltEffect = binder.ref<engine::Node>("//Image_smeltEffect"),
        .price = text("//Label_price"),
        .arrow = arrow,
        .panel = binder.ref<engine::Node>("//Panel_detail"),
        .arrowTop = arrow.getPositionY(),
    });
    binder.onClick<engine::ui::Widget>("//RongLianBtn", [this] { switchLayer(); });
    // The number i is what chooseTarget expects, one above the array index. names has room for
    // four labels, so kSmeltTargets must not grow beyond that without it.
    for (int i = 1; i <= static_cast<int>(kSmeltTargets.size()); ++i) {
        auto* button = binder.onClick<engine::ui::Button>("//Button_target" + std::to_string(i),
                                                          [this, i] { chooseTarget(i); });
        const auto* row = smeltTargetRow(i);
        // The button of a target without a row stays wired, but chooseTarget refuses it by the
        // same lookup.
        if (row == nullptr) {
            engine::log::error("treasure smelting: target {} has no equipmentbase row",
                               kSmeltTargets[static_cast<std::size_t>(i - 1)]);
            continue;
        }
        button->loadTextureNormal(GlobalFun::getTreasureIcon(std::to_string(row->icon)));
        engine::ui::Text* name = sw_->names[static_cast<std::size_t>(i - 1)];
        name->setString(row->name);
        UIExtends::setColor(name, smeltColour(row->color), true);
    }
    binder.onClick<engine::ui::Widget>("//Panel_fodder", [this] { addFodder(); });
    binder.onClick<engine::ui::Widget>("//Button_autoAdd", [this] { autoAddFodder(); });
    binder.onClick<engine::ui::Widget>("//Button_smelt", [this] { smelt(); });
    if (GlobalFun::isWideScene()) {
        sw_->layer->setScale(0.8f);
    }
    sw_->smeltEffect->setVisible(false);
    sw_->price->setString(std::to_string(static_cast<int>(kSmeltPrice)));
    // Target and fodder get their starting values before the calls below draw the layer from them.
    // showSmeltLayer comes last and decides which of the two layers is visible at opening.
    smeltTarget_ = 1;
    fodder_ = nullptr;
    recheckCoupons();
    chooseFodder(nullptr);
    showTarget(1);
    showSmeltLayer(args_.smelting);
}

// Shows one layer and hides the other, so both are never visible together. Entering the smelting
// layer selects target 1 and drops the fodder; leaving it changes only the visibility.
void TreasureComposeUI::showSmeltLayer(bool shown) {
    smelting_ = shown;
    sw_->layer->setVisible(shown);
    sw_->composeLayer->setVisible(!shown);
    if (shown) {
        showTarget(1);
        chooseFodder(nullptr);
    }
}

void TreasureComposeUI::switchLayer() {
    if (animating_) {
        return;
    }
    // The check applies in both directions, to leaving the smelting layer as well as to entering
    // it.
    if (!GlobalFun::funcIsOpen(kSmeltFunction, true)) {
        return;
    }
    showSmeltLayer(!smelting_);
}

// Writes the target's texts, icon and attributes without asking whether it is already the current
// one, since buildSmelt and showSmeltLayer use it to refresh. With no row, the old target and its
// texts stay.
void TreasureComposeUI::showTarget(int target) {
    const auto* row = smeltTargetRow(target);
    if (row == nullptr) {
        return;
    }
    smeltTarget_ = target;
    sw_->title->setString(row->name + "碎片");
    sw_->result->setString("可合成" + row->name);
    UIExtends::setImage(sw_->targetIcon, GlobalFun::getTreasureIcon(std::to_string(row->icon)), false);
    sw_->detail->setString(row->describe);
    const auto shown = GlobalFun::getAttributeShowValue(row->basevalue);
    std::size_t slot = 0;
    // Primary attributes are placed in the first pass and the others in the second, until both
    // slots are full.
    for (const bool first : {true, false}) {
        for (const auto& [key, value] : shown) {
            if (GlobalFun::isFirstAttr(key) == first && slot < 2) {
                sw_->attrName[slot]->setString(GlobalFun::ProtyName(key));
                sw_->attrValue[slot]->setString("+" + value);
                // The labels must be shown again here because an earlier target with fewer
                // attributes may have hidden them.
                sw_->attrName[slot]->setVisible(true);
                sw_->attrValue[slot]->setVisible(true);
                ++slot;
            }
        }
    }
    for (; slot < 2; ++slot) {
        sw_->attrName[slot]->setVisible(false);
        sw_->attrValue[slot]->setVisible(false);
    }
}

// Reacts to a target button. Tapping the current target does nothing, so the chosen fodder is
// kept; a real change drops it. Arrow and panel then move to the new target and bounce in.
void TreasureComposeUI::chooseTarget(int target) {
    if (animating_ || target == smeltTarget_ || smeltTargetRow(target) == nullptr) {
        return;
    }
    showTarget(target);
    chooseFodder(nullptr);
    // Measured from arrowTop and not from the current height, so repeated choices do not add up:
    // target 1 is at the top and target 3 two steps lower.
    sw_->arrow->setPositionY(sw_->arrowTop - kSmeltArrowStep * static_cast<float>(target - 1));
    // The panel hangs at the chosen target's height and keeps its place on screen.
    static constexpr float kAnchors[] = {0.875f, 0.625f, 0.375f, 0.125f};
    const engine::Vec2 before = sw_->panel->getAnchorPoint();
    const engine::Size size = sw_->panel->getContentSize();
    // kAnchors holds one entry per target, so it must have at least as many as kSmeltTargets.
    const float anchorY = kAnchors[target - 1];
    sw_->panel->setAnchorPoint({0.5f, anchorY});
    // Moving the anchor alone would shift the panel, so the position moves by the same share of
    // its size. With height 400 and y 500, going from 0.875 to 0.625 gives y 400; the bottom edge
    // is at 150 before and after.
    sw_->panel->setPosition({sw_->panel->getPositionX() + (0.5f - before.x) * size.width,
                             sw_->panel->getPositionY() + (anchorY - before.y) * size.height});
    for (engine::Node* node : {sw_->panel, sw_->arrow}) {
        // A quick second choice can interrupt the previous bounce, so its actions are stopped and
        // the scale is restored first. The scaling runs about the anchor, which is why the panel's
        // anchor is set before this.
        node->stopAllActions();
        node->setScale(1);
        node->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.1, 0), engine::EaseBounceOut::create(engine::ScaleTo::create(0.8, 1))));
    }
}

void TreasureComposeUI::addFodder() {
    if (animating_) {
        return;
    }
    // Checked first so that the player gets a tip when he owns no candidate at all.
    if (smeltCandidates(false).empty()) {
        GlobalFun::showTips(kTextNoCandidate);
        return;
    }
    showUI(eUI::UI_TREASURE_CHOOSEHG,
           TreasureChooseHg::Args{
               .uuid = fodder_ ? fodder_->data.uuid : std::string(),
               .chosen = [this](bag::FabaoPtr treasure) { chooseFodder(std::move(treasure)); }});
}

void TreasureComposeUI::autoAddFodder() {
    if (animating_) {
        return;
    }
    const std::vector<bag::FabaoPtr> candidates = smeltCandidates(false);
    if (candidates.empty()) {
        GlobalFun::showTips(kTextNoCandidate);
        return;
    }
    // Takes the first candidate in inventory order without comparing them.
    chooseFodder(candidates.front());
}

// The one place that changes the fodder once the layer is set up. Null clears it: the old picture
// stays loaded but is hidden, and the plus sign takes its place. The effect is updated last, after
// fodder_ has its new value.
void TreasureComposeUI::chooseFodder(bag::FabaoPtr treasure) {
    fodder_ = std::move(treasure);
    if (fodder_ != nullptr && fodder_->row != nullptr) {
        UIExtends::setImage(sw_->fodderIcon, GlobalFun::getTreasureIcon(std::to_string(fodder_->row->icon)),
                            false);
    }
    sw_->fodderIcon->setVisible(fodder_ != nullptr);
    sw_->plus->setVisible(fodder_ == nullptr);
    sw_->smeltEffect->setVisible(canSmelt());
}

void TreasureComposeUI::recheckCoupons() {
    // sw_ is empty until buildSmelt has filled it, and a call before then has nothing to colour.
    if (!sw_) {
        return;
    }
    // Having exactly the price is enough. The result is kept in couponsEnough_ and also picks the
    // price colour, 7 when it suffices and 6 when it does not.
    couponsEnough_ = PlayerData::get().getUnbind() >= kSmeltPrice;
    UIExtends::setColor(sw_->price, smeltArrayColour(couponsEnough_ ? kSmeltYellow : kSmeltRed));
    sw_->smeltEffect->setVisible(canSmelt());
}

// Starts an exchange: checks first, then the finishing effect, then the request. The inventory is
// not touched here; the outcome arrives later in onSmelted or onSmeltRefused.
void TreasureComposeUI::smelt() {
    if (animating_) {
        return;
    }
    if (!canSmelt()) {
        // Missing fodder is reported first; with fodder present the coupons are checked against
        // the price.
        if (fodder_ == nullptr) {
            GlobalFun::showTips(kTextNoFodder);
        } else {
            PlayerData::get().isGoodsEnough(RewardType::unbind, kSmeltPrice);
        }
        return;
    }
    const std::vector<std::int64_t>* recipe =
        gamedata::GetSpCompose(kSmeltTargets[static_cast<std::size_t>(smeltTarget_ - 1)]);
    // Tested before animating_ is set, so a missing recipe leaves the layer usable.
    if (recipe == nullptr || recipe->empty()) {
        engine::log::error("treasure smelting: target {} has no sp_compose row; nothing is sent",
                           kSmeltTargets[static_cast<std::size_t>(smeltTarget_ - 1)]);
        return;
    }
    // From here on switching layers, changing the target, adding fodder and smelting again are all
    // refused. The flag outlasts the sending and is cleared only by the handlers of the reply.
    animating_ = true;
    const std::string uuid = fodder_->data.uuid;
    const auto fragment = static_cast<std::uint32_t>(recipe->front());
    // uuid and fragment are copied into the closure because it may run only when the effect ends.
    // Clearing the fodder after sending takes the given treasure off the layer without waiting for
    // the reply.
    const auto send = [this, uuid, fragment] {
        TreasureMsg::SendCS_FabaoExchange(uuid, fragment);
        chooseFodder(nullptr);
    };
    engine::Armature::Ptr effect =
        GlobalFun::createUiEffect(kSmeltFinishEffect, 0, [send](engine::Armature* node) {
            node->removeFromParent();
            send();
        });
    // The request normally goes out from the effect's end callback, which needs an animation to
    // finish. In this case the effect is never added to the panel.
    if (effect->getAnimation().getMovementCount() == 0) {
        // Without its effect the exchange must still go out.
        engine::log::error("treasure smelting: the effect {} has no animation; sending without it",
                           kSmeltFinishEffect);
        send();
        return;
    }
    // Placed with the icon's own coordinates, which are relative to the icon's parent.
    effect->setPosition(sw_->targetIcon->getPosition());
    sw_->panel->addChild(effect);
}

// Unlocks the layer. The fodder was already cleared on sending, so the player has to choose again
// before another try.
void TreasureComposeUI::onSmeltRefused(const evt::RONGLIAN_REFUSED&) {
    animating_ = false;
}

// Moves the compose page to the treasure the new fragment belongs to, scrolls the strip to it and,
// for a first copy, lets its icon drop into place. Each way out clears animating_, the last one
// only when the drop has ended.
void TreasureComposeUI::onSmelted(const evt::RONGLIAN_GETHG& got) {
    // Comes before the search because the index found below is used on both pages_ and strip_,
    // which must not be rebuilt in between.
    rebuild(false);
    const std::int64_t treasure = gamedata::getTargetIDWithFragID(got.spid);
    int index = -1;
    bool gained = false;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].treasure != treasure) {
            continue;
        }
        index = static_cast<int>(i);
        const Page& page = pages_[i];
        for (std::size_t part = 0; part < page.fragments.size() && page.held[part] > 0; ++part) {
            // A count of exactly 1 after the exchange marks a first copy. If the player now holds
            // 2 of the fragment, he had one before and no drop is played.
            gained = gained || (page.fragments[part] == got.spid && page.held[part] == 1);
        }
    }
    // Without a page for this treasure there is nothing to move to, but the layer must still be
    // unlocked.
    if (index < 0) {
        animating_ = false;
        return;
    }
    // The page is stored first, then highlighted and evaluated, so the kept state names the new
    // page during both.
    kept().currentPage = index;
    highlight(index);
    evaluate();
    engine::Node* item = strip_[static_cast<std::size_t>(index)].root;
    const float onScreen = item->convertToWorldSpace({0, 0}).x;
    // Scrolls only when the item's origin lies outside the band between 50 and 485 in world
    // coordinates; an item already in view does not jump.
    if (!(onScreen > 50 && onScreen < 485)) {
        const float inner = w_->strip->getInnerContainerSize().width;
        const float visible = w_->strip->getContentSize().width;
        // The scroll range is inner minus visible. Without this test a strip that fits completely
        // would divide by zero or by a negative number.
        if (inner > visible) {
            const float step = item->getContentSize().width + w_->strip->getItemsMargin();
            // The item's offset as a percentage of the scroll range. With a step of 100, an inner
            // width of 1000 and a visible width of 500, index 3 gives 300 / 500 * 100 = 60.
            w_->strip->jumpToPercentHorizontal(step * static_cast<float>(index) / (inner - visible) * 100);
        }
    }
    if (!gained) {
        animating_ = false;
        return;
    }
    // The real item is hidden while its copy drops, so the icon is not seen twice. The copy is
    // made after the hiding and is therefore made visible by its own call below.
    item->setVisible(false);
    engine::Node::Ptr copy = item->clone();
    if (engine::Node* mark =
            binderFor(*copy, std::string(kLayout) + " strip copy").maybe<engine::Node>("Image_canCompose")) {
        mark->setVisible(false);
    }
    copy->setVisible(true);
    // Read after the scrolling, which moves the item. Going through world coordinates gives the
    // item's place in frameNode, where the copy is added.
    const engine::Vec2 at = frameNode->convertToNodeSpace(item->convertToWorldSpace({0, 0}));
    copy->setPosition({at.x, at.y + 300});
    frameNode->addChild(copy);
    engine::Node* flying = copy.get();
    // The copy waits 0.25 seconds 300 above its goal, then drops for 0.25 seconds. Only then does
    // the callback swap it for the real item and release animating_, so the layer stays locked for
    // the whole half second. The callback holds plain pointers, so the strip item has to live
    // until it runs.
    copy->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.25), engine::EaseOut::create(engine::MoveTo::create(0.25, at), 2),
        engine::CallFunc::create([this, flying, item] {
            flying->removeFromParent();
            animating_ = false;
            item->setVisible(true);
            engine::Armature::Ptr glow = GlobalFun::createUiEffect(kSmeltGainedEffect, 2);
            const engine::Size size = item->getContentSize();
            glow->setPosition({size.width / 2, size.height / 2});
            item->addChild(glow);
            engine::Node* shown = glow.get();
            // The glow is taken off again after a delay of 5, scheduled on the item it was added
            // to.
            GlobalFun::delayPerform(
                item, [shown] { shown->removeFromParent(); }, 5);
        })));
}
