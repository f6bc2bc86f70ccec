#pragma once

// The race's side windows over the horse cards of "horsePourLayer.csb": the bet's horse choice
// (`HorsePourIntoUI`), the bet amount with the payout per place (`HorsePourGoldUI`, "horsePourGoldLayer.csb")
// and the choice of the horse an item goes to (`HorseEventUI`).

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/horse/HorseTables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

// The four horse cards of the shared layout, filled from the race's horse list.
class HorseCards {
  public:
    struct Card {
        WidgetRef<engine::ui::Widget> card;
        WidgetRef<engine::Node> highlight;
    };
    static constexpr const char* kLayout = "horsePourLayer.csb";

    // Binds the cards, fills one per horse, and calls `touched` with the card number on a touch.
    void build(WidgetBinder& binder, const std::function<void(int)>& touched);
    // Hides every highlight, then shows the card's.
    void showLiang(int card);
    // The horse id on the card (1 to 4); 0 when the card has no horse.
    static std::uint16_t horseOn(int card);

  private:
    std::vector<Card> cards_;
};

class HorsePourIntoUI : public GameUI {
  public:
    void init(const UIArgs& args) override;
    int selected() const { return selected_; }

  private:
    void build() override;
    int selected_ = 1;
    HorseCards cards_;
};

class HorsePourGoldUI : public GameUI {
  public:
    static constexpr const char* kLayout = "horsePourGoldLayer.csb";
    static constexpr std::uint32_t kLeast = 10;
    static constexpr const char* kStarted = "赛马已开始！";
    static constexpr const char* kZero = "投注金额不能为0！";
    static constexpr const char* kAboveCeiling = "投注金额不能超过最大金额！";
    static constexpr const char* kBetTaken = "投注成功！";

    // The amount after a press: taken from 10 up to the ceiling, cut to the ceiling above it, refused
    // below 10.
    static std::int64_t addGold(std::int64_t amount, std::int64_t change, std::int64_t ceiling);
    static std::string placeName(int place);

    void init(const UIArgs& args) override;
    std::int64_t amount() const { return amount_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> count;
    };

    void build() override;
    void press(std::int64_t change);
    void confirm();

    std::uint16_t horseId_ = 0;
    std::int64_t amount_ = kLeast;
    std::int64_t ceiling_ = 0;
    std::optional<Widgets> widgets_;
};

class HorseEventUI : public GameUI {
  public:
    void init(const UIArgs& args) override;

  private:
    void build() override;
    void touchCard(int card);
    HorseEventRow item_;
    HorseCards cards_;
};
