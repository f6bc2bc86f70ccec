#pragma once

// The awakening tab `UI_WJAwake`: a hero's awakening stars, the next milestone, the four item slots and the
// costs of the next level, and the awaken button. It takes its hero from `OPEN_WJJX_DATA`, which the growth
// window raises after showing it and the inventory raises after each awakening change. Its level gate
// works without an open tab: the lineup asks it whether a hero can awaken.

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/knight/Knight.h"

#include "engine/armature/Armature.h"
#include "engine/base/Geometry.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

class WJAwakeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "hero_juexing.csb";
    static constexpr std::int64_t maxJXLevel = kMaxAwakeningLevel;
    // No hero stands above this level; the server keeps the real cap.
    static constexpr std::int64_t MAX_LEVEL = 200;
    // The awakening animation: each slot rises for kBounceSeconds, waits its slot number times kSlotStagger,
    // then flies in kFlightSeconds to the hero; the effect plays kAwakenSeconds after the start.
    static constexpr double kAwakenSeconds = 1.6;
    static constexpr double kBounceSeconds = 1.0;
    static constexpr float kBounceHeight = 20;
    static constexpr double kSlotStagger = 0.05;
    static constexpr double kFlightSeconds = 0.3;
    static constexpr float kFlightScale = 0.01F;
    // Where the slots land, from the hero image's position.
    static constexpr engine::Vec2 kFlightOffset{25, -50};
    static constexpr const char* kAwakenEffect = "effect_hero_juexing";
    // The entry: the hero drops in from kEntryOffset and squashes; the panels show kEntrySeconds after it.
    static constexpr engine::Vec2 kEntryOffset{20, 80};
    static constexpr double kEntrySeconds = 0.6;
    static constexpr const char* kAppearEffect = "effect_hero_chuxian";
    // Plays, looping, over the slots while all four are filled.
    static constexpr const char* kReadyEffect = "effect_hero_jiuxu";

    // (allowed, required hero level): nothing required below the awakening open level (function 26) or past
    // the last band; else the band of the next awakening level names the hero level it needs.
    static std::pair<bool, std::optional<std::int64_t>> checkLevel(std::int64_t heroLevel,
                                                                   std::int64_t nextAwakeningLevel);
    // The gate of the shown hero: its level and its next awakening level.
    std::pair<bool, std::optional<std::int64_t>> checkLevel() const;

    void onShow(const UIArgs& args) override;

    bool busy() const { return busy_; }
    const bag::HeroPtr& hero() const { return hero_; }
    engine::Armature* awakenEffect() const { return awakenEffect_.get(); }
    engine::Armature* appearEffect() const { return appearEffect_.get(); }
    engine::Armature* readyEffect() const { return readyEffect_.get(); }

  private:
    struct Slot {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> base;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::Node> plus;
        WidgetRef<engine::ui::Text> state;
    };
    struct Widgets {
        WidgetRef<engine::ui::ImageView> hero;
        WidgetRef<engine::Node> starPanel;
        WidgetRef<engine::ui::Text> star;
        WidgetRef<engine::ui::Text> level;
        std::array<WidgetRef<engine::ui::ImageView>, 7> stars;
        WidgetRef<engine::Node> milestone;
        WidgetRef<engine::ui::Text> milestoneText;
        WidgetRef<engine::ui::Text> levelstr;
        WidgetRef<engine::ui::Text> required;
        std::array<Slot, 4> slots;
        WidgetRef<engine::Node> ready;
        WidgetRef<engine::ui::Text> bind;
        WidgetRef<engine::ui::ImageView> pill;
        WidgetRef<engine::ui::Text> pillCount;
        WidgetRef<engine::Node> copy;
        WidgetRef<engine::ui::Text> copyName;
        WidgetRef<engine::ui::Text> copyCount;
    };

    void build() override;
    void teardown() override;
    void onHero(const evt::OPEN_WJJX_DATA& data);
    void redraw();
    void drawPills();
    void touchSlot(std::size_t slot);
    void onAwaken();
    void playEntry();
    void startAwakening();
    void endAwakening();
    bool mainHero() const;

    std::optional<Widgets> widgets_;
    bag::HeroPtr hero_;
    bool busy_ = false;
    // The slots' places in the layout, taken at the first redraw: the animation flies them away.
    std::optional<std::array<engine::Vec2, 4>> slotHomes_;
    engine::Armature::Ptr awakenEffect_;
    engine::Armature::Ptr appearEffect_;
    engine::Armature::Ptr readyEffect_;
    std::optional<engine::Vec2> heroHome_;
};
