#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <optional>

// The team battle's hub `DragonEntryUI` (`UI_DRAGON_ENTRY`): the player's hero, points, honour, title and
// battles left; a team of one's own, the automatic queue, invitations, shop, ranking, battle log and the
// purchase of battles. It stays beneath the team room and the playback, which it opens on their events.
class DragonEntryUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dragon_mainui.csb";
    static constexpr std::int64_t kHelpEntry = 23;
    static constexpr int kTopBarStyle = 1;
    static constexpr float kHeroScale = 0.6f;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void updateBaseInfo();
    void updateHeroInfo();
    void updateRedpoint();

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> points;
        WidgetRef<engine::ui::Text> honour;
        WidgetRef<engine::ui::Text> battlesLeft;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> vip;
        WidgetRef<engine::ui::ImageView> vipMark;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::ImageView> hero;
        WidgetRef<engine::Node> shopRed;
        WidgetRef<engine::Node> inviteRed;
    };

    void build() override;

    std::optional<Widgets> widgets_;
};
