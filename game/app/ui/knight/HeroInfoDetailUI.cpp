/*
 * Shows a window with one attribute page for each held battle hero and a head area that follows
 * the page in view. `init` gathers heroes and their computed attributes into two parallel lists,
 * `build` binds the widgets and prepares a page template, and the first `onShow` makes the pages,
 * which need both. Pages are drawn once, whereas `updateHead` redraws icon, name, frame and power
 * whenever the pager reports an event. The lists and the pager count from 0, but `partnerPos_` and
 * the argument of `updateHead` count from 1.
 */
#include "app/ui/knight/HeroInfoDetailUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/OutfitTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/KnightShared.h"

#include "engine/base/Director.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

HG_REGISTER_WINDOW(KnightDetailInfomationUI);

namespace {

using knight::valueOf;

// Borrows the key "crichance" so that the common attribute formatter writes the value in the same
// style as the other rows. An empty answer from it becomes "0.0%".
std::string percentText(double value) {
    const auto shown = GlobalFun::getAttributeShowValue(gamedata::AttrMap{{"crichance", value}});
    return shown.empty() ? "0.0%" : shown.begin()->second;
}

}  // namespace

// Adds up the bonuses of the sets owned in full. The owned list leaves out timed outfits that have
// ended, so a set lapses as soon as one of its pieces does.
gamedata::AttrMap KnightDetailInfomationUI::outfitSetBonus() {
    gamedata::AttrMap bonus;
    const gamedata::ConfigTable* dresses = gamedata::loader().getTable(gamedata::DressRow::kTable);
    if (dresses == nullptr) {
        return bonus;
    }
    const std::vector<std::int64_t> owned = getHadDressIDList();
    const std::set<std::int64_t> have(owned.begin(), owned.end());
    std::map<std::int64_t, bool> complete;  // set id -> every outfit owned
    for (const auto& [id, raw] : dresses->rows()) {
        const auto* dress = gamedata::loader().row<gamedata::DressRow>(id);
        // Set id 0 marks an outfit that belongs to no set.
        if (dress == nullptr || dress->taozhuangid == 0) {
            continue;
        }
        // A set starts as complete when its first outfit is met; later outfits find the same
        // entry. One outfit not owned turns it false for good, so two out of three give no bonus.
        const auto [entry, added] = complete.try_emplace(dress->taozhuangid, true);
        entry->second = entry->second && have.contains(dress->defineid);
    }
    for (const auto& [setId, all] : complete) {
        const auto* set = gamedata::loader().row<gamedata::DressTaozhuangRow>(setId);
        if (!all || set == nullptr) {
            continue;
        }
        // Sets that raise the same attribute add up: 0.05 and 0.03 give 0.08.
        for (const auto& [key, amount] : set->addvalue) {
            bonus[key] += amount;
        }
    }
    return bonus;
}

// Gives one row for each name in `highAttr`, in that order, even if the hero lacks the attribute.
// `makePage` relies on this, since it writes row n into the n-th pair of text widgets.
std::vector<std::pair<std::string, std::string>> KnightDetailInfomationUI::highRows(
    const gamedata::AttrMap& hero, const gamedata::AttrMap& setBonus) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const char* key : highAttr) {
        const std::string_view name(key);
        if (!hero.contains(name)) {
            // A hero without this attribute shows the outfit bonus alone, or "0.0%" if the sets do
            // not give it either.
            rows.emplace_back(GlobalFun::ProtyName(key),
                              setBonus.contains(name) ? percentText(valueOf(setBonus, name)) : "0.0%");
            continue;
        }
        std::string title = GlobalFun::ProtyName(key);
        double value = valueOf(hero, name);
        // Hit and dodge take no outfit bonus; hit counts from 1.
        if (name == "hit") {
            title = "命中加成";
            // A stored 1.15 is therefore passed on as a bonus of 0.15.
            value -= 1;
        } else if (name == "dodge") {
            title = "闪避加成";
        } else {
            value += valueOf(setBonus, name);
        }
        rows.emplace_back(title, GlobalFun::getEveryAttrShowValue(key, value).second);
    }
    return rows;
}

void KnightDetailInfomationUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Only the lower bound is applied here; the upper one waits for `refreshDisplayInfo`, where
    // the number of pages is known.
    partnerPos_ = std::max(1, readArgs<Args>(args).position);
    int position = 0;
    for (const std::string& uuid : getBattleHero(false)) {
        ++position;
        // Hero and attributes are added together, so index k means the same hero in both lists. A
        // uuid without a hero record adds to neither.
        if (bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(uuid)) {
            kngitData_.push_back(hero);
            partnerAttr_.push_back(FormationRuntimeMgr::get().heroResult(position));
        }
    }
}

void KnightDetailInfomationUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // `widgets_` is filled further down, which is in time because the handler reads it only on a
    // click.
    binder.onClick<engine::ui::Button>("//Button_ok",
                                       [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    auto* page = binder.need<engine::ui::Layout>("//Panel_pageViewItem");
    // The page in the layout serves only as a model. It is hidden, and its clone is made visible
    // again so that the pages cloned from it start out visible.
    page->setVisible(false);
    pageTemplate_ = page->clone();
    pageTemplate_->setVisible(true);
    widgets_ = Widgets{
        .content = binder.ref<engine::ui::ImageView>("//Image_content"),
        .pager = binder.ref<engine::ui::PageView>("//Panel_pageView"),
        .back = binder.ref<engine::ui::ImageView>("//Image_diban"),
        .icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
        .frame = binder.ref<engine::ui::ImageView>("//Image_frame"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .power = binder.ref<engine::ui::Text>("//Text_power"),
        .group = binder.ref<engine::ui::ImageView>("//Image_group"),
    };
    binder.onClick<engine::ui::Button>("//Button_leftArrow", [this] { pressArrow(false); });
    binder.onClick<engine::ui::Button>("//Button_rightArrow", [this] { pressArrow(true); });
    UIExtends::onEvent(widgets_->pager, [this](const UIExtends::PageEvent&) {
        // A negative index is raised to 0 before the cast, as it would otherwise become a huge
        // unsigned number. The 1 added turns the pager's index into the page number `updateHead`
        // takes.
        updateHead(static_cast<std::size_t>(std::max(0L, widgets_->pager->getCurrentPageIndex())) + 1);
    });
}

void KnightDetailInfomationUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Showing the window again must not add the pages a second time.
    if (!built_) {
        built_ = true;
        refreshDisplayInfo();
    }
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void KnightDetailInfomationUI::refreshDisplayInfo() {
    const std::size_t count = std::min(kngitData_.size(), partnerAttr_.size());
    for (std::size_t k = 0; k < count; ++k) {
        widgets_->pager->addPage(makePage(*kngitData_[k], partnerAttr_[k]));
    }
    // Returning here also secures the clamp below, whose upper bound must not be less than its
    // lower bound of 1.
    if (count == 0) {
        return;
    }
    // A requested position 5 with only three pages gives 3, which is pager index 2. The head is
    // filled directly, without waiting for a page event.
    const std::size_t shown = std::clamp<std::size_t>(static_cast<std::size_t>(partnerPos_), 1, count);
    updateHead(shown);
    widgets_->pager->setCurrentPageIndex(static_cast<long>(shown) - 1);
}

// A hero's page is drawn once, when it is made.
engine::Node::Ptr KnightDetailInfomationUI::makePage(const bag::HeroRecord& hero,
                                                     const gamedata::AttrMap& attributes) {
    engine::Node::Ptr page = pageTemplate_->clone();
    WidgetBinder part = binderFor(*page, "attribute page");
    // Widget names end in a number from 1, so callers pass their index plus 1. Without `setTitle`
    // the title from the layout stays and the title argument is ignored.
    const auto row = [&part](const char* panel, std::size_t n, const std::string& title,
                             const std::string& value, bool setTitle) {
        const std::string suffix = std::to_string(n);
        if (setTitle) {
            part.need<engine::ui::Text>(std::string("//") + panel + "/Text_attr_title_" + suffix)
                ->setString(title);
        }
        part.need<engine::ui::Text>(std::string("//") + panel + "/Text_attr_value_" + suffix)
            ->setString(value);
    };
    for (std::size_t i = 0; i < basicAttr.size(); ++i) {
        const auto [name, value] =
            GlobalFun::getEveryAttrShowValue(basicAttr[i], valueOf(attributes, basicAttr[i]));
        row("Panel_basicAttr", i + 1, GlobalFun::getConsStr(kTextTitle, name), value, true);
    }
    // The set bonus takes nothing from the hero, so each page adds the same one.
    const std::vector<std::pair<std::string, std::string>> high = highRows(attributes, outfitSetBonus());
    for (std::size_t i = 0; i < high.size(); ++i) {
        row("Panel_highAttr", i + 1, GlobalFun::getConsStr(kTextTitle, high[i].first), high[i].second, true);
    }
    // The main hero gets a tip text in place of the group attributes, whose rows are then left
    // unfilled because their panel is hidden.
    const bool main = isMainPlayer(hero.data.uuid);
    part.need<engine::ui::Text>("//Panel_groupAttr/Text_main_tips")->setVisible(main);
    part.need<engine::ui::Layout>("//Panel_groupAttr/Panel_group")->setVisible(!main);
    if (!main) {
        for (std::size_t i = 0; i < groupAttr.size(); ++i) {
            row("Panel_group", i + 1, "",
                GlobalFun::getEveryAttrShowValue(groupAttr[i], valueOf(attributes, groupAttr[i])).second,
                false);
        }
    }
    return page;
}

void KnightDetailInfomationUI::updateHead(std::size_t page) {
    // Page numbers start at 1. For 0 or a number past the last hero the head stays as it was.
    if (page == 0 || page > kngitData_.size()) {
        return;
    }
    const bag::HeroRecord& hero = *kngitData_[page - 1];
    const gamedata::AttrMap& attributes = partnerAttr_[page - 1];
    GlobalFun::ShowInfo info =
        GlobalFun::getRewardUiInfo(RewardType::partner, hero.data.defineid, hero.data.fslevel);
    // The main hero takes the face from `getKnightIconAndModel` and the player's name. Other
    // heroes keep the icon of the reward info unless `jinjiang` is 1, and their config name is
    // combined with `tplevel`.
    if (isMainPlayer(hero.data.uuid)) {
        const GlobalFun::FaceModel face =
            GlobalFun::getKnightIconAndModel(hero.data.uuid, hero.data.defineid, hero.data.tplevel);
        info.icon = GlobalFun::getKnightIcon(std::to_string(face.face));
        info.name = PlayerData::get().name;
    } else {
        if (hero.data.jinjiang == 1 && hero.row != nullptr) {
            info.icon = GlobalFun::getKnightIcon(std::to_string(hero.row->goldmodelID));
        }
        info.name = GlobalFun::getNameByTpLevel(hero.row != nullptr ? hero.row->name : "", hero.data.tplevel);
    }
    UIExtends::setImage(widgets_->icon, info.icon, false);
    // A `jinjiang` of 1 lifts the shown quality by one step, so a hero of quality 4 gets the name
    // colour, background and frame of 5.
    const std::int64_t colour = bag::colorOf(hero) + (hero.data.jinjiang == 1 ? 1 : 0);
    widgets_->name->setString(info.name);
    const Color3B text = GlobaVar::qualityColor(static_cast<int>(colour));
    widgets_->name->setTextColor({text.r, text.g, text.b, 255});
    UIExtends::setImage(widgets_->back, baseinfo::qualityBackground(colour), false);
    GlobalFun::setFrameImg(widgets_->frame, colour, ItemShowType::partner);
    // Occupations 1 to 4 pick entries 0 to 3 of the image table. Any other value, including the 0
    // used when the config row is missing, gives an empty image name instead of an index out of
    // range.
    const std::int64_t occupation = hero.row != nullptr ? hero.row->occupation : 0;
    UIExtends::setImage(widgets_->group,
                        occupation >= 1 && occupation <= 4
                            ? std::string(GlobaVar::OccupationType[static_cast<std::size_t>(occupation - 1)])
                            : std::string(),
                        false);
    // The fraction is cut, not rounded: 1234.9 reaches the formatter as 1234.
    widgets_->power->setString(GlobalFun::GetWan(std::floor(valueOf(attributes, "zdl"))));
}

void KnightDetailInfomationUI::pressArrow(bool right) {
    const long current = widgets_->pager->getCurrentPageIndex();
    const long target = right ? current + 1 : current - 1;
    // The arrows stop at both ends and do not wrap: with six pages, pressing right on index 5
    // gives 6 and does nothing.
    if (target < 0 || target >= static_cast<long>(widgets_->pager->getPageCount())) {
        return;
    }
    // The head is not touched here; that is left to the page event handler set in `build`.
    widgets_->pager->scrollToPage(target);
}

// Can be asked before `build` has run: the missing widgets then give 0 pages here and index -1 in
// `currentPage`.
std::size_t KnightDetailInfomationUI::pageCount() const {
    return widgets_ ? widgets_->pager->getPageCount() : 0;
}

long KnightDetailInfomationUI::currentPage() const {
    return widgets_ ? widgets_->pager->getCurrentPageIndex() : -1;
}

// Requires `build` to have run. The reference is to the label's own text, so the next `updateHead`
// can change it; `headPower` works the same way.
const std::string& KnightDetailInfomationUI::headName() const {
    return widgets_->name->getString();
}

const std::string& KnightDetailInfomationUI::headPower() const {
    return widgets_->power->getString();
}
