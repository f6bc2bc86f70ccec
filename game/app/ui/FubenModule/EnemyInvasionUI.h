#pragma once

// The foe list panel `EnemyInvasionUI` (`UI_EnemyInvasion`): floats over the elite chapter map and lists the
// foes invading the elite chapters, a beaten foe greyed. It lies lowered at the bottom of the screen and is
// raised by a touch; a foe's head opens its info panel.

#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <optional>
#include <vector>

class EnemyInvasionUI : public GameUI {
  public:
    static constexpr const char* kLayout = "enemy_invasion.csb";
    static constexpr double kMoveSeconds = 0.3;
    static constexpr std::int64_t kHelpId = 6;
    // Items before the list scrolls.
    static constexpr std::size_t kShownItems = 3;

    void onShow(const UIArgs& args) override;

    // Raised: the content stands at the middle and the root takes the touches that lower it again.
    bool isRaised() const { return contentStatus; }
    void raise();
    void lower();
    void drawList();

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> root;
        WidgetRef<engine::ui::Widget> content;
        WidgetRef<engine::Node> bottomPos;
        WidgetRef<engine::Node> middlePos;
        WidgetRef<engine::ui::Widget> arrowTop;
        WidgetRef<engine::ui::Widget> arrowBottom;
        WidgetRef<engine::ui::ScrollView> list;
    };

    void build() override;
    void teardown() override;
    void moveContent(bool raised);
    void applyTouches();
    void drawItem(engine::Node& item, const ChapterDataPool::FoeInfo& foe);
    void onHead(std::uint32_t foeId);

    std::optional<Widgets> widgets_;
    // The item template, out of the tree and kept for cloning while the panel lives.
    engine::Node::Ptr itemTemplate_;
    bool contentStatus = false;
    bool moving_ = false;
};
