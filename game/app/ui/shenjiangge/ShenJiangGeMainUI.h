#pragma once

#include "app/public/InventoryPacket.h"
#include "app/public/SoulWeaponForgingPacket.h"
#include "app/ui/GameUI/WidgetBinder.h"

#include "engine/base/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameUI;

// The forging page of the pavilion: five craftsmen, of whom the server names one current; only the current
// one forges. Twenty forgings play back on the craftsmen behind a blocker, more (or a two-hundred forging)
// open the result window. The forged item 40688 is sold for soul coins in one step.
class ShenJiangGeMainUI {
  public:
    static constexpr const char* kLayout = "shenjiangge_sjg";
    static constexpr std::int64_t kForgedItem = 40688;
    static constexpr int kCraftsmen = 5;
    static constexpr double kPlaybackStep = 0.55;
    static constexpr int kPlaybackSize = 20;
    static constexpr std::uint8_t kForgeTwenty = 20;
    static constexpr std::uint8_t kForgeTwoHundred = 200;

    // `eRenGong` ... `eMorlundVashtor`: a craftsman's number is the position of its panel.
    enum Craftsman : int { eRenGong = 1, eDiGong, eTianGong, eShenGong, eMorlundVashtor };

    struct Entry {
        std::int64_t type = 0;
        std::int64_t defineid = 0;
        std::int64_t count = 0;
    };

    static std::shared_ptr<ShenJiangGeMainUI> create(GameUI& host);
    ~ShenJiangGeMainUI();

    engine::Node* getRootCtrl() const { return root_.get(); }
    void updatePanelUI();

    // A tap of the current craftsman (no kind) or of the 20 / 200 buttons.
    void sendForgingMsg(std::optional<std::uint8_t> kind = std::nullopt);
    void sell();

    std::optional<int> current() const { return current_; }
    const std::vector<Entry>& results() const { return results_; }
    bool playing() const;
    std::int64_t sellCount() const;
    engine::ui::Button* craftsmanButton(int number) const { return widgets_->panels[number - 1].button; }

  private:
    struct Panel {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::ui::ImageView> priceIcon;
        WidgetRef<engine::Node> select;
    };

    explicit ShenJiangGeMainUI(GameUI& host);
    void build();
    void updateUI(std::optional<std::uint8_t> state, const std::vector<pkt::OneCostItem>* prices,
                  const pkt::OneInvReward* item);
    void recvForgingResult(const pkt::SC_SoulWpForgingResult& reply);
    void forgingTwenty(const std::vector<pkt::ForgingRet>& results);
    void showItem(const std::vector<pkt::ForgingRet>& results);
    void reloadGrid();
    void drawCounts();

    GameUI& host_;
    engine::Node::Ptr root_;
    std::optional<WidgetBinder> binder_;
    struct Widgets {
        std::array<WidgetRef<engine::Node>, 3> arrows;
        WidgetRef<engine::Node> blocker;
        WidgetRef<engine::ui::Text> titleCount;
        WidgetRef<engine::ui::Text> sellCount;
        WidgetRef<engine::ui::ListView> grid;
        std::vector<Panel> panels;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
    std::optional<int> current_;
    std::map<int, pkt::OneInvReward> prices_;
    std::optional<pkt::OneInvReward> firstPrice_;
    std::vector<Entry> results_;
    std::optional<std::uint8_t> lastKind_;
};
