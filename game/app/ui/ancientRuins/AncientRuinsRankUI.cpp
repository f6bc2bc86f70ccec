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

std::size_t colourIndex(std::int64_t colour) {
    return colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour) - 1 : 0;
}

}  // namespace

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
    list_ = AncientRuinsDataPool::get().getRankList();
}

void AncientRuinsRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close1", [this] { close(); });
    binder.onClick("//Button_close2", [this] { close(); });
    widgets_ = Widgets{
        .model = binder.ref<engine::ui::Widget>("//Panel_model"),
    };
    widgets_->model->setVisible(false);
    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [this](engine::ui::TableView*) { return list_.size(); };
    delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return widgets_->model->getContentSize();
    };
    delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        return cellAt(table, index);
    };
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_listview"));
    table_->setDelegate(delegate_);
    table_->reloadData();

    const std::optional<std::int64_t> place = ownPlace(list_, PlayerData::get().getPalyerId());
    binder.need<engine::ui::Text>("//Text_myRank")->setString(place ? std::to_string(*place) : kNotRanked);
    const auto& state = AncientRuinsDataPool::get().getInfoData();
    binder.need<engine::ui::Text>("//Text_highest")
        ->setString(std::to_string(state ? state->HighestScore : 0));
    binder.need<engine::ui::Text>("//Text_current")->setString(std::to_string(state ? state->CurScore : 0));
}

engine::ui::TableViewCell::Ptr AncientRuinsRankUI::cellAt(engine::ui::TableView* table, std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
    }
    cell->removeAllChildren();
    if (index >= list_.size()) {
        return cell;
    }
    engine::Node::Ptr row = widgets_->model->clone();
    row->setVisible(true);
    row->setPosition(0, 0);
    cell->addChild(row);
    fillCell(*row, list_[index], static_cast<std::int64_t>(index) + 1);
    return cell;
}

void AncientRuinsRankUI::fillCell(engine::Node& cell, const pkt::SortData& entry, std::int64_t place) {
    WidgetBinder binder = binderFor(cell, std::string(kLayout) + " row");
    binder.need<engine::ui::ImageView>("//Image_head")
        ->loadTexture("icon/knight/" + std::to_string(entry.icon) + ".png");
    binder.need<engine::ui::ImageView>("//Image_headFrame")
        ->loadTexture(std::string(GlobaVar::hero_color[colourIndex(entry.color)]));
    auto* rank = binder.need<engine::ui::Text>("//Text_rank");
    auto* crown = binder.need<engine::ui::ImageView>("//Image_crown");
    const bool crowned = place >= 1 && place <= 3;
    rank->setVisible(!crowned);
    crown->setVisible(crowned);
    if (crowned) {
        crown->loadTexture("ui/common/huangguan_" + std::to_string(place) + ".png");
    } else {
        rank->setString(std::to_string(place));
    }
    binder.need<engine::ui::Text>("//Text_power")->setString(GlobalFun::GetWan(entry.power, 100000));
    binder.need<engine::ui::Text>("//Text_value")->setString(fmt::format("{}", entry.value));
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(entry.name);
    name->setTextColor(GlobalFun::qualityTextColour(entry.color));
    name->enableOutline({0, 0, 0, 255});
    auto* frame = binder.need<engine::ui::ImageView>("//Image_vipframe");
    frame->setVisible(entry.avatarbox > 0);
    if (entry.avatarbox > 0) {
        frame->loadTexture("vipframe/vip" + std::to_string(entry.avatarbox) + ".png");
    }
}
