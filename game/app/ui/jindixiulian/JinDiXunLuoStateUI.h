#pragma once

#include "app/public/JinDiPacket.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/jindixiulian/JinDiData.h"
#include "app/ui/jindixiulian/JinDiTables.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The training state window `JinDiXunLuoStateUI` (`UI_XunLuoStateUI`): one land whose hero is out, drawn from
// the pool's last land detail. While the training runs the hero wanders the land, the time left and the time
// to the next event count down and the events are listed; a riot stops the hero by the suppress button; a
// finished training shows the harvest and, on the own land, the collect button.
class JinDiXunLuoStateUI : public GameUI {
  public:
    static constexpr const char* kLayout = "city_PatrolStateMainLayer.csb";
    static constexpr const char* kEventLayout = "city_PatrolStateEventItem.csb";
    static constexpr const char* kFinishedBackground = "background/mijing1.png";
    static constexpr std::int64_t kCompletionText = 110061;
    static constexpr std::int64_t kSpeedPrivilege = 5001;

    // A refresh redraws from the new land detail without the entry.
    struct Args {
        bool refresh = false;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    // The reward list last computed.
    const std::vector<gamedata::RewardRecord>& rewards() const { return rewards_; }
    // 1 to 3 while the hero wanders, 0 when he stands still (before the first move, in a riot, finished).
    int wanderSpot() const { return riot_ || finished_ ? 0 : spot_; }
    bool riotLook() const { return riot_; }
    bool finishedLook() const { return finished_; }
    bool countdownRuns() const { return timer_.has_value(); }

  private:
    struct Widgets {
        WidgetRef<engine::Node> root;
        std::array<WidgetRef<engine::ui::ImageView>, 3> items;
        WidgetRef<engine::ui::ImageView> cityName;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::Text> countdown;
        WidgetRef<engine::ui::Text> nextTime;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::Node> barBg;
        WidgetRef<engine::Node> pointer;
        WidgetRef<engine::Node> heroPanel;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::Node> shadow;
        WidgetRef<engine::Node> namePlate;
        WidgetRef<engine::ui::Text> roleName;
        WidgetRef<engine::Node> bubble;
        WidgetRef<engine::ui::Text> bubbleText;
        WidgetRef<engine::Node> working;
        WidgetRef<engine::Node> result;
        WidgetRef<engine::ui::ListView> rewardList;
        WidgetRef<engine::ui::Text> summary;
        WidgetRef<engine::ui::ListView> eventList;
        WidgetRef<engine::ui::Text> hint;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Button> assist;
        WidgetRef<engine::Node> suppression;
        WidgetRef<engine::Node> assistHint;
        WidgetRef<engine::Node> smoke;
        WidgetRef<engine::ui::Button> preview;
        WidgetRef<engine::ui::Button> get;
        WidgetRef<engine::ui::Button> oneKey;
        WidgetRef<engine::ui::Text> privilege;
    };

    void build() override;
    void teardown() override;
    void drawHero();
    void drawPrivilege();
    void drawWorking();
    void drawResult();
    void fillEvents();
    void tick(double dt);
    void stopTimer();
    void reOpen();
    void wander();
    void arrive();
    void riotOn();
    void riotOff();
    void playFinishedLook();
    // Pops the bubble in; with a hold it shrinks away again after it.
    void popBubble(engine::Node* bubble, std::optional<double> hold);
    void onSuppressed(const pkt::SC_ZhenYaBaoDao& reply);
    const JdxlRow* landRow() const;

    Args args_;
    std::optional<Widgets> w_;
    std::optional<pkt::SC_OpenJdxlLand> detail_;
    std::string heroName_;
    std::vector<gamedata::RewardRecord> rewards_;
    engine::Node::Ptr eventCell_;
    engine::Node::Ptr rewardCell_;
    engine::Vec2 picturePlace_{};
    engine::Vec2 bubblePlace_{};
    float pictureScale_ = 1;
    int spot_ = 0;
    bool moving_ = false;
    bool riot_ = false;
    bool finished_ = false;
    double left_ = 0;
    double next_ = 0;
    double total_ = 0;
    std::optional<JinDiData::CountdownEntry> timer_;
};
