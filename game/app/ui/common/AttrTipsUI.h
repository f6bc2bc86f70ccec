#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Node.h"
#include "engine/base/Scheduler.h"
#include "engine/ui/Layout.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the end step of a floating-texts animation rolls, keyed by the tags of the text records: the label's
// format (one placeholder), the value the roll starts at and ends at, and the rate: `value` the whole change,
// `title` "value" for a plain number or an attribute key whose display form the label shows. A roll takes
// about half a second whatever the change, since it moves by the whole change times 2 per second.
struct AttrTipsRollData {
    struct Rate {
        std::string title = "value";
        double value = 0;
    };
    std::map<std::string, std::string> formats;
    std::map<std::string, double> from;
    std::map<std::string, double> to;
    std::map<std::string, Rate> rates;
};

namespace attrtips {

inline constexpr const char* kFont = "font/FZYiHei-M20S.ttf";

// One line as it is drawn: style 1 plain text in the record's colour and size, style 2 rich-text markup.
struct LineLook {
    int style = 1;
    std::string text;
    engine::Color3B color;
    float size = 22;
};
// The drawn lines, each with its size, stacked from the top of the container and centred across it; the
// container takes (visible width, total height) and stands at the centre of its parent.
struct LaidOut {
    std::vector<engine::Node::Ptr> nodes;
    std::vector<engine::Size> sizes;
    float totalHeight = 0;
};
LaidOut layOutLines(engine::ui::Layout& container, const std::vector<LineLook>& lines);
// A container anchored at its centre, added to the parent.
engine::ui::Layout::Ptr makeContainer(engine::Node& parent);
// The world position of a node (its position through its parent).
engine::Vec2 worldPositionOf(const engine::Node& node);
// The text a label shows at a roll value: the format filled with floor(value) for the title "value", else
// with the attribute's display text.
std::string rollText(const std::string& format, const AttrTipsRollData::Rate& rate, double value, bool final);
// Sets the text of a Text, TextBMFont or TextAtlas.
void setLabelText(engine::Node* label, const std::string& text);

// Adds `record`, when there is one, at `index` (at the end without one or past the end).
template <class Record>
void insertRecord(std::vector<Record>& records, std::optional<Record> record,
                  std::optional<std::size_t> index) {
    if (!record) {
        return;
    }
    if (index && *index <= records.size()) {
        records.insert(records.begin() + static_cast<std::ptrdiff_t>(*index), std::move(*record));
    } else {
        records.push_back(std::move(*record));
    }
}

}  // namespace attrtips

// Floating attribute texts driven by three callbacks of the owner: a few lines pop up in the middle of the
// parent, then fly onto their labels (or rise and fade, for the tag "TOPMOVE"); when the first line has
// gone, the owner's onEnd says what the labels roll to, and they count up and pulse. Not a window: it lives
// as long as the window that owns it, whose node holds its container.
class AttrTipsUI : public std::enable_shared_from_this<AttrTipsUI> {
  public:
    using Ptr = std::shared_ptr<AttrTipsUI>;
    // The owner's page refresh: true when an animation starts (with the refresh flag), false whenever one
    // ends or is stopped.
    using StopCallback = std::function<void(bool)>;
    using Step = std::function<void()>;
    using EndStep = std::function<std::optional<AttrTipsRollData>()>;

    struct Target {
        std::string tag;
        // The label the line flies to; may be absent.
        std::weak_ptr<engine::Node> ctrl;
    };
    struct TextData {
        int style = 1;
        std::string text;
        // Nothing: the target "none" (the common target control).
        std::optional<Target> bindCtrl;
        // Style 1 only.
        std::optional<engine::Color3B> color;
        std::optional<float> size;
    };

    // The parent is required ("父节点不能为nil").
    static Ptr create(engine::Node* parent, engine::Node* commonTarget = nullptr, StopCallback stop = {},
                      bool refresh = true);
    // A style other than 1 or 2 is an error ("不支持的文本类型数据").
    static TextData makeTextData(int style, std::string text = "测试文本",
                                 engine::Color3B color = {255, 255, 255}, float size = 22,
                                 std::optional<Target> target = std::nullopt);

    void setTextData(std::vector<TextData> list);
    // Inserts at the 0-based index when given, else appends; nothing is ignored.
    void pushBackTextData(std::optional<TextData> record, std::optional<std::size_t> index = std::nullopt);
    void clear();
    void render();
    void renderAndAni(Step onBegin = {}, Step onMiddle = {}, EndStep onEnd = {});
    void stopAllAni();
    engine::Node* getBindCtrlWithTag(const std::string& tag) const;

    bool isAnimating() const { return animating_; }
    engine::ui::Layout* container() const { return container_.get(); }
    const std::vector<engine::Node::Ptr>& lineNodes() const { return nodes_; }
    float totalHeight() const { return totalHeight_; }

    // Use create.
    AttrTipsUI(engine::Node* parent, engine::Node* commonTarget, StopCallback stop, bool refresh);

  private:
    void startLines(const Step& onMiddle, const EndStep& onEnd);
    void endStep(const EndStep& onEnd);
    void roll(engine::Node* label, const std::string& tag, const AttrTipsRollData& data);
    void notifyStop(bool started) const;

    std::weak_ptr<engine::Node> parent_;
    std::weak_ptr<engine::Node> commonTarget_;
    StopCallback stop_;
    bool refresh_ = true;
    engine::ui::Layout::Ptr container_;
    std::vector<TextData> records_;
    std::vector<engine::Node::Ptr> nodes_;
    std::vector<engine::Size> sizes_;
    std::vector<engine::Vec2> endPositions_;
    float totalHeight_ = 0;
    bool animating_ = false;
    bool endHandled_ = false;
};
