/*
 * Fills the chart ranking window once from a single ranking reply. `init` copies the reply out of
 * the arguments, and `build` reads that copy, so the reply has to be stored before the layout is
 * bound. The player's own value and number come from the data pool, while the own place is worked
 * out from the reply. Rows are cloned from one template and set from the top down, at most
 * `kShownPlaces` of them.
 */
#include "app/ui/shenHe/ShenHeZTRankUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/friend/Friend.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(ShenHeZTRankUI);
// Four entries reach both ways of showing a place: three crowns and one number, with and without a
// VIP frame.
HG_WINDOW_SAMPLE(ShenHeZTRankUI, [] {
    return UIArgs::of(pkt::SC_ShenHeSortRet{{{"甲", "p1", 1, 5, 900, 30, 2},
                                             {"乙", "p2", 2, 4, 800, 20, 0},
                                             {"丙", "p3", 3, 3, 700, 10, 0},
                                             {"丁", "p4", 4, 2, 600, 5, 1}}});
});

namespace {

constexpr float kRankRowHeight = 105;
// A row is a few kilobytes of widgets: the server's list (up to 65 535 places) is shown from the top, this
// far; the player's own place is still looked for in the whole list.
constexpr std::size_t kShownPlaces = 200;

}  // namespace

// The place is the index in the list plus one, taken at the first entry with this id; no field of
// the entry is consulted, so the list must arrive already sorted.
std::string ShenHeZTRankUI::rankOf(const pkt::SC_ShenHeSortRet& ranking, const std::string& playerId) {
    for (std::size_t i = 0; i < ranking.sortlist.size(); ++i) {
        if (ranking.sortlist[i].playerid == playerId) {
            return std::to_string(i + 1);
        }
    }
    return "未上榜";
}

void ShenHeZTRankUI::init(const UIArgs& args) {
    GameUI::init(args);
    ranking_ = readArgs<pkt::SC_ShenHeSortRet>(args);
}

void ShenHeZTRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const ShenHeDataPool& pool = ShenHeDataPool::get();
    binder.need<engine::ui::Text>("//Label_myValue")->setString(std::to_string(pool.getZhenTuZhi()));
    binder.need<engine::ui::Text>("//Label_myNum")->setString(std::to_string(pool.getActivityZhenTuNum()));
    binder.need<engine::ui::Text>("//Label_myRank")
        ->setString(rankOf(ranking_, PlayerData::get().getPalyerId()));
    auto* tab = binder.need<engine::ui::CheckBox>("//CheckBox_server");
    tab->setSelected(true);
    // A click selects the box again, so a toggle by the click cannot leave the only tab
    // unselected.
    tab->addClickEventListener([tab](engine::ui::Widget*) { tab->setSelected(true); });
    engine::Node* list = binder.need<engine::Node>("//ScrollView_list");
    engine::Node* rowTemplate = binder.need<engine::Node>("//Panel_row");
    const std::size_t shown = std::min(ranking_.sortlist.size(), kShownPlaces);
    // Starts at the full height and steps down before each row is set: four entries give 420, so
    // the rows land at 315, 210, 105 and 0.
    float y = static_cast<float>(shown) * kRankRowHeight;
    for (std::size_t i = 0; i < shown; ++i) {
        const pkt::ShenheSortData& entry = ranking_.sortlist[i];
        engine::ui::Widget* row = shenhe::addCell(*list, *rowTemplate);
        if (row == nullptr) {
            // Skipped before `y` moves, so a row that was not made leaves no gap between its
            // neighbours.
            continue;
        }
        y -= kRankRowHeight;
        row->setPosition({0, y});
        WidgetBinder cells = binderFor(*row, std::string(kLayout) + " row");
        auto* crown = cells.need<engine::ui::ImageView>("//Image_crown");
        auto* place = cells.need<engine::ui::Text>("//Label_rank");
        // Indexes 0 to 2 load crown pictures 1 to 3; index 3 is the first to show a number, "4".
        crown->setVisible(i < 3);
        place->setVisible(i >= 3);
        if (i < 3) {
            crown->loadTexture("ui/common/huangguan_" + std::to_string(i + 1) + ".png");
        } else {
            place->setString(std::to_string(i + 1));
        }
        auto* head = cells.need<engine::ui::ImageView>("//Image_head");
        head->loadTexture(GlobalFun::getKnightHead(std::to_string(entry.icon)));
        cells.need<engine::ui::ImageView>("//Image_headFrame")
            ->loadTexture(GlobalFun::getHeroBorder(entry.color));
        auto* name = cells.need<engine::ui::Text>("//Label_name");
        name->setString(entry.name);
        name->setTextColor(shenhe::qualityColour(entry.color));
        cells.need<engine::ui::Text>("//Label_score")->setString(std::to_string(entry.zhentuscore));
        cells.need<engine::ui::Text>("//Label_number")->setString(std::to_string(entry.zhentunumber));
        auto* vip = cells.need<engine::ui::ImageView>("//Image_vipFrame");
        vip->setVisible(entry.avatarbox > 0);
        // With 0 the frame stays hidden and no picture is asked for.
        if (entry.avatarbox > 0) {
            vip->loadTexture("vipframe/vip" + std::to_string(entry.avatarbox) + ".png");
        }
        // The handler keeps its own copy of the id and so does not depend on the entry staying in
        // place.
        const std::string playerId = entry.playerid;
        head->setTouchEnabled(true);
        head->addClickEventListener([playerId](engine::ui::Widget*) { FriendMsg::reqPalyerInfo(playerId); });
    }
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_close2", [this] { close(); });
}
