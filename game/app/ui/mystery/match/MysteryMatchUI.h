#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/mystery/match/MatchWindowParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>

// The match draw `MysteryMatchUI` (`UI_MysteryMatch`): the play view with the two kind tabs, the ring of
// eight cells, the pool, the prices and the draw buttons, the single draw's running light; or the end view
// with the places, the claim button and the top three.
class MysteryMatchUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_MatchLayer.csb";
    static constexpr std::int64_t kHelp = 11;

    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;

    int page() const { return page_; }
    int phase() const { return phase_; }
    int markerCell() const { return cell_; }
    void turnTo(int page);
    void draw(int count);

  private:
    struct RingCell {
        engine::ui::Widget* panel = nullptr;
        engine::ui::ImageView* background = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* frame = nullptr;
        engine::ui::Text* count = nullptr;
    };

    void build() override;
    void setBaseInfo();
    void drawRing();
    void setCostInfo();
    void setEndInfo();
    void updateTime();
    void startRun();
    void runStep();
    void showResult();

    std::optional<WidgetBinder> binder_;
    std::array<engine::ui::CheckBox*, 2> tabs_{};
    std::array<engine::ui::Button*, 2> switches_{};
    engine::Node* ring_ = nullptr;
    engine::ui::ImageView* ringBackground_ = nullptr;
    std::array<RingCell, 8> cells_{};
    engine::ui::Text* score_ = nullptr;
    engine::ui::Text* rank_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::ui::Text* pool_ = nullptr;
    engine::ui::Text* freeText_ = nullptr;
    engine::Node* oneCost_ = nullptr;
    engine::ui::Text* oneCostText_ = nullptr;
    engine::ui::Text* tenCostText_ = nullptr;
    engine::Node* glow_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::Node* cover_ = nullptr;
    engine::Node* playView_ = nullptr;
    engine::Node* endView_ = nullptr;
    engine::ui::Text* endText_ = nullptr;
    engine::Node* claim_ = nullptr;
    engine::Node* claimed_ = nullptr;
    MatchWindowParts::TopRows rankRows_{};
    engine::Node* topBar_ = nullptr;

    int page_ = 1;
    int cell_ = 1;
    int phase_ = 0;
    int laps_ = 0;
    bool stepWanted_ = false;
};
