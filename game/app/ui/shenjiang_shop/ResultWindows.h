#pragma once

// The recruitment result windows: `ZhaoJiangResultUI` (`UI_ZhaoJiangResult`, one hero, with the again draw
// after a recruit) and `TenResultUI` (`UI_TenResultUI`, a board of twelve panels and a second page). Both
// close the recruitment window when their result comes and clear the store's recruit flag when they go.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

class ZhaoJiangResultUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_ShopDropInfoTextLayer.csb";

    void onHide() override;

  private:
    void build() override;
    void teardown() override;
    void onResult(std::int64_t hero, int kind);
    void again();

    engine::ui::Text* name_ = nullptr;
    engine::Node* bottom_ = nullptr;
    engine::Node* tip_ = nullptr;
    int kind_ = 0;
};

class TenResultUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_ShopDropInfoTextLayer_10.csb";
    static constexpr std::size_t kPanels = 12;

    // The board panel (1-based) of a hero's rank on a page of that many heroes: a page of exactly ten leaves
    // panels 4 and 5 empty.
    static std::size_t panelFor(std::size_t rank, std::size_t pageSize);
    // Rare heroes (quality 4 and above) take the first ranks; each group keeps the order it is given.
    static std::vector<std::int64_t> rankOrder(const std::vector<std::int64_t>& heroes);

    void onHide() override;

  private:
    void build() override;
    void teardown() override;
    void onResult(const std::vector<std::uint32_t>& heroes);
    void showPage(const std::vector<std::int64_t>& page);
    void tapped();

    std::vector<engine::Node*> panels_;
    engine::Node* tip_ = nullptr;
    std::vector<std::int64_t> secondPage_;
    bool shown_ = false;
};
