/*
 * Shows the tower ranking with the player's own line above or beside a list of ranked rows. The
 * own line is filled once at build time from the player's records, when no ranking is held yet,
 * and again whenever a ranking message arrives. That message replaces the stored list, and both
 * the own line and the rows are then redrawn from it. A place is the position in that list counted
 * from 1, and one routine draws the crown or number for both uses.
 */
#include "app/ui/Shen_JZDnew/SjzdRoleRankUI.h"

#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

HG_REGISTER_WINDOW(SjzdRoleRankUI);

std::optional<std::int64_t> SjzdRoleRankUI::ownPlace(const std::vector<pkt::SortData>& list,
                                                     const std::string& guid) {
    // The order of the list is the ranking itself: an id found at index 0 is place 1. If an id
    // occurs twice, the better place is returned.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].playerid == guid) {
            return static_cast<std::int64_t>(i) + 1;
        }
    }
    return std::nullopt;
}

std::string SjzdRoleRankUI::crownOf(std::int64_t rank) {
    // The empty string doubles as the signal for "no crown", which setRankMark tests to choose
    // between the picture and the number.
    if (rank < 1 || rank > 3) {
        return {};
    }
    return "ui/common/huangguan_" + std::to_string(rank) + ".png";
}

void SjzdRoleRankUI::init(const UIArgs& args) {
    GameUI::init(args);
    registMember<&SjzdRoleRankUI::onRankMsg>();
}

void SjzdRoleRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Must be set before fillOwnLine at the end of build, which reaches the own panel through
    // widgets_->main.
    widgets_ = Widgets{
        .main = binder.ref<engine::Node>("//Panel_main"),
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .row = binder.ref<engine::Node>("//Panel_row"),
    };
    widgets_->row->setVisible(false);
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_hint"), 1);
    binder.onClick("//Panel_bg", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->main); });
    fillOwnLine();
}

void SjzdRoleRankUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->main);
}

void SjzdRoleRankUI::onRankMsg(const evt::SJZD_ROLERANKMSG_NEW& message) {
    // The list is stored first because both calls below read sortlist_, not the message.
    sortlist_ = message.reply.sortlist;
    fillOwnLine();
    rebuildList();
}

void SjzdRoleRankUI::setRankMark(engine::Node& parent, std::int64_t rank) {
    WidgetBinder binder = binderFor(parent, std::string(kLayout) + " rank mark");
    auto* crown = binder.need<engine::ui::ImageView>("//Image_crown");
    auto* badge = binder.need<engine::Node>("//Image_badge");
    auto* number = binder.need<engine::ui::Text>("//Text_rank");
    const std::string image = crownOf(rank);
    // All three parts are set on each call, not just the ones to show. The own line's mark is
    // reused for later rankings, so a player who drops from place 3 to 4 must lose the crown and
    // get the badge and number back.
    crown->setVisible(!image.empty());
    badge->setVisible(image.empty());
    number->setVisible(image.empty());
    if (!image.empty()) {
        crown->loadTexture(image);
    } else {
        number->setString(std::to_string(rank));
    }
}

void SjzdRoleRankUI::fillOwnLine() {
    WidgetBinder binder = binderFor(*widgets_->main, std::string(kLayout) + " own line");
    engine::Node* own = binder.need<engine::Node>("//Panel_own");
    // The search starts again from the own panel because the list rows use the same widget names,
    // such as Text_name, Text_stars and Panel_mark.
    WidgetBinder line = binderFor(*own, std::string(kLayout) + " own line");
    const PlayerData& player = PlayerData::get();
    auto* name = line.need<engine::ui::Text>("//Text_name");
    name->setString(player.getName());
    // Before the tower's record has come (opened from the old tower) the progress reads 0.
    const auto& record = Shen_JZDProtocol::get().getSJZDData();
    const int layer = record ? record->maxlayer : 0;
    const int level = record ? record->maxlevel : 0;
    line.need<engine::ui::Text>("//Text_progress")->setString(fmt::format("{}重塔{}关", layer, level));
    line.need<engine::ui::Text>("//Text_stars")->setString(std::to_string(record ? record->maxstar : 0));
    const std::optional<std::int64_t> place = ownPlace(sortlist_, player.getPalyerId());
    engine::Node* mark = line.need<engine::Node>("//Panel_mark");
    // Exactly one of the two shows: the "not ranked" text or the mark. At build time the list is
    // still empty, so the text shows until a ranking arrives.
    line.need<engine::Node>("//Text_notRanked")->setVisible(!place);
    mark->setVisible(place.has_value());
    if (place) {
        setRankMark(*mark, *place);
        // For a ranked player the name in the list replaces the local one set above, so the own
        // line matches the player's row. The place counts from 1, hence the step back to the
        // index.
        name->setString(sortlist_[static_cast<std::size_t>(*place - 1)].name);
    }
}

void SjzdRoleRankUI::rebuildList() {
    // Old rows go first, as each ranking message brings a full list and the rows would otherwise
    // pile up.
    widgets_->list->removeAllItems();
    for (std::size_t i = 0; i < sortlist_.size(); ++i) {
        const pkt::SortData& entry = sortlist_[i];
        engine::Node::Ptr row = widgets_->row->clone();
        row->setVisible(true);
        WidgetBinder binder = binderFor(*row, std::string(kLayout) + " row");
        setRankMark(*binder.need<engine::Node>("//Panel_mark"), static_cast<std::int64_t>(i) + 1);
        binder.need<engine::ui::Text>("//Text_name")->setString(entry.name);
        binder.need<engine::ui::Text>("//Text_position")
            ->setString(fmt::format("{}层塔第{}关", entry.paramnum1, entry.paramnum2));
        // The value is printed without decimals, so 36.0 reads "36".
        binder.need<engine::ui::Text>("//Text_stars")->setString(fmt::format("{:.0f}", entry.value));
        widgets_->list->pushBackCustomItem(row);
    }
}
