#pragma once

// The level gift page (`LevelPackage`, "等级礼包") of the activity centre: the open packs in a strip, the
// selected pack's rewards (free and after a recharge) on tab 1 and its discounted offers on tab 2. A pack
// that vanished from the list draws nothing.

#include "app/public/WanFaPackets.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

enum class LevelChargeState { Claim = 1, View = 2, Recharge = 3 };

class LevelPackage : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "levelpackage_MainLayer";

    void build();
    void setInfoList();
    void selectEvent(int position);
    void showTab(int tab);
    void updateInfo();
    void updateOffers(bool sort);
    void chargeTap();
    void buy(int offer);
    void afterPurchase();
    void updateTime(std::int64_t seconds);

    int tab() const { return tab_; }
    LevelChargeState chargeState() const { return chargeState_; }
    const std::vector<int>& offers() const { return offers_; }
    engine::ui::ScrollView* strip() const { return strip_; }
    engine::ui::Button* normalButton() const { return normal_; }
    engine::ui::Button* chargeButton() const { return charge_; }
    engine::ui::ImageView* chargeLabel() const { return chargeLabel_; }
    engine::ui::Text* timeLabel() const { return time_; }
    engine::ui::TableView* offerTable() const { return table_.get(); }

  private:
    engine::ui::TableViewCell::Ptr offerCell(std::size_t index);

    int tab_ = 1;
    LevelChargeState chargeState_ = LevelChargeState::Recharge;
    int jumpTo_ = 1;
    std::vector<int> offers_;
    int lastOffer_ = 0;
    engine::ui::ScrollView* strip_ = nullptr;
    engine::Node::Ptr packModel_;
    // The selection mark of each pack in the strip, in pack order, bound as the pack is made.
    std::vector<WidgetRef<engine::Node>> packMarks_;
    engine::Node::Ptr offerModel_;
    engine::Node* page1_ = nullptr;
    engine::Node* page2_ = nullptr;
    engine::ui::Widget* box1_ = nullptr;
    engine::ui::Widget* box2_ = nullptr;
    engine::ui::Text* level_ = nullptr;
    engine::ui::ScrollView* normalList_ = nullptr;
    engine::ui::ScrollView* chargeList_ = nullptr;
    engine::ui::Button* normal_ = nullptr;
    engine::Node* normalGot_ = nullptr;
    engine::ui::Button* charge_ = nullptr;
    engine::ui::ImageView* chargeLabel_ = nullptr;
    engine::Node* chargeGot_ = nullptr;
    engine::ui::Text* time_ = nullptr;
    std::shared_ptr<engine::ui::TableViewCallbacks> delegate_;
    engine::ui::TableView::Ptr table_;
};

namespace LevelPackagePage {
LevelPackage* instance();
}  // namespace LevelPackagePage
