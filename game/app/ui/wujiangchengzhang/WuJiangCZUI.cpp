/*
 * Runs the level-up tab, where a hero gains experience by consuming other heroes, at one coin per
 * point. openFor sets the target and clears the choice; manual, automatic and one-key selection
 * fill chosen_, from which drawChoice draws slots, buttons and preview. pressUpgrade checks the
 * choice before send issues the request, and onReply starts over with the new record through
 * openFor. The levelup functions hold the selection and level arithmetic and touch no widgets.
 */
#include "app/ui/wujiangchengzhang/WuJiangCZUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/wujiangchengzhang/ChooseHeroUI.h"
#include "app/ui/wujiangchengzhang/GrowChooseData.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/WJTuPoUI.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(WuJiangCZUI);
HG_REGISTER_GUIDE_TARGET(WuJiangCZUI, eUI::UI_WuJiangChengZhang, "getBtn",
                         [](WuJiangCZUI& tab, const GuideTargetArgs&) { return tab.getBtn(); });
HG_REGISTER_GUIDE_TARGET(WuJiangCZUI, eUI::UI_WuJiangChengZhang, "getAddBtn",
                         [](WuJiangCZUI& tab, const GuideTargetArgs& args) {
                             return tab.getAddBtn(static_cast<int>(args.integer(0)));
                         });
HG_REGISTER_GUIDE_TARGET(WuJiangCZUI, eUI::UI_WuJiangChengZhang, "getAutoBtn",
                         [](WuJiangCZUI& tab, const GuideTargetArgs&) { return tab.getAutoBtn(); });

namespace {

using breakthrough::kMarkText;
using growth::kAttributeKeys;
using growth::kOrangeQuality;
using growth::qualityColor;

using itemmodel::GetNeedExp;
using itemmodel::GetNeedExpAll;
using itemmodel::heroKindOf;

constexpr std::int64_t kOneKeyText = 110863;
constexpr std::int64_t kShortText = 110851;
constexpr std::int64_t kCancelText = 110735;
constexpr std::int64_t kGoText = 110809;
constexpr std::int64_t kConfirmText = 8201;
constexpr const char* kSuccessEffect = "effect_treasure_qianghua";
constexpr const char* kSuccessMovement = "qianhua";

double attributeOf(const gamedata::AttrMap& map, std::string_view key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : 0;
}

// The cap follows the player's level and is a total experience, so it is compared with invested()
// and not with curexp alone.
std::int64_t capOf(const bag::HeroRecord& target) {
    return itemmodel::GetMaxExp(heroKindOf(target), PlayerData::get().getLevel());
}

}  // namespace

namespace levelup {

int slotCount(std::int64_t playerLevel) {
    return playerLevel >= kTenSlotsLevel ? kMaxSlots : 5;
}

// Adds the experience behind the levels already gained to the part collected towards the next.
// With 900 for the current level and curexp 50 the result is 950.
std::int64_t invested(const bag::HeroRecord& target) {
    return GetNeedExpAll(heroKindOf(target), target.data.level) + target.data.curexp;
}

// Pays for levels one by one out of curexp plus the gain, and counts a level only if something is
// left afterwards. With curexp 20, a gain of 180 and needs of 100 and 100, the first level leaves
// 100; the second would leave 0, so the result is one level up.
std::int64_t reachedLevel(const bag::HeroRecord& target, std::int64_t gained) {
    std::int64_t level = target.data.level;
    std::int64_t remainder = static_cast<std::int64_t>(target.data.curexp) + gained;
    while (true) {
        // A need of 0 or less stops the walk; otherwise levels that cost nothing would keep the
        // loop running forever.
        const std::int64_t need = GetNeedExp(heroKindOf(target), level + 1);
        if (need <= 0 || remainder - need <= 0) {
            break;
        }
        remainder -= need;
        ++level;
    }
    return level;
}

// Fills the current level from curexp first, then spends the gain on whole levels; an exact
// payment counts as a level here. With curexp 20, a gain of 180 and needs of 100 and 100, the
// first level takes 80 and the second the remaining 100, giving two levels. The result is limited
// to the player's level.
std::int64_t previewLevel(const bag::HeroRecord& target, std::int64_t gained, std::int64_t playerLevel) {
    std::int64_t level = target.data.level;
    std::int64_t current = target.data.curexp;
    std::int64_t left = gained;
    while (true) {
        const std::int64_t need = GetNeedExp(heroKindOf(*target.row), level + 1);
        if (need <= 0 || need > current + left) {
            break;
        }
        left -= need - current;
        current = 0;
        ++level;
    }
    return std::min(level, playerLevel);
}

// Takes heroes in list order up to the cap or the slot limit. The cap is tested before a hero is
// added, so the last one may pass it: with 900 invested, a cap of 1000 and heroes worth 80, 50 and
// 50, the first two are taken and the total ends at 1030.
std::vector<bag::HeroPtr> autoSelect(const std::vector<bag::HeroPtr>& usable, std::int64_t investedNow,
                                     std::int64_t cap, std::size_t slots) {
    std::vector<bag::HeroPtr> taken;
    for (std::size_t i = 0; i < usable.size() && i < slots; ++i) {
        if (investedNow >= cap) {
            break;
        }
        investedNow += itemmodel::GetPartnerAllExp(*usable[i]);
        taken.push_back(usable[i]);
    }
    return taken;
}

// Walks the list by cap and coins with no slot limit, so the result can hold more heroes than the
// tab has slots. It stops at the first hero that cannot be paid and does not look for a cheaper
// one behind it: with 100 coins and heroes worth 60, 50 and 30, only the first is taken.
OneKey oneKeySelect(const bag::HeroRecord& target, const std::vector<bag::HeroPtr>& usable, std::int64_t cap,
                    double coins) {
    OneKey result;
    std::int64_t investedNow = invested(target);
    std::int64_t sum = 0;
    for (const bag::HeroPtr& hero : usable) {
        const std::int64_t worth = itemmodel::GetPartnerAllExp(*hero);
        if (investedNow >= cap || coins < static_cast<double>(sum + worth)) {
            break;
        }
        sum += worth;
        investedNow += worth;
        result.taken.push_back(hero);
    }
    if (result.taken.empty()) {
        // An empty list also ends as ShortOfCoins if the hero is below its cap, so callers must
        // rule that case out first.
        result.end = invested(target) >= cap ? OneKeyEnd::Full : OneKeyEnd::ShortOfCoins;
    }
    result.level = reachedLevel(target, sum);
    return result;
}

// Heroes with a non-zero exptype do not count as rare, whatever their colour.
bool isRareChoice(const std::vector<bag::HeroPtr>& chosen) {
    return std::any_of(chosen.begin(), chosen.end(), [](const bag::HeroPtr& hero) {
        return bag::colorOf(*hero) >= kOrangeQuality && hero->row->exptype == 0;
    });
}

}  // namespace levelup

void WuJiangCZUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .model = binder.ref<engine::ui::ImageView>("//Image_model"),
        .level = binder.ref<engine::ui::Text>("//Text_level"),
        .attributes = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_" + std::string(kAttributeKeys[i]));
        }),
        .gains = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_gain_" + std::string(kAttributeKeys[i]));
        }),
        .levelGain = binder.ref<engine::ui::Text>("//Text_gain_level"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_exp"),
        .preview = binder.ref<engine::ui::LoadingBar>("//LoadingBar_preview"),
        .exp = binder.ref<engine::ui::Text>("//Text_exp"),
        .cost = binder.ref<engine::ui::Text>("//Text_cost"),
        .upgrade = binder.onClickRef<engine::ui::Button>("//Button_upgrade", [this] { pressUpgrade(); }),
        .autoAdd = binder.onClickRef<engine::ui::Button>("//Button_auto", [this] { pressAuto(); }),
        .oneKey = binder.onClickRef<engine::ui::Button>("//Button_onekey", [this] { pressOneKey(); }),
        .slots = partsOf<Slot, levelup::kMaxSlots>([&](std::size_t index) {
            // Widget names count from 1, while the slot array and removeSlot count from 0.
            const std::string n = std::to_string(index + 1);
            return Slot{
                .add = binder.onClickRef<engine::ui::Button>("//Button_add_" + n, [this] { pressAdd(); }),
                .border = binder.ref<engine::Node>("//Image_border_" + n),
                .remove = binder.onClickRef<engine::ui::Button>("//Button_remove_" + n,
                                                                [this, index] { removeSlot(index); }),
                .model = binder.onClickRef<engine::ui::ImageView>("//Image_slot_model_" + n,
                                                                  [this] { openChooser(); }),
                .name = binder.ref<engine::ui::Text>("//Text_slot_name_" + n),
                .pedestal = binder.ref<engine::Node>("//Image_pedestal_" + n),
            };
        }),
    };
    for (const Slot& slot : widgets_->slots) {
        GlobalFun::BlinkAni(slot.add, 2);
    }

    knight::regAttrTipsWidget(eUI::UI_WuJiangChengZhang, "level", widgets_->level);
    for (std::size_t i = 0; i < 4; ++i) {
        knight::regAttrTipsWidget(eUI::UI_WuJiangChengZhang, std::string(kAttributeKeys[i]),
                                  widgets_->attributes[i]);
    }

    // The effect is built once and stays hidden until onReply shows it; its callback hides it
    // again after it has played. It joins the model's parent so that the copied position refers to
    // the same coordinates. If it cannot be created, success_ stays empty and the tab works
    // without it.
    if (const engine::Armature::Ptr effect = GlobalFun::createUiEffect(
            kSuccessEffect, 0, [](engine::Armature* played) { played->setVisible(false); }, false)) {
        effect->setVisible(false);
        effect->setPosition(widgets_->model->getPosition());
        if (engine::Node* parent = widgets_->model->getParent()) {
            parent->addChild(effect);
        }
        success_ = effect;
    }

    registEvent([this](const evt::OPEN_WJCZ_BYHEROSTORE& open) { openFor(open.hero); });
    registEvent([this](const evt::OPEN_WJCZ_BYCHOOSE& chosen) { setChoice(chosen.chosen); });
    registEvent([this](const evt::RECV_UPGRADEOK& reply) { onReply(reply.hero); });
}

void WuJiangCZUI::teardown() {
    EventManager::sendEvent(evt::CLOSE_ATTR_TIPS_UI{eUI::UI_WuJiangChengZhang});
    knight::removeAttrTipsWidgets(eUI::UI_WuJiangChengZhang);
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kSuccessEffect));
}

// Slots count from 1 here, and a number outside 1 to kMaxSlots gives nullptr. The button is
// returned even if the player's level keeps the slot hidden.
engine::ui::Widget* WuJiangCZUI::getAddBtn(int slot) const {
    if (slot < 1 || slot > levelup::kMaxSlots) {
        return nullptr;
    }
    return widgets_->slots[static_cast<std::size_t>(slot - 1)].add;
}

// Switches the tab to a hero, both on the open event and after an upgrade. A null hero or one
// without its table row leaves the tab as it was. hero_ and slots_ have to be set before
// drawChoice, which relies on both.
void WuJiangCZUI::openFor(bag::HeroPtr hero) {
    if (!hero || hero->row == nullptr) {
        return;
    }
    chosen_.clear();
    hero_ = std::move(hero);
    slots_ = levelup::slotCount(PlayerData::get().getLevel());
    for (int i = 0; i < levelup::kMaxSlots; ++i) {
        Slot& slot = widgets_->slots[static_cast<std::size_t>(i)];
        const bool used = i < slots_;
        slot.pedestal->setVisible(used);
        slot.add->setVisible(used);
    }
    drawChoice();

    const auto& data = hero_->data;
    const gamedata::PartnerBaseRow& row = *hero_->row;
    std::string name = GlobalFun::getNameByTpLevel(row.name, data.tplevel);
    if (data.tplevel > 1) {
        name += GlobalFun::getConsStr(kMarkText, data.tplevel);
    }
    std::int64_t quality = GlobalFun::getRewardUiInfo(RewardType::partner, data.defineid, data.fslevel).color;
    // A hero with jinjiang at 1 is drawn one colour step higher and with the gold model in place
    // of the breakthrough model.
    const bool gold = data.jinjiang == 1;
    if (gold) {
        ++quality;
    }
    widgets_->name->setString(name);
    widgets_->name->setTextColor(qualityColor(quality));
    GlobalFun::setHeroModle(
        widgets_->model,
        gold ? row.goldmodelID : gamedata::getTuPoFaceModel(row, data.tplevel, data.fslevel).model);
    widgets_->model->setScale(0.5f);
    GlobalFun::breatheAni(widgets_->model, 0.5f);
    const gamedata::AttrMap attributes =
        gamedata::GetPartnerAttr(data.defineid, data.level, data.tplevel, data.fslevel);
    for (std::size_t i = 0; i < 4; ++i) {
        widgets_->attributes[i]->setString(
            std::to_string(static_cast<std::int64_t>(attributeOf(attributes, kAttributeKeys[i]))));
    }
    widgets_->level->setString(std::to_string(data.level));
    // The bar shows progress to the next level: curexp 50 out of 200 gives 25 percent, and
    // needExp_ becomes 150 for the chooser. The fallback to 0 percent avoids a division by zero
    // when no need is given.
    const std::int64_t need = GetNeedExp(heroKindOf(row), data.level + 1);
    const float percent =
        need > 0 ? static_cast<float>(data.curexp) * 100.0f / static_cast<float>(need) : 0.0f;
    widgets_->bar->setPercent(percent);
    widgets_->preview->setPercent(percent);
    needExp_ = need - static_cast<std::int64_t>(data.curexp);
}

// Looks each chosen hero up again by uuid, so that the sum uses the inventory's present record; a
// hero that has left the inventory adds nothing. The result serves as both experience and price.
std::int64_t WuJiangCZUI::total() const {
    std::int64_t sum = 0;
    for (const bag::HeroPtr& chosen : chosen_) {
        if (const bag::HeroPtr current = InventoryData::get().GetHeroDataWithUUID(chosen->data.uuid)) {
            sum += itemmodel::GetPartnerAllExp(*current);
        }
    }
    return sum;
}

void WuJiangCZUI::setChoice(std::vector<bag::HeroPtr> chosen) {
    chosen_ = std::move(chosen);
    drawChoice();
}

// Slots fill from the front: with slots_ at 5 and two heroes chosen, slots 1 and 2 show heroes, 3
// to 5 show the add button and the rest show neither. Heroes beyond slots_ are not drawn but still
// count in total().
void WuJiangCZUI::drawChoice() {
    setButtons();
    for (int i = 0; i < levelup::kMaxSlots; ++i) {
        Slot& slot = widgets_->slots[static_cast<std::size_t>(i)];
        const bool used = i < slots_;
        const bool filled = used && static_cast<std::size_t>(i) < chosen_.size();
        slot.add->setVisible(used && !filled);
        slot.border->setVisible(filled);
        slot.remove->setVisible(filled);
        slot.model->setVisible(filled);
        slot.name->setVisible(filled);
        if (filled) {
            const bag::HeroRecord& entry = *chosen_[static_cast<std::size_t>(i)];
            GlobalFun::setHeroModle(
                slot.model,
                gamedata::getTuPoFaceModel(*entry.row, entry.data.tplevel, entry.data.fslevel).model);
            slot.name->setString(entry.row->name);
            slot.name->setTextColor(qualityColor(entry.row->color));
        }
    }
    drawPreview(total());
}

// The gain is also the price, so one number feeds both labels, and the price changes colour when
// the player holds fewer coins.
void WuJiangCZUI::drawPreview(std::int64_t gained) {
    cost_ = gained;
    widgets_->exp->setString(std::to_string(gained));
    widgets_->cost->setString(std::to_string(gained));
    widgets_->cost->setTextColor(PlayerData::get().getBind() < static_cast<double>(gained) ? qualityColor(6)
                                                                                           : qualityColor(1));
    if (!hero_ || hero_->row == nullptr) {
        return;
    }
    const auto& data = hero_->data;
    const std::int64_t need = GetNeedExp(heroKindOf(*hero_->row), data.level + 1);
    widgets_->preview->setPercent(
        need > 0 ? static_cast<float>(data.curexp + gained) * 100.0f / static_cast<float>(need) : 0.0f);
    const std::int64_t reachable =
        gained > 0 ? levelup::previewLevel(*hero_, gained, PlayerData::get().getLevel()) : data.level;
    // Gain labels need at least one full level. A hero already at the player's level shows none,
    // however large the gain, because previewLevel is capped.
    const bool rises = reachable > data.level;
    if (rises) {
        const auto now = gamedata::GetPartnerAttr(data.defineid, data.level, data.tplevel, data.fslevel);
        const auto then = gamedata::GetPartnerAttr(data.defineid, reachable, data.tplevel, data.fslevel);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto gain = static_cast<std::int64_t>(attributeOf(then, kAttributeKeys[i]) -
                                                        attributeOf(now, kAttributeKeys[i]));
            widgets_->gains[i]->setString(GlobalFun::getConsStr(kMarkText, gain));
            GlobalFun::BlinkAni(widgets_->gains[i], 0.5);
        }
        widgets_->levelGain->setString(GlobalFun::getConsStr(kMarkText, reachable - data.level));
        GlobalFun::BlinkAni(widgets_->levelGain, 0.5);
    }
    for (engine::ui::Text* label : widgets_->gains) {
        if (!rises) {
            // The blinking started for an earlier choice has to end here, or it would go on acting
            // on a label meant to be hidden.
            label->stopAllActions();
        }
        label->setVisible(rises);
    }
    if (!rises) {
        widgets_->levelGain->stopAllActions();
    }
    widgets_->levelGain->setVisible(rises);
}

// The one-key button replaces the upgrade button while nothing is chosen and its function is open;
// the first chosen hero brings the upgrade button back.
void WuJiangCZUI::setButtons() {
    const bool oneKey = chosen_.empty() && GlobalFun::funcIsOpen(levelup::kOneKeyFunction);
    widgets_->upgrade->setVisible(!oneKey);
    widgets_->oneKey->setVisible(oneKey);
}

// The chooser's data travels in the event, sent once its window is shown; the choice comes back
// through OPEN_WJCZ_BYCHOOSE and setChoice. Clicks on a filled slot come straight here, without
// the level check of pressAdd.
void WuJiangCZUI::openChooser() {
    if (!hero_) {
        return;
    }
    showUI(eUI::UI_ChooseHeroUI, ChooseHeroUI::Args{});
    EventManager::sendEvent(evt::OPEN_CHOOSE{chosen_, hero_->data.uuid, needExp_, slots_});
}

void WuJiangCZUI::pressAdd() {
    if (!hero_) {
        return;
    }
    if (hero_->data.level >= PlayerData::get().getLevel()) {
        GlobalFun::showTips(levelup::kAtCapText);
        return;
    }
    openChooser();
    guide::touchEnd(eUI::UI_WuJiangChengZhang);
}

// Heroes behind the removed one move up, so no gap remains: removing index 0 of three puts the
// second hero into slot 1.
void WuJiangCZUI::removeSlot(std::size_t index) {
    if (index >= chosen_.size()) {
        return;
    }
    chosen_.erase(chosen_.begin() + static_cast<std::ptrdiff_t>(index));
    drawChoice();
}

// Replaces the choice by that of autoSelect and, if it is empty, shows a tip and returns false. It
// needs hero_ set and leaves the redraw to the caller.
bool WuJiangCZUI::runAutoSelection() {
    const auto usable = GrowChooseData::get().checkUsableKnight(hero_->data.uuid);
    chosen_ = levelup::autoSelect(usable.list, levelup::invested(*hero_), capOf(*hero_),
                                  static_cast<std::size_t>(slots_));
    if (!chosen_.empty()) {
        return true;
    }
    GlobalFun::showTips(usable.any && usable.usable ? levelup::kAtCapText : levelup::kNoMaterialText);
    return false;
}

void WuJiangCZUI::pressAuto() {
    if (!hero_) {
        return;
    }
    if (hero_->data.level >= PlayerData::get().getLevel()) {
        GlobalFun::showTips(levelup::kAtCapText);
        return;
    }
    runAutoSelection();
    // Needed even if nothing was found, because the former choice has been replaced by an empty
    // one.
    drawChoice();
    guide::touchEnd(eUI::UI_WuJiangChengZhang);
}

void WuJiangCZUI::pressUpgrade() {
    if (!hero_) {
        return;
    }
    if (chosen_.empty()) {
        GlobalFun::showTips(levelup::kEmptyChoiceText);
        return;
    }
    if (!PlayerData::get().BindEnough(static_cast<double>(total()))) {
        return;
    }
    // The target must be below the main hero's level here, while the add, auto and one-key buttons
    // compare with the player's level. Without a main hero this check is passed.
    const bag::HeroPtr main = getMainPartner();
    if (main && hero_->data.level >= main->data.level) {
        GlobalFun::showTips(levelup::kAtCapText);
        return;
    }
    if (levelup::isRareChoice(chosen_)) {
        // The box can outlive the tab, so its callback holds a weak pointer and does nothing once
        // the tab is gone. send reads chosen_ when the player confirms, not when the box opens.
        const std::weak_ptr<GameUI> self = weak_from_this();
        showUI(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{
                   .text = GlobalFun::getConsStr(levelup::kRareText), .kind = 2, .confirm = [self] {
                       if (const auto tab = std::dynamic_pointer_cast<WuJiangCZUI>(self.lock())) {
                           tab->send();
                       }
                   }});
        return;
    }
    send();
}

// Expects hero_ to be set and the checks of pressUpgrade to be done. The choice is kept until a
// reply reaches openFor.
void WuJiangCZUI::send() {
    std::vector<std::string> uuids;
    uuids.reserve(chosen_.size());
    for (const bag::HeroPtr& chosen : chosen_) {
        uuids.push_back(chosen->data.uuid);
    }
    sendMsg_PartnerUpgrade(hero_->data.uuid, uuids);
    guide::touchEnd(eUI::UI_WuJiangChengZhang);
    // Keeps the state from before the upgrade for the attribute window that onReply opens, since
    // hero_ points to the new record by then.
    knight::setAttrTipsTemp(knight::AttrTipsHeroBefore{*hero_, getLingYuLevel()});
}

void WuJiangCZUI::pressOneKey() {
    if (!hero_) {
        return;
    }
    if (hero_->data.level >= PlayerData::get().getLevel()) {
        GlobalFun::showTips(levelup::kAtCapText);
        return;
    }
    chosen_.clear();
    drawChoice();
    // This run serves as a test: it shows the tip and ends the press if nothing can be selected.
    // Its slot-limited choice is replaced by the one-key choice below.
    if (!runAutoSelection()) {
        chosen_.clear();
        return;
    }
    const auto usable = GrowChooseData::get().checkUsableKnight(hero_->data.uuid);
    const levelup::OneKey walk =
        levelup::oneKeySelect(*hero_, usable.list, capOf(*hero_), PlayerData::get().getBind());
    // The confirm callback goes through pressUpgrade, which reads chosen_ and repeats the coin,
    // level and rarity checks, so the one-key choice has to be stored before the dialog opens.
    chosen_ = walk.taken;
    const std::weak_ptr<GameUI> self = weak_from_this();
    if (!walk.taken.empty()) {
        showUI(eUI::UI_CommonYesOrNo,
               CommonYesOrNoUI::Args{
                   .text = GlobalFun::getConsStr(kOneKeyText, walk.level),
                   .first = {GlobalFun::getConsStr(kCancelText), {}},
                   .second = {GlobalFun::getConsStr(kConfirmText), [self] {
                                  if (const auto tab = std::dynamic_pointer_cast<WuJiangCZUI>(self.lock())) {
                                      tab->pressUpgrade();
                                  }
                              }}});
    } else if (walk.end == levelup::OneKeyEnd::ShortOfCoins) {
        // The test above has shown that the hero is below its cap and the list is not empty, so an
        // empty result means that the first hero alone costs more than the player's coins.
        showUI(eUI::UI_CommonYesOrNo,
               CommonYesOrNoUI::Args{
                   .text = GlobalFun::getConsStr(kShortText),
                   .first = {GlobalFun::getConsStr(kCancelText), {}},
                   .second = {GlobalFun::getConsStr(kGoText), [self] {
                                  if (const auto tab = self.lock()) {
                                      tab->showUI(eUI::UI_DropinfoAcquire,
                                                  DropinfoAcquireUI::Args{.rewardType = RewardType::bind});
                                  }
                              }}});
    }
}

// openFor comes first, so that the tab holds the new record before the effect and the attribute
// window appear. That window opens only while the tab is loaded, but the events go out in either
// case so that other views can follow.
void WuJiangCZUI::onReply(const bag::HeroPtr& hero) {
    if (!hero) {
        return;
    }
    openFor(hero);
    if (success_) {
        success_->setVisible(true);
        success_->getAnimation().play(kSuccessMovement, -1, 0);
    }
    if (status == eUIStatus::UIS_Loaded) {
        showUI(eUI::UI_AttrTips, knight::AttrTipsArgs{.window = eUI::UI_WuJiangChengZhang,
                                                      .slotOrType = ItemShowType::partner,
                                                      .uuid = hero->data.uuid});
    }
    EventManager::sendEvent(evt::UPDATE_KNIGHT_DATA{hero});
    EventManager::sendEvent(evt::UPDATE_LINGYU_LAYER{});
}
