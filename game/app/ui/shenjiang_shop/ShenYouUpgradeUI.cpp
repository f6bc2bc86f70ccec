/*
 * Runs the window that activates or upgrades one blessing, from showing its attributes and costs
 * to playing the result. initData() picks one of two views: the cost view when the levels up to
 * the stored one hold, or the broken view, which names the first failing level. upgrade() sends
 * the request and locks the button. The reply goes to updateUpGrade(), which stores the new level
 * and starts the floating tips, and the tips' callbacks then redraw the page and unlock the
 * button. args_.blessing, levelBefore_ and drawnRows_ carry the state between those steps.
 */
#include "app/ui/shenjiang_shop/ShenYouUpgradeUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/AttributeWeight.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"

#include "engine/actions/IntervalActions.h"
#include "engine/ui/ImageView.h"

#include <set>

HG_REGISTER_WINDOW(ShenYouUpgradeUI);

namespace {

// Green marks a rising value or a met condition, red an unmet condition or a short cost, orange a
// covered money cost, and white the neutral case.
constexpr engine::Color4B kGodGreen{0, 255, 0, 255};
constexpr engine::Color4B kGodWhite{255, 255, 255, 255};
constexpr engine::Color4B kGodRed{255, 0, 0, 255};
constexpr engine::Color4B kGodOrange{255, 165, 0, 255};

// A missing row or a missing key counts as 0. This lets level 0, which has no row, be compared
// with level 1 like any other pair of levels.
double godValue(const gamedata::GodLevelRow* row, const std::string& key) {
    if (row == nullptr) {
        return 0;
    }
    const auto found = row->GodAttr.find(key);
    return found == row->GodAttr.end() ? 0 : found->second;
}

// Percentages as the value x 100 with no decimals.
std::string godShown(const std::string& key, double value) {
    // The cast cuts off decimals, so the tiny addition keeps floating-point error from losing a
    // whole percent: 0.29 * 100 comes out just below 29 and would otherwise print as 28%.
    if (GlobalFun::isPercentAttr(key)) {
        return std::to_string(static_cast<std::int64_t>(value * 100 + 1e-9)) + "%";
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

}  // namespace

// Maps the kind of a level's condition to the number that go() passes to the transition manager.
// Kinds of one family share a number, and a kind not listed gives no jump, so go() then only
// closes the window.
std::optional<int> ShenYouUpgradeUI::goWay(std::int64_t kind) {
    using namespace gamedata::GodCheck;
    switch (kind) {
        case HeroLevel:
        case HeroBreakthrough:
        case HeroDestiny:
        case HeroAwakening:
        case SoulGrid:
            return 5;
        case EquipStrengthen:
        case EquipRefine:
        case EquipStar:
        case EquipJewel:
            return 6;
        case TreasureStrengthen:
        case TreasureRefine:
            return 7;
        default:
            return std::nullopt;
    }
}

void ShenYouUpgradeUI::init(const UIArgs& args) {
    GameUI::init(args);
    // args_ is more than the opening argument: updateUpGrade() overwrites its level after each
    // reply, and the drawing code reads the current level from here.
    args_ = readArgs<Args>(args);
    registMember<&ShenYouUpgradeUI::updateUpGrade>();
}

void ShenYouUpgradeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Widget>("//Button_close", [this] { close(); });
    widgets_ = Widgets{
        .level = binder.ref<engine::ui::Text>("//Text_level"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .broken = binder.ref<engine::Node>("//Panel_broken"),
        .cost = binder.ref<engine::Node>("//Panel_cost"),
        .max = binder.ref<engine::Node>("//Panel_max"),
        .effect = binder.ref<engine::Node>("//Node_effect"),
        .success = binder.ref<engine::Node>("//Image_success"),
        .money = binder.ref<engine::ui::Text>("//Text_money"),
        .titleRow = binder.ref<engine::Node>("//Panel_attr_title"),
        .listModel = binder.ref<engine::Node>("//Panel_attr_row"),
        .upgrade = binder.onClickRef<engine::ui::Widget>("//Button_upgrade", [this] { upgrade(); }),
        .upgradeLabel = binder.ref<engine::ui::ImageView>("//Image_btn"),
        .cond = binder.ref<engine::ui::Text>("//Text_cond"),
        .condCaption = binder.ref<engine::ui::Text>("//Text_cond_caption"),
        .nextCaption = binder.ref<engine::ui::Text>("//Text_next_caption"),
        .nextLevel = binder.ref<engine::ui::Text>("//Text_next_level"),
        .brokenCaption = binder.ref<engine::ui::Text>("//Text_broken_caption"),
        .brokenText = binder.ref<engine::ui::Text>("//Text_broken"),
    };
    binder.onClick<engine::ui::Widget>("//Button_go", [this] { go(); });
    // Slots are collected afresh so that their order matches Panel_item_1 onwards; updateCost()
    // fills them from the front.
    slots_.clear();
    for (std::size_t i = 0; i < kSlots; ++i) {
        auto& panel = binder.ref<engine::Node>("//Panel_item_" + std::to_string(i + 1));
        WidgetBinder part = binderFor(panel, "cost " + std::to_string(i + 1));
        slots_.push_back(Slot{
            .panel = panel,
            .name = part.ref<engine::ui::Text>("//Text_name"),
            .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
            .bg = part.ref<engine::ui::ImageView>("//Image_bg"),
            .frame = part.ref<engine::ui::ImageView>("//Image_frame"),
            .count = part.ref<engine::ui::Text>("//Text_count"),
            .item = 0,
        });
        // The handler captures the slot index, not the item, because the item changes with each
        // level. It is read at the moment of the tap.
        part.onClick<engine::ui::Widget>("//Image_icon", [this, i] {
            showUI(eUI::UI_DropinfoAcquire,
                   DropinfoAcquireUI::Args{
                       .defineid = slots_[i].item, .showType = 0, .rewardType = RewardType::commodity});
        });
    }
    // The views start hidden and initData() turns on the one that applies. The attribute row stays
    // hidden for good, since it only serves as the template for clones.
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             widgets_->broken, widgets_->cost, widgets_->max, widgets_->success, widgets_->listModel}) {
        node->setVisible(false);
    }
    makeTips(binder.ref<engine::Node>("//Panel_tips"));
}

// Sets up the tips control through callbacks that tie its animation to this window. They capture
// this and read args_, levelBefore_ and widgets_ when they run, so they see the values left by the
// latest reply.
void ShenYouUpgradeUI::makeTips(engine::Node& panel) {
    tipsDelegate_ = std::make_shared<AttrTipsUIDelegate>();
    tipsDelegate_->attrTipsUI_needUpdate = [](const std::string&, const AttrTipsChange&) { return true; };
    // Only the headline tagged "topmove" gets an action of its own: it rises by 150 and fades out
    // over half a second. Attribute lines are tagged with their key and get null here.
    tipsDelegate_->attrTipsUI_getAction = [](const std::string&,
                                             const std::string& textTag) -> engine::FiniteTimeActionPtr {
        if (textTag != "topmove") {
            return nullptr;
        }
        return engine::Spawn::create(engine::MoveBy::create(0.5, {0, 150}), engine::FadeOut::create(0.5));
    };
    // Supplies the start and end values for rolling the numbers from the old level to the new one.
    // For a percentage going from 0.05 to 0.08 this gives from 5, to 8 and a rate value of 3.
    // Attributes that did not rise are left out.
    tipsDelegate_->attrTipsUI_endAni = [this](const std::string&,
                                              const AttrTipsChange&) -> AttrTipsUIDelegate::EndResult {
        const std::int64_t id = args_.blessing.defineid;
        const gamedata::GodLevelRow* old = ShenYouMainUI::levelRow(id, levelBefore_);
        const gamedata::GodLevelRow* now = ShenYouMainUI::levelRow(id, args_.blessing.level);
        // Without a row for the new level there is nothing to roll, so no data is returned.
        if (now == nullptr) {
            return {std::nullopt, false};
        }
        AttrTipsRollData data;
        for (const auto& [key, value] : now->GodAttr) {
            const double before = godValue(old, key);
            if (value <= before) {
                continue;
            }
            // Percentages roll in the hundreds they are written in.
            const bool percent = GlobalFun::isPercentAttr(key);
            const double scale = percent ? 100 : 1;
            data.formats[key] = percent ? "%s%%" : "%s";
            data.from[key] = before * scale;
            data.to[key] = value * scale;
            data.rates[key] = {"value", (value - before) * scale};
        }
        return {data, false};
    };
    // The cost view is switched on before updateData(), because at the highest level that call
    // swaps it for the max panel. In the other order the max panel would be hidden again.
    tipsDelegate_->attrTipsUI_updatePage = [this](const std::string&, const AttrTipsValue&) {
        widgets_->max->setVisible(false);
        widgets_->cost->setVisible(true);
        widgets_->broken->setVisible(false);
        updateData(args_.blessing.level);
        updateCost();
        // Releases the lock that upgrade() set, now that the page shows the new level.
        widgets_->upgrade->setTouchEnabled(true);
    };
    tips_ = AttrTipsUI_new::create(&panel, tipsDelegate_, "sj");
}

void ShenYouUpgradeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    initData();
}

// Chooses the view from the intact part of the ladder. With level 4 stored and level 3 failing,
// the window shows the attributes of level 2 and the condition of level 3. A blessing at level 0
// has nothing to break and goes straight to the cost view.
void ShenYouUpgradeUI::initData() {
    const GodBlessing& b = args_.blessing;
    const auto [intact, failing] = ShenYouMainUI::checkOldGrade(b.defineid, b.level);
    if (b.level == 0 || intact) {
        widgets_->broken->setVisible(false);
        widgets_->cost->setVisible(true);
        updateData(b.level);
        updateCost();
        return;
    }
    widgets_->broken->setVisible(true);
    widgets_->cost->setVisible(false);
    updateData(failing - 1);
    updateGoMess(failing);
}

// Redraws the name, level and attribute rows for the given level, which is below the stored one in
// the broken view. It also clears the cost slots and the money text, so updateCost() has to run
// after it, not before.
void ShenYouUpgradeUI::updateData(std::int64_t shown) {
    const GodBlessing& b = args_.blessing;
    const std::int64_t max = ShenYouMainUI::getMaxLevel(b.defineid);
    const bool atMax = max <= shown;
    // At the highest open level the max panel replaces both other views, and the jump target is
    // cleared so that go() only closes the window.
    if (atMax) {
        widgets_->max->setVisible(true);
        widgets_->broken->setVisible(false);
        widgets_->cost->setVisible(false);
        goKind_.reset();
    }
    const gamedata::GodLevelRow* first = ShenYouMainUI::levelRow(b.defineid, 1);
    // The effect belongs to the blessing, not to the level, so it is added once and survives later
    // redraws.
    if (!effectMade_ && first != nullptr && !first->GodIconSkill.empty()) {
        if (engine::Armature::Ptr effect =
                GlobalFun::createUiEffect(first->GodIconSkill, static_cast<int>(first->EffectIndex))) {
            widgets_->effect->addChild(effect);
        }
        effectMade_ = true;
    }
    widgets_->name->setString(first != nullptr ? first->GodName : "");
    widgets_->level->setString("当等级:" + std::to_string(shown) + "/" + std::to_string(max));
    // Level 0 uses a different button image, because the first step activates the blessing instead
    // of raising it.
    widgets_->upgradeLabel->loadTexture(shown == 0 ? "common_text/jihuo.png" : "common_text/shenji.png");

    // Old clones must leave the parent before new ones are added, or both sets would overlap.
    // Resetting drawnRows_ also drops the value labels that pointed into them.
    for (const engine::Node::Ptr& row : drawnRows_.nodes) {
        row->removeFromParent();
    }
    drawnRows_ = {};
    rows_.clear();
    const gamedata::GodLevelRow* cur = ShenYouMainUI::levelRow(b.defineid, shown);
    const gamedata::GodLevelRow* next = atMax ? nullptr : ShenYouMainUI::levelRow(b.defineid, shown + 1);
    // Keys come from both levels, so an attribute that first appears at the next level still gets
    // a row. With {a: 10} now and {a: 15, b: 5} next, the rows read a 10 to 15 and b 0 to 5.
    std::set<std::string> union_;
    for (const gamedata::GodLevelRow* row : {cur, next}) {
        if (row != nullptr) {
            for (const auto& [key, value] : row->GodAttr) {
                union_.insert(key);
            }
        }
    }
    widgets_->titleRow->setVisible(true);
    const std::vector<std::string> keys = AttributeWeight::order({union_.begin(), union_.end()});
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = keys[i];
        // At the highest level there is no next value, so the right side shows question marks and
        // neither the green colour nor the arrow appears.
        AttrRow row{key, godShown(key, godValue(cur, key)),
                    atMax ? "???" : godShown(key, godValue(next, key)),
                    !atMax && godValue(cur, key) < godValue(next, key)};
        engine::Node::Ptr node = widgets_->listModel->clone();
        node->setVisible(true);
        node->setPositionY(widgets_->listModel->getPosition().y -
                           static_cast<float>(i) * widgets_->listModel->getContentSize().height);
        widgets_->listModel->getParent()->addChild(node);
        WidgetBinder cell = binderFor(*node, "attribute " + key);
        const std::string title = GlobalFun::ProtyName(key) + ":";
        for (const char* side : {"left", "right"}) {
            auto* label = cell.need<engine::ui::Text>(std::string("//Text_name_") + side);
            label->setString(title);
            label->enableOutline({0, 0, 0, 255}, 1);
        }
        auto* left = cell.need<engine::ui::Text>("//Text_value_left");
        left->setString(row.left);
        left->enableOutline({0, 0, 0, 255}, 1);
        // Remembered by key so that updateUpGrade() can attach each attribute's tip to the label
        // of its current value.
        drawnRows_.valueLabels.insert_or_assign(key, *left);
        auto* right = cell.need<engine::ui::Text>("//Text_value_right");
        right->setString(row.right);
        right->setTextColor(row.rises ? kGodGreen : kGodWhite);
        right->enableOutline({0, 0, 0, 255}, 1);
        auto* arrow = cell.need<engine::Node>("//Image_arrow");
        arrow->setVisible(row.rises);
        if (row.rises) {
            GlobalFun::UpAni(arrow);
        }
        drawnRows_.nodes.push_back(node);
        rows_.push_back(std::move(row));
    }
    // Slots are emptied here even in the broken view, where updateCost() does not run to refill
    // them.
    for (Slot& slot : slots_) {
        slot.panel->setVisible(false);
        slot.item = 0;
    }
    widgets_->money->setString("0");
}

// Fills in the condition and the costs of the level after the stored one. At the highest level, or
// without a row, it returns early and leaves the slots as updateData() cleared them.
void ShenYouUpgradeUI::updateCost() {
    const GodBlessing& b = args_.blessing;
    const std::int64_t next = b.level + 1;
    if (ShenYouMainUI::getMaxLevel(b.defineid) <= b.level) {
        return;
    }
    const gamedata::GodLevelRow* row = ShenYouMainUI::levelRow(b.defineid, next);
    if (row == nullptr) {
        return;
    }
    // Only the first condition kind decides where go() leads; a level without any gives no jump.
    goKind_ = row->ActType.empty() ? std::nullopt : std::optional<std::int64_t>(row->ActType.front());
    widgets_->cond->setString(row->ActDesc);
    widgets_->cond->setTextColor(ShenYouMainUI::levelHolds(b.defineid, next) ? kGodGreen : kGodRed);
    widgets_->condCaption->setString(b.level == 0 ? "激活条件:" : "升级条件:");
    std::size_t slot = 0;
    for (const std::vector<std::int64_t>& cost : row->GainCost) {
        if (cost.size() < 3) {
            continue;
        }
        // Costs other than commodities go to the money label and use up no item slot.
        if (cost[0] != RewardType::commodity) {
            widgets_->money->setString(GlobalFun::GetWan(static_cast<double>(cost[2]), 100000));
            widgets_->money->setTextColor(ShenYouMainUI::costCovered(cost, false) ? kGodOrange : kGodRed);
            continue;
        }
        // Skips instead of ending the loop, so a money cost listed after the last item that fits
        // is still written.
        if (slot >= slots_.size()) {
            continue;
        }
        Slot& s = slots_[slot++];
        s.item = cost[1];
        s.panel->setVisible(true);
        const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(cost[0], cost[1]);
        // The clamp keeps the table index in range: colour 0 becomes 1 and uses element 0, colour
        // 12 becomes 8 and uses element 7. Both tables need at least eight entries.
        const auto colour = static_cast<std::size_t>(std::clamp<std::int64_t>(shown.color, 1, 8));
        s.name->setString(shown.name);
        s.icon->loadTexture(shown.icon);
        s.bg->loadTexture(std::string(GlobaVar::icon_equip_bg[colour - 1]));
        s.frame->loadTexture("common/" + std::string(GlobaVar::COLOR_FRAM[colour - 1]));
        const std::int64_t held = GlobalFun::getCountById(ItemShowType::nomalcom, cost[1]);
        s.count->setString(std::to_string(held) + "/" + std::to_string(cost[2]));
        s.count->setTextColor(held >= cost[2] ? kGodWhite : kGodRed);
    }
}

// Describes the first failing level in the broken view. The condition is red without a check,
// because the caller passes a level that has just failed.
void ShenYouUpgradeUI::updateGoMess(std::int64_t level) {
    const gamedata::GodLevelRow* row = ShenYouMainUI::levelRow(args_.blessing.defineid, level);
    widgets_->nextCaption->setString("下一等级:");
    widgets_->nextLevel->setString(std::to_string(level));
    widgets_->brokenCaption->setString(level == 1 ? "激活条件:" : "升级条件:");
    widgets_->brokenText->setString(row != nullptr ? row->ActDesc : "");
    widgets_->brokenText->setTextColor(kGodRed);
    goKind_ = row == nullptr || row->ActType.empty() ? std::nullopt
                                                     : std::optional<std::int64_t>(row->ActType.front());
}

void ShenYouUpgradeUI::upgrade() {
    // The button's touch state doubles as the "request pending" flag, so a repeated call is
    // dropped while a reply is awaited.
    if (!widgets_->upgrade->isTouchEnabled()) {
        return;
    }
    const GodBlessing& b = args_.blessing;
    const std::int64_t next = b.level + 1;
    // The condition is tested before the costs, so the player is not sent to collect items for a
    // level the lineup cannot take yet. The message differs between a first activation and an
    // upgrade.
    if (!ShenYouMainUI::levelHolds(b.defineid, next)) {
        GlobalFun::showErroTips(b.level > 0 ? kNoUpgrade : kNoActivate);
        return;
    }
    if (const gamedata::GodLevelRow* row = ShenYouMainUI::levelRow(b.defineid, next)) {
        for (const std::vector<std::int64_t>& cost : row->GainCost) {
            // Stops at the first cost that is short, so one tap prompts for one shortage at most.
            if (!ShenYouMainUI::costCovered(cost, true)) {
                return;
            }
        }
    }
    // One request at a time: the button takes touches again with the page update after the reply.
    widgets_->upgrade->setTouchEnabled(false);
    // Only the blessing's id is sent. The local level stays as it is until the reply brings the
    // new one.
    KnightMsg::SendC2S_GodLevelUpPacket(static_cast<std::uint32_t>(b.defineid));
}

void ShenYouUpgradeUI::go() {
    // Copied before close(), so the jump does not depend on the window's members afterwards.
    const std::optional<std::int64_t> kind = goKind_;
    close();
    if (kind) {
        if (const std::optional<int> jump = goWay(*kind)) {
            TransitionManager::jump_(std::int64_t{*jump});
        }
    }
}

void ShenYouUpgradeUI::updateUpGrade(const evt::GOD_SPEED_ACK& ack) {
    // The event is not addressed to one window, so a reply for another blessing is ignored.
    if (ack.reply.defineid != args_.blessing.defineid) {
        return;
    }
    // The old level has to be saved before the next line overwrites it: the tips below and the
    // number roll in makeTips() both compare against it.
    levelBefore_ = args_.blessing.level;
    args_.blessing.level = ack.reply.level;
    widgets_->success->setVisible(true);
    GlobalFun::delayPerform(
        widgets_->success, [node = widgets_->success] { node->setVisible(false); }, 1.0);

    constexpr auto kOrange = GlobaVar::COLOR_3B::ORANGE;
    const engine::Color3B orange{kOrange.r, kOrange.g, kOrange.b};
    std::vector<AttrTipsUI_new::TextData> lines;
    lines.push_back(AttrTipsUI_new::makeTextData(
        1, nullptr, AttrTipsUI_new::makeTextInfo("升级成功！", orange, 24), "topmove"));
    const gamedata::GodLevelRow* old = ShenYouMainUI::levelRow(args_.blessing.defineid, levelBefore_);
    if (const gamedata::GodLevelRow* now =
            ShenYouMainUI::levelRow(args_.blessing.defineid, args_.blessing.level)) {
        // One line is made for each attribute that rose, showing the gain and not the total: 120
        // to 150 gives "+30".
        for (const auto& [key, value] : now->GodAttr) {
            const double before = godValue(old, key);
            if (value <= before) {
                continue;
            }
            // The page has not been redrawn yet, so these labels are still the rows of the old
            // level. An attribute without a drawn row gets a null target.
            const auto label = drawnRows_.valueLabels.find(key);
            lines.push_back(AttrTipsUI_new::makeTextData(
                1, label == drawnRows_.valueLabels.end() ? nullptr : label->second.get(),
                AttrTipsUI_new::makeTextInfo(GlobalFun::ProtyName(key) + ":+" + godShown(key, value - before),
                                             orange, 22),
                key));
        }
    }
    // The copy is taken first, because the next line moves the lines away.
    lastTips_ = lines;
    tips_->setTextData(std::move(lines));
    // Starts the animation only once the texts are set; its callbacks then roll the values, redraw
    // the page and unlock the button.
    tips_->startUp(levelBefore_, args_.blessing.level);
}

// Counts by visibility, which updateData() clears and updateCost() sets for each commodity cost it
// places.
std::size_t ShenYouUpgradeUI::itemSlotsShown() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.panel->isVisible(); }));
}
