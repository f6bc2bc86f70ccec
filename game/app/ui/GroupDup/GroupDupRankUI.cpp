/*
 * Draws the three ranking pages from a reply that is copied once, when the window is initialised.
 * init stores the list, finds the player's own place in it and loads the reward tiers and titles;
 * build binds the widgets, hides the three template rows and creates the tabs. onFuncEvent then
 * shows one page and runs its update method. Each of those fills its list view by cloning a
 * template row only while the list is empty, but redoes the player's own standing on every visit.
 */
#include "app/ui/GroupDup/GroupDupRankUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/GroupDup/GroupDupRewardCells.h"
#include "app/ui/common/LineupLookup.h"

#include "engine/base/WholeNumber.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

HG_REGISTER_WINDOW(GroupDupRankUI);

namespace {

// Tied to the three entries of Widgets::panels, the buttons Button_tab1 to Button_tab3 and the
// branches of onFuncEvent; a further page needs all of them extended.
constexpr int kPages = 3;
// The largest required place that a title row prints as it is: 100 shows as 100, while 101 shows
// as 0.
constexpr std::int64_t kShownSortLimit = 100;
constexpr const char* kAttrAdd = "pvpdamadd";
constexpr const char* kAttrSub = "pvpdamsub";

std::string attrName(const std::string& key) {
    if (key == kAttrAdd) {
        return "PvP伤害加成";
    }
    if (key == kAttrSub) {
        return "PvP伤害减免";
    }
    // A key the name table does not know takes the name of the damage bonus.
    const std::string name = GlobalFun::ProtyName(key);
    // ProtyName handing the key back unchanged counts as not found. The recursion ends after one
    // step, because kAttrAdd returns in the first branch.
    return name == key ? attrName(kAttrAdd) : name;
}

void setNameText(engine::ui::Text* label, const std::string& text, std::int64_t quality) {
    label->setString(text);
    label->setTextColor(GlobalFun::qualityTextColour(quality));
    label->enableOutline({0, 0, 0, 255});
}

// Rounds to the nearest whole number instead of cutting off the fraction: 1234.6 becomes 1235.
std::string wholeNumber(double value) {
    return fmt::format("{:.0f}", value);
}

// Maps colours 1 to 8 to indices 0 to 7 of the frame table. A colour outside that range, such as 0
// or 9, takes the first frame, so the index never leaves those eight entries.
std::size_t frameIndex(std::int64_t colour) {
    return colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour) - 1 : 0;
}

}  // namespace

std::string GroupDupRankUI::percentText(double fraction) {
    const double percent = fraction * 100;
    const double whole = std::round(percent);
    // The product is seldom exact in binary: 0.07 * 100 comes out slightly above 7. The tolerance
    // lets it still count as whole and print as 7.
    if (std::fabs(percent - whole) < 1e-9) {
        return fmt::format("{:.0f}", whole);
    }
    // Reached only with a real fraction: 0.125 gives 12.5. The g format drops trailing zeros and
    // keeps six significant digits, so 0.12345678 prints as 12.3457.
    return fmt::format("{:g}", std::round(percent * 1e6) / 1e6);
}

// Copies the attributes into a vector so they can be sorted, then formats the first two. With
// pvpdamsub 0.1, pvpdamadd 0.125 and some third key, the result is the bonus with +12.5%, then the
// reduction with +10%, and the third is dropped.
std::vector<std::string> GroupDupRankUI::attrLines(const gamedata::GongzhantitleRow& title) {
    std::vector<std::pair<std::string, double>> entries;
    for (const auto& entry : title.attr) {
        entries.emplace_back(std::string(entry.first), entry.second);
    }
    // The map has no order of its own: the bonus before the reduction, then the rest by key.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const auto rank = [](const std::string& key) {
            return key == kAttrAdd ? 0 : key == kAttrSub ? 1 : 2;
        };
        return rank(a.first) != rank(b.first) ? rank(a.first) < rank(b.first) : a.first < b.first;
    });
    std::vector<std::string> lines;
    for (const auto& entry : entries) {
        // Two is the number of attribute texts in a title box, see fillTitleBox.
        if (lines.size() == 2) {
            break;
        }
        lines.push_back(attrName(entry.first) + "+" + percentText(entry.second) + "%");
    }
    return lines;
}

void GroupDupRankUI::init(const UIArgs& args) {
    GameUI::init(args);
    rankList_ = readArgs<Args>(args).sortlist;
    const std::string& own = PlayerData::get().getPalyerId();
    // The place is the position in the list plus one, so it depends on the order of the reply, not
    // on a field of the entry. The first entry with the player's id wins; without one myRankInfo_
    // stays empty, which the pages treat as not ranked.
    for (std::size_t i = 0; i < rankList_.size(); ++i) {
        if (rankList_[i].playerid == own) {
            myRankInfo_ = OwnEntry{rankList_[i], static_cast<std::int64_t>(i) + 1};
            break;
        }
    }
    rewardCfg_ = gamedata::groupDupRankTiers();
    // Copies the rows in table order. updateChengHaoPanel depends on that order, since it takes
    // the entry before a title as the next one to reach.
    for (const gamedata::GongzhantitleRow* row :
         gamedata::loader().table<gamedata::GongzhantitleRow>().sequence()) {
        titleCfg_.push_back(*row);
    }
}

void GroupDupRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close1", [this] { close(); });
    binder.onClick("//Button_close2", [this] { close(); });
    widgets_ = Widgets{
        .panels = {binder.ref<engine::Node>("//Panel_reward"), binder.ref<engine::Node>("//Panel_title"),
                   binder.ref<engine::Node>("//Panel_rank")},
        .rewardList = binder.ref<engine::ui::ListView>("//ListView_reward"),
        .titleList = binder.ref<engine::ui::ListView>("//ListView_title"),
        .rankListView = binder.ref<engine::ui::ListView>("//ListView_rank"),
        .rewardRow = binder.ref<engine::Node>("//Panel_rewardRow"),
        .titleRow = binder.ref<engine::Node>("//Panel_titleRow"),
        .rankRow = binder.ref<engine::Node>("//Panel_rankRow"),
    };
    // These rows are only templates. The update methods clone them and make each clone visible
    // again.
    for (engine::Node* row : {widgets_->rewardRow, widgets_->titleRow, widgets_->rankRow}) {
        row->setVisible(false);
    }
    std::vector<CheckPageBtn> buttons;
    for (int i = 1; i <= kPages; ++i) {
        auto* button = binder.need<engine::ui::Widget>("//Button_tab" + std::to_string(i));
        WidgetBinder tab = binderFor(*button, std::string(kLayout) + " tab");
        buttons.push_back({button, tab.need<engine::Node>("//Image_check"),
                           tab.need<engine::Node>("//Image_uncheck"), nullptr,
                           tab.need<engine::Node>("//Image_disable")});
    }
    // Created after widgets_ is filled, because onFuncEvent dereferences it as soon as a page is
    // shown.
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    tabs_->setShowPage(1);
}

// Gives one true for each page on every call, whatever the player's rank or the loaded data.
std::optional<std::vector<bool>> GroupDupRankUI::onStatusEvent() {
    return std::vector<bool>(kPages, true);
}

// Tab indices count from 1 and panels from 0, so index 2 shows panels[1]. An index outside 1 to
// kPages is ignored and leaves the current page and pageIndex_ as they are.
void GroupDupRankUI::onFuncEvent(int index) {
    if (index < 1 || index > kPages) {
        return;
    }
    pageIndex_ = index;
    for (int i = 0; i < kPages; ++i) {
        widgets_->panels[i]->setVisible(i == index - 1);
    }
    if (index == 1) {
        updateRewardPanel();
    } else if (index == 2) {
        updateChengHaoPanel();
    } else {
        updateRankPanel();
    }
}

// ---- rewards ----

void GroupDupRankUI::fillRewardRow(engine::Node& row, const gamedata::GongzhanRankRewardRow& tier) {
    WidgetBinder binder = binderFor(row, std::string(kLayout) + " reward row");
    auto* crown = binder.need<engine::ui::ImageView>("//Image_crown");
    auto* rank = binder.need<engine::ui::Text>("//Text_rank");
    // The tier's defineid doubles as its first place. If crownOf has no image for it, the text
    // gives the range instead: defineid 4 with EndRank 10 reads 第4~10名.
    const std::string crownImage = groupdup::crownOf(tier.defineid);
    crown->setVisible(!crownImage.empty());
    rank->setVisible(crownImage.empty());
    if (!crownImage.empty()) {
        crown->loadTexture(crownImage);
    } else {
        rank->setString("第" + std::to_string(tier.defineid) + "~" + std::to_string(tier.EndRank) + "名");
    }
    engine::Node* cells[2] = {binder.need<engine::Node>("//Panel_item1"),
                              binder.need<engine::Node>("//Panel_item2")};
    // A lone reward moves to the position marked by Panel_single. This shifts only the cell of
    // this clone; the template keeps its two-cell arrangement.
    if (tier.Reward.size() == 1) {
        cells[0]->setPosition(binder.need<engine::Node>("//Panel_single")->getPosition());
    }
    for (std::size_t slot = 0; slot < 2; ++slot) {
        cells[slot]->setVisible(slot < tier.Reward.size());
        if (slot < tier.Reward.size()) {
            WidgetBinder cell = binderFor(*cells[slot], std::string(kLayout) + " reward cell");
            groupdup::fillRewardCell(cell, tier.Reward[slot], true);
        }
    }
}

// Fills one icon of the player's own or the next tier's rewards. A slot past the end of the list
// hides the icon and returns before the list is indexed, so callers can pass both slots whatever
// the tier holds.
void GroupDupRankUI::setRewardInfo(engine::Node* icon, const std::vector<gamedata::RewardEntry>& rewards,
                                   std::size_t slot) {
    icon->setVisible(slot < rewards.size());
    if (slot >= rewards.size()) {
        return;
    }
    const gamedata::RewardEntry& reward = rewards[slot];
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(icon)) {
        image->loadTexture(GlobalFun::getRewardUiInfo(reward.RewardType, reward.DefineID).icon);
    }
    WidgetBinder binder = binderFor(*icon, std::string(kLayout) + " own reward");
    binder.need<engine::ui::Text>("//Text_count")->setString("x" + std::to_string(reward.Count));
}

void GroupDupRankUI::updateRewardPanel() {
    // The tiers do not change while the window is open, so the rows are built once; a later visit
    // would otherwise append them again.
    if (widgets_->rewardList->getItemCount() == 0) {
        for (const gamedata::GongzhanRankRewardRow& tier : rewardCfg_) {
            engine::Node::Ptr row = widgets_->rewardRow->clone();
            row->setVisible(true);
            fillRewardRow(*row, tier);
            widgets_->rewardList->pushBackCustomItem(row);
        }
    }
    WidgetBinder binder = binderFor(*widgets_->panels[0], std::string(kLayout) + " rewards");
    auto* myRank = binder.need<engine::ui::Text>("//Text_myRank");
    auto* noReward = binder.need<engine::Node>("//Text_noReward");
    engine::Node* own[2] = {binder.need<engine::ui::ImageView>("//Image_myReward1"),
                            binder.need<engine::ui::ImageView>("//Image_myReward2")};
    engine::Node* next[2] = {binder.need<engine::ui::ImageView>("//Image_nextReward1"),
                             binder.need<engine::ui::ImageView>("//Image_nextReward2")};
    auto* nextRank = binder.need<engine::ui::Text>("//Text_nextRank");
    // Without tiers there is nothing to index below, and size() - 1 would wrap around to a huge
    // value.
    if (rewardCfg_.empty()) {
        return;
    }
    std::size_t nextTier = 0;
    if (myRankInfo_) {
        myRank->setString(std::to_string(myRankInfo_->sort));
        noReward->setVisible(false);
        if (const std::optional<std::size_t> tier = gamedata::groupDupTierOf(rewardCfg_, myRankInfo_->sort)) {
            for (std::size_t slot = 0; slot < 2; ++slot) {
                setRewardInfo(own[slot], rewardCfg_[*tier].Reward, slot);
            }
            // Tiers run from the best down, so the next goal is one index lower: from index 2 it
            // is index 1. The top tier has none above it and shows itself.
            nextTier = *tier > 0 ? *tier - 1 : 0;
        }
    } else {
        myRank->setString(kNotRanked);
        noReward->setVisible(true);
        for (engine::Node* icon : own) {
            icon->setVisible(false);
        }
        // An unranked player aims for the last tier, the easiest one to enter.
        nextTier = rewardCfg_.size() - 1;
    }
    // EndRank is the worst place that still belongs to the tier, hence the place to reach.
    nextRank->setString(std::to_string(rewardCfg_[nextTier].EndRank));
    for (std::size_t slot = 0; slot < 2; ++slot) {
        setRewardInfo(next[slot], rewardCfg_[nextTier].Reward, slot);
    }
}

// ---- titles ----

void GroupDupRankUI::fillTitleBox(engine::Node& box, const gamedata::GongzhantitleRow& title,
                                  bool withAttributes) {
    WidgetBinder binder = binderFor(box, std::string(kLayout) + " title");
    setNameText(binder.need<engine::ui::Text>("//Text_name"), title.name, title.color);
    const std::vector<std::string> lines = withAttributes ? attrLines(title) : std::vector<std::string>{};
    engine::ui::Text* slots[2] = {binder.need<engine::ui::Text>("//Text_attr1"),
                                  binder.need<engine::ui::Text>("//Text_attr2")};
    for (std::size_t i = 0; i < 2; ++i) {
        slots[i]->setVisible(i < lines.size());
        if (i < lines.size()) {
            slots[i]->setString(lines[i]);
        }
    }
    binder.need<engine::Node>("//Image_noAttr")->setVisible(lines.empty());
}

void GroupDupRankUI::updateChengHaoPanel() {
    if (widgets_->titleList->getItemCount() == 0) {
        // Counts from 1 so that the first row is odd; even rows take the second background and the
        // list gets alternating stripes.
        for (std::size_t i = 1; i <= titleCfg_.size(); ++i) {
            const gamedata::GongzhantitleRow& title = titleCfg_[i - 1];
            engine::Node::Ptr row = widgets_->titleRow->clone();
            row->setVisible(true);
            fillTitleBox(*row, title, true);
            WidgetBinder binder = binderFor(*row, std::string(kLayout) + " title row");
            binder.need<engine::ui::Text>("//Text_needSort")
                ->setString(std::to_string(title.needsort > kShownSortLimit ? 0 : title.needsort));
            binder.need<engine::ui::Text>("//Text_needScore")->setString(std::to_string(title.needintegral));
            binder.need<engine::ui::ImageView>("//Image_rowBg")
                ->loadTexture(i % 2 == 0 ? "ui/hunge/bantoumingdiban2.png" : "ui/hunge/bantoumingdiban.png");
            widgets_->titleList->pushBackCustomItem(row);
        }
    }
    WidgetBinder binder = binderFor(*widgets_->panels[1], std::string(kLayout) + " titles");
    engine::Node* current = binder.need<engine::Node>("//Panel_curTitle");
    engine::Node* next = binder.need<engine::Node>("//Panel_nextTitle");
    // Clears both boxes first, because the early returns below can leave them without a title;
    // fillTitleBox turns the parts it needs back on.
    for (engine::Node* box : {current, next}) {
        WidgetBinder parts = binderFor(*box, std::string(kLayout) + " title box");
        for (const char* part : {"//Text_attr1", "//Text_attr2", "//Image_noAttr"}) {
            parts.need<engine::Node>(part)->setVisible(false);
        }
    }
    // back() on an empty vector further down would be undefined behaviour.
    if (titleCfg_.empty()) {
        return;
    }
    if (myRankInfo_) {
        const std::optional<gamedata::GongzhantitleRow> title =
            getTitleCfg(engine::floorWhole(myRankInfo_->entry.value), myRankInfo_->sort);
        if (!title) {
            return;
        }
        // The lookup returns a copy of a row, but its neighbour is needed too, so the position is
        // searched again by defineid. If the id is not in titleCfg_, the last title is used.
        std::size_t index = 0;
        while (index < titleCfg_.size() && titleCfg_[index].defineid != title->defineid) {
            ++index;
        }
        index = index < titleCfg_.size() ? index : titleCfg_.size() - 1;
        fillTitleBox(*current, titleCfg_[index], true);
        // The better title stands one entry earlier: a player at index 3 sees index 2 as the next.
        // At index 0 both boxes show the same title.
        fillTitleBox(*next, titleCfg_[index > 0 ? index - 1 : 0], true);
        return;
    }
    // An unranked player sees the last title without its attributes, and the one before it as the
    // goal. With five titles these are indices 4 and 3; with a single title both boxes show it.
    fillTitleBox(*current, titleCfg_.back(), false);
    fillTitleBox(*next, titleCfg_[titleCfg_.size() >= 2 ? titleCfg_.size() - 2 : 0], true);
}

// ---- ranking ----

void GroupDupRankUI::fillRankRow(engine::Node& row, const pkt::SortData& entry, std::int64_t place) {
    WidgetBinder binder = binderFor(row, std::string(kLayout) + " rank row");
    auto* crown = binder.need<engine::ui::ImageView>("//Image_crown");
    auto* rank = binder.need<engine::ui::Text>("//Text_rank");
    const std::string crownImage = groupdup::crownOf(place);
    crown->setVisible(!crownImage.empty());
    rank->setVisible(crownImage.empty());
    if (!crownImage.empty()) {
        crown->loadTexture(crownImage);
    } else {
        rank->setString("第" + std::to_string(place) + "名");
    }
    setNameText(binder.need<engine::ui::Text>("//Text_name"), entry.name, entry.color);
    binder.need<engine::ui::Text>("//Text_score")->setString("神界积分：" + wholeNumber(entry.value));
    binder.need<engine::ui::Text>("//Text_level")->setString(std::to_string(entry.level) + "级");
    binder.need<engine::ui::ImageView>("//Image_headFrame")
        ->loadTexture(std::string(GlobaVar::hero_color[frameIndex(entry.color)]));
    // The handler keeps its own copy of the id, so a later tap does not depend on the entry
    // reference still being valid.
    const std::string playerId = entry.playerid;
    binder.onClick<engine::ui::ImageView>("//Image_head", [playerId] { reqLookPlayer(playerId, 0); })
        ->loadTexture(GlobalFun::getKnightHead(std::to_string(entry.icon)));
    const std::optional<std::size_t> tier = gamedata::groupDupTierOf(rewardCfg_, place);
    for (std::size_t slot = 0; slot < 2; ++slot) {
        const std::string n = std::to_string(slot + 1);
        auto* caption = binder.need<engine::Node>("//Text_rewardCaption" + n);
        auto* name = binder.need<engine::ui::Text>("//Text_rewardName" + n);
        auto* count = binder.need<engine::ui::Text>("//Text_rewardCount" + n);
        // tier is tested first, since a place that belongs to no tier leaves it empty and it must
        // not be dereferenced then. In that case both reward slots are hidden.
        const bool shown = tier && slot < rewardCfg_[*tier].Reward.size();
        // The casts give the braced list a single element type, without which it could not be
        // deduced.
        for (engine::Node* part :
             {caption, static_cast<engine::Node*>(name), static_cast<engine::Node*>(count)}) {
            part->setVisible(shown);
        }
        if (shown) {
            const gamedata::RewardEntry& reward = rewardCfg_[*tier].Reward[slot];
            name->setString(GlobalFun::getRewardUiInfo(reward.RewardType, reward.DefineID).name);
            count->setString("x" + std::to_string(reward.Count));
        }
    }
}

void GroupDupRankUI::updateRankPanel() {
    // As on the other pages the rows are built on the first visit, with the place counted from 1
    // just as init counts the player's own.
    if (widgets_->rankListView->getItemCount() == 0) {
        for (std::size_t i = 0; i < rankList_.size(); ++i) {
            engine::Node::Ptr row = widgets_->rankRow->clone();
            row->setVisible(true);
            fillRankRow(*row, rankList_[i], static_cast<std::int64_t>(i) + 1);
            widgets_->rankListView->pushBackCustomItem(row);
        }
    }
    WidgetBinder binder = binderFor(*widgets_->panels[2], std::string(kLayout) + " ranking");
    binder.need<engine::ui::Text>("//Text_myRank")
        ->setString(myRankInfo_ ? std::to_string(myRankInfo_->sort) : std::string(kNotRanked));
    // The player's own score is taken from the data pool, not from the ranking reply, so it is
    // available to an unranked player too. Before the pool has its base info it shows 0.
    const auto& base = GroupDupDataPool::get().baseInfo;
    binder.need<engine::ui::Text>("//Text_myScore")->setString(std::to_string(base ? base->score : 0));
}
