/*
 * Shows the ruins ranking in a table of reused cells, with the player's own place and scores
 * beside it. init takes the list from the pool, and build then binds the layout, connects the
 * table to that list and fills the texts. A place is the position in the list counted from 1, both
 * for the rows and for the player.
 */
#include "app/ui/ancientRuins/AncientRuinsRankUI.h"
#include "app/global/helper/ItemDisplay.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

HG_REGISTER_WINDOW(AncientRuinsRankUI);

namespace {

// Turns a colour from 1 to 8 into an array index from 0 to 7. Anything else falls back to the
// first entry, so 8 gives 7 while 0 and 9 both give 0.
std::size_t colourIndex(std::int64_t colour) {
    return colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour) - 1 : 0;
}

}  // namespace

// Walks the whole list without stopping at a match, so a later entry replaces an earlier one:
// matches at indexes 0 and 4 give place 5.
std::optional<std::int64_t> AncientRuinsRankUI::ownPlace(const std::vector<pkt::SortData>& list,
                                                         const std::string& id) {
    std::optional<std::int64_t> place;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].playerid == id) {
            place = static_cast<std::int64_t>(i) + 1;
        }
    }
    return place;
}

void AncientRuinsRankUI::init(const UIArgs& args) {
    GameUI::init(args);
    // The window keeps its own list, so the rows and the own place stay consistent with each other
    // while it is open. It must be filled before build, which loads the table from it.
    list_ = AncientRuinsDataPool::get().getRankList();
}

void AncientRuinsRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close1", [this] { close(); });
    binder.onClick("//Button_close2", [this] { close(); });
    widgets_ = Widgets{
        .model = binder.ref<engine::ui::Widget>("//Panel_model"),
    };
    // This row only serves as the pattern for the cells.
    widgets_->model->setVisible(false);
    // The callbacks read list_ through this window when the table asks for a cell; the index from
    // 0 becomes the place from 1.
    cells_ = CellTable<Row>::of(*this, std::string(kLayout) + " row", *widgets_->model,
                                {.count = [this] { return list_.size(); },
                                 .bind = [](WidgetBinder& parts) { return bindRow(parts); },
                                 .fill =
                                     [this](Row& row, std::size_t index) {
                                         fillCell(row, list_[index], static_cast<std::int64_t>(index) + 1);
                                     }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_listview"));
    // The delegate has to be set before the reload, which asks it for the count and the cells.
    table_->setDelegate(cells_);
    table_->reloadData();

    const std::optional<std::int64_t> place = ownPlace(list_, PlayerData::get().getPalyerId());
    binder.need<engine::ui::Text>("//Text_myRank")->setString(place ? std::to_string(*place) : kNotRanked);
    // The scores come from the held ruins state, not from the ranking, and read 0 without one.
    const auto& state = AncientRuinsDataPool::get().getInfoData();
    binder.need<engine::ui::Text>("//Text_highest")
        ->setString(std::to_string(state ? state->HighestScore : 0));
    binder.need<engine::ui::Text>("//Text_current")->setString(std::to_string(state ? state->CurScore : 0));
}

AncientRuinsRankUI::Row AncientRuinsRankUI::bindRow(WidgetBinder& binder) {
    return Row{
        .head = binder.ref<engine::ui::ImageView>("//Image_head"),
        .headFrame = binder.ref<engine::ui::ImageView>("//Image_headFrame"),
        .rank = binder.ref<engine::ui::Text>("//Text_rank"),
        .crown = binder.ref<engine::ui::ImageView>("//Image_crown"),
        .power = binder.ref<engine::ui::Text>("//Text_power"),
        .value = binder.ref<engine::ui::Text>("//Text_value"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .frame = binder.ref<engine::ui::ImageView>("//Image_vipframe"),
    };
}

// A cell is reused for different entries, so whatever one entry shows must be hidden again for the
// next; crown, number and frame are therefore set in both directions.
void AncientRuinsRankUI::fillCell(Row& row, const pkt::SortData& entry, std::int64_t place) {
    row.head->loadTexture("icon/knight/" + std::to_string(entry.icon) + ".png");
    row.headFrame->loadTexture(std::string(GlobaVar::hero_color[colourIndex(entry.color)]));
    engine::ui::Text* rank = row.rank;
    engine::ui::ImageView* crown = row.crown;
    // Places 1 to 3 show a crown picture with their number in its file name; from place 4 on the
    // number is written out.
    const bool crowned = place >= 1 && place <= 3;
    rank->setVisible(!crowned);
    crown->setVisible(crowned);
    if (crowned) {
        crown->loadTexture("ui/common/huangguan_" + std::to_string(place) + ".png");
    } else {
        rank->setString(std::to_string(place));
    }
    row.power->setString(GlobalFun::GetWan(entry.power, 100000));
    row.value->setString(fmt::format("{}", entry.value));
    engine::ui::Text* name = row.name;
    name->setString(entry.name);
    name->setTextColor(GlobalFun::qualityTextColour(entry.color));
    name->enableOutline({0, 0, 0, 255});
    engine::ui::ImageView* frame = row.frame;
    // An entry without a frame hides the one left by the cell's previous entry, and no picture is
    // loaded for it.
    frame->setVisible(entry.avatarbox > 0);
    if (entry.avatarbox > 0) {
        frame->loadTexture("vipframe/vip" + std::to_string(entry.avatarbox) + ".png");
    }
}
