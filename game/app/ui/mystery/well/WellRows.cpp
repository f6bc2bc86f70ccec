/*
 * Builds one list row from a cloned model: line composes the markup, and addRow clones, wires the
 * button and places the text. The returned binder lets the caller adjust the row further.
 */
#include "app/ui/mystery/well/WellRows.h"

#include "app/ui/common/SafeMarkup.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"

namespace WellRows {

// Only the name is escaped; text enters the markup as given, so a caller must pass text already
// fit for it.
std::string line(const std::string& name, const std::string& text) {
    return GlobalFun::makeRichTextFontData("Vashtor", kRichSize, "000000") +
           GlobalFun::makeRichTextFontData(SafeMarkup::escape(name), kRichSize, "ff0000") +
           GlobalFun::makeRichTextFontData(text, kRichSize, "000000");
}

WidgetBinder addRow(GameUI& host, engine::ui::ListView& list, const engine::Node& model,
                    const std::string& markup, std::function<void()> pressed) {
    engine::Node::Ptr row = model.clone();
    row->setVisible(true);
    list.pushBackCustomItem(row);
    WidgetBinder binder(host, *row, host.className() + " row");
    auto* button = binder.need<engine::ui::Button>("//Button_jiaoguan");
    button->setTouchEnabled(true);
    button->addClickEventListener([pressed = std::move(pressed)](engine::ui::Widget*) { pressed(); });
    engine::Node* panel = binder.need<engine::Node>("//Panel_rich");
    // Children copied from the model are dropped, leaving the new line alone in the panel.
    panel->removeAllChildren();
    auto text = engine::ui::RichText::create();
    text->setName("RichText_line");
    // With this on, the widget would size itself to its content and the fixed 328 by 70 box would
    // not hold.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize({kRichWidth, kRichHeight});
    SafeMarkup::setString(*text, markup);
    panel->addChild(text);
    return binder;
}

}  // namespace WellRows
