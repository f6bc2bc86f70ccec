#pragma once

// The mail window `MailUI` (`UI_MailUI`): the player's mails on four tabs (all, player mail, treasure
// snatching, arena), each row with its title, body, age, the sender of a player's mail and the action of its
// kind. It asks for the list every time it is created.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/mail/MailDataPool.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"

#include <array>
#include <optional>
#include <vector>

class MailUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mail_MailListLayer.csb";
    static constexpr float kSpacerHeight = 100;
    static constexpr float kBodyWidth = 410;
    static constexpr float kBodyHeight = 90;

    void onShow(const UIArgs& args) override;
    // Only the chosen switch is checked; the list is reloaded.
    void checkBoxEvent(int tab);
    int currentTab() const { return tab_; }
    const std::vector<MailItem>& shown() const { return shown_; }
    engine::ui::ListView* list() const { return widgets_->list; }

  private:
    void build() override;
    void reload();
    void fillRow(engine::Node& row, const MailItem& mail);

    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> topBar;
        std::array<WidgetRef<engine::ui::CheckBox>, MailDataPool::kTabs> tabs;
    };

    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
    int tab_ = 1;
    std::vector<MailItem> shown_;
};
