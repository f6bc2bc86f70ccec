#pragma once

#include "app/public/LayerTowerPacket.h"
#include "app/public/config/SjzdTables.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/Shen_JZDnew/SjzdEvents.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The box window's pages.
namespace LocBox {
inline constexpr int LOCBOX_FX = 1;     // offer: pay to open
inline constexpr int LOCBOX_FIRST = 2;  // first clear of a layer
inline constexpr int LOCBOX_GET = 3;    // contents got
inline constexpr int LOCBOX_JXBX = 4;   // opened box: open again or finish
}  // namespace LocBox

// The tower's box window `SjzdJSBoxUI` (`UI_SJZDNEW_JSBOX`): a pending box offer opened for diamonds up to
// five times, the first-clear box and the contents got. An opening is priced by the next price times the
// offer's rate and is sent only when the diamonds cover it.
class SjzdJSBoxUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_Box_Layer.csb";
    static constexpr double kOpeningSeconds = 1;
    static constexpr double kShrinkSeconds = 0.5;
    static constexpr const char* kShortText = "Vashtor,钻石不足,是否前往领取？";

    // Called with (count, kept); count is absent when the contents page is left without a fight.
    using Callback = std::function<void(std::optional<std::int64_t> count, bool kept)>;
    struct Args {
        int page = LocBox::LOCBOX_FX;
        std::uint8_t layer = 0;
        // Set (non-zero) when opened right after a box stage's fight.
        std::int64_t afterFight = 0;
        Callback callback{};
    };

    void init(const UIArgs& args) override;

    void showPage(int page);
    int page() const { return page_; }
    std::int64_t openCount() const { return openCount_; }
    bool playing() const { return playing_; }
    int filledTimes() const { return filled_; }

    // The amount due for the next opening at `bought` openings; none when all five are bought.
    static std::optional<std::int64_t> dueFor(std::int64_t bought);

    void offerCancel();
    void offerOpen();
    void openedCancel();
    void openAgain();
    void finishBox();
    void backgroundTouched();

  private:
    struct Widgets {
        WidgetRef<engine::Node> offer;
        WidgetRef<engine::Node> first;
        WidgetRef<engine::Node> contents;
        WidgetRef<engine::Node> opened;
        WidgetRef<engine::Node> effect;
        WidgetRef<engine::ui::Text> offerPrice;
        WidgetRef<engine::ui::Text> offerLeft;
        WidgetRef<engine::Node> giveUpImage;
        WidgetRef<engine::Node> keepImage;
        WidgetRef<engine::ui::ListView> offerList;
        WidgetRef<engine::Node> offerBadge;
        WidgetRef<engine::ui::Text> offerBadgePrice;
        WidgetRef<engine::ui::Text> firstTitle;
        WidgetRef<engine::ui::Text> contentsNote;
        WidgetRef<engine::ui::ListView> contentsList;
        WidgetRef<engine::Node> contentsTap;
        WidgetRef<engine::ui::Text> openedLeft;
        WidgetRef<engine::ui::Widget> openedCancelButton;
        WidgetRef<engine::ui::Widget> openedAgainButton;
        WidgetRef<engine::ui::Text> openedAgainPrice;
        WidgetRef<engine::ui::Widget> openedFinishButton;
        WidgetRef<engine::Node> openedBadge;
        WidgetRef<engine::ui::Text> openedBadgePrice;
        WidgetRef<engine::ui::ListView> openedList;
        WidgetRef<engine::ui::Widget> cell;
    };

    void build() override;
    void fillOffer();
    void fillContents();
    void fillOpened();
    void drawBadges();
    void setOfferLabels(std::int64_t count);
    void startOpening();
    void toContents();
    void giveUp();
    void keptClose(std::int64_t count);
    void buy();
    void lackOfDiamonds();
    void callBack(std::optional<std::int64_t> count, bool kept);
    void addCells(engine::ui::ListView* list, const std::vector<gamedata::SjzdAwardEntry>& entries,
                  bool counts, bool fragments);
    void onBoxState(const evt::SJZD_BOXEVENT& state);
    void onBought(const evt::SJZD_BOXINFONMATION& bought);
    void onDiscount(const evt::SJZD_ZHEKOU_ACTIVITY& discount);

    int page_ = LocBox::LOCBOX_FX;
    std::uint8_t layer_ = 0;
    std::int64_t afterFight_ = 0;
    Callback callback_;
    std::int64_t openCount_ = 1;
    bool playing_ = false;
    bool movingToContents_ = false;
    // Bumped at every start of the opening so only the last one fills its panel.
    int opening_ = 0;
    int filled_ = 0;
    // The offer price's count as the panel was filled; the open button pays that.
    std::int64_t offerCount_ = 0;
    std::optional<pkt::SC_Sjzd_BuyBoxAward> lastBought_;
    std::optional<Widgets> widgets_;
};

// A layer's repeat-clear rewards `SjzdOrdinaryBoxUI` (`UI_SJZDNEW_ORDINARYBOX`); the background calls back
// and closes.
class SjzdOrdinaryBoxUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_OrdinaryBox.csb";
    struct Args {
        std::uint8_t layer = 0;
        std::function<void()> callback{};
    };

    void init(const UIArgs& args) override;
    engine::ui::ListView* list() const { return widgets_->list; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
    };
    void build() override;

    Args args_;
    std::optional<Widgets> widgets_;
};

// Fills a reward cell of the tower dialogs: quality background, frame, icon, the count and the fragment mark.
void fillSjzdRewardCell(GameUI& window, engine::Node& cell, std::int64_t enctype, std::int64_t id,
                        std::int64_t num, bool showCount, bool fragment);

HG_WINDOW_ARGS(UI_SJZDNEW_JSBOX, SjzdJSBoxUI::Args);
HG_WINDOW_ARGS(UI_SJZDNEW_ORDINARYBOX, SjzdOrdinaryBoxUI::Args);
