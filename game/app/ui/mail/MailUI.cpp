/*
 * Shows the stored mails as rows on four tabs, with an action button for some kinds. build() takes
 * a row out of the layout as a template and asks for the list; MAIL_UPDATELIST then leads through
 * checkBoxEvent() to reload(), which copies the tab's mails into shown_ and has fillRow() fill one
 * clone per mail. A tab press takes the same path without a new request.
 */
#include "app/ui/mail/MailUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mail/Mail.h"
#include "app/ui/mail/MailEvents.h"
#include "app/ui/mail/MailMsg.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <string>

HG_REGISTER_WINDOW(MailUI);

namespace {

constexpr int kTopBarStyle = 4;
constexpr const char* kBodyName = "RichText_body";

struct KindAction {
    const char* button;
    const char* caption;
};

// Only the exact kinds 1, 6 and 11 have an action. Kind 7 is listed on tab 3, yet it gets null
// here and its row shows no button. The entries are static, so the returned pointer stays valid.
const KindAction* actionOf(std::uint8_t kind) {
    static const KindAction treasure{"common/btn_small_red.png", "text/txt-small-btn/quduobao.png"};
    static const KindAction arena{"common/btn_small_red.png", "text/txt-small-btn/qujijichang.png"};
    static const KindAction reply{"common/btn_small_blue.png", "text/txt-small-btn/huifu.png"};
    switch (kind) {
        case MailEventType::Treasure:
            return &treasure;
        case MailEventType::Arena:
            return &arena;
        case MailEventType::Private:
            return &reply;
        default:
            return nullptr;
    }
}

}  // namespace

void MailUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_mail"),
        .topBar = binder.ref<engine::Node>("//Node_topBar"),
        .tabs =
            refsOf<engine::ui::CheckBox, MailDataPool::kTabs>([&](std::size_t i) -> engine::ui::CheckBox& {
                const int tab = static_cast<int>(i) + 1;
                auto& box = binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(tab));
                box.addEventListener(
                    [this, tab](engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType type) {
                        if (type == engine::ui::CheckBoxEventType::Unselected) {
                            // A tab cannot be switched off.
                            sender->setSelected(true);
                            return;
                        }
                        checkBoxEvent(tab);
                    });
                return box;
            }),
    };
    // The layout's sample row is cloned and then removed, so it never appears among the mails. The
    // clone is made visible once, and the rows cloned from it in reload() take that over.
    auto* row = binder.need<engine::Node>("//Panel_row");
    rowTemplate_ = row->clone();
    rowTemplate_->setVisible(true);
    row->removeFromParent();
    binder.onClick("//Button_back", [this] { close(); });
    // A list message has just set the unread count to the server's number, so it is put back to 0
    // here: with this window open the mails count as seen. Passing tab_ keeps the player on the
    // tab already chosen.
    registEvent(EVT::MAIL_UPDATELIST, EventHandler([this](const EventArgs&) {
                    checkBoxEvent(tab_);
                    MailDataPool::setUnRead(0);
                }),
                this);
    // The first tab is checked to match the initial tab_ of 1. No rows are loaded here; they come
    // with the answer to the request below.
    for (std::size_t k = 0; k < widgets_->tabs.size(); ++k) {
        widgets_->tabs[k]->setSelected(k == 0);
    }
    MailMsg::sendGetMailListEvent();
}

void MailUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    MailDataPool::setUnRead(0);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, false);
}

void MailUI::checkBoxEvent(int tab) {
    // A number outside 1 to 4 is logged and changes nothing, so tab_ always names a real tab.
    if (tab < 1 || tab > MailDataPool::kTabs) {
        engine::log::error("MailUI: no tab {}", tab);
        return;
    }
    for (std::size_t k = 0; k < widgets_->tabs.size(); ++k) {
        widgets_->tabs[k]->setSelected(static_cast<int>(k) + 1 == tab);
    }
    tab_ = tab;
    reload();
}

void MailUI::reload() {
    // Rows are rebuilt from nothing each time. The old ones are removed before the empty check, so
    // a tab without mails ends up blank instead of keeping the last tab's rows.
    shown_ = MailDataPool::getShowList(tab_);
    widgets_->list->removeAllItems();
    if (shown_.empty() || !rowTemplate_) {
        return;
    }
    for (const MailItem& mail : shown_) {
        engine::Node::Ptr row = rowTemplate_->clone();
        widgets_->list->pushBackCustomItem(row);
        fillRow(*row, mail);
    }
    // An invisible item of height 100 closes the list and leaves room below the last mail. It
    // makes the list one item longer than shown_, which matters to code that counts items.
    auto spacer = engine::ui::Layout::create();
    spacer->setContentSize({rowTemplate_->getContentSize().width, kSpacerHeight});
    spacer->setVisible(false);
    widgets_->list->pushBackCustomItem(spacer);
    widgets_->list->refreshView();
}

void MailUI::fillRow(engine::Node& row, const MailItem& mail) {
    WidgetBinder binder = binderFor(row, std::string(kLayout) + " row");
    auto* title = binder.need<engine::ui::Text>("//Text_title");
    title->setString(mail.title);
    GlobalFun::addOutLine(title, engine::Color4B{0, 0, 0, 255});

    // Server notices are markup (pictures only from resource paths); a player's words are plain text.
    auto* bodyField = binder.need<engine::ui::Text>("//Text_body");
    // The text field of the layout only marks the place: it is emptied, and a rich text of fixed
    // size is put at its position under the same parent.
    bodyField->setString("");
    if (engine::Node* parent = bodyField->getParent()) {
        auto body = engine::ui::RichText::create();
        body->setName(kBodyName);
        body->ignoreContentAdaptWithSize(false);
        body->setContentSize({kBodyWidth, kBodyHeight});
        body->setAnchorPoint({0, 0});
        body->setPosition(bodyField->getPosition());
        const bool fromPlayer = mail.eventType == MailEventType::Private;
        // Escaping must come before setString(), which reads markup. It is limited to private
        // mails, because escaping a server notice would show its tags as text.
        SafeMarkup::setString(*body, fromPlayer ? SafeMarkup::escape(mail.content) : mail.content);
        parent->addChild(body);
    }

    binder.need<engine::ui::Text>("//Text_time")->setString(GlobalFun::getTimeStr(mail.time));
    const bool fromPlayer = mail.eventType == MailEventType::Private;
    binder.need<engine::Node>("//Text_senderCaption")->setVisible(fromPlayer);
    // For other kinds the sender is cleared as well as its caption hidden, so the layout's sample
    // text does not show.
    binder.need<engine::ui::Text>("//Text_sender")->setString(fromPlayer ? mail.source : std::string());

    auto* button = binder.need<engine::ui::Button>("//Button_action");
    const KindAction* action = actionOf(mail.eventType);
    // Hiding and disabling go together, and the early return below leaves a row without an action
    // with no click handler either.
    button->setVisible(action != nullptr);
    button->setTouchEnabled(action != nullptr);
    if (action == nullptr) {
        return;
    }
    button->loadTextureNormal(action->button);
    button->loadTexturePressed(action->button);
    auto* caption = binder.need<engine::ui::ImageView>("//Image_caption");
    caption->loadTexture(action->caption);
    caption->ignoreContentAdaptWithSize(true);
    // The click handler gets its own copies because it runs long after this call, when a reload
    // may already have replaced the mails in shown_ that the reference points into.
    const std::uint8_t kind = mail.eventType;
    const std::string sourceId = mail.sourceId;
    const std::string source = mail.source;
    binder.onClick("//Button_action", [this, kind, sourceId, source] {
        if (kind == MailEventType::Treasure) {
            showUI(eUI::UI_TREASURECOMPOSE);
        } else if (kind == MailEventType::Arena) {
            showUI(eUI::UI_ArenaUI);
        } else {
            // The window must be opened before the event is sent: MailReplyUI registers for
            // MAIL_UPDATEREPLY in its build(), and an event sent earlier would find no window to
            // take the receiver.
            showUI(eUI::UI_MailReplyUI);
            EventManager::sendEvent(evt::MAIL_UPDATEREPLY{sourceId, source});
        }
    });
}
