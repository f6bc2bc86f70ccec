#pragma once

// The wing-gem decompose tab `MagicStoneRecoverUI` (`UI_MAGICSTONE_RECOVERUI`, no arguments): one gem of
// level 2 or more, from player level 85, broken into three gems of the level below for 10 x (L^2 + 1)
// coupons. It asks for its own confirmation and sends `CS_WingGemFenJie`; the server's accepted reply arrives
// as the one-argument `HUISHOU_CS_OPERATOR_COMPLETE`.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/recuperation/Recuperation.h"
#include "app/ui/recuperation/RecycleData.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class MagicStoneRecoverUI : public GameUI {
  public:
    static constexpr const char* kLayout = "recycle_magicStoneLayer.csb";
    static constexpr std::int64_t kOpenLevel = 85;
    static constexpr double kRewardDelay = 0.5;
    static constexpr const char* kConfirmText =
        "神石分解将消耗%s钻石,分解后将随机获得三个低一等级的神石,是否分解？";

    void init(const UIArgs& args) override;

    void pressAdd();
    void decompose();
    std::int64_t price() const { return price_; }
    const std::vector<std::uint32_t>& idlist() const { return idlist_; }
    const RecycleSelection& chooselist() const { return chooselist_; }

  private:
    void build() override;
    void teardown() override;
    void onList(const evt::HUISHOU_UPDATE_CHECKBOXLIST& list);
    void onComplete(const evt::HUISHOU_CS_OPERATOR_COMPLETE& done);
    void openPicker();
    void drawSlot();

    RecycleSelection candidates_;
    RecycleSelection chooselist_;
    std::vector<std::uint32_t> idlist_;
    std::int64_t price_ = 0;
    struct Widgets {
        WidgetRef<engine::ui::Button> add;
        WidgetRef<engine::Node> touch;
        WidgetRef<engine::Node> nameBox;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> description;
        WidgetRef<engine::Node> before;
        WidgetRef<engine::Node> after;
        WidgetRef<engine::ui::Text> priceLabel;
    };
    std::optional<Widgets> widgets_;
};
