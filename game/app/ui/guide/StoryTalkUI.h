#pragma once

// The story talk `UI_StoryTalk` plays one talk of `storyTalkPoint`: speech bubbles with the speaker's name,
// picture and line. Each tap adds the next bubble at the bottom and pushes the earlier ones up, greyed; after
// the last line it may present a reward item, then it closes and runs the caller's end callback. It is opened
// by `openStoryTalk` of the helper library, which sends GUIDE_STORYSTART (talk id, row, end callback).

#include "app/public/config/ConfigRow.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/guide/GuideEvents.h"

#include "engine/armature/Armature.h"
#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One line of a talk.
struct StoryTalkLine {
    // 0: the player's own character; otherwise a hero id of `partnerbase` and `modal`.
    std::int64_t heroDefineid = 0;
    std::string showName;
    // 1 from the left, 3 from the right.
    std::int64_t location = 1;
    std::string talkText;
    std::optional<double> scale;
    double offsetX = 0;
    double offsetY = 0;
    bool flipX = false;
    bool flipY = false;
};

class StoryTalkUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dungeon_StoryTalkLayer.csb";
    static constexpr double kSlideSeconds = 0.2;
    static constexpr double kAutoPlaySeconds = 1;
    // Heroes that stand for the player's own character, by sex code.
    static constexpr std::int64_t kPlayerHeroMale = 20001;
    static constexpr std::int64_t kPlayerHeroFemale = 20101;

    struct Reward {
        std::int64_t defineid = 0;
        std::string icon;
        std::string name;
        std::int64_t color = 0;
        std::string firstText;
        std::string secondText;
    };

    // The lines of a talk row; a row that is not a list of records is logged and gives no lines.
    static std::vector<StoryTalkLine> parseLines(int talkId, const gamedata::Json& row);

    void build() override;
    void teardown() override;

    // A tap on the tap area: the next line, or the end after the last.
    void next();

    // Read-outs.
    int talkId() const { return talkId_; }
    std::size_t lineCount() const { return lines_.size(); }
    std::size_t shownCount() const { return shown_; }
    bool clicksEnabled() const { return clicksEnabled_; }
    const std::optional<Reward>& reward() const { return reward_; }
    bool rewardPresented() const { return rewardPresented_; }
    // The shown bubbles, newest first.
    const std::vector<engine::Node::Ptr>& bubbles() const { return bubbles_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> panelClick;
        WidgetRef<engine::ui::ScrollView> list;
        WidgetRef<engine::Node> leftTemplate;
        WidgetRef<engine::Node> rightTemplate;
        WidgetRef<engine::Node> goodsPanel;
        WidgetRef<engine::ui::ImageView> goodsImage;
        WidgetRef<engine::ui::Text> goodsFirstText;
        WidgetRef<engine::ui::Text> goodsSecondText;
        WidgetRef<engine::Node> tailor;
    };
    void onStoryStart(const evt::GUIDE_STORYSTART& story);
    void onNodeStop(const EventArgs& args);
    void start(int talkId, const gamedata::Json& row, UICallback onEnd);
    void pickReward();
    void addLine();
    void endTalk();
    engine::Node::Ptr buildBubble(const StoryTalkLine& line);
    void placeBubble(const engine::Node::Ptr& bubble, float height);
    void onBubbleSettled(const engine::Node::Ptr& bubble);
    void autoPlayTick();
    bool autoBattle() const;

    int talkId_ = 0;
    std::vector<StoryTalkLine> lines_;
    UICallback onEnd_;
    bool started_ = false;
    std::size_t shown_ = 0;
    std::vector<engine::Node::Ptr> bubbles_;
    bool clicksEnabled_ = true;
    std::optional<Reward> reward_;
    bool rewardPresented_ = false;
    int pendingMoves_ = 0;

    std::optional<Widgets> widgets_;
    // The glow behind the reward's picture, made on its first showing.
    engine::Armature::Ptr goodsGlow_;
};
