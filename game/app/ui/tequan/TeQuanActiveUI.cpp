/*
 * Turns the pool's privilege records into pages and sends the player's choice to the server.
 * build() takes the layout's own page as page 0 and keeps an untouched copy of it, from which
 * pageAt() makes further pages when a list needs them. draw() pairs record and page by position
 * and stores the record's id in the page. A press returns through choose() with the page's index,
 * and the stored id is what goes out.
 */
#include "app/ui/tequan/TeQuanActiveUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/tequan/TeQuanActiveDataPool.h"
#include "app/ui/tequan/TeQuanEvents.h"
#include "app/ui/tequan/TeQuanMsg.h"

#include <string>

HG_REGISTER_WINDOW(TeQuanActiveUI);

// An id without a case gives nullopt, and draw() then leaves both textures of the page as they
// are.
std::optional<int> TeQuanActiveUI::pictureOf(std::uint32_t id) {
    switch (id) {
        case 4001:
            return 1001;
        case 4002:
            return 1002;
        case 5001:
            return 2001;
        case 6001:
            return 3001;
        default:
            return std::nullopt;
    }
}

std::string TeQuanActiveUI::picturePath(int number, int which) {
    // Number 1001 with picture 2 gives "tequanguizhu/ui_guanggao_1001_2.png".
    return "tequanguizhu/ui_guanggao_" + std::to_string(number) + "_" + std::to_string(which) + ".png";
}

void TeQuanActiveUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .pages = binder.ref<engine::ui::PageView>("//PageView_page"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_ask", [] { GlobalFun::showHelp(kHelpEntry); });
    engine::Node* model = binder.need<engine::Node>("//Panel_page1");
    // Copied before the page is bound and drawn, so later pages start from the layout's state and
    // not from page 0's texts.
    model_ = model->clone();
    pages_.push_back(bindPage(*model));

    // The listener is in place before the request goes out, so the reply cannot arrive unheard.
    registEvent(EVT::TEQUAN_ACTIVE_MAIN, EventHandler([this](const EventArgs&) { draw(); }), this);
    TeQuanMsg::sendTequanActiveData();
}

void TeQuanActiveUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, false);
}

// The page's index is the size of pages_ at this moment, so the caller must append the result
// before binding another page. The button captures the index and not the Page, because growing the
// vector moves its elements.
TeQuanActiveUI::Page TeQuanActiveUI::bindPage(engine::Node& node) {
    WidgetBinder binder = binderFor(node, std::string(kLayout) + " page");
    const std::size_t index = pages_.size();
    Page page{
        .node = node,
        .recharge =
            *binder.onClick<engine::ui::Button>("//Button_recharge", [this, index] { choose(index); }),
        .des = binder.ref<engine::ui::Text>("//Text_des"),
        .bg1 = binder.ref<engine::ui::ImageView>("//Image_Bg1"),
        .bg2 = binder.ref<engine::ui::ImageView>("//Image_Bg2"),
        .hidden = {binder.ref<engine::Node>("//Image_jihuo"), binder.ref<engine::Node>("//Time_Text"),
                   binder.ref<engine::Node>("//Time_Text_1")},
    };
    return page;
}

// The returned reference holds only until pages_ grows again.
TeQuanActiveUI::Page& TeQuanActiveUI::pageAt(std::size_t index) {
    while (pages_.size() <= index) {
        const engine::Node::Ptr copy = model_->clone();
        widgets_->pages->addPage(copy);
        pages_.push_back(bindPage(*copy));
    }
    return pages_[index];
}

void TeQuanActiveUI::draw() {
    const std::vector<TeQuanActiveDataPool::Record>& records = TeQuanActiveDataPool::get().getInfoData();
    // Pages beyond a shorter list stay as they were drawn last.
    for (std::size_t index = 0; index < records.size(); ++index) {
        const TeQuanActiveDataPool::Record& record = records[index];
        Page& page = pageAt(index);
        page.id = record.id;
        // A record the server reported nothing about has state 0, which is SelNoBuy, so its page
        // offers the button too.
        page.recharge->setVisible(record.state == tequanState::SelNoBuy);
        // The recharge that pays for the privilege, named before the press starts it.
        page.recharge->setTitleText("激活特权 " + std::to_string(record.cfg.price) + "元");
        for (engine::Node* node : page.hidden) {
            node->setVisible(false);
        }
        page.des->setString(GlobalFun::getConsStr(record.cfg.des));
        if (const std::optional<int> picture = pictureOf(record.id)) {
            page.bg1->loadTexture(picturePath(*picture, 1));
            page.bg2->loadTexture(picturePath(*picture, 2));
        }
    }
}

// An id of 0 marks a page that has not been drawn yet, as when the button is pressed before the
// first list arrives. A false result from the send shows the awaiting-payment tip.
void TeQuanActiveUI::choose(std::size_t index) {
    if (index >= pages_.size() || pages_[index].id == 0) {
        return;
    }
    if (!TeQuanMsg::sendTeQuanActiveOperate(pages_[index].id)) {
        GlobalFun::showErroTips(kAwaitingPayment);
    }
}
