#pragma once

// The trials map `TrainMapUI` (`UI_Train_Map`): one icon per `trainmap` row, coloured and touchable for the
// open chapters (with their stars and the shop's reward bubble), grey and bare for the locked ones, and the
// target effect on the newest open chapter while it still has stars to earn.

#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TrainMapUI : public GameUI {
  public:
    static constexpr const char* kLayout = "train_MapLayer.csb";
    static constexpr const char* kTargetEffect = "effect_battle_target";
    static constexpr std::int64_t kHelpId = 25;
    static constexpr int kTopBarStyle = 6;

    void onShow(const UIArgs& args) override;

    // What the tests read.
    std::size_t iconCount() const { return icons_.size(); }
    // The icon of chapter k (from 1), or null.
    engine::ui::Widget* icon(int k) const;
    // The icon the target effect stands on (from 1), or 0.
    int targetOn() const { return targetOn_; }
    engine::ui::ScrollView* scroll() const { return widgets_->scroll; }

  private:
    void build() override;
    void teardown() override;
    void initMap();
    void updateInfo();
    void updateScroll();
    void showCheckpointUI(std::int64_t chapterId, int k);
    void onChapters(const evt::FUBEN_INIT_CHAPTER_MAP& arrived);
    void onCheckpoints(const evt::FUBEN_INIT_CHECKPOINT& arrived);

    struct Widgets {
        WidgetRef<engine::ui::ScrollView> scroll;
        WidgetRef<engine::Node> topBar;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr template_;
    // The chapter icons, copies of the layout's model made here.
    std::vector<std::shared_ptr<engine::ui::Widget>> icons_;
    engine::Armature::Ptr targetAnim_;
    int targetOn_ = 0;
    bool built_ = false;
    // The chapter waiting for its stage list: id and number.
    std::int64_t waitingChapter_ = 0;
    int waitingNumber_ = 0;
};
