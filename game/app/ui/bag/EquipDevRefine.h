#pragma once

// Page 2 of the equipment development window: refining by feeding stones. A tap feeds one stone, a hold one
// at the touch and then every 3 frames; the bar moves on the page's own exp at once and locks the stones at
// the level's need until the server's level-up record arrives. The one-key button opens `UI_EquipmentYJJL`.

#include "app/ui/bag/EquipDevPage.h"
#include "app/ui/bag/EquipDevRules.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

class EquipDevRefinePage : public EquipDevPage {
  public:
    void build(EquipDevFrame& frame, WidgetBinder& binder) override;
    void redraw(const bag::EquipPtr& record) override { updateJL(record); }
    void stop() override;
    void waitEnded() override;
    void updatePage(const bag::EquipPtr& record) override;
    void beganAni(const bag::EquipPtr& before, const bag::EquipPtr& after) override;
    std::optional<AttrTipsRollData> endAni(const bag::EquipPtr& before, const bag::EquipPtr& after) override;
    engine::FiniteTimeActionPtr getAction(const std::string& lineTag) override;
    EquipDevAttrDiff calSubAttr(const bag::EquipPtr& before, const bag::EquipPtr& after) override;

    void updateJL(const bag::EquipPtr& record);
    void updateJLS();
    void updateJLProgress(std::int64_t level, double exp);
    // `updateJLData`: the refine state from the record (at creation and at every change of item).
    void updateJLData(const bag::EquipPtr& record);
    void jlSuccessEvent(const bag::EquipPtr& record);
    void pressOneKey();

    // The stone button's touch, by stone 0 to 3 (what its listener calls).
    void touchBegan(std::size_t stone, engine::Vec2 at);
    void touchMoved(std::size_t stone, engine::Vec2 at);
    void touchEnded(std::size_t stone);
    void touchCancelled(std::size_t stone);

    bool waiting() const { return waiting_; }
    bool holding() const { return holding_.has_value(); }
    double currentExp() const { return curExp_; }
    double neededExp() const { return needExp_; }
    std::int64_t currentLevel() const { return curLevel_; }
    int feedsInFlight() const { return inFlight_; }
    bool stonesTouchable() const;
    std::string barText() const { return widgets_->barText->getString(); }
    const std::vector<std::string>& lastLines() const { return lastLines_; }

  private:
    struct Rows {
        WidgetRef<engine::ui::Text> firstTitle;
        WidgetRef<engine::ui::Text> first;
        WidgetRef<engine::ui::Text> secondTitle;
        WidgetRef<engine::ui::Text> second;
    };
    struct Stone {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::ImageView> image;
        WidgetRef<engine::ui::Text> count;
        bool available = false;
    };
    struct Widgets {
        Rows current;
        Rows next;
        WidgetRef<engine::ui::Layout> nextPanel;
        WidgetRef<engine::Node> nextImage;
        WidgetRef<engine::Node> maxText;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> barText;
        std::array<Stone, 4> stones;
        WidgetRef<engine::ui::Button> oneKey;
        WidgetRef<engine::ui::Layout> effect;
        // The frame's layout root, which the flying stones and texts are added to.
        WidgetRef<engine::Node> host;
    };
    struct Hold {
        std::size_t stone = 0;
        engine::Vec2 start;
        equipdev::FeedRepeat repeat;
        engine::Scheduler::Handle handle{};
        bool sourcesShown = false;
    };

    void setStonesTouchable(bool touchable);
    void feedStep(std::size_t stone);
    void onHoldFrame();
    void stopRepeat();
    void openSources(std::size_t stone);
    void drawRows(Rows& rows, const bag::EquipRecord& record, std::int64_t level);
    // The primary and the other attribute the rows show (the first of each), so that the roll agrees.
    static std::pair<std::string, std::string> shownAttributes(const bag::EquipRecord& record);

    EquipDevFrame* frame_ = nullptr;
    std::optional<Widgets> widgets_;
    std::string uuid_;
    std::int64_t colour_ = 0;
    std::int64_t curLevel_ = 0;
    std::int64_t nextLevel_ = 1;
    double curExp_ = 0;
    double needExp_ = 0;
    bool waiting_ = false;
    int inFlight_ = 0;
    bool recordSinceWait_ = false;
    std::array<std::int64_t, 4> startCounts_{};
    std::optional<Hold> holding_;
    std::vector<std::string> lastLines_;
};
