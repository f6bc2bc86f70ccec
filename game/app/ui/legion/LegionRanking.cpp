#include "app/ui/legion/LegionRanking.h"

#include "app/global/EventManager.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionRows.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

#include <charconv>

HG_REGISTER_WINDOW(LegionRanking);

namespace {

constexpr std::int64_t kRankingNotRanked = 110200;
constexpr float kEmblemSize = 80;

std::int64_t rankingNumber(const std::string& text) {
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

using LegionRows::at;

void markTab(engine::ui::CheckBox* tab, bool marked) {
    tab->setSelected(marked);
    DialogParts::setVisible(engine::ui::findByName(tab, "//Label_check"), marked);
    DialogParts::setVisible(engine::ui::findByName(tab, "//Label_uncheck"), !marked);
}

}  // namespace

void LegionRanking::build() {
    WidgetBinder binder = bindLayout(kLayout);
    content_ = binder.need<engine::Node>("//Panel_content");
    levelTab_ = binder.onClick<engine::ui::CheckBox>("//CheckBox_level", [this] { selectTab(kLevelTab); });
    dungeonTab_ =
        binder.onClick<engine::ui::CheckBox>("//CheckBox_dungeon", [this] { selectTab(kDungeonTab); });
    level_ = binder.need<engine::ui::ListView>("//ListView_level");
    dungeon_ = binder.need<engine::ui::ListView>("//ListView_dungeon");
    myRank_ = binder.need<engine::ui::Text>("//Label_myRank");
    empty_ = binder.need<engine::Node>("//Image_empty");
    if (engine::Node::Ptr model = GlobalFun::loadUI(kRowLayout)) {
        level_->setItemModel(model);
        dungeon_->setItemModel(model->clone());
    } else {
        engine::log::error("guild ranking: the row layout {} is missing", kRowLayout);
    }
    for (const char* button : {"//Button_close", "//Button_close2"}) {
        binder.onClick(button, [this] { GlobalFun::closeMsgBoxAni(this, content_); });
    }
    registEvent(EventHandler([this](const evt::LEGION_RANK_CHANGED& changed) {
                    if (changed.kind == getRankType::LV_DGN) {
                        updateUI();
                    }
                }),
                this);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    markTab(levelTab_, true);
    markTab(dungeonTab_, false);
    dungeon_->setVisible(false);
    selectTab(kLevelTab);
}

void LegionRanking::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(content_);
    g_getLegionActor().getRankInfo(getRankType::LV_DGN);
}

void LegionRanking::updateUI() {
    const LegionActor& legion = g_getLegionActor();
    levelCount_ = legion.getRankMemCnt(RankType::LVL);
    dungeonCount_ = legion.getRankMemCnt(RankType::DGN);
    for (const auto& [view, kind, count] : {std::tuple{level_, RankType::LVL, levelCount_},
                                            std::tuple{dungeon_, RankType::DGN, dungeonCount_}}) {
        GlobalFun::ListViewFitNum(view, count);
        for (std::size_t place = 1; place <= count; ++place) {
            if (engine::Node* row = view->getItem(place - 1)) {
                fillRow(*row, kind, place);
            }
        }
        view->refreshView();
    }
    selectTab(kLevelTab);
}

void LegionRanking::fillRow(engine::Node& row, int rankList, std::size_t place) const {
    const LegionActor& legion = g_getLegionActor();
    const auto field = [&](std::string_view key) { return legion.getRankLegMemInfo(rankList, place, key); };
    row.setVisible(true);
    DialogParts::setText(at<engine::ui::Text>(row, "Label_name"), field("name"));
    DialogParts::setText(at<engine::ui::Text>(row, "Label_level"), field("level"));
    DialogParts::setText(at<engine::ui::Text>(row, "Label_owner"), field("owner"));
    DialogParts::setText(at<engine::ui::Text>(row, "Label_num"), field("memcnt"));
    DialogParts::setText(at<engine::ui::Text>(row, "Label_dungeon"),
                         g_getLegionActor().getDgnName(rankingNumber(field("dgnid"))));
    const std::int64_t icon = rankingNumber(field("iconid"));
    if (auto* emblem = at<engine::ui::ImageView>(row, "Image_icon")) {
        emblem->loadTexture(LegionActor::getLegionIconPath(icon / 100));
        emblem->ignoreContentAdaptWithSize(false);
        emblem->setContentSize({kEmblemSize, kEmblemSize});
    }
    if (auto* border = at<engine::ui::ImageView>(row, "Image_border")) {
        border->loadTexture(LegionActor::getLegionIconBorderPath(icon % 100));
    }
    const bool crowned = place <= 3;
    auto* crown = at<engine::ui::ImageView>(row, "Image_crown");
    if (crown != nullptr && crowned) {
        crown->loadTexture(LegionActor::getRankIconPath(static_cast<std::uint32_t>(place)));
    }
    DialogParts::setVisible(crown, crowned);
    auto* rankLabel = at<engine::ui::Text>(row, "Label_rank");
    DialogParts::setText(rankLabel, std::to_string(place));
    DialogParts::setVisible(rankLabel, !crowned);
}

void LegionRanking::selectTab(int tab) {
    tab_ = tab == kDungeonTab ? kDungeonTab : kLevelTab;
    const bool levels = tab_ == kLevelTab;
    markTab(levelTab_, levels);
    markTab(dungeonTab_, !levels);
    level_->setVisible(levels);
    dungeon_->setVisible(!levels);
    const LegionActor& legion = g_getLegionActor();
    const std::uint32_t place = levels ? legion.getMyLvlRank() : legion.getMyDgnRank();
    DialogParts::setText(myRank_,
                         place > 0 ? std::to_string(place) : GlobalFun::getConsStr(kRankingNotRanked));
    DialogParts::setVisible(empty_, (levels ? levelCount_ : dungeonCount_) == 0);
}
