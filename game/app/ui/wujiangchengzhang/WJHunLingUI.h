#pragma once

// The soul spirit tab `UI_WJHunLingUI` (hero record): six types of six levels, each attempt pouring a
// material, soul coins and the hero's own fragments into the selected type; a one-key run repeats attempts
// until one is refused or the type is full. Its module holds the two replies' handlers; the requests are in
// `WuJiangMsg`.

#include "app/public/HunLingPacket.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/wujiangchengzhang/WJHunLingEvents.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace hunling {

// The attribute pair of each spirit type, in type order.
inline constexpr std::array<std::array<const char*, 2>, 6> kPairs{{{"maxhp", "maxhppercent"},
                                                                   {"mdef", "mdefpercent"},
                                                                   {"def", "defpercent"},
                                                                   {"atk", "atkpercent"},
                                                                   {"anticrichance", "hit"},
                                                                   {"crichance", "dodge"}}};

}  // namespace hunling

class WJHunLingUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroHunLing_Main.csb";
    static constexpr int kTypes = 6;
    static constexpr int kMaxLevel = 6;
    static constexpr int kUnlockLevel = 3;
    static constexpr double kNextAttempt = 0.6;
    static constexpr double kButtonPause = 1.0;
    static constexpr std::int64_t kHelp = 55;
    static constexpr const char* kRemoveAsk =
        "魂灵消除将重置英雄的魂灵等级，并返还升级中消耗的全部材料，但不返还银币，是否确认消除魂灵？("
        "消耗1000礼券石)";

    // The two attributes of a type at a level with experience: the values the panels show.
    static gamedata::AttrMap typeValues(int type, std::int64_t level, double exp);
    // "12.5%" for a fraction below 1, the whole number otherwise.
    static std::string valueText(double value);
    // The first floating text of a reply: the level-up, a critical gain of `addexp` times, or a plain gain.
    static std::string gainHeadline(bool levelRose, std::uint32_t addexp);
    static constexpr double kFloatShown = 0.5;
    static constexpr double kFloatFlight = 0.5;
    static constexpr double kPulseAfter = 1.2;
    // The progress effect and its marker climb this far for every level of the hero's list.
    static constexpr float kRisePerLevel = 1.6F;
    static constexpr double kGoldFade = 0.5;
    static constexpr const char* kSuccessEffect = "effect_hunling_chenggong";
    static constexpr const char* kLevelUpEffect = "effect_hunling_shengji";
    static constexpr const char* kProgressEffect = "effect_hunling_jindu";
    static constexpr const char* kPromotionEffect = "effect_hunling_jinjiang";
    static constexpr const char* kStatueEffect = "effect_hunling_diaoxiang";
    static constexpr const char* kCloudEffect = "effect_hunling_yun";
    // The selected type's button breathes between 1 and this scale, each way in kBreathSeconds.
    static constexpr float kBreathScale = 1.08F;
    static constexpr double kBreathSeconds = 1.0;
    static constexpr const char* kRunTitle = "一键化魂";
    static constexpr const char* kCancelRunTitle = "取消化魂";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    int selected() const { return selected_; }
    bool autoRun() const { return autoRun_; }
    int total() const { return total_; }
    bool unlocked(int type) const;
    void select(int type);
    engine::Armature* successEffect() const { return success_.get(); }
    engine::Armature* levelUpEffect() const { return levelUp_.get(); }
    engine::Armature* progressEffect() const { return progress_.get(); }
    engine::Armature* promotionEffect() const { return promotion_.get(); }
    engine::Armature* cloudEffect() const { return cloud_.get(); }
    // How far the progress effect stands above its starting height.
    float progressRise() const;

  private:
    struct TypeButton {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> lock;
    };
    struct Widgets {
        WidgetRef<engine::ui::Text> heroName;
        WidgetRef<engine::Node> statue;
        WidgetRef<engine::Node> marker;
        WidgetRef<engine::ui::ImageView> gold;
        WidgetRef<engine::Node> normal;
        WidgetRef<engine::ui::Text> curLevel;
        std::array<WidgetRef<engine::ui::Text>, 2> current;
        WidgetRef<engine::ui::Text> nextLevel;
        std::array<WidgetRef<engine::ui::Text>, 2> next;
        WidgetRef<engine::ui::Text> exp;
        WidgetRef<engine::ui::Text> percent;
        WidgetRef<engine::Node> maxPanel;
        WidgetRef<engine::ui::Text> maxLevel;
        std::array<WidgetRef<engine::ui::Text>, 2> maxValues;
        WidgetRef<engine::Node> cost;
        WidgetRef<engine::ui::Text> bind;
        WidgetRef<engine::ui::ImageView> item;
        WidgetRef<engine::ui::Text> itemCount;
        WidgetRef<engine::ui::ImageView> fragment;
        WidgetRef<engine::ui::Text> fragmentCount;
        WidgetRef<engine::ui::Button> up;
        WidgetRef<engine::ui::Button> autoButton;
        WidgetRef<engine::ui::Button> remove;
        std::array<TypeButton, kTypes> types;
    };

    void build() override;
    void teardown() override;
    std::int64_t levelOf(int type) const;
    double expOf(int type) const;
    void refreshTypes();
    void drawPanel();
    void drawCosts();
    bool attempt();
    void stopRun();
    // The one-key run on or off: its button's title and the upgrade button follow.
    void setRun(bool on);
    void onReply(const evt::HUNLING_RECV_DATA& data);
    struct FloatLine {
        std::string text;
        engine::Color3B colour;
        MadeWidget<engine::Node> target;
    };
    // The texts start over the panel, one under another, and fly to their labels; the values pulse after.
    void floatLines(const std::vector<FloatLine>& lines);
    void floatGains(const pkt::SC_HunLingUp& reply, bool levelRose);
    void floatLosses();
    void onRemoved(const evt::HUNLING_REMOVE_DATA& data);
    void showGolden(bool golden);
    // The statue side: the statue, its marker and effects; shown while the hero is not golden.
    void showStatue(bool shown);
    void placeProgress();
    void playSuccess();
    void startPromotion();
    std::int64_t fragmentId() const;

    bag::HeroPtr hero_;
    std::optional<Widgets> widgets_;
    int selected_ = 1;
    int total_ = 0;
    // The list the panels were last drawn from: a removal's losses are counted over it.
    std::vector<pkt::HunLingData> drawnList_;
    bool autoRun_ = false;
    bool golden_ = false;
    // The 36th level came: the promotion follows the success effect's end.
    bool promotionDue_ = false;
    engine::Armature::Ptr success_;
    engine::Armature::Ptr levelUp_;
    engine::Armature::Ptr progress_;
    engine::Armature::Ptr promotion_;
    engine::Armature::Ptr statueEffect_;
    engine::Armature::Ptr cloud_;
    float progressStart_ = 0;
    float markerStart_ = 0;
};
