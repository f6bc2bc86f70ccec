#pragma once

// The breakthrough tab `WJTuPoUI` (`UI_WJTuPo`, tab 2 of the growth window; the hero comes with
// `OPEN_WJCZ_TUPO`). It shows the hero before and after the next step with the step's costs; the request
// leaves when the breakthrough animation ends, and the reply opens the result window.
//
// The breakthrough lock is one flag for the whole client, set while a breakthrough runs. The result windows
// clear it when they are hidden; besides them it is released when the server's reply leaves the level where
// it was (a refusal), when the waiting layer gives up (the reconnect box shows) and when the main scene is
// left, so that no lost reply can keep the button dead.

#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace breakthrough {

inline constexpr std::int64_t kStoneText = 110030;
inline constexpr std::int64_t kMarkText = 110233;
inline constexpr std::int64_t kLevelLineText = 110032;
inline constexpr std::int64_t kTalentText = 110195;

// The hero's highest breakthrough level: the length of its definition's talent list.
std::int64_t maxLevel(const bag::HeroRecord& hero);
// Stones and copies of a step for the hero (main heroes read `baseuse`).
bag::FactorUse costOf(const bag::PartnerFactorRow& row, const bag::HeroRecord& hero);
// Ungrown heroes of the target's definition, the target left out.
std::int64_t spareCopies(const bag::HeroRecord& hero);
// The talent unlocked at a breakthrough level (0 when none).
std::int64_t talentAt(const bag::HeroRecord& hero, std::int64_t level);

}  // namespace breakthrough

namespace wjtupo {
// The lock's releases that need no open tab: leaving the main scene and the waiting layer giving up.
void installLockReleases();
}  // namespace wjtupo

class WJTuPoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroShengJie_Main.csb";

    static void setIsTuPo(bool locked);
    static bool isTuPo();

    void onShow(const UIArgs& args) override;

    // The breakthrough button (also the guide's `getBtn`).
    engine::ui::Button* getBtn() const { return widgets_->button; }
    void pressBreakthrough();
    const bag::HeroPtr& hero() const { return hero_; }

  private:
    struct Side {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> mark;
        WidgetRef<engine::ui::ImageView> model;
        std::array<WidgetRef<engine::ui::Text>, 4> attributes;
    };
    struct Widgets {
        Side before;
        Side after;
        std::array<WidgetRef<engine::Node>, 4> arrows;
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::Text> levelLine;
        WidgetRef<engine::ui::Text> bind;
        WidgetRef<engine::ui::Text> stones;
        WidgetRef<engine::ui::Text> stoneName;
        WidgetRef<engine::ui::ImageView> stoneIcon;
        WidgetRef<engine::Node> copyPanel;
        WidgetRef<engine::ui::Text> copies;
        WidgetRef<engine::ui::Text> copyName;
        WidgetRef<engine::ui::ImageView> copyFace;
        WidgetRef<engine::ui::ImageView> copyFrame;
        WidgetRef<engine::ui::Text> talentName;
        WidgetRef<engine::ui::Text> talentInfo;
        WidgetRef<engine::Node> effect;
    };

    void build() override;
    void teardown() override;
    void redraw();
    void drawSide(Side& side, std::int64_t level);
    void drawStones();
    void onReply(const bag::HeroPtr& hero);
    void onAnimationEnd();

    std::optional<Widgets> widgets_;
    engine::Armature::Ptr animation_;
    bag::HeroPtr hero_;
    // The level the running breakthrough started from.
    std::int64_t sentFrom_ = -1;
};
