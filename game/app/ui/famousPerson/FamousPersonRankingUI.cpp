/*
 * Shows the two rankings in one reused table. build binds the layout and sets up the tabs, the row
 * factory and the table; onFuncEvent stores the chosen tab in page_, redraws the player's own line
 * and reloads the table. The table then asks rowCount for its length and fillRow for the content,
 * and both go by page_ through rows(). The entries belong to FamousPersonData, and the window
 * keeps only the player id of each drawn row.
 */
#include "app/ui/famousPerson/FamousPersonRankingUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/famousPerson/FamousPersonData.h"
#include "app/ui/famousPerson/FamousPersonShared.h"
#include "app/ui/friend/Friend.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(FamousPersonRankingUI);

namespace {

constexpr std::int64_t kTextUnranked = 110200;
constexpr std::int64_t kTextNoGuild = 110266;

using famousPerson::qualityColour;

}  // namespace

void FamousPersonRankingUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_back", [this] { pressBack(); });
    widgets_ = Widgets{
        .cellModel = binder.ref<engine::ui::Widget>("//Panel_cell"),
        .rankValue = binder.ref<engine::ui::Text>("//Text_ranking_value"),
        .captionLevel = binder.ref<engine::Node>("//Text_attribute_level"),
        .captionPower = binder.ref<engine::Node>("//Text_attribute_zhanli"),
        .attrValue = binder.ref<engine::ui::Text>("//Text_attribute_value"),
    };
    // The model is only a template for makeRow, so it stays hidden, and each clone has to be made
    // visible again.
    widgets_->cellModel->setVisible(false);
    std::vector<CheckPageBtn> buttons;
    for (int tab = 1; tab <= 2; ++tab) {
        auto* box = binder.need<engine::ui::Widget>("//CheckBox_" + std::to_string(tab));
        WidgetBinder tabParts = binderFor(*box, "tab " + std::to_string(tab));
        buttons.push_back({box, tabParts.need<engine::Node>("//Label_check"),
                           tabParts.need<engine::Node>("//Label_uncheck"), nullptr, nullptr});
    }
    tabs_ = CheckPageUI::create(this, std::move(buttons));

    // The callbacks read widgets_, so the bindings above must be in place before the table gets
    // its delegate and can ask for sizes or rows.
    cells_ = CellTable<std::shared_ptr<Row>>::built(
        [this](engine::ui::TableViewCell& cell) {
            std::shared_ptr<Row> row = makeRow();
            cell.addChild(row->node);
            return row;
        },
        {.count = [this] { return rowCount(); },
         .fill =
             [this](std::shared_ptr<Row>& row, std::size_t index) {
                 // The list is owned elsewhere and can be emptied by pressBack, so the index is
                 // checked again before the entry is read. Indexes count from 0 and places from 1:
                 // index 0 is drawn as place 1.
                 if (index < rows().size()) {
                     fillRow(*row, index + 1, rows()[index]);
                 }
             },
         .size = [this](std::size_t) { return widgets_->cellModel->getContentSize(); }});
    table_ = GlobalFun::addTableView(binder.need<engine::ui::Widget>("//Panel_table_size"));
    table_->setDelegate(cells_);
}

void FamousPersonRankingUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    tabs_->setShowPage(1);
}

// Hands out a reference to the chosen list, so a caller should read it at once and not keep it
// past clearRankingData. Any page other than 1 gives the level list.
const std::vector<pkt::SortData>& FamousPersonRankingUI::rows() const {
    const FamousPersonData& data = FamousPersonData::get();
    return page_ == 1 ? data.getRankingPowerList() : data.getRankingLevelList();
}

std::size_t FamousPersonRankingUI::rowCount() const {
    // With 73 entries 50 rows are drawn, with 12 entries 12, and with an empty list none.
    return std::min(kMostRows, rows().size());
}

void FamousPersonRankingUI::onFuncEvent(int index) {
    // page_ must change before reloadData below, since rows() and fillRow both choose their
    // content by it.
    page_ = index;
    const FamousPersonData& data = FamousPersonData::get();
    const bool power = page_ == 1;
    widgets_->captionPower->setVisible(power);
    widgets_->captionLevel->setVisible(!power);
    // The player's own power and level come from the local player data and not from the ranking,
    // so they show for an unranked player too.
    widgets_->attrValue->setString(
        power ? GlobalFun::GetWan(static_cast<double>(FormationRuntimeMgr::get().getZDL()))
              : std::to_string(PlayerData::get().getLevel()));
    const std::optional<std::size_t> mine = power ? data.getMinePowerRanking() : data.getMineLevelRanking();
    // An empty optional means the player has no place in this ranking, and a text from the string
    // table stands in for the number.
    widgets_->rankValue->setString(mine ? std::to_string(*mine) : GlobalFun::getStrFromCsv(kTextUnranked));
    table_->reloadData();
}

// A row's widgets lie at any depth of the cell model.
std::shared_ptr<FamousPersonRankingUI::Row> FamousPersonRankingUI::makeRow() {
    auto row = std::make_shared<Row>();
    row->node = widgets_->cellModel->clone();
    // The clone comes from a hidden model placed somewhere in the window, so it is shown and moved
    // to the cell's origin.
    row->node->setVisible(true);
    row->node->setPosition({0, 0});
    row->node->setName("row");
    WidgetBinder bind = binderFor(*row->node, std::string(kLayout) + " row");
    row->crown = bind.maybeRef<engine::ui::ImageView>("//Image_wangguan");
    row->rank = bind.maybeRef<engine::ui::Text>("//Text_ranking");
    row->name = bind.maybeRef<engine::ui::Text>("//Text_name");
    row->guild = bind.maybeRef<engine::ui::Text>("//Text_juntuan_value");
    row->title = bind.maybeRef<engine::ui::Text>("//Text_attr_title");
    row->value = bind.maybeRef<engine::ui::Text>("//Text_attr_value");
    row->secondValue = bind.maybeRef<engine::ui::Text>("//Text_attr_value_2");
    row->powerMark = bind.maybeRef<engine::Node>("//Image_attr_zhanli");
    row->levelMark = bind.maybeRef<engine::Node>("//Image_attr_level");
    row->icon = bind.maybeRef<engine::ui::ImageView>("//Image_icon");
    row->ground = bind.maybeRef<engine::ui::ImageView>("//Image_diban");
    row->frame = bind.maybeRef<engine::ui::ImageView>("//Image_frame");
    row->head = bind.maybeRef<engine::ui::Widget>("//Image_headicon");
    if (row->head) {
        (*row->head)->setTouchEnabled(true);
        // The cell holds the row, and the head's handler only looks at it.
        const std::weak_ptr<Row> held = row;
        GlobalFun::BindClickEventWithCtrl(*row->head, [held] {
            if (const std::shared_ptr<Row> shown = held.lock()) {
                // The id is read at the click and not when the handler is bound. A row reused for
                // another entry therefore opens the player it shows now, and a click after the row
                // is gone does nothing.
                FeatureServices::get().askPlayerInfo(shown->playerid);
            }
        });
    }
    return row;
}

// Rows are reused, so what depends on the place or the tab is set both ways, shown or hidden, to
// leave nothing from the previous entry. `place` counts from 1, and a widget the cell model lacks
// is skipped.
void FamousPersonRankingUI::fillRow(Row& row, std::size_t place, const pkt::SortData& entry) {
    if (row.crown) {
        auto* crown = row.crown->get();
        // Places 1 to 3 show a crown instead of a number: place 2 loads huangguan_2.png, and place
        // 4 hides the crown and shows "4".
        crown->setVisible(place <= 3);
        if (place <= 3) {
            crown->loadTexture(std::string(config::dirRes::common) + "huangguan_" + std::to_string(place) +
                               ".png");
        }
    }
    if (row.rank) {
        auto* rank = row.rank->get();
        rank->setVisible(place > 3);
        rank->setString(std::to_string(place));
    }
    if (row.name) {
        auto* name = row.name->get();
        name->setString(entry.name);
        name->setTextColor(qualityColour(entry.color));
    }
    if (row.guild) {
        auto* guild = row.guild->get();
        guild->setString(entry.faction.empty() ? GlobalFun::getStrFromCsv(kTextNoGuild) : entry.faction);
        GlobalFun::addOutLine(guild, engine::Color4B{0, 0, 0, 255});
    }
    const bool power = page_ == 1;
    if (row.title) {
        auto* title = row.title->get();
        // The title names the figure in `value`, which is the one the tab does not rank by: the
        // level on the power tab, the power on the level tab. The ranked figure itself goes into
        // `secondValue`.
        title->setString(power ? "等级" : "战力");
    }
    if (row.value) {
        auto* value = row.value->get();
        // The fraction is cut off before the number is shortened for display.
        value->setString(power ? std::to_string(entry.level) : GlobalFun::GetWan(std::trunc(entry.power)));
    }
    if (row.secondValue) {
        auto* value = row.secondValue->get();
        value->setString(power ? GlobalFun::GetWan(static_cast<double>(entry.value))
                               : std::to_string(static_cast<std::int64_t>(entry.value)));
    }
    if (row.powerMark) {
        auto* mark = row.powerMark->get();
        mark->setVisible(power);
    }
    if (row.levelMark) {
        auto* mark = row.levelMark->get();
        mark->setVisible(!power);
    }
    if (row.icon) {
        auto* icon = row.icon->get();
        icon->loadTexture(GlobalFun::getKnightHead(std::to_string(entry.icon)));
    }
    // Qualities count from 1 and the array from 0, so quality 1 takes element 0. The check keeps 0
    // from wrapping round to a huge index and a quality above the array's size from reading past
    // its end.
    if (entry.color >= 1 && entry.color <= GlobaVar::icon_equip_bg.size()) {
        if (row.ground) {
            auto* ground = row.ground->get();
            ground->loadTexture(std::string(GlobaVar::icon_equip_bg[entry.color - 1]));
        }
        if (row.frame) {
            auto* frame = row.frame->get();
            GlobalFun::setFrameImg(frame, entry.color, ItemShowType::partner);
        }
    }
    row.playerid = entry.playerid;
}

void FamousPersonRankingUI::pressBack() {
    // The window is hidden first, so it is not on show when the lists its rows are drawn from are
    // emptied.
    hide();
    FamousPersonData::get().clearRankingData();
}
