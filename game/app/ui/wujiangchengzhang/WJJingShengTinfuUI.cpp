/*
 * Shows one talent of one hero and sends the request to raise it. build looks up the hero and the
 * tree node, picks one of two layouts and binds the widgets; findTaken then copies the talent's
 * level out of the hero record, and redraw fills the widgets from it. A new hero record repeats
 * those last two steps. onUpgrade shuts the button before it sends and release opens it again, so
 * a request has to be followed by one of the events that call release.
 */
#include "app/ui/wujiangchengzhang/WJJingShengTinfuUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/WJjingShengMsg.h"

#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(WJJingShengTinfuUI);
// "sample-hero" is the hero that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(WJJingShengTinfuUI, [] {
    return UIArgs::of(WJJingShengTinfuUI::Args{.heroUuid = "sample-hero", .position = 1, .state = 2});
});

namespace {

constexpr engine::Color3B kTinfuEnough{255, 255, 255};
constexpr engine::Color3B kTinfuShort{255, 0, 0};

// The percent bonuses that redraw may gather into one shared line instead of listing them singly.
bool isGroupKey(const std::string& key) {
    return key == "atkpercent" || key == "defpercent" || key == "maxhppercent" || key == "mdefpercent";
}

std::string valueText(const std::string& key, double value) {
    return GlobalFun::getEveryAttrShowValue(key, value).second;
}

}  // namespace

void WJJingShengTinfuUI::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

// Falls back to 0 without a hero or its row, which lets build call getNode before it has checked
// hero_.
std::int64_t WJJingShengTinfuUI::treeId() const {
    return hero_ && hero_->row != nullptr ? hero_->row->talentid : 0;
}

void WJJingShengTinfuUI::findTaken() {
    // Cleared first so that a talent gone from the record, as after a reset, reads as level 0 and
    // not as its old level.
    takenLevel_.reset();
    if (!hero_) {
        return;
    }
    for (const pkt::TalentData& talent : hero_->data.talentlist) {
        if (talent.pos == args_.position) {
            takenLevel_ = talent.level;
        }
    }
}

std::int64_t WJJingShengTinfuUI::currentLevel() const {
    return takenLevel_.value_or(0);
}

void WJJingShengTinfuUI::build() {
    hero_ = InventoryData::get().GetHeroDataWithUUID(args_.heroUuid);
    node_ = WJJingShengDataPool::getNode(treeId(), args_.position);
    if (!hero_ || node_ == nullptr) {
        engine::log::error("talent window: hero or node {} of tree {} missing; not shown", args_.position,
                           treeId());
        close();
        return;
    }
    // The title flag settles three things that must agree: the layout, the number of lines and
    // whether title_ is filled.
    const bool title = node_->bigtitle == 1;
    lineCount_ = title ? 3 : 2;
    WidgetBinder binder = bindLayout(title ? kTitleLayout : kSkillLayout);
    binder.onClick("//Panel_Root", [this] { close(); });
    binder.need<engine::ui::ImageView>("//Image_icon")
        ->loadTexture(GlobalFun::getJingShengTalentIcon(std::to_string(node_->icon)));
    binder.need<engine::ui::Text>("//Text_name")->setString(node_->name);
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Text_hint"));
    widgets_ = Widgets{
        .level = binder.ref<engine::ui::Text>("//Text_level"),
        .caption = binder.ref<engine::ui::Text>("//Text_caption"),
        .lines = refsOf<engine::ui::Text, 3>([&](std::size_t index) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_attr" + std::to_string(index + 1));
        }),
        .arrows = refsOf<engine::Node, 3>([&](std::size_t index) -> engine::Node& {
            return binder.ref<engine::Node>("//Image_arrow" + std::to_string(index + 1));
        }),
        .allPanel = binder.ref<engine::Node>("//Panel_all"),
        .allCaption = binder.ref<engine::ui::Text>("//Text_allcaption"),
        .allValue = binder.ref<engine::ui::Text>("//Text_allvalue"),
        .cost = binder.ref<engine::Node>("//Panel_cost"),
        .costIcon = binder.ref<engine::ui::ImageView>("//Image_cost"),
        .costText = binder.ref<engine::ui::Text>("//Text_cost"),
        .tip = binder.ref<engine::ui::Text>("//Text_tip"),
        .upgrade = binder.onClickRef<engine::ui::Button>("//Button_upgrade", [this] { onUpgrade(); }),
    };
    if (title) {
        title_ = TitleWidgets{.icon = binder.ref<engine::ui::ImageView>("//Image_title"),
                              .name = binder.ref<engine::ui::Text>("//Text_title")};
    }
    widgets_->allPanel->setVisible(false);

    registEvent(EventHandler([this](const evt::UPDATE_KNIGHT_DATA& update) {
        if (update.hero && update.hero->data.uuid == args_.heroUuid) {
            hero_ = update.hero;
        }
        // findTaken comes first because redraw takes the level from takenLevel_.
        findTaken();
        redraw();
        release();
    }));
    // A refusal or a time-out ends the wait without a new record: the button must take touches again.
    registEvent([this](const evt::UI_HIDE& hidden) {
        if (hidden.window == static_cast<int>(eUI::UI_WAITINGLAYER)) {
            release();
        }
    });
    findTaken();
    redraw();
}

bool WJJingShengTinfuUI::upgradeTakesTouches() const {
    return widgets_.has_value() && widgets_->upgrade->isTouchEnabled();
}

void WJJingShengTinfuUI::release() {
    if (widgets_) {
        widgets_->upgrade->setTouchEnabled(true);
    }
}

void WJJingShengTinfuUI::redraw() {
    const std::int64_t level = currentLevel();
    widgets_->level->setString(std::to_string(level) + "/" + std::to_string(node_->maxlevel));
    for (engine::ui::Text* line : widgets_->lines) {
        line->setVisible(false);
    }
    const bool atTop = level >= node_->maxlevel;
    // Below the top the window previews the next level: at 2 of 5 it shows row 3. At 5 of 5 there
    // is no next one, so row 5 is shown.
    std::int64_t shown = level + 1;
    if (atTop) {
        widgets_->cost->setVisible(false);
        widgets_->tip->setVisible(true);
        widgets_->tip->setString("最高等级");
        if (node_->bigtitle != 1) {
            widgets_->caption->setString("当前属性");
        }
        shown = level;
    } else {
        // The state is the one handed over when the window opened; redraw does not work it out
        // again. An open node shows its cost, a shut one the tip.
        const bool open = args_.state == WJJingShengDataPool::ACTIVATED ||
                          args_.state == WJJingShengDataPool::CAN_ACTIVATED;
        widgets_->cost->setVisible(open);
        widgets_->tip->setVisible(!open);
        // Only this state replaces the tip's text; NOT_ACTIVATED keeps the one in the layout.
        if (args_.state == WJJingShengDataPool::NOT_ACTIVATED2) {
            widgets_->tip->setString("不可激活");
        }
    }
    const gamedata::PromotionEntry* row =
        WJJingShengDataPool::getPromotiionAttr(treeId(), args_.position, shown);
    // The lines were hidden above, so a level without a row leaves them blank.
    if (row == nullptr) {
        return;
    }
    std::vector<std::pair<std::string, double>> entries;
    for (const gamedata::AttrMap& map : row->addvalue) {
        for (const auto& [key, value] : map) {
            entries.emplace_back(key, value);
        }
    }
    // Grouping starts at four entries. Four percent keys plus one other give one main line and a
    // group of four; atkpercent and defpercent alone both stay main lines.
    std::vector<std::pair<std::string, double>> main;
    std::vector<std::pair<std::string, double>> group;
    for (const auto& entry : entries) {
        (entries.size() >= 4 && isGroupKey(entry.first) ? group : main).push_back(entry);
    }
    for (std::size_t index = 0; index < main.size() && index < widgets_->lines.size(); ++index) {
        widgets_->lines[index]->setVisible(true);
        widgets_->lines[index]->setString(GlobalFun::ProtyName(main[index].first) + "+" +
                                          valueText(main[index].first, main[index].second));
        widgets_->arrows[index]->setVisible(!atTop);
    }
    if (lineCount_ == 3) {
        widgets_->lines[2]->setVisible(true);
        // With a group, allPanel stands in for the third line.
        if (!group.empty()) {
            // The panel shows the last entry's value for the whole group, which fits only while
            // the grouped bonuses are equal. A group of one is captioned with its own name.
            const auto& last = group.back();
            widgets_->allPanel->setVisible(true);
            widgets_->lines[2]->setVisible(false);
            widgets_->allCaption->setString(group.size() > 1 ? "全属性+"
                                                             : GlobalFun::ProtyName(last.first) + "+");
            widgets_->allValue->setString(valueText(last.first, last.second));
        }
        if (title_) {
            title_->icon->loadTexture(WJJingShengDataPool::getTitleInfoIcon(node_->titleid));
            title_->name->setString(WJJingShengDataPool::getTitleInfoName(node_->titleid));
        }
    }
    // A cost is read as type, id and amount, so it needs at least 3 numbers; only the row's first
    // cost is shown. It sits in the row of the level to be reached: going from 2 to 3 costs what
    // row 3 says.
    if (!row->lvupconsume.empty() && row->lvupconsume.front().size() >= 3 && !atTop) {
        const auto& cost = row->lvupconsume.front();
        const auto [defineId, showType] = GlobalFun::rewardType2ItemShowType(cost[1], cost[0]);
        if (showType) {
            widgets_->costIcon->loadTexture(
                GlobalFun::getCommodityShowInfoWithShowType(defineId, *showType).icon);
        }
        const std::int64_t held = InventoryData::get().GetItemCount(showType.value_or(0), defineId);
        widgets_->costText->setString(std::to_string(cost[2]) + "/" + std::to_string(held));
        // Holding exactly the amount counts as enough: 50/50 is white, 50/49 is red.
        widgets_->costText->setColor(cost[2] <= held ? kTinfuEnough : kTinfuShort);
    }
}

void WJJingShengTinfuUI::onUpgrade() {
    // Looks the row up afresh with the same level + 1 that redraw previews; where that level has
    // no row or no complete cost, the tap does nothing.
    const gamedata::PromotionEntry* row =
        WJJingShengDataPool::getPromotiionAttr(treeId(), args_.position, currentLevel() + 1);
    if (row == nullptr || row->lvupconsume.empty() || row->lvupconsume.front().size() < 3) {
        return;
    }
    const auto& cost = row->lvupconsume.front();
    const auto [defineId, showType] = GlobalFun::rewardType2ItemShowType(cost[1], cost[0]);
    if (showType && GlobalFun::getGoodsCount(*showType, defineId) >= static_cast<double>(cost[2])) {
        // Shut before sending, so a second tap cannot send the request twice and an early answer's
        // release is not undone.
        widgets_->upgrade->setTouchEnabled(false);
        WJjingShengMsg::sendTalentUprade(args_.heroUuid, static_cast<int>(args_.position));
        return;
    }
    // Reached when the goods are short or the cost has no show type.
    GlobalFun::showGoTo(cost[0], std::nullopt, cost[1]);
}
