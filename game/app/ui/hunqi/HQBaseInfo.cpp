/*
 * Shows the details of one worn soul tool and leads on to taking it off, replacing it or
 * strengthening it. init only stores the arguments; build looks the tool up, fills the head of the
 * window and turns three groups of attributes into text lines. addPanel makes one list section
 * from each group by copying the section and line patterns that build took from the layout, so the
 * patterns must exist before its first call. The three actions each close the window after sending
 * their message or opening the next window.
 */
#include "app/ui/hunqi/HQBaseInfo.h"

#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/enum/AttributeWeight.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/hunqi/HQChooseUI.h"
#include "app/ui/hunqi/HQDataPool.h"
#include "app/ui/hunqi/HQDevelopUI.h"
#include "app/ui/hunqi/HunqiWindowIds.h"
#include "app/ui/knight/Knight.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(HQBaseInfo);
// "sample-tool" is the soul tool that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(HQBaseInfo, [] {
    return UIArgs::of(HQBaseInfo::Args{
        .uuid = "sample-tool", .formationPos = "soultool1", .posType = "hqz", .position = 1});
});

namespace {

// Every key by its own name, heaviest first, "+" and the display text.
std::vector<std::string> hqInfoLines(const gamedata::AttrMap& values) {
    // The lookup with at() below throws for a missing key, so this map must hold every key that
    // order returns.
    const std::map<std::string, std::string> shown = GlobalFun::getAttributeShowValue(values);
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) {
        keys.push_back(key);
    }
    std::vector<std::string> lines;
    for (const std::string& key : AttributeWeight::order(keys)) {
        lines.push_back(GlobalFun::ProtyName(key) + ":+" + shown.at(key));
    }
    return lines;
}

}  // namespace

void HQBaseInfo::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    args_ = readArgs<Args>(uiArgs);
}

void HQBaseInfo::build() {
    const bag::SoulToolPtr tool = InventoryData::get().GetSoulToolWithUUID(args_.uuid);
    // Both the tool and its table row are needed, since the name, icon and colour come from the
    // row and the levels from the data. Without either, the window closes before a layout is
    // bound.
    if (!tool || tool->row == nullptr) {
        engine::log::error("HQBaseInfo: no soul tool {}", args_.uuid);
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    // Level 0 shows the bare name, while level 5 adds "+5". The first line of the base section
    // shows the level in both cases.
    title_ = tool->row->name + (tool->data.qhlevel > 0 ? "+" + std::to_string(tool->data.qhlevel) : "");
    binder.need<engine::ui::Text>("//Text_title")->setString(title_);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_icon"),
                        GlobalFun::getHunqiIcon(tool->row->icon), false);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_frame"),
                        GlobalFun::getQuilityBorder(tool->row->quality_color), false);
    // The section and the line in the layout serve as patterns. Copies are kept for addPanel, and
    // the originals are hidden so that they do not appear as empty entries beside the list.
    engine::Node* panel = binder.need<engine::Node>("//Panel_section");
    panelModel_ = panel->clone();
    panel->setVisible(false);
    engine::Node* line = binder.need<engine::Node>("//Panel_line");
    lineModel_ = line->clone();
    line->setVisible(false);

    auto* list = binder.need<engine::ui::ListView>("//ListView_info");
    // The strengthen level goes in first, so it stays above the attributes, which hqInfoLines has
    // already sorted.
    std::vector<std::string> base{"强化等级:+" + std::to_string(tool->data.qhlevel)};
    for (std::string& entry :
         hqInfoLines(itemloader::GetItemValueSoulTool(tool->data.defineid, tool->data.qhlevel))) {
        base.push_back(std::move(entry));
    }
    // The order of these calls is the order of the sections in the list and in panels_. Only the
    // base section shows the strengthen button.
    addPanel(list, "基础属性", std::move(base), true);
    addPanel(list, "附加属性", hqInfoLines(HQDataPool::extraAttributes(*tool)), false);
    // The set attributes are looked up by the position from the arguments, not by the tool itself.
    addPanel(list, "套装属性", hqInfoLines(HQDataPool::getSoulToolTaoZhuangAtti(args_.position)), false);

    binder.onClick("//Button_down", [this] { takeOff(); });
    binder.onClick("//Button_change", [this] { replace(); });
    binder.onClick("//Button_back", [this] { close(); });
}

void HQBaseInfo::addPanel(engine::ui::ListView* list, const std::string& heading,
                          std::vector<std::string> lines, bool withStrengthen) {
    engine::Node::Ptr panel = panelModel_->clone();
    panel->setVisible(true);
    WidgetBinder part = binderFor(*panel, heading);
    part.need<engine::ui::Text>("//Text_heading")->setString(heading);
    // The handler is bound in every section, but the button is visible only where withStrengthen
    // is set.
    auto* button = part.onClick<engine::ui::Widget>("//Button_qh", [this] { strengthen(); });
    button->setVisible(withStrengthen);
    const float lineHeight = lineModel_->getContentSize().height;
    const engine::Size head = panel->getContentSize();
    // The section grows by one line height for each entry. With a head of 40, lines of 30 and
    // three entries, the height is 130; with no entries it stays at 40 and only the heading shows.
    const float height = head.height + lineHeight * static_cast<float>(lines.size());
    panel->setContentSize({head.width, height});
    // The heading stays on top; lines go under it.
    for (const engine::Node::Ptr& child : panel->getChildren()) {
        child->setPosition({child->getPosition().x, child->getPosition().y + height - head.height});
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Node::Ptr row = lineModel_->clone();
        row->setVisible(true);
        // The first line sits directly below the head and the last one ends at the bottom edge:
        // with the same numbers, the three lines get y 60, 30 and 0.
        row->setPosition({0, height - head.height - lineHeight * static_cast<float>(i + 1)});
        WidgetBinder rowPart = binderFor(*row, heading + " line");
        rowPart.need<engine::ui::Text>("//Text_line")->setString(lines[i]);
        panel->addChild(row);
    }
    // The strings are moved out only here, after the loop has read them; lines must not be used
    // after this.
    panels_.push_back(std::move(lines));
    list->pushBackCustomItem(panel);
}

void HQBaseInfo::takeOff() {
    // The tool is named by its uuid, and the formation position is turned into the slot number the
    // message takes. The window closes at once without waiting for a reply.
    KnightMsg::SendC2S_FormationOperatePacket(
        "down", static_cast<std::uint32_t>(args_.position),
        static_cast<std::uint32_t>(HQChooseUI::formationSlotOf(args_.formationPos)), args_.uuid);
    close();
}

void HQBaseInfo::replace() {
    // Passes on the same position and formation place, so the choice applies to the slot this tool
    // is in. The list and the callback stay empty in this call.
    openWindow(eUI::UI_HQChooseUI, HQChooseUI::Args{.mode = HQChooseUI::kWearMode,
                                                    .posType = args_.posType,
                                                    .partnerpos = args_.position,
                                                    .chooselist = {},
                                                    .formationPos = args_.formationPos,
                                                    .onPicked = {}});
    close();
}

// The figures in this window are drawn once, in build, and would not follow a new level, so it
// closes as the strengthen window opens.
void HQBaseInfo::strengthen() {
    openWindow(eUI::UI_HQDevelopUI, HQDevelopUI::Args{args_.uuid, args_.position});
    close();
}
