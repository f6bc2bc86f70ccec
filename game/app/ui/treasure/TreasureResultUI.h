#pragma once

// The result windows of the big treasure development steps, each opened with the treasure before and after:
// `UI_TreasureLianHunOK` (up-colour or soul transform), `UI_TreasureShengHunOK` (an infusion stage
// completed) and `UI_TreasureShenJingOK` (infusion turned the treasure gold). The rows compare old and new,
// slide in one after another, and a touch closes the window once the last one has arrived. Also the infusion
// stage preview `UI_TreasureFuLingPreview`.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/treasure/TreasureDevelopeUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TreasureResultUI : public GameUI {
  public:
    // One comparison row: the old side, the new side and the arrow (1 up, -1 the red falling one, 0 none).
    struct Row {
        std::string title;
        std::string oldText;
        std::string newTitle;
        std::string newText;
        int arrow = 0;
    };
    static constexpr double kSlideStart = 1;
    static constexpr double kPulse = 0.2;
    static constexpr const char* kRedArrow = "yangcheng/arrow_red.png";

    const std::vector<Row>& rows() const { return rows_; }
    // Whether a touch closes the window now.
    bool ready() const { return ready_; }
    void touch();

  protected:
    virtual const char* layout() const = 0;
    virtual std::vector<Row> makeRows() = 0;
    // The header: title, name, pictures.
    virtual void drawHeader(WidgetBinder& binder) = 0;
    virtual void onClosed() {}

  private:
    void build() override;
    void startMotion();

    // A row's panel, which slides in, and its new value, which pulses after.
    struct RowWidgets {
        WidgetRef<engine::Node> head;
        WidgetRef<engine::ui::Text> newValue;
    };
    struct Widgets {
        WidgetRef<engine::Node> hint;
        WidgetRef<engine::Node> title;
        WidgetRef<engine::Node> decor;
        std::vector<RowWidgets> rows;
    };

    std::vector<Row> rows_;
    std::optional<Widgets> widgets_;
    bool ready_ = false;
};

// A result window opened with its result record, whose before and after sides `Window::compare` reads.
template <class Window, class Result>
class TreasureResultOf : public TreasureResultUI {
  public:
    void init(const UIArgs& args) override {
        GameUI::init(args);
        args_ = readArgs<Result>(args);
    }

  protected:
    const char* layout() const override { return Window::kLayout; }
    std::vector<Row> makeRows() override { return Window::compare(args_.before, args_.after); }

    Result args_;
};

class TreasureLianHunOKUI : public TreasureResultOf<TreasureLianHunOKUI, TreasureDevelopeUI::LianHunResult> {
  public:
    static constexpr const char* kLayout = "treasure_lianhunOK";
    static constexpr const char* kGoldNote = "金色灵宝精炼到一定等级，开启神器觉醒";
    bool soulMode() const;
    // The arrows and sides of the rows, apart from the widgets.
    static std::vector<Row> compare(const TreasureDevelopeUI::LianHunShow& before,
                                    const TreasureDevelopeUI::LianHunShow& after);

  protected:
    void drawHeader(WidgetBinder& binder) override;
    void onClosed() override;
};

class TreasureShengHunOKUI : public TreasureResultOf<TreasureShengHunOKUI, TreasureDevelopeUI::FuLingResult> {
  public:
    static constexpr const char* kLayout = "treasure_fuling_shenghun";
    static constexpr std::int64_t kTextStage = 8205;
    static std::vector<Row> compare(const TreasureDevelopeUI::FuLingShow& before,
                                    const TreasureDevelopeUI::FuLingShow& after);

  protected:
    void drawHeader(WidgetBinder& binder) override;
};

class TreasureShengJingOKUI
    : public TreasureResultOf<TreasureShengJingOKUI, TreasureDevelopeUI::FuLingResult> {
  public:
    static constexpr const char* kLayout = "treasure_luling_gold";
    static std::vector<Row> compare(const TreasureDevelopeUI::FuLingShow& before,
                                    const TreasureDevelopeUI::FuLingShow& after);

  protected:
    void drawHeader(WidgetBinder& binder) override;
};

// The infusion stages of a treasure, opened with (definition id, infusion level).
class TreasureFuLingPreviewUI : public GameUI {
  public:
    static constexpr const char* kLayout = "equipment_shenbing_skill.csb";
    static constexpr std::int64_t kTextAttack = 8206;
    static constexpr std::int64_t kTextOther = 8207;
    static constexpr std::int64_t kTextGrade = 8208;
    struct Args {
        std::int64_t defineid = 0;
        std::int64_t level = 0;
    };
    struct Line {
        std::string text;
        bool reached = false;
    };
    static std::vector<Line> stageLines(std::int64_t defineid, std::int64_t level);
    static std::string titleOf(std::int64_t level);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    const std::vector<Line>& lines() const { return lines_; }

  private:
    void build() override;

    Args args_;
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> header;
        WidgetRef<engine::Node> hint;
    };

    std::vector<Line> lines_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_TreasureFuLingPreview, TreasureFuLingPreviewUI::Args);
