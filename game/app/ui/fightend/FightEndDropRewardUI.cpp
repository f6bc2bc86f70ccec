/*
 * Shows the drops of a battle as up to three cards, from which the item icons fly out to a grid.
 * init sorts the drops into groups, build binds the layout and hides its parts, setInfo makes the
 * icons and card pictures, and showAnim plays everything on one timeline. The grouping, the grid
 * places and the total duration are computed by functions that touch no nodes. The closing tap is
 * armed only at the end of that timeline, so armDelay and showAnim have to agree on the timing.
 */
#include "app/ui/fightend/FightEndDropRewardUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/FightEndShared.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(FightEndDropRewardUI);

namespace {

using fightEndShared::kTextCount;
// kStep times the title's slide and the gap between cards, kIconStep the flight of one icon.
// armDelay and showAnim both build on them.
constexpr double kStep = 0.2;
constexpr double kIconStep = 0.1;
constexpr std::size_t kColumns = 5;
constexpr std::array<const char*, 3> kSlotNames{"Panel_item1", "Panel_item2", "Panel_item3"};
constexpr std::array<const char*, 3> kCardPictures{"battle/diaoluo_wujiang.png", "battle/diaoluo_daoju.png",
                                                   "battle/diaoluo_zhuangbei.png"};

// The values index the groups array and kCardPictures, so the order here and the order of the
// pictures must change together.
enum Group { Heroes = 0, Items = 1, Equipment = 2 };

// Whatever is neither a partner nor equipment counts as an item, so a new reward type lands there
// without a change.
Group groupOf(std::int64_t rewardType) {
    if (rewardType == RewardType::partner) {
        return Heroes;
    }
    return rewardType == RewardType::equip ? Equipment : Items;
}

}  // namespace

// A hero drop with count 2 becomes two entries of count 1, each with its own icon; other drops
// keep one entry with its count. Empty groups are left out, so a slot number is not a Group:
// without heroes, the items move up to slot 0.
std::vector<std::vector<pkt::OneReward>> FightEndDropRewardUI::groupDrops(
    const std::vector<pkt::OneReward>& drops) {
    std::array<std::vector<pkt::OneReward>, 3> groups;
    for (const pkt::OneReward& drop : drops) {
        const Group group = groupOf(drop.RewardType);
        if (group == Heroes) {
            pkt::OneReward one = drop;
            one.count = 1;
            groups[group].insert(groups[group].end(), drop.count, one);
        } else {
            groups[group].push_back(drop);
        }
    }
    std::vector<std::vector<pkt::OneReward>> used;
    for (auto& group : groups) {
        if (!group.empty()) {
            used.push_back(std::move(group));
        }
    }
    return used;
}

// Five icons fill a row and each slot starts a row of its own, pushed down by the wraps before it.
// For {7, 1} the first five icons sit at y 370 with x from 85 to 545, the next two at y 255, and
// the second slot's icon in row 2 at y 140.
std::vector<std::vector<engine::Vec2>> FightEndDropRewardUI::iconPlaces(
    const std::vector<std::size_t>& iconsPerSlot) {
    std::vector<std::vector<engine::Vec2>> places;
    std::size_t wraps = 0;
    for (std::size_t slot = 0; slot < iconsPerSlot.size(); ++slot) {
        std::vector<engine::Vec2> slotPlaces;
        std::size_t column = 0;
        for (std::size_t icon = 0; icon < iconsPerSlot[slot]; ++icon) {
            const std::size_t row = slot + wraps;
            slotPlaces.emplace_back(85.0f + 115.0f * static_cast<float>(column),
                                    370.0f - 115.0f * static_cast<float>(row));
            if (++column == kColumns) {
                column = 0;
                ++wraps;
            }
        }
        places.push_back(std::move(slotPlaces));
    }
    return places;
}

double FightEndDropRewardUI::armDelay(std::size_t slots, std::size_t icons) {
    return kStep * static_cast<double>(slots + 1) + kIconStep * static_cast<double>(icons);
}

void FightEndDropRewardUI::init(const UIArgs& args) {
    GameUI::init(args);
    dropList_ = groupDrops(readArgs<Args>(args).drops);
}

void FightEndDropRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Without the layout there would be nothing to tap, and the battle would never be ended from
    // here, so the window closes and stops it directly.
    if (!binder.loaded()) {
        engine::log::error("drop reward: layout {} missing; the battle is stopped", kLayout);
        close();
        BattleManager::stopFight();
        return;
    }
    root_ = binder.root().sharedPtr();
    WidgetBinder panelRoot =
        binderFor(*binder.need<engine::Node>("//Panel_root"), std::string(kLayout) + " root");
    widgets_ = Widgets{
        .title = panelRoot.ref<engine::Node>("//Panel_title"),
        .content = panelRoot.ref<engine::Node>("//Panel_content"),
        .model = panelRoot.ref<engine::Node>("//Panel_model"),
        .panelBg = binder.ref<engine::ui::Widget>("//Panel_bg"),
    };
    widgets_->title->setVisible(false);
    // The model is only a template: setItemInfo clones it for each icon and makes the clone
    // visible.
    widgets_->model->setVisible(false);
    for (const char* name : kSlotNames) {
        auto& slot = panelRoot.ref<engine::Node>(std::string("//Panel_content//") + name);
        // The cards stay hidden until their turn in showAnim; those beyond the number of groups
        // are never shown.
        slot.setVisible(false);
        WidgetBinder card = binderFor(slot, std::string(kLayout) + " " + name);
        cardList_.push_back(Card{.node = slot, .picture = card.ref<engine::ui::ImageView>("//Image_item")});
    }
    WidgetBinder hint =
        binderFor(*panelRoot.need<engine::Node>("//ProjectNode_text"), std::string(kLayout) + " hint");
    // The hint ends the window's chain: it hands on to nothing, and says so by an empty step.
    hint_ = std::make_unique<FightEndClickContinuUI>([] {}, hint);
    // Comes last because it needs widgets_ and cardList_ filled, and starts the animation itself.
    setInfo();
}

void FightEndDropRewardUI::teardown() {
    GlobalFun::removeArmatureData(kCardEffect);
}

void FightEndDropRewardUI::setInfo() {
    std::vector<std::size_t> counts;
    for (std::size_t slot = 0; slot < dropList_.size() && slot < cardList_.size(); ++slot) {
        std::vector<engine::Node::Ptr> icons;
        for (const pkt::OneReward& entry : dropList_[slot]) {
            if (engine::Node::Ptr icon = setItemInfo(entry)) {
                icons.push_back(std::move(icon));
            }
        }
        counts.push_back(icons.size());
        itemList_.push_back(std::move(icons));
        // The picture follows the group of the slot's first entry, not the slot number, as an
        // empty group shifts the later ones forward. front() is valid because groupDrops returns
        // no empty group.
        cardList_[slot].picture->loadTexture(kCardPictures[groupOf(dropList_[slot].front().RewardType)]);
    }
    showAnim(itemList_.size());
}

engine::Node::Ptr FightEndDropRewardUI::setItemInfo(const pkt::OneReward& entry) {
    engine::Node::Ptr icon = widgets_->model->clone();
    icon->setVisible(true);
    WidgetBinder binder = binderFor(*icon, std::string(kLayout) + " icon");
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(entry.RewardType, entry.defineid);
    binder.need<engine::ui::ImageView>("//Image_bg")
        ->loadTexture(std::string(GlobaVar::icon_equip_bg[FightEndCells::qualityIndex(info.color)]));
    auto* picture = binder.need<engine::ui::ImageView>("//Image_icon");
    picture->loadTexture(info.icon);
    GlobalFun::showFragment(picture, entry.defineid, entry.RewardType);
    binder.need<engine::ui::ImageView>("//Image_color")->loadTexture(GlobalFun::getQuilityBorder(info.color));
    auto* count = binder.need<engine::ui::Text>("//Text_num");
    // A single piece shows no number; only larger counts, or zero, go through the count text.
    count->setString(entry.count == 1 ? "" : GlobalFun::getConsStr(kTextCount, entry.count));
    count->setTextColor({255, 255, 255, 255});
    // The item art is not all shipped: the name under the frame says what dropped.
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(info.name);
    name->setTextColor(FightEndCells::qualityColour(info.color));
    name->enableOutline({0, 0, 0, 255});
    // Scale 0 keeps the icon out of sight at its start; showAnim grows it to full size as it
    // flies.
    icon->setScale(0);
    widgets_->content->addChild(icon);
    return icon;
}

void FightEndDropRewardUI::showAnim(std::size_t slots) {
    // The layout position is the goal: the title is set 100 lower and slides back to it within the
    // first step.
    const engine::Vec2 place = widgets_->title->getPosition();
    widgets_->title->setPosition(place - engine::Vec2(0, 100));
    widgets_->title->setVisible(true);
    widgets_->title->runAction(engine::MoveTo::create(kStep, place));
    std::vector<std::size_t> counts;
    std::size_t total = 0;
    for (const auto& icons : itemList_) {
        counts.push_back(icons.size());
        total += icons.size();
    }
    const std::vector<std::vector<engine::Vec2>> places = iconPlaces(counts);
    // Icons wait for one step after the last card's start. The value then runs on across the
    // slots, so icons fly one after another over the whole window, not per card.
    double iconStart = kStep * static_cast<double>(slots + 1);
    for (std::size_t slot = 0; slot < slots; ++slot) {
        engine::Node* card = cardList_[slot].node;
        engine::Node* picture = cardList_[slot].picture;
        // The card waits in an action of its own, so the raw pointers are used only while the card
        // runs. The wobble returns to angle 0 after 0.2 seconds, just as the next card appears.
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(kStep * static_cast<double>(slot + 1)),
            engine::CallFunc::create([card, picture] {
                card->setVisible(true);
                picture->runAction(engine::Sequence::create(
                    engine::RotateTo::create(0.025, 10), engine::RotateTo::create(0.05, -10),
                    engine::RotateTo::create(0.05, 10), engine::RotateTo::create(0.05, -10),
                    engine::RotateTo::create(0.025, 0)));
            })));
        for (std::size_t i = 0; i < itemList_[slot].size(); ++i) {
            engine::Node* icon = itemList_[slot][i].get();
            icon->setPosition(card->getPosition());
            icon->runAction(engine::Sequence::create(
                engine::DelayTime::create(iconStart),
                engine::Spawn::create(engine::MoveTo::create(kIconStep, places[slot][i]),
                                      engine::ScaleTo::create(kIconStep, 1.0f))));
            iconStart += kIconStep;
        }
    }
    // The arming runs on the layout, so it dies with the window.
    root_->runAction(engine::Sequence::create(engine::DelayTime::create(armDelay(slots, total)),
                                              engine::CallFunc::create([this] {
                                                  if (hint_) {
                                                      hint_->action();
                                                  }
                                                  registCloseEvent();
                                              })));
}

// Reached from the last step of showAnim's timeline, so a tap while cards and icons are still
// moving does not close the window.
void FightEndDropRewardUI::registCloseEvent() {
    FightEndCells::armCloseTap(*this, *widgets_->panelBg, armed_);
}
