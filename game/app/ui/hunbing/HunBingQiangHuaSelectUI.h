#pragma once

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/hunbing/HunBingDataPool.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// `UI_HunBingQiangHuaSelectUI`: picks strengthening materials one unit at a time for the five slots: single
// stones, single fragments of the type and whole spare soul weapons. Only the confirm button hands the list
// back; the return button leaves the strengthen page's list as it was.
class HunBingQiangHuaSelectUI : public GameUI {
  public:
    static constexpr const char* kLayout = "hunbing_select";

    struct Args {
        HunBingDataPool::ChosenList chosen;
        std::int64_t type = 0;
        int slot = 1;
        std::string uuid;
        std::function<void(const HunBingDataPool::ChosenList&)> callback;
    };
    struct Offer {
        HunBingDataPool::Material material;
        bool selected = false;
    };

    void init(const UIArgs& args) override;

    const std::vector<Offer>& offers() const { return offers_; }
    // The chosen entries in order, without gaps.
    const std::vector<HunBingDataPool::Material>& picked() const { return picked_; }
    void tapOffer(std::size_t index);
    void confirm();

  private:
    struct CellParts {
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::Node> check;
    };

    void build() override;
    void drawCell(CellParts& cell, const Offer& offer);

    Args args_;
    std::vector<HunBingDataPool::Material> picked_;
    std::vector<Offer> offers_;
    engine::Node::Ptr cellTemplate_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<CellTable<CellParts>> cells_;
};

HG_WINDOW_ARGS(UI_HunBingQiangHuaSelectUI, HunBingQiangHuaSelectUI::Args);
