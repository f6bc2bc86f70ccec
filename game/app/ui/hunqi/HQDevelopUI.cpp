/*
 * Strengthens one soul tool by feeding it others, with a preview of the level and attributes it
 * would reach. The screen is derived from two pieces of state: record_, a snapshot of the tool,
 * and materials_, the tools chosen as food; a change to either needs redraw, and one to materials_
 * also setButtonMode. A press goes to the manual or the automatic path, and both end in send. The
 * update event then reaches onUpdated, which compares the new record with the snapshot, starts the
 * result animation and replaces the snapshot; the redraw follows from the animation's callback.
 */
#include "app/ui/hunqi/HQDevelopUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/enum/AttributeWeight.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/hunqi/HQDataPool.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/wujiangchengzhang/Wujiangchengzhang.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <cmath>

HG_REGISTER_WINDOW(HQDevelopUI);
// "sample-tool" is the soul tool that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(HQDevelopUI,
                 [] { return UIArgs::of(HQDevelopUI::Args{.uuid = "sample-tool", .position = 1}); });

namespace hqdevelop {

// Takes candidates in the order given until their sum covers the room, without looking for a
// better fit. Three candidates of 300 against a room of 500 give two picks and a total of 600,
// which overflows; against a room of 600 the same two fit exactly. With no room left nothing is
// picked.
AutoPick pickForRoom(const std::vector<std::pair<std::string, double>>& candidates, double room) {
    AutoPick pick;
    for (const auto& [uuid, exp] : candidates) {
        if (pick.total >= room) {
            break;
        }
        pick.uuids.push_back(uuid);
        pick.total += exp;
    }
    pick.overflow = pick.total > room;
    return pick;
}

}  // namespace hqdevelop

namespace {

constexpr const char* kHQAtTop = "魂器已经强化到顶级";
constexpr const char* kHQNoMaterial = "点击‘+’号，选择素材进行魂器强化吧！";
constexpr const char* kHQNoCandidate = "当前没有可消耗的魂器";
constexpr const char* kHQOverflow = "有经验溢出，是否确定强化？";
constexpr const char* kHQFailed = "强化失败！";
constexpr engine::Color4B kHQCostNormal{80, 62, 50, 255};
constexpr engine::Color4B kHQCostShort{255, 0, 0, 255};

std::vector<std::string> hqWeightOrder(const gamedata::AttrMap& values) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) {
        keys.push_back(key);
    }
    return AttributeWeight::order(keys);
}

// The window compares against the record as it last drew it, whatever the inventory does to its own.
bag::SoulToolPtr snapshotOf(const bag::SoulToolPtr& tool) {
    return tool ? std::make_shared<bag::SoulToolRecord>(*tool) : nullptr;
}

std::string hqNumber(double value) {
    return std::to_string(engine::floorWhole(value));
}

std::string hqShow(const std::string& key, double value) {
    return GlobalFun::getEveryAttrShowValue(key, value).second;
}

}  // namespace

void HQDevelopUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    args_ = readArgs<Args>(uiArgs);
    // Kept apart from the arguments because selectTool moves uuid_ to another worn tool, while
    // args_.position goes on naming the hero.
    uuid_ = args_.uuid;
    registMember<&HQDevelopUI::onChosen>();
    registMember<&HQDevelopUI::onUpdated>();
    registMember<&HQDevelopUI::onReply>();
}

void HQDevelopUI::build() {
    record_ = snapshotOf(InventoryData::get().GetSoulToolWithUUID(uuid_));
    if (!record_ || record_->row == nullptr) {
        engine::log::error("HQDevelopUI: no soul tool {}", uuid_);
        close();
        return;
    }
    worn_ = getEquipPos(uuid_);
    WidgetBinder binder = bindLayout(kLayout);
    // The three lists start empty and are filled below, as their widgets are looked up inside
    // numbered panels, each with its own binder. They must be complete before drawStrip and redraw
    // run, which index them directly.
    w_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .tips = binder.ref<engine::Node>("//Panel_tips"),
        .effect = binder.ref<engine::Node>("//Panel_effect"),
        .icon = binder.ref<engine::ui::ImageView>("//Image_curIcon"),
        .frame = binder.ref<engine::ui::ImageView>("//Image_curFrame"),
        .name = binder.ref<engine::ui::Text>("//Text_curName"),
        .level = binder.ref<engine::ui::Text>("//Text_level"),
        .gained = binder.ref<engine::ui::Text>("//Text_gained"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_exp"),
        .preview = binder.ref<engine::ui::LoadingBar>("//LoadingBar_preview"),
        .exp = binder.ref<engine::ui::Text>("//Text_exp"),
        .attrPanel = binder.ref<engine::Node>("//Panel_attr"),
        .maxPanel = binder.ref<engine::Node>("//Panel_max"),
        .attrs = {},
        .strip = {},
        .slots = {},
        .cost = binder.ref<engine::ui::Text>("//Text_cost"),
        .strengthen = binder.onClickRef<engine::ui::Button>("//Button_qh", [this] { pressStrengthen(); }),
        .fill = binder.onClickRef<engine::ui::Button>("//Button_fill", [this] { autoFill(); }),
    };
    binder.need<engine::Node>("//Image_tabCheck")->setVisible(true);
    binder.onClick("//Button_back", [this] { close(); });

    const SlotMap& lineup = getOnePartnerArray(args_.position);
    const auto heroSlot = lineup.find(FormationPosType::partner);
    if (heroSlot != lineup.end()) {
        // Without a hero in the partner slot, or without its table row, the portrait stays as the
        // layout has it and the window still opens.
        if (const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(heroSlot->second);
            hero && hero->row != nullptr) {
            const GlobalFun::FaceModel face =
                GlobalFun::getKnightIconAndModel(hero->data.uuid, hero->data.defineid, hero->data.tplevel);
            UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_heroIcon"),
                                GlobalFun::getKnightIcon(std::to_string(face.face)), false);
            UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_heroFrame"),
                                GlobalFun::getHeroBorder(hero->row->color), false);
        }
    }

    for (int slot = 1; slot <= HQDataPool::kSlots; ++slot) {
        auto& panel = binder.ref<engine::ui::Widget>("//Panel_tool" + std::to_string(slot));
        WidgetBinder part = binderFor(panel, "strip " + std::to_string(slot));
        w_->strip.push_back({
            .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
            .frame = part.ref<engine::ui::ImageView>("//Image_frame"),
            .level = part.ref<engine::ui::Text>("//Text_level"),
            .selected = part.ref<engine::Node>("//Image_selected"),
        });
        UIExtends::onClicked(&panel, [this, slot](engine::ui::Widget*) { selectTool(slot); });
    }
    // Panel names count from 1 and materials_ from 0, so "//Panel_mat1" removes material 0.
    for (std::size_t i = 0; i < kMaterials; ++i) {
        auto& panel = binder.ref<engine::Node>("//Panel_mat" + std::to_string(i + 1));
        WidgetBinder part = binderFor(panel, "material " + std::to_string(i + 1));
        w_->slots.push_back({
            .add = part.onClickRef<engine::ui::Widget>("//Button_add", [this] { openChooser(); }),
            .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
            .frame = part.ref<engine::ui::ImageView>("//Image_frame"),
            .remove =
                part.onClickRef<engine::ui::Widget>("//Button_remove", [this, i] { removeMaterial(i); }),
        });
    }
    for (std::size_t i = 0; i < 4; ++i) {
        auto& panel = binder.ref<engine::Node>("//Panel_attr" + std::to_string(i + 1));
        WidgetBinder part = binderFor(panel, "attribute " + std::to_string(i + 1));
        w_->attrs.push_back({
            .panel = panel,
            .name = part.ref<engine::ui::Text>("//Text_name"),
            .value = part.ref<engine::ui::Text>("//Text_value"),
            .add = part.ref<engine::ui::Text>("//Text_add"),
        });
    }
    // When the animation reports that it is no longer starting, the buttons are released and the
    // window is redrawn. This is the redraw that brings the new snapshot taken in onUpdated onto
    // the screen.
    tips_ = AttrTipsUI::create(
        w_->tips, nullptr,
        [this](bool started) {
            if (!started) {
                enableButtons(true);
                redraw();
            }
        },
        false);
    drawStrip();
    redraw();
    setButtonMode();
}

void HQDevelopUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // build leaves the widgets unset when the tool is not found, so there may be no top bar to
    // bring in.
    if (w_.has_value()) {
        TopBarUI::entrance(w_->topBar, this, 1, false);
    }
}

// The mode is not stored: no material at all means automatic, one is enough for manual. The
// button's title therefore has to be refreshed whenever materials_ changes.
bool HQDevelopUI::autoMode() const {
    return std::all_of(materials_.begin(), materials_.end(), [](const bag::SoulToolPtr& m) { return !m; });
}

double HQDevelopUI::addedExp() const {
    double sum = 0;
    for (const bag::SoulToolPtr& material : materials_) {
        sum += material ? static_cast<double>(HQDataPool::feedExp(*material)) : 0.0;
    }
    return sum;
}

bool HQDevelopUI::buttonsEnabled() const {
    return enabled_;
}

// The flag is stored even before the widgets exist, and pressStrengthen tests it as well, so a
// direct call is held back just like a tap on the disabled button.
void HQDevelopUI::enableButtons(bool enabled) {
    enabled_ = enabled;
    if (!w_) {
        return;
    }
    UIExtends::setBtnStateEnable(w_->strengthen, enabled);
    UIExtends::setBtnStateEnable(w_->fill, enabled);
    for (const MaterialSlot& slot : w_->slots) {
        UIExtends::setBtnStateEnable(slot.add, enabled);
    }
}

void HQDevelopUI::setButtonMode() {
    if (w_.has_value()) {
        w_->strengthen->setTitleText(autoMode() ? "自动强化" : "强化");
    }
}

void HQDevelopUI::drawStrip() {
    const std::array<std::string, HQDataPool::kSlots> worn = HQDataPool::getSoulToolDataPos(args_.position);
    for (std::size_t i = 0; i < w_->strip.size(); ++i) {
        const ToolEntry& entry = w_->strip[i];
        // The uuid is noted even if the inventory has no such tool; selectTool looks the tool up
        // again before it uses it. A tool that is not worn by this hero gets no selection mark, as
        // no slot matches uuid_.
        stripUuids_[i] = worn[i];
        const bag::SoulToolPtr tool =
            worn[i].empty() ? nullptr : InventoryData::get().GetSoulToolWithUUID(worn[i]);
        const bool filled = tool && tool->row != nullptr;
        entry.icon->setVisible(filled);
        entry.frame->setVisible(filled);
        entry.level->setVisible(filled);
        entry.selected->setVisible(filled && worn[i] == uuid_);
        if (filled) {
            UIExtends::setImage(entry.icon, GlobalFun::getHunqiIcon(tool->row->icon), false);
            UIExtends::setImage(entry.frame, GlobalFun::getQuilityBorder(tool->row->quality_color), false);
            entry.level->setString(std::to_string(tool->data.qhlevel));
        }
    }
}

std::string HQDevelopUI::levelText() const {
    return !w_ ? std::string() : w_->level->getString();
}

std::string HQDevelopUI::expText() const {
    return !w_ ? std::string() : w_->exp->getString();
}

// Rebuilds the whole view from record_ and materials_ and also releases the buttons. What may not
// apply is hidden first and shown again further down, so nothing remains from the tool drawn
// before.
void HQDevelopUI::redraw() {
    if (!record_ || !w_) {
        return;
    }
    enableButtons(true);
    for (std::size_t i = 0; i < kMaterials; ++i) {
        const bag::SoulToolPtr& material = materials_[i];
        const MaterialSlot& slot = w_->slots[i];
        slot.add->setVisible(!material);
        slot.icon->setVisible(material != nullptr);
        slot.frame->setVisible(material != nullptr);
        slot.remove->setVisible(material != nullptr);
        if (material && material->row != nullptr) {
            UIExtends::setImage(slot.icon, GlobalFun::getHunqiIcon(material->row->icon), false);
            UIExtends::setImage(slot.frame, GlobalFun::getQuilityBorder(material->row->quality_color), false);
        }
    }
    const double added = addedExp();
    w_->effect->setVisible(added > 0);
    const gamedata::HunqiBaseRow& row = *record_->row;
    const std::int64_t colour = row.quality_color;
    const auto level = static_cast<std::int64_t>(record_->data.qhlevel);
    UIExtends::setImage(w_->icon, GlobalFun::getHunqiIcon(row.icon), false);
    UIExtends::setImage(w_->frame, GlobalFun::getQuilityBorder(colour), false);
    w_->name->setString(row.name);
    w_->level->setString(std::to_string(level) + "级");
    w_->gained->setVisible(false);
    for (const AttrRowWidgets& attr : w_->attrs) {
        attr.panel->setVisible(false);
    }
    const std::int64_t top = HQDataPool::maxLevel();
    const bool atTop = level >= top;
    w_->maxPanel->setVisible(atTop);
    w_->attrPanel->setVisible(!atTop);
    reached_ = level;
    if (atTop) {
        // There is no next level to measure against, so the last level's own amount stands on both
        // sides of the slash with a full bar. The return skips the preview, the attribute rows and
        // the cost.
        const double e = HQDataPool::levelExp(top, colour);
        w_->bar->setPercent(100);
        w_->preview->setVisible(false);
        w_->exp->setString(hqNumber(e) + "/" + hqNumber(e));
        return;
    }
    // The amount for going from this level to the next is stored in the next level's row. At level
    // 4 with 30 inside and 120 in row 5, the bar stands at 25 percent and neededExp_ is 90.
    const double next = HQDataPool::levelExp(level + 1, colour);
    const double exp = record_->data.qhexp;
    neededExp_ = next - exp;
    reached_ = HQDataPool::getSoulToolLevelAddExp(colour, level, exp, added);
    const std::int64_t gained = reached_ - level;
    w_->bar->setPercent(next > 0 ? static_cast<float>(std::floor(exp / next * 100)) : 0);
    w_->preview->setVisible(true);
    // Capped at 100 because the materials may carry the tool over several levels: 30 inside and
    // 200 added against 120 would be 191 percent. A missing next amount gives 0 instead of a
    // division by zero.
    w_->preview->setPercent(next > 0 ? static_cast<float>(std::min(100.0, (added + exp) / next * 100)) : 0);
    w_->exp->setString(hqNumber(exp) + "/" + hqNumber(next));
    // Attributes are looked up at the current and at the reached level, and the difference is
    // shown as the gain. Both come from the table by definition id and level, so extra attributes
    // are not part of them.
    const gamedata::AttrMap now = itemloader::GetItemValueSoulTool(row.defineid, level);
    const gamedata::AttrMap then = itemloader::GetItemValueSoulTool(row.defineid, reached_);
    const std::vector<std::string> keys = hqWeightOrder(now);
    // The layout has four rows. With fewer attributes the rest stay hidden, and beyond four the
    // lighter ones are dropped.
    for (std::size_t i = 0; i < keys.size() && i < 4; ++i) {
        const AttrRowWidgets& attr = w_->attrs[i];
        const std::string& key = keys[i];
        attr.panel->setVisible(true);
        attr.name->setString(GlobalFun::ProtyName(key) + ":");
        attr.value->setString("+" + hqShow(key, now.at(key)));
        attr.add->setVisible(gained > 0);
        if (gained > 0) {
            const auto found = then.find(key);
            attr.add->setString("+" + hqShow(key, (found == then.end() ? 0.0 : found->second) - now.at(key)));
        }
    }
    if (gained > 0) {
        w_->gained->setVisible(true);
        w_->gained->setString("+" + std::to_string(gained));
    }
    // One point of experience costs 1000 of the bound currency, so 250 points cost 250000. The
    // same factor stands in manualStrengthen and automaticStrengthen and has to change together
    // with this one, or the price shown differs from the price checked.
    const double cost = added * 1000;
    w_->cost->setString(GlobalFun::GetWan(cost));
    const auto balance = PlayerData::get().MoneyBag.find(RewardType::bind);
    // A currency missing from the bag counts as 0. With no material the cost is 0 too and keeps
    // the normal colour.
    const double held = balance == PlayerData::get().MoneyBag.end() ? 0.0 : balance->second;
    w_->cost->setTextColor(cost <= held ? kHQCostNormal : kHQCostShort);
}

void HQDevelopUI::selectTool(int slot) {
    if (slot < 1 || slot > HQDataPool::kSlots) {
        return;
    }
    const std::string& uuid = stripUuids_[static_cast<std::size_t>(slot - 1)];
    const bag::SoulToolPtr tool = uuid.empty() ? nullptr : InventoryData::get().GetSoulToolWithUUID(uuid);
    if (!tool || tool->row == nullptr) {
        return;
    }
    // The animation of the tool shown before is stopped first, since its end would touch the
    // widgets that now belong to another tool.
    if (tips_) {
        tips_->stopAllAni();
    }
    // Copied before drawStrip, because uuid refers into stripUuids_, which drawStrip rewrites.
    // drawStrip also needs the new uuid_ to place the selection mark.
    uuid_ = uuid;
    record_ = snapshotOf(tool);
    worn_ = getEquipPos(uuid_);
    drawStrip();
    redraw();
    enableButtons(true);
}

void HQDevelopUI::openChooser() {
    std::vector<bag::SoulToolPtr> chosen;
    for (const bag::SoulToolPtr& material : materials_) {
        if (material) {
            chosen.push_back(material);
        }
    }
    showUI(eUI::UI_ChooseHeroUI, growth::ChooseArgs{.kind = ItemShowType::soultool});
    // The window's arguments carry just the kind of item; the current picks, the tool being
    // strengthened and the experience missing to the next level travel in this event, sent once
    // the window is shown. The cast drops a fraction, so 90.7 becomes 90.
    EventManager::sendEvent(evt::OPEN_CHOOSE{ChooseList{std::move(chosen)}, uuid_,
                                             static_cast<std::int64_t>(neededExp_), std::nullopt});
}

// The new choice replaces the old one instead of adding to it. Entries beyond kMaterials are
// ignored, and an empty choice puts the window back into automatic mode.
void HQDevelopUI::onChosen(const evt::HQ_SOULTOOL_CHOOSE& chosen) {
    materials_ = {};
    for (std::size_t i = 0; i < chosen.chosen.size() && i < kMaterials; ++i) {
        materials_[i] = chosen.chosen[i];
    }
    redraw();
    setButtonMode();
}

void HQDevelopUI::removeMaterial(std::size_t slot) {
    if (slot >= kMaterials) {
        return;
    }
    // The slot is emptied in place and the others do not move up, so the indices held by the
    // remove buttons stay right.
    materials_[slot] = nullptr;
    setButtonMode();
    redraw();
}

// Changes just the data; the callers refresh the view, as some of them have more to change first.
void HQDevelopUI::clearMaterials() {
    materials_ = {};
}

void HQDevelopUI::autoFill() {
    clearMaterials();
    const std::vector<bag::SoulToolPtr> usable = growth::usableSoulTools(uuid_);
    if (usable.empty()) {
        // No return here: the slots were already cleared, so the redraw below has to run to show
        // them empty.
        GlobalFun::showErroTips(kHQNoCandidate);
    }
    // Takes the first tools in the order usableSoulTools gives, without regard to the room left.
    // Too much experience is caught later, when manualStrengthen compares the total with the room.
    for (std::size_t i = 0; i < usable.size() && i < kMaterials; ++i) {
        materials_[i] = usable[i];
    }
    setButtonMode();
    redraw();
}

void HQDevelopUI::pressStrengthen() {
    if (!record_ || !enabled_) {
        return;
    }
    if (autoMode()) {
        automaticStrengthen();
    } else {
        manualStrengthen();
    }
}

void HQDevelopUI::manualStrengthen() {
    if (record_->data.qhlevel >= HQDataPool::maxLevel()) {
        GlobalFun::showErroTips(kHQAtTop);
        return;
    }
    if (autoMode()) {
        GlobalFun::showErroTips(kHQNoMaterial);
        return;
    }
    std::vector<std::string> uuids;
    for (const bag::SoulToolPtr& material : materials_) {
        if (material) {
            uuids.push_back(material->data.uuid);
        }
    }
    const double total = addedExp();
    // The uuids and the total are captured by value because the confirmation window may call this
    // after manualStrengthen has returned. Nothing is sent when the balance does not cover the
    // cost.
    const auto goOn = [this, uuids, total] {
        if (PlayerData::get().BindEnough(total * 1000)) {
            send(uuids, total);
        }
    };
    const double room =
        HQDataPool::roomToTop(record_->row->quality_color, record_->data.qhlevel, record_->data.qhexp);
    // Asks just when experience would be lost: with room for 650, a total of 650 goes straight
    // through and 651 brings up the question.
    if (total > room) {
        showUI(eUI::UI_CommonYesOrNo,
               CommonYesOrNoUI::Args{.text = kHQOverflow,
                                     .first = {GlobalFun::getConsStr(kTextDrop),
                                               [this] {
                                                   // Declining gives up the whole selection, so the
                                                   // button's title returns to automatic as well.
                                                   clearMaterials();
                                                   redraw();
                                                   setButtonMode();
                                               }},
                                     .second = {GlobalFun::getConsStr(kTextGoOn), goOn}});
        return;
    }
    goOn();
}

// Picks food straight from the usable tools without filling the material slots, so the number is
// bounded by the room to the top level and not by kMaterials. The player confirms the target level
// first and, if the picks overflow, a second time before payment.
void HQDevelopUI::automaticStrengthen() {
    const std::int64_t level = record_->data.qhlevel;
    if (level >= HQDataPool::maxLevel()) {
        GlobalFun::showErroTips(kHQAtTop);
        return;
    }
    const std::int64_t colour = record_->row->quality_color;
    const double room = HQDataPool::roomToTop(colour, level, record_->data.qhexp);
    const std::vector<bag::SoulToolPtr> usable = growth::usableSoulTools(uuid_);
    if (usable.empty()) {
        GlobalFun::showErroTips(std::string(kHQNoCandidate) + "！");
        return;
    }
    std::vector<std::pair<std::string, double>> candidates;
    for (const bag::SoulToolPtr& tool : usable) {
        candidates.emplace_back(tool->data.uuid, static_cast<double>(HQDataPool::feedExp(*tool)));
    }
    const hqdevelop::AutoPick pick = hqdevelop::pickForRoom(candidates, room);
    // The level is worked out from what was really picked, with the same function the preview
    // uses, so the question names the level the feeding should reach.
    const std::int64_t target =
        HQDataPool::getSoulToolLevelAddExp(colour, level, record_->data.qhexp, pick.total);
    const double cost = std::floor(pick.total * 1000);
    const auto pay = [this, pick, cost] {
        if (PlayerData::get().BindEnough(cost)) {
            send(pick.uuids, pick.total);
        }
    };
    // The closures hold copies of the pick and of each other, since the two windows answer one
    // after the other when the locals here are gone. Declining needs no callback because
    // materials_ was not touched.
    const auto goOn = [this, pick, pay] {
        if (!pick.overflow) {
            pay();
            return;
        }
        showUI(eUI::UI_CommonYesOrNo,
               CommonYesOrNoUI::Args{.text = kHQOverflow,
                                     .first = {GlobalFun::getConsStr(kTextDrop), {}},
                                     .second = {GlobalFun::getConsStr(kTextGoOn), pay}});
    };
    showUI(eUI::UI_CommonYesOrNo,
           CommonYesOrNoUI::Args{
               .text = "是否消耗背包中所有魂器将魂器等级提升至" + std::to_string(target) + "级",
               .first = {GlobalFun::getConsStr(kTextDrop), {}},
               .second = {GlobalFun::getConsStr(kTextAutoGoOn), goOn}});
}

void HQDevelopUI::send(const std::vector<std::string>& uuids, double total) {
    // Remembered for onUpdated, which shows this amount when the tool gains experience without
    // rising a level.
    lastFed_ = total;
    w_->preview->setVisible(false);
    sendMsg_SouToolQianghua(uuid_, uuids);
}

// Handles the update of a soul tool in two stages: the strip and the formation are brought up to
// date for whichever tool changed, and the result is shown just for the tool on display.
void HQDevelopUI::onUpdated(const evt::HQ_SOULTOOL_QIANGHUA& updated) {
    const bag::SoulToolPtr& record = updated.record;
    if (!record || !w_) {
        return;
    }
    drawStrip();
    if (const auto place = getEquipPos(record->data.uuid)) {
        // A worn tool counts towards its hero, so the formation runtime is given the new record
        // for that position and slot.
        FormationRuntimeMgr::get().syncitem(place->first, place->second, record);
    }
    if (record->data.uuid != uuid_ || !record_) {
        return;
    }
    // The old level comes from the snapshot. A record shared with the inventory could already hold
    // the new level, and the rise would go unnoticed.
    const std::int64_t oldLevel = record_->data.qhlevel;
    const std::int64_t newLevel = record->data.qhlevel;
    resultLines_.clear();
    // Cleared so that attributes from an earlier rise are not rolled again.
    roll_ = {};
    std::vector<AttrTipsUI::TextData> lines;
    if (newLevel > oldLevel) {
        const gamedata::AttrMap before = itemloader::GetItemValueSoulTool(record->data.defineid, oldLevel);
        const gamedata::AttrMap after = itemloader::GetItemValueSoulTool(record->data.defineid, newLevel);
        const std::string first = GlobalFun::getConsStr(kTextNewLevel, newLevel);
        resultLines_.push_back(first);
        lines.push_back(AttrTipsUI::makeTextData(1, first, {255, 255, 255}, 24,
                                                 AttrTipsUI::Target{"level", w_->level->weak_from_this()}));
        // Each rolling number has a format, a start, an end and a rate under the same key, which
        // is also the key of the line's target. Going from level 3 to 5 sets 3, 5 and a rate of 2.
        roll_.formats["level"] = GlobalFun::getStrFromCsv(kTextLevelRoll, "%d级");
        roll_.from["level"] = static_cast<double>(oldLevel);
        roll_.to["level"] = static_cast<double>(newLevel);
        roll_.rates["level"] = {"value", static_cast<double>(newLevel - oldLevel)};
        const std::vector<std::string> keys = hqWeightOrder(after);
        // Limited to the four rows redraw fills. Line i points at row i, which is the same
        // attribute as long as the old and new levels have the same keys in the same weight order.
        for (std::size_t i = 0; i < keys.size() && i < 4; ++i) {
            const std::string& key = keys[i];
            const auto was = before.find(key);
            // An attribute the old level lacked starts from 0, so its full value is shown as the
            // gain.
            const double from = was == before.end() ? 0.0 : was->second;
            const double gain = after.at(key) - from;
            const std::string text = GlobalFun::ProtyName(key) + " + " + hqShow(key, gain);
            resultLines_.push_back(text);
            lines.push_back(AttrTipsUI::makeTextData(
                1, text, {255, 255, 255}, 24, AttrTipsUI::Target{key, w_->attrs[i].value->weak_from_this()}));
            roll_.formats[key] = GlobalFun::getStrFromCsv(kTextValueRoll, "+%s");
            roll_.from[key] = from;
            roll_.to[key] = after.at(key);
            roll_.rates[key] = {key, gain};
        }
    } else {
        // Without a rise there is nothing to count up, so a single message names the experience
        // fed. resultLines_ keeps it as plain text, while the animation gets the same words in two
        // colours.
        const std::string text = "强化成功！魂器经验增加" + hqNumber(lastFed_);
        resultLines_.push_back(text);
        lines.push_back(
            AttrTipsUI::makeTextData(2,
                                     GlobalFun::makeRichTextFontData("强化成功！魂器经验增加", 24, "FFFFFF") +
                                         GlobalFun::makeRichTextFontData(hqNumber(lastFed_), 24, "FFFF00"),
                                     {255, 255, 255}, 24, AttrTipsUI::Target{"TOPMOVE", {}}));
    }
    const bool rose = newLevel > oldLevel;
    tips_->setTextData(std::move(lines));
    tips_->renderAndAni(
        [this, record] {
            clearMaterials();
            // Takes a new snapshot by uuid_, with the record from the event as a fallback if the
            // inventory does not return one. From here on the next update is compared with the new
            // level.
            record_ = snapshotOf(InventoryData::get().GetSoulToolWithUUID(uuid_));
            if (!record_) {
                record_ = snapshotOf(record);
            }
            // Locks the buttons while the result plays; the callback given to AttrTipsUI::create
            // releases them again.
            enableButtons(false);
            setButtonMode();
        },
        {},
        [this, rose]() -> std::optional<AttrTipsRollData> {
            // Without a rise roll_ is empty, and returning no data tells the animation that no
            // number has to roll.
            if (!rose) {
                return std::nullopt;
            }
            return roll_;
        });
}

// Treats a ret of 1 as the failure and ignores other values, since a successful feeding is shown
// through onUpdated. On failure the chosen materials are dropped and the redraw brings back the
// preview bar that send had hidden, unless the tool is at the top level.
void HQDevelopUI::onReply(const evt::HQ_SOULTOOL_QIANGHUA_SUC& reply) {
    if (reply.reply.ret != 1) {
        return;
    }
    GlobalFun::showErroTips(kHQFailed);
    clearMaterials();
    redraw();
}
