#pragma once

// The sea-ship window (`SeaShipUI`, `UI_SeaShipUI`, no arguments): with no set the two opening items and
// the lay-out button; with a set the ten chests with the price of the next, the pending multiplier on the
// closed chests, the revealed rewards and the shuffled preview of the whole set.

#include "app/public/SeaShipChestPacket.h"
#include "app/public/SeaShipPackets.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace engine::ui {
class Text;
class TextBMFont;
}  // namespace engine::ui

class SeaShipUI : public GameUI {
  public:
    static constexpr const char* kLayout = "SeaShipLayer.csb";
    static constexpr std::int64_t kHelp = 43;
    static constexpr std::int64_t kTicketItem = 40457;
    static constexpr std::int64_t kChestItem = 40458;
    static constexpr std::size_t kChests = 10;
    static constexpr float kPreviewSlide = 170;
    static constexpr const char* kOpenFailed = "开箱失败！";
    static constexpr const char* kGiveUpFailed = "放弃失败！";
    static constexpr const char* kOpenEffect = "effect_seaship_open";

    // What a multiplier card adds to the pending multiplier; 0 for any other item.
    static int cardValue(std::int64_t defineid);
    // The numbers a count-up shows after the first, one per tenth of a second: from count towards count ×
    // multiplier by an eighth of the difference, never above it.
    static std::vector<std::int64_t> countUpSteps(std::int64_t count, std::int64_t multiplier);

    void onShow(const UIArgs& args) override;
    void updateUI(const pkt::SC_SeaShipQueryInfo& record);
    void showOpenBoxResult(const pkt::SC_SeaShipSelectBox& record);
    void giveUpOpenBox(const pkt::SC_SeaShipGiveup& record);
    void touchChest(std::size_t chest);
    void pressOpenOrGiveUp();
    void touchPreview();

    bool boxState() const { return boxState_; }
    std::int64_t openBoxTimes() const { return openBoxTimes_; }
    std::int64_t currentCost() const { return currentCost_; }
    std::int64_t currentRate() const { return currentRate_; }
    bool allOpen() const { return allOpen_; }
    // The entry index (from 0) the preview cell shows, and whether it is marked taken.
    std::optional<std::size_t> previewEntry(std::size_t cell) const;
    bool previewTaken(std::size_t cell) const;
    // The chest's multiplier label, when shown.
    std::optional<std::string> rateLabel(std::size_t chest) const;
    // Shuffles with this seed from now on (a test's fixed order).
    void seedShuffle(unsigned seed) { random_.seed(seed); }

  private:
    // A reward cell of a chest or of the preview, bound once.
    struct RewardCell {
        WidgetRef<engine::ui::Widget> cell;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> usePanel;
        WidgetRef<engine::ui::Text> ticketCount;
        WidgetRef<engine::ui::Text> chestCount;
        WidgetRef<engine::Node> tips;
        WidgetRef<engine::Node> itemPanel;
        WidgetRef<engine::Node> lid;
        WidgetRef<engine::Node> costPanel;
        WidgetRef<engine::ui::Text> costLabel;
        WidgetRef<engine::Node> openLook;
        WidgetRef<engine::Node> giveUpLook;
        WidgetRef<engine::ui::Widget> preview;
        WidgetRef<engine::Node> arrow;
        WidgetRef<engine::Node> openAni;
        WidgetRef<engine::ui::Widget> swallow;
        // Chest k and its reward cell, "item<k>" and "reward<k>" of the item panel.
        std::vector<WidgetRef<engine::ui::Widget>> chests{};
        std::vector<RewardCell> rewards{};
    };
    struct PreviewCell {
        RewardCell item;
        WidgetRef<engine::Node> already;
        std::optional<std::size_t> entry;
        bool taken = false;
    };

    void build() override;
    void teardown() override;
    void resetRewordBox();
    void calOpenRewardBoxCost(const std::vector<pkt::SeaShipItem>* entries);
    void setItemsInfo(const std::vector<pkt::SeaShipItem>& entries);
    RewardCell bindRewardCell(engine::ui::Widget& cell, const std::string& what);
    void setItemInfo(const RewardCell& cell, const pkt::OneReward& reward, std::int64_t multiplier,
                     bool countUp);
    void setAlreadyGet(PreviewCell& cell, bool taken);
    void updateRateSpStatus();
    void showItemCounts();
    void finishOpening(const pkt::SC_SeaShipSelectBox& record, const pkt::OneReward& reward);
    void stopCountUp();

    bool boxState_ = false;
    std::int64_t openBoxTimes_ = 1;
    std::int64_t currentCost_ = 0;
    std::int64_t currentRate_ = 0;
    bool allOpen_ = false;
    bool previewIn_ = true;
    std::mt19937 random_{std::random_device{}()};

    std::vector<PreviewCell> previews_;
    std::vector<engine::ui::TextBMFont::Ptr> rateLabels_;
    std::vector<engine::Scheduler::Handle> countUps_;
    std::optional<Widgets> widgets_;
};
