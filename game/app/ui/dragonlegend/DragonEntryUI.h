#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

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
        engine::Node* topBar = nullptr;
        engine::ui::Text* points = nullptr;
        engine::ui::Text* honour = nullptr;
        engine::ui::Text* battlesLeft = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* vip = nullptr;
        engine::ui::ImageView* vipMark = nullptr;
        engine::ui::Text* power = nullptr;
        engine::ui::ImageView* hero = nullptr;
        engine::Node* shopRed = nullptr;
        engine::Node* inviteRed = nullptr;
    };

    void build() override;

    Widgets widgets_;
};
