#pragma once

// The level-up tab `WuJiangCZUI` (`UI_WuJiangChengZhang`, tab 1 of the growth window; the hero comes with
// `OPEN_WJCZ_BYHEROSTORE`). The target rises by eating other heroes, one soul coin per point of experience;
// the player fills 5 material slots (10 from player level 75) through the chooser, automatically or with the
// one-key level-up. The server performs the level-up; the tab previews it.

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

namespace levelup {

inline constexpr std::int64_t kTenSlotsLevel = 75;
inline constexpr int kMaxSlots = 10;
inline constexpr std::int64_t kAtCapText = 110066;
inline constexpr std::int64_t kNoMaterialText = 110205;
inline constexpr std::int64_t kEmptyChoiceText = 110039;
inline constexpr std::int64_t kRareText = 110184;
inline constexpr std::int64_t kOneKeyFunction = 66;

int slotCount(std::int64_t playerLevel);
// The level the target reaches with E more experience (the simulation of the preview), capped at the
// player's level.
std::int64_t previewLevel(const bag::HeroRecord& target, std::int64_t gained, std::int64_t playerLevel);
// cumulative(level) + curexp of the target.
std::int64_t invested(const bag::HeroRecord& target);

// Automatic selection over the usable heroes: at most `slots` looked at; stops once invested reaches the cap,
// the entry crossing it included.
std::vector<bag::HeroPtr> autoSelect(const std::vector<bag::HeroPtr>& usable, std::int64_t invested,
                                     std::int64_t cap, std::size_t slots);
enum class OneKeyEnd { Taken, Full, ShortOfCoins };
struct OneKey {
    std::vector<bag::HeroPtr> taken;
    OneKeyEnd end = OneKeyEnd::Taken;
    std::int64_t level = 0;
};
// One-key walk over every usable hero: taken while invested is below the cap and the coins cover the sum.
OneKey oneKeySelect(const bag::HeroRecord& target, const std::vector<bag::HeroPtr>& usable, std::int64_t cap,
                    double coins);
// Level reached for text 110863 (not capped at the player's level).
std::int64_t reachedLevel(const bag::HeroRecord& target, std::int64_t gained);
// Whether a choice needs the rare-material confirmation: an orange or better hero that is not an
// experience hero.
bool isRareChoice(const std::vector<bag::HeroPtr>& chosen);

}  // namespace levelup

class WuJiangCZUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroStrengthen_Strengthen.csb";

    engine::ui::Widget* getAddBtn(int slot) const;
    engine::ui::Button* getBtn() const { return widgets_->upgrade; }
    engine::ui::Button* getAutoBtn() const { return widgets_->autoAdd; }

    void openFor(bag::HeroPtr hero);
    void setChoice(std::vector<bag::HeroPtr> chosen);
    void pressAdd();
    void pressAuto();
    void pressUpgrade();
    void pressOneKey();
    void removeSlot(std::size_t index);

    const std::vector<bag::HeroPtr>& choice() const { return chosen_; }
    int slots() const { return slots_; }
    const bag::HeroPtr& hero() const { return hero_; }

    // The success animation, shown only while it plays.
    engine::Armature* successEffect() const { return success_.get(); }

  private:
    struct Slot {
        WidgetRef<engine::ui::Button> add;
        WidgetRef<engine::Node> border;
        WidgetRef<engine::ui::Button> remove;
        WidgetRef<engine::ui::ImageView> model;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> pedestal;
    };
    struct Widgets {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> model;
        WidgetRef<engine::ui::Text> level;
        std::array<WidgetRef<engine::ui::Text>, 4> attributes;
        std::array<WidgetRef<engine::ui::Text>, 4> gains;
        WidgetRef<engine::ui::Text> levelGain;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::LoadingBar> preview;
        WidgetRef<engine::ui::Text> exp;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Button> upgrade;
        WidgetRef<engine::ui::Button> autoAdd;
        WidgetRef<engine::ui::Button> oneKey;
        std::array<Slot, levelup::kMaxSlots> slots;
    };

    void build() override;
    void teardown() override;
    void drawChoice();
    void drawPreview(std::int64_t total);
    void setButtons();
    void openChooser();
    bool runAutoSelection();
    void send();
    void onReply(const bag::HeroPtr& hero);
    std::int64_t total() const;

    std::optional<Widgets> widgets_;
    // The level-up's success animation over the hero, hidden between plays.
    MadeWidget<engine::Armature> success_;
    bag::HeroPtr hero_;
    std::vector<bag::HeroPtr> chosen_;
    int slots_ = 5;
    std::int64_t needExp_ = 0;
    std::int64_t cost_ = 0;
};
