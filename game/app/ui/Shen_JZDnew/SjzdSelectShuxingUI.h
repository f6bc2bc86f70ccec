#pragma once

#include "app/public/LayerTowerPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/Shen_JZDnew/SjzdEvents.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The tower's attribute choice `SJZDSelcectShuxing` (`UI_SJZDNEW_SELECTSHUXING`): three offered bonuses
// bought with the run's stars. One purchase is pending at a time; its slot is marked bought only when the
// reply shows the purchase (an attribute's percent grew or the stars fell), so a purchase the server refuses
// leaves the slot touchable. On leaving, the opener gets the last purchase reply and the options bought.
class SJZDSelcectShuxing : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_SelectShuxing.csb";
    static constexpr std::size_t kSlots = 3;
    static constexpr std::int64_t kTextTooFewStars = 110898;
    static constexpr const char* kLeaveText = "当前剩余%s星，还可以继续购买属性，是否放弃，继续挑战？";

    using Callback = std::function<void(const std::optional<pkt::SC_Sjzd_ChooseProp>& reply,
                                        const std::vector<int>& bought)>;
    struct Args {
        std::uint8_t layer = 0;
        Callback callback{};
    };

    void init(const UIArgs& args) override;

    // Stars to spend: the last purchase reply's, else the last battle record's.
    std::int64_t starsAvailable() const;
    void buy(int slot);
    void leave();

    const std::vector<int>& remaining() const { return remaining_; }
    const std::vector<int>& bought() const { return bought_; }
    std::optional<int> pending() const { return pending_; }

  private:
    struct Slot {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> name;
        WidgetRef<engine::ui::Text> effect;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::Node> check;
    };
    struct Widgets {
        WidgetRef<engine::ui::Text> stars;
        std::array<Slot, kSlots> slots;
    };

    void build() override;
    void onOffer(const evt::SJZD_SHUXINGSELECT& offer);
    void onReply(const evt::SJZD_REFBUFFER& reply);
    void finish();

    std::uint8_t layer_ = 0;
    Callback callback_;
    std::vector<int> remaining_{1, 2, 3};
    std::vector<int> bought_;
    std::optional<pkt::SC_Sjzd_ChooseProp> last_;
    // A slot sells only once the offer has filled it with its star price.
    std::array<std::optional<std::int64_t>, kSlots> offered_{};
    // The purchase sent and not yet answered, with what a granted one must change.
    std::optional<int> pending_;
    std::vector<pkt::SjzdAttr> pendingAttrs_;
    std::int64_t pendingStars_ = 0;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_SJZDNEW_SELECTSHUXING, SJZDSelcectShuxing::Args);
