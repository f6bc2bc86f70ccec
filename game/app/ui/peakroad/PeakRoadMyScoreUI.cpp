/*
 * Shows the player's bounty and lets them page through attackers to take revenge on. The build
 * step binds the widgets, hooks up buttons and events, and then fills the window once from the
 * pool: targetsOf reduces the records to one per attacker, and the pages are made in that same
 * order. A page index is therefore also an index into targets_, which selectPage stores in
 * selected_ and revenge reads back. Later events redraw just the countdown and the revenge count,
 * not the pages.
 */
#include "app/ui/peakroad/PeakRoadMyScoreUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/peakroad/PeakRoadDataPool.h"
#include "app/ui/peakroad/PeakRoadMsg.h"
#include "app/ui/peakroad/PeakRoadTables.h"
#include "app/ui/peakroad/PeakRoadViews.h"
#include "app/ui/peakroad/PeakroadEvents.h"
#include "app/ui/peakroad/PeakroadWindowIds.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <map>
#include <string>

HG_REGISTER_WINDOW(PeakRoadMyScoreUI);

namespace {

using peakroad::pool;

constexpr std::int64_t kTextMissing = 8071;
constexpr std::int64_t kTextNoRevenges = 8076;
constexpr std::int64_t kTextCountdown = 8078;

}  // namespace

std::vector<pkt::SubmitArenaRecordItem> PeakRoadMyScoreUI::targetsOf(
    const std::vector<pkt::SubmitArenaRecordItem>& records) {
    std::vector<pkt::SubmitArenaRecordItem> targets;
    std::map<std::string, std::size_t> placeOf;
    for (const pkt::SubmitArenaRecordItem& record : records) {
        // Avenged records are dropped before the comparison by time, so a newer avenged record
        // does not hide an older open one of the same attacker.
        if (record.Revenge) {
            continue;
        }
        // The map holds each attacker's index in targets, and targets.size() is the index a new
        // one is about to take. Records A at time 5, B at 7 and A at 9 give A (9), B (7): the
        // second A finds index 0 and replaces the entry there. On equal times the earlier entry in
        // the list stays.
        const auto [found, added] = placeOf.try_emplace(record.TargetID, targets.size());
        if (added) {
            targets.push_back(record);
        } else if (record.Time > targets[found->second].Time) {
            targets[found->second] = record;
        }
    }
    return targets;
}

// Takes the first row that lies above the total, so the rows must come in ascending order of
// defineid. With thresholds 100 and 500, a total of 100 gives 400, because a threshold that is met
// exactly counts as reached.
std::int64_t PeakRoadMyScoreUI::missingBounty(std::int64_t total) {
    for (const SubmitArenaAchievementRow* row : PeakRoadTables::achievementRows()) {
        if (row->defineid > total) {
            return row->defineid - total;
        }
    }
    return 0;
}

std::string PeakRoadMyScoreUI::hourlyCountdown(std::int64_t serverTime) {
    const GlobalFun::TimeData now = GlobalFun::getTimeData(serverTime);
    // 60 minus, as the server counts the hour.
    return GlobalFun::getConsStr(kTextCountdown, std::to_string(60 - now.Minute),
                                 std::to_string(60 - now.Second));
}

// The widgets are bound first, since openWind at the end and the event handlers all write through
// widgets_.
void PeakRoadMyScoreUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
        .pages = binder.ref<engine::ui::PageView>("//PageView_page"),
        .review = binder.ref<engine::Node>("//Button_review"),
        .mobile = binder.ref<engine::ui::Text>("//Text_score1"),
        .fixed = binder.ref<engine::ui::Text>("//Text_score2"),
        .missing = binder.ref<engine::ui::Text>("//Text_ex"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .power = binder.ref<engine::ui::Text>("//Text_atk"),
        .num = binder.ref<engine::ui::Text>("//Text_num"),
        .richPanel = binder.ref<engine::Node>("//Panel_richPanel"),
        .empty = binder.ref<engine::Node>("//Panel_page1"),
        .targetArea = binder.ref<engine::Node>("//Panel_page2"),
    };
    DialogParts::onClick(binder, "//Button_close", [this] { close(); });
    DialogParts::onClick(binder, "//Button_review", [this] { showUI(eUI::UI_PeakRoadReview); });
    DialogParts::onClick(binder, "//Button_atk", [this] { revenge(); });
    DialogParts::onClick(binder, "//Button_add", [] { pool().buyRevengeTimes(); });
    widgets_->pages->addEventListener([this](engine::ui::PageView* view, engine::ui::PageViewEventType) {
        // The view's index is signed, and a negative one would turn into a huge number in the
        // cast, so it is raised to 0 first. With no targets, selectPage then turns page 0 away.
        selectPage(static_cast<std::size_t>(std::max<long>(view->getCurrentPageIndex(), 0)));
    });
    registEvent(EVT::PEAKROAD_UPDATESCORECD, EventHandler([this](const EventArgs&) { updateTime(); }), this);
    registEvent(EVT::PEAKROAD_UPDATEREVENGETIMES, EventHandler([this](const EventArgs&) { updateNum(); }),
                this);
    registEvent(
        [this](const evt::BATTLE_OVER& over) {
            // The event carries the type of the fight, and the count is redrawn just for fights of
            // this mode.
            if (over.fightType == eFightType::FT_PEAKROAD) {
                updateNum();
            }
        },
        this);
    openWind();
}

// Needs widgets_ to be filled by build already, as the opening animation is attached to the bound
// window panel.
void PeakRoadMyScoreUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->wind);
}

void PeakRoadMyScoreUI::openWind() {
    const auto& info = pool().getInfoData();
    // Without base info the total stays 0 and the two bounty labels keep their layout text, while
    // the missing bounty is still worked out from 0.
    std::int64_t total = 0;
    if (info) {
        widgets_->mobile->setString(std::to_string(info->BaseData.MobileBounty));
        widgets_->fixed->setString(std::to_string(info->BaseData.FixBounty));
        // The cast comes before the addition so that the sum is formed in 64 bits.
        total = static_cast<std::int64_t>(info->BaseData.MobileBounty) + info->BaseData.FixBounty;
    }
    widgets_->missing->setString(GlobalFun::getConsStr(kTextMissing, missingBounty(total)));

    targets_ = targetsOf(pool().getEnemyInfo().List);
    // One flag switches between the empty panel and the target area, and the review button goes
    // with the target area. If all records are avenged the list is empty, and the button is hidden
    // too.
    const bool any = !targets_.empty();
    widgets_->empty->setVisible(!any);
    widgets_->targetArea->setVisible(any);
    widgets_->review->setVisible(any);
    widgets_->pages->removeAllPages();
    const engine::Size size = widgets_->pages->getContentSize();
    // One page per target, added in the order of targets_; selectPage depends on this match. The
    // picture is centred across the page at a fixed height.
    for (const pkt::SubmitArenaRecordItem& target : targets_) {
        auto page = engine::ui::Layout::create();
        page->setContentSize(size);
        auto picture = engine::ui::ImageView::create();
        GlobalFun::setHeroModle(picture.get(), target.Model);
        picture->setScale(kPictureScale);
        picture->setPosition({size.width / 2, kPictureBottom});
        page->addChild(picture);
        widgets_->pages->addPage(page);
    }
    if (any) {
        widgets_->pages->setCurrentPageIndex(0);
        // Called directly so that the name, the power and selected_ are set for the first page
        // without waiting for a page event.
        selectPage(0);
    }
    updateTime();
    updateNum();
}

void PeakRoadMyScoreUI::selectPage(std::size_t page) {
    // Keeps selected_ either unset or a valid index into targets_, which selected() and revenge()
    // rely on.
    if (page >= targets_.size()) {
        return;
    }
    selected_ = page;
    widgets_->name->setString(targets_[page].TargetName);
    widgets_->power->setString(DialogParts::plainNumber(targets_[page].BattleVar));
}

void PeakRoadMyScoreUI::revenge() {
    const auto& info = pool().getInfoData();
    // Missing base info is treated like a used-up count: the tip is shown and nothing is sent.
    if (!info || info->TimeData.RevengeTime == 0) {
        GlobalFun::showTips(kTextNoRevenges);
        return;
    }
    // Nothing is selected when the target list is empty, so there is no one to challenge even with
    // revenge counts left.
    if (!selected_) {
        return;
    }
    const pkt::SubmitArenaRecordItem& target = targets_[*selected_];
    // The record's id goes along with the target's id, which marks the challenge as a revenge for
    // that very record. The name and the battle type are stored right after the request.
    sendPeakRoadAtkEvent(target.TargetID, target.UUID);
    pool().saveAtkName(target.TargetName);
    BattleData::setBattleType(eFightType::FT_PEAKROAD);
}

void PeakRoadMyScoreUI::updateTime() {
    // The previous line is handed over in countdownLine_ so that the new text takes its place in
    // the panel. The text is computed at the call and stands still until the next
    // PEAKROAD_UPDATESCORECD event.
    PeakRoadViews::replaceRichText(*widgets_->richPanel, countdownLine_,
                                   hourlyCountdown(GlobalFun::getServerTime()));
}

void PeakRoadMyScoreUI::updateNum() {
    if (const auto& info = pool().getInfoData()) {
        widgets_->num->setString(std::to_string(info->TimeData.RevengeTime));
    }
}
