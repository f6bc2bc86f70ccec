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

// A row's widgets lie at any depth of the cell model.
engine::Node* deep(engine::Node& root, std::string_view name) {
    if (root.getName() == name) {
        return &root;
    }
    for (const auto& child : root.getChildren()) {
        if (engine::Node* found = deep(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* find(engine::Node& row, std::string_view name) {
    return dynamic_cast<T*>(deep(row, name));
}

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
    widgets_->cellModel->setVisible(false);
    std::vector<CheckPageBtn> buttons;
    for (int tab = 1; tab <= 2; ++tab) {
        auto* box = binder.need<engine::ui::Widget>("//CheckBox_" + std::to_string(tab));
        WidgetBinder tabParts = binderFor(*box, "tab " + std::to_string(tab));
        buttons.push_back({box, tabParts.need<engine::Node>("//Label_check"),
                           tabParts.need<engine::Node>("//Label_uncheck"), nullptr, nullptr});
    }
    tabs_ = CheckPageUI::create(this, std::move(buttons));

    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [this](engine::ui::TableView*) { return rowCount(); };
    delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return widgets_->cellModel->getContentSize();
    };
    delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        engine::ui::TableViewCell::Ptr made = table->dequeueCell();
        if (!made) {
            made = engine::ui::TableViewCell::create();
            engine::Node::Ptr row = widgets_->cellModel->clone();
            row->setVisible(true);
            row->setPosition({0, 0});
            row->setName("row");
            made->addChild(row);
            made->setUserData(row);
        }
        if (index < rows().size()) {
            fillRow(*std::any_cast<engine::Node::Ptr>(made->getUserData()), index + 1, rows()[index]);
        }
        return made;
    };
    table_ = GlobalFun::addTableView(binder.need<engine::ui::Widget>("//Panel_table_size"));
    table_->setDelegate(delegate_);
}

void FamousPersonRankingUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    tabs_->setShowPage(1);
}

const std::vector<pkt::SortData>& FamousPersonRankingUI::rows() const {
    const FamousPersonData& data = FamousPersonData::get();
    return page_ == 1 ? data.getRankingPowerList() : data.getRankingLevelList();
}

std::size_t FamousPersonRankingUI::rowCount() const {
    return std::min(kMostRows, rows().size());
}

void FamousPersonRankingUI::onFuncEvent(int index) {
    page_ = index;
    const FamousPersonData& data = FamousPersonData::get();
    const bool power = page_ == 1;
    widgets_->captionPower->setVisible(power);
    widgets_->captionLevel->setVisible(!power);
    widgets_->attrValue->setString(
        power ? GlobalFun::GetWan(static_cast<double>(FormationRuntimeMgr::get().getZDL()))
              : std::to_string(PlayerData::get().getLevel()));
    const std::optional<std::size_t> mine = power ? data.getMinePowerRanking() : data.getMineLevelRanking();
    widgets_->rankValue->setString(mine ? std::to_string(*mine) : GlobalFun::getStrFromCsv(kTextUnranked));
    table_->reloadData();
}

void FamousPersonRankingUI::fillRow(engine::Node& row, std::size_t place, const pkt::SortData& entry) {
    if (auto* crown = find<engine::ui::ImageView>(row, "Image_wangguan")) {
        crown->setVisible(place <= 3);
        if (place <= 3) {
            crown->loadTexture(std::string(config::dirRes::common) + "huangguan_" + std::to_string(place) +
                               ".png");
        }
    }
    if (auto* rank = find<engine::ui::Text>(row, "Text_ranking")) {
        rank->setVisible(place > 3);
        rank->setString(std::to_string(place));
    }
    if (auto* name = find<engine::ui::Text>(row, "Text_name")) {
        name->setString(entry.name);
        name->setTextColor(qualityColour(entry.color));
    }
    if (auto* guild = find<engine::ui::Text>(row, "Text_juntuan_value")) {
        guild->setString(entry.faction.empty() ? GlobalFun::getStrFromCsv(kTextNoGuild) : entry.faction);
        GlobalFun::addOutLine(guild, engine::Color4B{0, 0, 0, 255});
    }
    const bool power = page_ == 1;
    if (auto* title = find<engine::ui::Text>(row, "Text_attr_title")) {
        title->setString(power ? "等级" : "战力");
    }
    if (auto* value = find<engine::ui::Text>(row, "Text_attr_value")) {
        value->setString(power ? std::to_string(entry.level) : GlobalFun::GetWan(std::trunc(entry.power)));
    }
    if (auto* value = find<engine::ui::Text>(row, "Text_attr_value_2")) {
        value->setString(power ? GlobalFun::GetWan(static_cast<double>(entry.value))
                               : std::to_string(static_cast<std::int64_t>(entry.value)));
    }
    if (auto* mark = find<engine::Node>(row, "Image_attr_zhanli")) {
        mark->setVisible(power);
    }
    if (auto* mark = find<engine::Node>(row, "Image_attr_level")) {
        mark->setVisible(!power);
    }
    if (auto* icon = find<engine::ui::ImageView>(row, "Image_icon")) {
        icon->loadTexture(GlobalFun::getKnightHead(std::to_string(entry.icon)));
    }
    if (entry.color >= 1 && entry.color <= GlobaVar::icon_equip_bg.size()) {
        if (auto* ground = find<engine::ui::ImageView>(row, "Image_diban")) {
            ground->loadTexture(std::string(GlobaVar::icon_equip_bg[entry.color - 1]));
        }
        if (auto* frame = find<engine::ui::ImageView>(row, "Image_frame")) {
            GlobalFun::setFrameImg(frame, entry.color, ItemShowType::partner);
        }
    }
    if (auto* head = find<engine::ui::Widget>(row, "Image_headicon")) {
        head->setTouchEnabled(true);
        const std::string playerid = entry.playerid;
        GlobalFun::BindClickEventWithCtrl(head,
                                          [playerid] { FeatureServices::get().askPlayerInfo(playerid); });
    }
}

void FamousPersonRankingUI::pressBack() {
    hide();
    FamousPersonData::get().clearRankingData();
}
