#pragma once

// The zero-price gifts window `LingYuanGouUI` (`UI_LingYuanGou`): one page per gift with its contents and
// its buy button, and four gift buttons that open the pages up to the open level.

#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"

#include <array>
#include <optional>

class LingYuanGouUI : public GameUI {
  public:
    static constexpr const char* kLayout = "LingYuanGou";
    static constexpr int kGifts = 4;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void updatePages();
    void updateButtonShowState();
    void updateZeroBuyShow(int gift, const std::vector<pkt::OneReward>& rewards);
    void updatePageBtn();
    // The release of gift button i.
    void pressGift(int gift);
    void pressBuy(int gift);

    long currentPage() const { return currentPage_; }
    engine::Node* page(int gift) const { return widgets_->pages[static_cast<std::size_t>(gift - 1)]; }
    engine::ui::Button* giftButton(int gift) const {
        return widgets_->buttons[static_cast<std::size_t>(gift - 1)];
    }

  protected:
    void build() override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::PageView> pageView;
        std::array<WidgetRef<engine::Node>, kGifts> marks;
        std::array<WidgetRef<engine::Node>, kGifts> pages;
        std::array<WidgetRef<engine::ui::Button>, kGifts> buttons;
    };

    engine::Node::Ptr cell_;
    std::optional<Widgets> widgets_;
    long currentPage_ = 0;
};
