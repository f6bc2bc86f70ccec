#pragma once

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// `UI_HunBingZhuHunUI`: spends one soul-casting stone (purple 40684 or orange 40685) on the chosen wash line;
// the server decides the new line. After a cast the changed line shows its old and new value side by side.
class HunBingZhuHunUI : public GameUI {
  public:
    static constexpr const char* kLayout = "hunbing_zhuhun";
    static constexpr int kRows = 10;

    void init(const UIArgs& args) override;

    int chosenLine() const { return chosen_; }
    // Whether the row of the line (from 1) shows an old and a new value.
    bool showsPair(int line) const;
    void touchRow(int line);
    void pressStone(int stone);

  private:
    struct Row {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::Node> choice;
        WidgetRef<engine::ui::Text> now;
        WidgetRef<engine::Node> arrow;
        WidgetRef<engine::ui::Text> fresh;
    };
    struct Stone {
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
    };

    void build() override;
    void drawRows();
    void drawMarks();
    void drawStones();
    void onCast(const evt::HUNBING_CASTSOUL_UPDATE& done);

    std::string uuid_;
    bag::SoulWpPtr record_;
    std::vector<pkt::WashAttr> previous_;
    int chosen_ = 1;
    std::optional<std::array<Row, kRows>> rows_;
    std::vector<Stone> stones_;
};
