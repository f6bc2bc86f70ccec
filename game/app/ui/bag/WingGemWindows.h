#pragma once

// The wing-gem composition windows, opened from the bag's wing-gem page with the gem's definition id:
// `WingBaoShiComposeUI` (`UI_WingBaoShiComposeUI`) composes exactly three gems of one level, one kind or
// mixed; `WingBaoShiChooseUI` (`UI_WingBaoShiChooseUI`) picks gems of other kinds for it;
// `WingBaoShiBatchComposeUI` (`UI_WingBaoShiBatchComposeUI`) turns many gems of one kind into the next level
// in one request. The server decides the result; the windows show the gem the reply names.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/WingGemEvents.h"
#include "app/ui/bag/WingGemRules.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {
class CheckBox;
}
class UITableViewEx;

class WingBaoShiComposeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wing_stoneCompose.csb";
    static constexpr double kEffectSeconds = 0.5;

    // Opened with the gem's id.
    void init(const UIArgs& args) override;

    void setInitData();
    void showData();
    void setItem(std::size_t slot, std::int64_t gemId, std::int64_t level);
    void pressSlot();
    void pressCompose();

    const std::vector<WingGemRules::Use>& useList() const { return useList_; }
    const std::map<std::int64_t, std::int64_t>& chosen() const { return chosen_; }
    bool composeTouchable() const;

  private:
    struct Slot {
        WidgetRef<engine::ui::ImageView> plus;
        WidgetRef<engine::ui::ImageView> gem;
        WidgetRef<engine::ui::Text> level;
    };

    void build() override;
    void send();
    void chooseBack(const evt::WINGBAOSHI_CHOOSE_OK& back);
    void compooseOK(const evt::WINGBAOSHI_COMPOOSE_OK& reply);

    std::int64_t defineid_ = 0;
    std::int64_t level_ = 0;
    // A compose request is out and its reply has not come.
    bool awaiting_ = false;
    std::vector<WingGemRules::Use> useList_;
    std::map<std::int64_t, std::int64_t> chosen_;
    std::vector<Slot> slots_;
    std::optional<Slot> result_;
    struct Widgets {
        WidgetRef<engine::Node> effect;
        WidgetRef<engine::ui::Button> compose;
    };
    std::optional<Widgets> widgets_;
};

class WingBaoShiChooseUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wing_stoneCompose_Choose.csb";

    struct Args {
        std::int64_t defineid = 0;
        std::int64_t level = 0;
    };

    void init(const UIArgs& args) override;

    void onRecvChooseData(const std::vector<WingGemRules::Use>& chosen, std::int64_t cap);
    bool isChoose(std::int64_t gemId) const;
    // Ticks or unticks the candidate at the index, as a touch on its row does.
    void checkboxEvent(std::size_t index);
    void pressOk();

    const std::vector<std::int64_t>& candidates() const { return candidates_; }
    const std::vector<WingGemRules::Use>& chosenList() const { return chosenList_; }

  private:
    struct Row {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::CheckBox> tick;
    };

    void build() override;
    void drawRows();

    Args args_;
    std::int64_t cap_ = WingGemRules::kSlots;
    std::vector<WingGemRules::Use> chosenList_;
    std::vector<std::int64_t> candidates_;
    std::vector<Row> rows_;
    struct Widgets {
        WidgetRef<engine::ui::Layout> list;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
};

class WingBaoShiBatchComposeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wing_stoneBatchCompose.csb";

    // Opened with the gem's id.
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void initData();
    void step(std::int64_t by);
    void pressOk();

    std::int64_t batchCount() const { return count_; }
    std::int64_t batchMaximum() const { return maximum_; }
    std::string description() const;

  private:
    void build() override;
    void compooseOK(const evt::WINGBAOSHI_COMPOOSE_OK& reply);

    std::int64_t defineid_ = 0;
    std::int64_t count_ = 1;
    std::int64_t maximum_ = 0;
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> iconBg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::RichText> desc;
        WidgetRef<engine::ui::Text> countLabel;
    };
    std::optional<Widgets> widgets_;
    std::string description_;
};

HG_WINDOW_ARGS(UI_WingBaoShiChooseUI, WingBaoShiChooseUI::Args);
