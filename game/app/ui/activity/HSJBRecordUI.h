#pragma once

// The monster treasure's draw log (`UI_HSJBShowJournal`): the winners of the top prize, one rich-text line
// each. Names and server names come from other players and servers: they are escaped before markup.

#include "app/public/BeastTreasurePacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ListView.h"

#include <optional>
#include <string>
#include <vector>

namespace HSJBRecordRules {
// The markup of one log line.
std::string line(const pkt::TianLongXianBaoLog& record);
}  // namespace HSJBRecordRules

class HSJBRecordUI : public GameUI {
  public:
    static constexpr const char* kLayout = "activity_HSJBRecordUI";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void setModelInfo(engine::Node& cell, const pkt::TianLongXianBaoLog& record, std::size_t row);

    engine::ui::ListView* list() const { return widgets_->list; }
    engine::Node* emptyTip() const { return widgets_->empty; }

  protected:
    void build() override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> empty;
    };

    std::vector<pkt::TianLongXianBaoLog> records_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr cell_;
};
