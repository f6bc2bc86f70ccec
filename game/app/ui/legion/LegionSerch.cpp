#include "app/ui/legion/LegionSerch.h"

#include "app/global/EventManager.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionMsg.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(LegionSerch);

namespace {

constexpr int kLegionSerchTopBarStyle = 1;
constexpr std::int64_t kNoDeclaration = 110308;
constexpr const char* kRowTag = "legionRow";

using legion::actor;

engine::Node* child(engine::Node& row, const char* name) {
    return engine::ui::findByName(&row, std::string("//") + name);
}

}  // namespace

void LegionSerch::build() {
    WidgetBinder binder = bindLayout(kLayout);
    topBar_ = binder.need<engine::Node>("//ProjectNode_1");
    input_ = GlobalFun::replaceTextField(binder.need<engine::ui::Widget>("//TextField_search"));
    list_ = binder.need<engine::ui::ListView>("//ListView_legion");
    result_ = binder.need<engine::ui::ListView>("//ListView_result");
    backList_ = binder.onClick("//Button_backList", [this] { backToList(); });
    binder.onClick("//Button_search", [this] { search(); });
    binder.onClick("//Button_create", [this] { showUI(eUI::UI_LegionCreateUI); });
    binder.onClick("//Button_back", [this] { close(); });

    if (engine::Node::Ptr rows = GlobalFun::loadUI(kRowLayout)) {
        rowModel_ = rows;
    } else {
        engine::log::error("guild list: the row layout {} is missing", kRowLayout);
    }
    moreRow_ = GlobalFun::loadUI(kMoreLayout);
    if (!moreRow_) {
        engine::log::error("guild list: the more-guilds row {} is missing", kMoreLayout);
        moreRow_ = engine::ui::Layout::create();
    }
    result_->setVisible(false);
    backList_->setVisible(false);
    list_->pushBackCustomItem(moreRow_);
    current_ = list_;
    list_->addEventListener(engine::ui::ScrollView::EventCallback(
        [this](engine::ui::ScrollView*, engine::ui::ScrollEventType type) {
            // The window's own jump to the end is no scroll of the player's.
            if (type == engine::ui::ScrollEventType::ScrollToBottom && !jumping_) {
                scrolledToBottom();
            }
        }));

    registEvent(EventHandler([this](const evt::LEGION_LIST_PAGE& page) { showMoreLegion(page.guilds); }),
                this);
    registEvent(
        EventHandler([this](const evt::LEGION_SEARCH_RESULT& found) { showSearchResult(found.guild); }),
        this);
    registEvent(EVT::LEGION_LIST_ROW_CHANGED, EventHandler([this](const EventArgs&) { updateItem(); }), this);
    registEvent(EVT::LEGION_LIST_END, EventHandler([this](const EventArgs&) { removeMoreTips(); }), this);
    registEvent(EVT::CLOSE_SEARCH_CREATE_UI, EventHandler([this](const EventArgs&) { close(); }), this);

    actor().clearListBegin();
    LegionMsg::getLegionList();
}

void LegionSerch::teardown() {
    rowModel_.reset();
    rows_.clear();
}

void LegionSerch::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(topBar_, this, kLegionSerchTopBarStyle, true);
}

void LegionSerch::scrolledToBottom() {
    if (pageAsked_) {
        return;
    }
    pageAsked_ = true;
    LegionMsg::getLegionList();
}

engine::Node::Ptr LegionSerch::makeRow(const pkt::OneFaction& guild, std::size_t position) {
    engine::Node::Ptr row = rowModel_ ? rowModel_->clone() : engine::ui::Layout::create();
    row->setName(kRowTag);
    row->setVisible(true);
    rows_[row.get()] = RowData{position, guild.facid};
    setLegionItemInfo(*row, guild);
    return row;
}

void LegionSerch::setLegionItemInfo(engine::Node& row, const pkt::OneFaction& guild) {
    DialogParts::setText(dynamic_cast<engine::ui::Text*>(child(row, "Label_name")), guild.facname);
    DialogParts::setText(dynamic_cast<engine::ui::Text*>(child(row, "Label_owner")), guild.facmastername);
    DialogParts::setText(dynamic_cast<engine::ui::Text*>(child(row, "Label_num")),
                         std::to_string(guild.facnum));
    DialogParts::setText(dynamic_cast<engine::ui::Text*>(child(row, "Label_level")),
                         std::to_string(guild.faclevel));
    if (auto* emblem = dynamic_cast<engine::ui::ImageView*>(child(row, "Image_icon"))) {
        emblem->loadTexture(LegionActor::getLegionIconPath(guild.facicon / 100));
    }
    if (auto* border = dynamic_cast<engine::ui::ImageView*>(child(row, "Image_border"))) {
        border->loadTexture(LegionActor::getLegionIconBorderPath(guild.facicon % 100));
    }
    DialogParts::setText(dynamic_cast<engine::ui::Text*>(child(row, "Label_xuanyan")),
                         guild.facxuanyan.empty() ? GlobalFun::getConsStr(kNoDeclaration) : guild.facxuanyan);
    engine::Node* full = child(row, "Image_full");
    DialogParts::setVisible(full, false);
    if (static_cast<std::int64_t>(guild.facnum) >= actor().getMaxMemCnt(guild.faclevel, guild.studylevel)) {
        DialogParts::setVisible(child(row, "Button_apply"), false);
        DialogParts::setVisible(child(row, "Button_unapply"), false);
        DialogParts::setVisible(full, true);
        return;
    }
    drawButtons(row, guild.facid);
    const std::uint32_t guildId = guild.facid;
    // The row's place is read when pressed: search rows and list rows keep their own.
    const auto press = [this, &row, guildId](bool apply) {
        if (const auto data = rows_.find(&row); data != rows_.end()) {
            pressed_ = data->second.position;
        }
        if (apply) {
            LegionMsg::applyLegion(guildId);
        } else {
            LegionMsg::unApplyLegion(guildId);
        }
    };
    DialogParts::onClick(dynamic_cast<engine::ui::Widget*>(child(row, "Button_apply")),
                         [press] { press(true); });
    DialogParts::onClick(dynamic_cast<engine::ui::Widget*>(child(row, "Button_unapply")),
                         [press] { press(false); });
}

void LegionSerch::drawButtons(engine::Node& row, std::uint32_t guildId) {
    const bool applied = actor().checkIsApply(guildId);
    DialogParts::setVisible(child(row, "Button_apply"), !applied);
    DialogParts::setVisible(child(row, "Button_unapply"), applied);
}

void LegionSerch::showMoreLegion(const std::vector<pkt::OneFaction>& guilds) {
    for (const pkt::OneFaction& guild : guilds) {
        const long more = list_->getIndex(moreRow_.get());
        const std::size_t at = more < 0 ? list_->getItemCount() : static_cast<std::size_t>(more);
        list_->insertCustomItem(makeRow(guild, at), at);
    }
    list_->refreshView();
    jumping_ = true;
    list_->setInnerContainerPosition({list_->getInnerContainerPosition().x, 0});
    jumping_ = false;
    pageAsked_ = false;
}

void LegionSerch::showSearchResult(const pkt::OneFaction& guild) {
    list_->setVisible(false);
    result_->setVisible(true);
    backList_->setVisible(true);
    for (const engine::Node::Ptr& old : result_->getItems()) {
        rows_.erase(old.get());
    }
    result_->removeAllItems();
    result_->pushBackCustomItem(makeRow(guild, 0));
    result_->refreshView();
    current_ = result_;
}

void LegionSerch::updateItem() {
    engine::Node* row = current_->getItem(pressed_);
    if (row == nullptr || row->getName() != kRowTag) {
        return;
    }
    const auto data = rows_.find(row);
    engine::Node* full = child(*row, "Image_full");
    if (data != rows_.end() && (full == nullptr || !full->isVisible())) {
        drawButtons(*row, data->second.guildId);
    }
}

void LegionSerch::removeMoreTips() {
    const long more = list_->getIndex(moreRow_.get());
    if (more >= 0) {
        list_->removeItem(static_cast<std::size_t>(more));
    }
}

void LegionSerch::search() {
    const std::string name = input_->getText();
    if (name.empty()) {
        GlobalFun::showErroTips("请输入要搜索的公会名称");
        return;
    }
    LegionMsg::searchLegion(name);
}

void LegionSerch::backToList() {
    list_->setVisible(true);
    result_->setVisible(false);
    backList_->setVisible(false);
    current_ = list_;
}
