#pragma once

#include "app/public/NewFirstChargePacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/newshouchong/NewShouChongEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

// The new first-recharge gift `NewShouChongUI` (`UI_NewShouChongUI`): three tiers (any amount, 30 and 198
// yuan), each claimed once, with the selected tier's rewards and its recharge or claim button.
class NewShouChongUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ShouChong_MainLayer.csb";
    static constexpr const char* kBellPlain = "shouchonglibao/ui_shouchong_lingdang_01.png";
    static constexpr const char* kBellLit = "shouchonglibao/ui_shouchong_lingdang_02.png";
    static constexpr double kInputDelay = 0.5;
    static constexpr double kAnimSeconds = 1.0;
    static constexpr std::int64_t kTier2Money = 30;
    static constexpr std::int64_t kTier3Money = 198;

    // Horizontal positions of the reward nodes used for a reward count (1 to 3), with their node numbers.
    struct Slot {
        int node;
        float x;
    };
    static std::vector<Slot> rewardSlots(std::size_t rewards);

    void onShow(const UIArgs& args) override;

    int selected() const { return selected_; }
    std::uint8_t tierState(int tier) const;
    bool acceptsInput() const { return inputOn_; }
    // The three tip texts as drawn (empty for a hidden one).
    std::array<std::string, 3> tips() const;
    void selectTier(int tier);

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> root;
        WidgetRef<engine::Node> content;
        std::array<WidgetRef<engine::ui::Button>, 3> tiers;
        std::array<WidgetRef<engine::Node>, 3> rewards;
        std::array<WidgetRef<engine::Node>, 3> anims;
        WidgetRef<engine::Node> textLine;
        std::array<WidgetRef<engine::ui::Text>, 3> tipTexts;
        WidgetRef<engine::ui::Button> openCharge;
        WidgetRef<engine::ui::Button> claim;
        WidgetRef<engine::Node> claimed;
    };

    void build() override;
    void merge(const pkt::SC_ShouChongMainRet& reply);
    void claimed(const pkt::SC_ShouChongGetRewardRet& reply);
    void drawPanel();
    void bellStep(int tier, bool asSelection);
    std::size_t rewardCount(int tier) const;

    std::optional<Widgets> w_;
    std::optional<WidgetBinder> binder_;
    int selected_ = 1;
    bool inputOn_ = false;
    bool firstShow_ = true;
    bool received_ = false;
    bool closing_ = false;
    std::int64_t chargemoney_ = 0;
    std::optional<int> openflag_;
    std::map<int, std::uint8_t> states_;
};
