#pragma once

// The pass-record tips `TrainTipsUI` (`UI_Train_Tips`), opened with `TrainTipsArgs` when the server reports
// that the player has set a stage's strongest or extreme pass; a tap closes it.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/train/TrainDataPool.h"

#include <optional>

class TrainTipsUI : public GameUI {
  public:
    static constexpr const char* kLayout = "train_TipsLayer.csb";
    static constexpr const char* kStrongestTitle = "train/zuiqiangtongguan.png";
    static constexpr const char* kExtremeTitle = "train/jixiantongguan.png";
    static constexpr std::int64_t kTextStrongest = 8196;
    static constexpr std::int64_t kTextExtreme = 8197;

    using Args = TrainTipsArgs;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    void build() override;

    Args args_;
    struct Widgets {
        WidgetRef<engine::Node> wind;
    };
    std::optional<Widgets> widgets_;
    bool popped_ = false;
};
