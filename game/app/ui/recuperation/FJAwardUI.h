#pragma once

// The decompose preview `FJAwardUI` (`UI_FJAward`, opened with its page by `RecycleData::turnUI`): what the
// server says the chosen items return, a warning when one of them is purple or better, and the confirm that
// tests 50 coupons (none for soul tools) before it sends `CS_RecycleConfirm`. The confirm reply closes it.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/recuperation/RecycleData.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

class FJAwardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "recycle_recycleEquipmentPreviewLayer.csb";

    struct Texts {
        std::string warning;
        std::string description;
    };
    static Texts textsOf(int kind);
    // Whether an item of the uuid list, looked up in its store by kind, is purple or better; items no longer
    // held are left out.
    static bool isHighQuality(int kind, const std::vector<std::string>& uuids);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void confirm();
    engine::Node* getBtn() const { return widgets_->confirm; }

    bool highQuality() const { return isHightQuality_; }
    std::int64_t needCost() const { return needCost_; }
    const std::vector<WidgetRef<engine::Node>>& slots() const { return widgets_->slots; }

  private:
    void build() override;

    std::vector<RecyclePreviewRecord> data_;
    int recycletype_ = 0;
    std::vector<std::string> chooseList_;
    int pageIndex_ = 0;
    std::int64_t needCost_ = RecycleData::kDecomposePrice;
    bool isHightQuality_ = false;
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Button> confirm;
        std::vector<WidgetRef<engine::Node>> slots{};
    };
    std::optional<Widgets> widgets_;
};
