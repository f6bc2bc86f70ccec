#pragma once

// The destiny tab `WJTianMingUI` (`UI_WJTianMing`, tab 4 of the growth window; the hero comes with
// `OPEN_WJTM_DATA`). Each attempt spends destiny stones; after its animation the request leaves without a
// waiting layer, and the server decides the level. While the hero shows a value of the day the tab keeps the
// pending-call marker, so other window requests are held behind the destiny reminder.

#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace destiny {

// The attribute percentage each destiny level adds, and the skill-level text, of both destiny windows.
inline constexpr int kAttributePercent = 6;
inline constexpr std::int64_t kSkillLevelText = 110040;

inline constexpr std::int64_t kMaxLevel = 18;
inline constexpr int kAutoFunction = 58;
inline constexpr double kRepeatSeconds = 0.3;
inline constexpr double kRepeatSpeed = 2.5;
inline constexpr float kHoldSlack = 50;
inline constexpr const char* kPendingMarker = "tianming";

// The chance tier (1 to 5) of progress p percent against the `directup` thresholds.
int chanceTier(double progressPercent, const std::vector<std::vector<double>>& directup);
// Text id and quality colour of a tier.
std::int64_t tierText(int tier);
int tierColor(int tier);
// yyyymmdd of the server's calendar day of a time.
std::uint32_t dayNumber(std::int64_t serverTime);
// The skill rows shown for the hero, at most two (ids).
std::vector<std::int64_t> shownSkills(const bag::HeroRecord& hero);

}  // namespace destiny

class WJTianMingUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroGuanghuan_Main.csb";

    static void setIsTianMing(bool locked);
    static bool isTianMing();

    void heartbeat(double seconds) override;
    void onHide() override;

    // One attempt at an animation speed (1 for presses, 2.5 for repeats).
    void attempt(double speed);
    bool autoOn() const { return auto_; }
    const bag::HeroPtr& hero() const { return hero_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ImageView> model;
        WidgetRef<engine::ui::Text> name;
        std::array<WidgetRef<engine::ui::Text>, 4> current;
        std::array<WidgetRef<engine::ui::Text>, 4> next;
        WidgetRef<engine::ui::Text> levelCurrent;
        WidgetRef<engine::ui::Text> levelNext;
        std::array<WidgetRef<engine::ui::Text>, 2> skillNames;
        std::array<WidgetRef<engine::ui::Text>, 2> skillLevels;
        std::array<WidgetRef<engine::ui::Text>, 2> skillNextNames;
        std::array<WidgetRef<engine::ui::Text>, 2> skillNextLevels;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::ui::Text> stoneName;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Text> owned;
        WidgetRef<engine::ui::Text> tier;
        WidgetRef<engine::ui::Button> attempt;
        WidgetRef<engine::ui::Button> autoButton;
        WidgetRef<engine::ui::ImageView> autoText;
        WidgetRef<engine::Node> textAnchor;
        WidgetRef<engine::Node> effects;
    };

    void build() override;
    void teardown() override;
    void redraw(bool afterLevelUp);
    void drawCost();
    void onReply(const pkt::SC_PartnerTianming& reply);
    void onLevelUpShown();
    void setAuto(bool on);
    void onAttemptTouch(engine::ui::Widget* widget, engine::ui::TouchEventType type);
    void onAutoButton();

    std::optional<Widgets> widgets_;
    engine::Armature::Ptr glow_;
    engine::Armature::Ptr left_;
    engine::Armature::Ptr right_;
    engine::Armature::Ptr levelUp_;
    bag::HeroPtr hero_;
    bool auto_ = false;
    bool inFlight_ = false;
    double holdTime_ = 0;
    std::uint32_t lastDrawn_ = 0;
    bool autoFunctionOpen_ = false;
};
