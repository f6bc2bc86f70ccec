/*
 * Shows two guild lists, by level and by dungeon progress, in one window with a tab for each.
 * build binds the widgets and subscribes to the ranking event, onShow sends the request, and the
 * event leads to updateUI, which fills both lists from the guild state and ends in selectTab. The
 * row data stays in LegionActor; the window keeps only the two counts and the current tab. Since
 * updateUI and selectTab go through widgets_, build has to run before either of them.
 */
#include "app/ui/legion/LegionRanking.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

#include <charconv>

HG_REGISTER_WINDOW(LegionRanking);

namespace {

constexpr std::int64_t kRankingNotRanked = 110200;
constexpr float kEmblemSize = 80;

// Turns the actor's decimal text back into a number. Empty or non-numeric text, or a value too
// large, leaves the 0 set beforehand, so a missing entry reads as 0.
std::int64_t rankingNumber(const std::string& text) {
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

LegionRanking::Tab LegionRanking::bindTab(WidgetBinder& binder, const std::string& name,
                                          std::function<void()> tap) {
    // The two labels are searched for beneath the check box by extending its path:
    // "//CheckBox_level" leads to "//CheckBox_level//Label_check". Both tabs can therefore use the
    // same label names.
    return Tab{
        .box = binder.onClickRef<engine::ui::CheckBox>(name, std::move(tap)),
        .check = binder.ref<engine::Node>(name + "//Label_check"),
        .uncheck = binder.ref<engine::Node>(name + "//Label_uncheck"),
    };
}

// The box is set explicitly along with its labels, so the three agree whatever state the box was
// in before.
void LegionRanking::markTab(const Tab& tab, bool marked) {
    tab.box->setSelected(marked);
    tab.check->setVisible(marked);
    tab.uncheck->setVisible(!marked);
}

void LegionRanking::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .levelTab = bindTab(binder, "//CheckBox_level", [this] { selectTab(kLevelTab); }),
        .level = binder.ref<engine::ui::ListView>("//ListView_level"),
        .dungeon = binder.ref<engine::ui::ListView>("//ListView_dungeon"),
        .myRank = binder.ref<engine::ui::Text>("//Label_myRank"),
        .empty = binder.ref<engine::Node>("//Image_empty"),
        .dungeonTab = bindTab(binder, "//CheckBox_dungeon", [this] { selectTab(kDungeonTab); }),
    };
    // The dungeon list gets a clone so that the two lists do not share one model node. If the
    // layout cannot be loaded, the window still opens, but neither list is given a model.
    if (engine::Node::Ptr model = GlobalFun::loadUI(kRowLayout)) {
        widgets_->level->setItemModel(model);
        widgets_->dungeon->setItemModel(model->clone());
    } else {
        engine::log::error("guild ranking: the row layout {} is missing", kRowLayout);
    }
    for (const char* button : {"//Button_close", "//Button_close2"}) {
        binder.onClick(button, [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    }
    // The same event also announces the damage rankings, so the kind is checked to avoid redrawing
    // the guild lists for a reply meant for another window.
    registEvent(EventHandler([this](const evt::LEGION_RANK_CHANGED& changed) {
                    if (changed.kind == getRankType::LV_DGN) {
                        updateUI();
                    }
                }),
                this);
    // This event closes the window at once, while the two buttons above go through the closing
    // animation.
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    markTab(widgets_->levelTab, true);
    markTab(widgets_->dungeonTab, false);
    widgets_->dungeon->setVisible(false);
    // Both counts are still 0 here, so the empty image is shown until a reply brings rows.
    selectTab(kLevelTab);
}

void LegionRanking::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    // Only the request is made here; the rows are drawn when the reply's event reaches the
    // listener registered in build.
    g_getLegionActor().getRankInfo(getRankType::LV_DGN);
}

void LegionRanking::updateUI() {
    const LegionActor& legion = g_getLegionActor();
    // The counts are refreshed first because the loop below and the empty image in selectTab both
    // depend on them.
    levelCount_ = legion.getRankMemCnt(RankType::LVL);
    dungeonCount_ = legion.getRankMemCnt(RankType::DGN);
    for (const auto& [view, kind, count] : {std::tuple{widgets_->level, RankType::LVL, levelCount_},
                                            std::tuple{widgets_->dungeon, RankType::DGN, dungeonCount_}}) {
        GlobalFun::ListViewFitNum(view, count);
        // The actor counts places from 1 and the list view counts items from 0, so place 1 fills
        // item 0.
        for (std::size_t place = 1; place <= count; ++place) {
            if (engine::Node* row = view->getItem(place - 1)) {
                fillRow(*row, kind, place);
            }
        }
        view->refreshView();
    }
    // Besides going back to the level tab, this refreshes the own place and the empty image, which
    // the row loop does not touch.
    selectTab(kLevelTab);
}

// The row is written in full for its place, including hiding whichever of crown and number does
// not apply, so it can be called again on a row that already showed another guild.
void LegionRanking::fillRow(engine::Node& row, int rankList, std::size_t place) {
    WidgetBinder cell = binderFor(row, std::string(kRowLayout) + " row");
    const LegionActor& legion = g_getLegionActor();
    // Fixes the list and place once, so each cell below names just its key.
    const auto field = [&](std::string_view key) { return legion.getRankLegMemInfo(rankList, place, key); };
    row.setVisible(true);
    DialogParts::setText(cell.maybe<engine::ui::Text>("//Label_name"), field("name"));
    DialogParts::setText(cell.maybe<engine::ui::Text>("//Label_level"), field("level"));
    DialogParts::setText(cell.maybe<engine::ui::Text>("//Label_owner"), field("owner"));
    DialogParts::setText(cell.maybe<engine::ui::Text>("//Label_num"), field("memcnt"));
    DialogParts::setText(cell.maybe<engine::ui::Text>("//Label_dungeon"),
                         g_getLegionActor().getDgnName(rankingNumber(field("dgnid"))));
    // One number carries both pictures: 1205 gives emblem 12 by division and border 5 by
    // remainder.
    const std::int64_t icon = rankingNumber(field("iconid"));
    if (auto* emblem = cell.maybe<engine::ui::ImageView>("//Image_icon")) {
        emblem->loadTexture(LegionActor::getLegionIconPath(icon / 100));
        // The image must stop taking its texture's own size before a size is set, or the 80 by 80
        // below would not hold for emblems of other dimensions.
        emblem->ignoreContentAdaptWithSize(false);
        emblem->setContentSize({kEmblemSize, kEmblemSize});
    }
    if (auto* border = cell.maybe<engine::ui::ImageView>("//Image_border")) {
        border->loadTexture(LegionActor::getLegionIconBorderPath(icon % 100));
    }
    // Places 1 to 3 show a crown and later places show their number, never both. The crown texture
    // is loaded only for the first three because getRankIconPath has no path for the others.
    const bool crowned = place <= 3;
    auto* crown = cell.maybe<engine::ui::ImageView>("//Image_crown");
    if (crown != nullptr && crowned) {
        crown->loadTexture(LegionActor::getRankIconPath(static_cast<std::uint32_t>(place)));
    }
    DialogParts::setVisible(crown, crowned);
    auto* rankLabel = cell.maybe<engine::ui::Text>("//Label_rank");
    DialogParts::setText(rankLabel, std::to_string(place));
    DialogParts::setVisible(rankLabel, !crowned);
}

void LegionRanking::selectTab(int tab) {
    // Any value other than kDungeonTab falls back to the level tab, so tab_ holds one of the two
    // constants.
    tab_ = tab == kDungeonTab ? kDungeonTab : kLevelTab;
    const bool levels = tab_ == kLevelTab;
    markTab(widgets_->levelTab, levels);
    markTab(widgets_->dungeonTab, !levels);
    widgets_->level->setVisible(levels);
    widgets_->dungeon->setVisible(!levels);
    const LegionActor& legion = g_getLegionActor();
    // The own place comes from the actor's own getters, not from a search of the rows, and 0
    // stands for not ranked.
    const std::uint32_t place = levels ? legion.getMyLvlRank() : legion.getMyDgnRank();
    DialogParts::setText(widgets_->myRank,
                         place > 0 ? std::to_string(place) : GlobalFun::getConsStr(kRankingNotRanked));
    // The image follows the count of the chosen tab, so one ranking can appear empty while the
    // other has rows.
    DialogParts::setVisible(widgets_->empty, (levels ? levelCount_ : dungeonCount_) == 0);
}
