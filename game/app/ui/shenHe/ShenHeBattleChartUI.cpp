/*
 * Shows the chapters of battle charts with their progress, locks and summed attributes. Each show
 * sends a request for the chart state, and SHENHE_OPEN_DOUTU triggers draw, which reads everything
 * from the data pool and the chapter table. draw also fills open_, the list that enterChapter
 * checks before it opens a chapter. The achievement red point has its own events and is redrawn
 * apart from the rest.
 */
#include "app/ui/shenHe/ShenHeBattleChartUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenHe/ShenHeBattleChartListUI.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeEvents.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeTables.h"
#include "app/ui/shenHe/ShenHeWindowIds.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

HG_REGISTER_WINDOW(ShenHeBattleChartUI);

namespace {

constexpr float kChapterCellHeight = 165;
constexpr float kChartAttrRowHeight = 40;

}  // namespace

// The chart count refers to the chapter before the closed one, hence chapter - 1: called for
// chapter 2, the text asks for charts of chapter 1. The caller passes the closed chapter's own id.
std::string ShenHeBattleChartUI::lockText(std::int64_t chapter, std::int64_t locklv, std::int64_t locknum) {
    return "等级达到" + std::to_string(locklv) + "级\n激活" + "第" + std::to_string(chapter - 1) + "章" +
           std::to_string(locknum) + "张斗图";
}

// The two achievement events refresh just the red point, so a change there does not rebuild the
// chapter cells. The chart state event redraws the whole content.
void ShenHeBattleChartUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::SHENHE_OPEN_DOUTU, EventHandler([this](const EventArgs&) { draw(); }), this);
    registEvent(EVT::SHENHE_UPDATE_REDPOINT,
                EventHandler([this](const EventArgs&) { drawAchievementPoint(); }), this);
    registEvent(EVT::SHENHE_ACHIEVEMENT_UPDATE,
                EventHandler([this](const EventArgs&) { drawAchievementPoint(); }), this);
}

void ShenHeBattleChartUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .top = binder.ref<engine::Node>("//ProjectNode_top"),
        .hunjing = binder.ref<engine::ui::Text>("//Label_hunjing"),
        .value = binder.ref<engine::ui::Text>("//Label_zhentuzhi"),
        .activated = binder.ref<engine::ui::Text>("//Label_jihuo"),
        .chapters = binder.ref<engine::Node>("//ScrollView_chapter"),
        .attrs = binder.ref<engine::Node>("//ScrollView_attr"),
        .chapterTemplate = binder.ref<engine::Node>("//Panel_chapterCell"),
        .attrTemplate = binder.ref<engine::Node>("//Panel_attrCell"),
        .achievementPoint = binder.ref<engine::Node>("//Image_red_achievement"),
    };
    binder.need<engine::ui::ImageView>("//Image_hunjing")
        ->loadTexture(GlobalFun::getMoneyTypeMiniIcon(RewardType::soulcrystal, 0));
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(shenhe::kHelpRow); });
    binder.onClick("//Button_bag", [this] { showUI(eUI::UI_SHENHE_BAGUI); });
    // Ranking and bases only send their request here and open no window themselves, unlike the
    // achievement button, which sends and opens at once.
    binder.onClick("//Button_rank", [] { sendShenHeSort(); });
    binder.onClick("//Button_achievement", [this] {
        sendZHENTUACHIEVE_MAIN();
        showUI(eUI::UI_SHENHE_ACHIEVEMENT_UI);
    });
    binder.onClick("//Button_base", [] { sendBattleBase_Main(); });
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_content")->setScale(0.9F);
        binder.need<engine::Node>("//Panel_bottom")->setScale(0.9F);
    }
}

void ShenHeBattleChartUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->top, this, 1, false);
    // The chapter cells are not drawn here: they wait for SHENHE_OPEN_DOUTU. The red point needs
    // no such wait, as it is worked out from what the pool holds now.
    sendOpenZhenTu();
    drawAchievementPoint();
}

void ShenHeBattleChartUI::drawAchievementPoint() {
    w_->achievementPoint->setVisible(ShenHeDataPool::get().checkAchievementCanJiHuo());
}

// A chapter that was closed at the last draw, or an id that is not in the table, is ignored.
// Before the first draw open_ is empty, so no chapter can be entered.
void ShenHeBattleChartUI::enterChapter(std::int64_t chapter) {
    if (std::find(open_.begin(), open_.end(), chapter) == open_.end()) {
        return;
    }
    showUI(eUI::UI_SHENHE_BATTLECHART_LIST_UI, ShenHeBattleChartListUI::Args{chapter});
}

// Safe to repeat as a full refresh: open_ and both cell lists are emptied first, then filled again
// from the pool. The open chapters and their click handlers are thus always set in the same pass.
void ShenHeBattleChartUI::draw() {
    const ShenHeDataPool& pool = ShenHeDataPool::get();
    w_->hunjing->setString(std::to_string(static_cast<std::int64_t>(pool.getHunJing())));
    w_->value->setString(std::to_string(pool.getZhenTuZhi()));
    w_->activated->setString(std::to_string(pool.getActivityZhenTuNum()));

    open_.clear();
    shenhe::clearCells(*w_->chapters);
    const auto& rows = gamedata::loader().table<gamedata::DouzhenzhangjieRow>().rows();
    // Starts at the full height and steps down, so the first chapter in the table is the highest.
    // With four chapters y starts at 660 and the cells land at 495, 330, 165 and 0.
    float y = static_cast<float>(rows.size()) * kChapterCellHeight;
    for (const auto& [id, row] : rows) {
        engine::ui::Widget* cell = shenhe::addCell(*w_->chapters, *w_->chapterTemplate);
        if (cell == nullptr) {
            continue;
        }
        y -= kChapterCellHeight;
        cell->setPosition({0, y});
        WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " chapter");
        const std::string number = std::to_string(id);
        binder.need<engine::ui::ImageView>("//Image_chapter")
            ->loadTexture("shenhe/zhangjie_" + number + ".png");
        binder.need<engine::ui::ImageView>("//Image_chapterName")
            ->loadTexture("shenhe/zhangjiename_" + number + ".png");
        binder.need<engine::ui::Text>("//Label_chapter")->setString("第" + number + "章");
        const auto state = pool.getZhentuData().chapters.find(id);
        // A chapter the pool has no record of counts as 0 activated charts and 0 stars instead of
        // being left out, so its cell is still drawn.
        const std::int64_t activated =
            state == pool.getZhentuData().chapters.end() ? 0 : state->second.jihuoNum;
        const std::int64_t stars = state == pool.getZhentuData().chapters.end() ? 0 : state->second.jihuostar;
        const std::int64_t total = static_cast<std::int64_t>(row->zhentu.size());
        binder.need<engine::ui::Text>("//Label_progress")
            ->setString(std::to_string(activated) + "/" + std::to_string(total));
        // The multiplication comes before the integer division, which drops the fraction: 7 of 30
        // charts gives 23 percent. The test on total avoids a division by zero for a chapter
        // without charts.
        binder.need<engine::ui::LoadingBar>("//LoadingBar_progress")
            ->setPercent(total > 0 ? static_cast<float>(activated * 100 / total) : 0.0F);
        binder.need<engine::ui::Text>("//Label_star")->setString(std::to_string(stars));
        binder.need<engine::Node>("//Image_red")->setVisible(pool.checkZhenTuCanUpdate(id));
        const bool open = pool.checkChapterLock(id);
        auto* openPanel = binder.need<engine::ui::Widget>("//Panel_open");
        openPanel->setVisible(open);
        binder.need<engine::Node>("//Panel_close")->setVisible(!open);
        // Only an open chapter gets a click handler and a place in open_; a closed one gets its
        // lock text instead. The two panels are never visible together.
        if (open) {
            open_.push_back(id);
            const std::int64_t chapter = id;
            openPanel->addClickEventListener([this, chapter](engine::ui::Widget*) { enterChapter(chapter); });
        } else {
            binder.need<engine::ui::Text>("//Label_lock")->setString(lockText(id, row->locklv, row->locknum));
        }
    }

    shenhe::clearCells(*w_->attrs);
    const gamedata::AttrMap totals = FormationRuntimeMgr::get().getClientSheHeAttr();
    const std::vector<std::string> keys = shenhe::byWeight(totals);
    // Two attributes share a cell, so the count is rounded up: five attributes need three rows,
    // starting from 120 and placed at 80, 40 and 0.
    float attrY = static_cast<float>((keys.size() + 1) / 2) * kChartAttrRowHeight;
    for (std::size_t i = 0; i < keys.size(); i += 2) {
        engine::ui::Widget* cell = shenhe::addCell(*w_->attrs, *w_->attrTemplate);
        if (cell == nullptr) {
            continue;
        }
        attrY -= kChartAttrRowHeight;
        cell->setPosition({0, attrY});
        WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " attr");
        // With an odd number of attributes the last cell has one slot left over. Its pair stays
        // empty, and writing it clears whatever text the template holds there.
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string slot = std::to_string(k + 1);
            std::pair<std::string, std::string> shown;
            if (i + k < keys.size()) {
                shown = GlobalFun::getEveryAttrShowValue(keys[i + k], totals.find(keys[i + k])->second);
            }
            binder.need<engine::ui::Text>("//Label_name" + slot)->setString(shown.first);
            binder.need<engine::ui::Text>("//Label_value" + slot)->setString(shown.second);
        }
    }
}
