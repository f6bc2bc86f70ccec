/*
 * Runs the text box's editing session and copies the properties of both text widgets when they are
 * cloned. At most one box owns the keyboard, through a weak pointer shared by the file.
 * openKeyboard ends the previous owner's session before taking over, and insertText and
 * deleteBackward do nothing outside a session. Listeners hear of each step through fire.
 */
#include "engine/ui/EditBox.h"

#include "engine/base/Crash.h"
#include "engine/ui/TextMeasure.h"

namespace engine::ui {
namespace {

// One keyboard at a time, as on the phone.
std::weak_ptr<EditBox>& keyboardOwner() {
    // Held weakly, so a destroyed box gives up the keyboard without having to say so.
    static std::weak_ptr<EditBox> owner;
    return owner;
}

}  // namespace

EditBox::EditBox() {
    setTouchEnabled(true);
}

EditBox::Ptr EditBox::create(Size size, const std::string& backgroundImage) {
    Ptr box = create();
    box->setContentSize(size);
    box->setBackgroundImage(backgroundImage);
    return box;
}

// The empty test comes first, so a password box still shows its placeholder in clear.
std::string EditBox::getDisplayedText() const {
    if (text_.empty()) {
        return placeHolder_;
    }
    return isPassword() ? std::string(utf8Length(text_), '*') : text_;
}

void EditBox::openKeyboard() {
    if (editing_) {
        return;
    }
    if (const auto other = keyboardOwner().lock(); other && other.get() != this) {
        other->finishEditing();
    }
    // Set before Began is fired, so a listener that calls openKeyboard again returns at the top.
    editing_ = true;
    keyboardOwner() = std::static_pointer_cast<EditBox>(weak_from_this().lock());
    fire(EditBoxEventType::Began);
}

std::size_t EditBox::insertText(std::string_view text) {
    if (!editing_) {
        return 0;
    }
    std::vector<char32_t> typed;
    bool finish = false;
    for (char32_t c : decodeUtf8(text)) {
        // Characters before the feed are kept and the rest dropped: "ab\ncd" adds "ab", returns 2
        // and ends the editing.
        if (c == U'\n' && inputMode_ != EditBoxInputMode::Any) {
            finish = true;
            break;
        }
        typed.push_back(c);
    }
    std::size_t taken = typed.size();
    if (maxLength_ > 0) {
        const std::size_t length = utf8Length(text_);
        const auto limit = static_cast<std::size_t>(maxLength_);
        // With a limit of 5 and 3 characters present, 4 typed ones give min(4, 2) = 2. setText may
        // have left the text past the limit, and the comparison then keeps the unsigned
        // subtraction from wrapping.
        taken = length >= limit ? 0 : std::min(taken, limit - length);
    }
    if (taken > 0) {
        typed.resize(taken);
        text_ += encodeUtf8(typed);
        fire(EditBoxEventType::Changed);
    }
    if (finish) {
        finishEditing();
    }
    return taken;
}

void EditBox::deleteBackward() {
    if (!editing_ || text_.empty()) {
        return;
    }
    // Decoded first, so that a character of several bytes goes as a whole.
    std::vector<char32_t> chars = decodeUtf8(text_);
    chars.pop_back();
    text_ = encodeUtf8(chars);
    fire(EditBoxEventType::Changed);
}

void EditBox::finishEditing() {
    if (!editing_) {
        return;
    }
    // The session is closed before the listeners run: one that calls finishEditing again does
    // nothing, and one that opens another box does not have its keyboard taken away afterwards.
    editing_ = false;
    if (keyboardOwner().lock().get() == this) {
        keyboardOwner().reset();
    }
    fire(EditBoxEventType::Ended);
    fire(EditBoxEventType::Return);
}

void EditBox::touchBeganAt(Vec2 worldPoint) {
    const auto owner = keyboardOwner().lock();
    if (!owner || !owner->isEditing()) {
        return;
    }
    // A box that has left the running scene loses the keyboard wherever the touch lands.
    if (!owner->isRunning() || !owner->getWorldBoundingBox().containsPoint(worldPoint)) {
        owner->finishEditing();
    }
}

void EditBox::resetKeyboard() {
    keyboardOwner().reset();
}

void EditBox::onTouchEnded(const Touch& touch) {
    // Read before the base class handles the end of the touch, so its handling cannot change the
    // answer.
    const bool pressed = isHighlighted();
    Widget::onTouchEnded(touch);
    if (pressed && isRunning()) {
        openKeyboard();
    }
}

void EditBox::fire(EditBoxEventType type) {
    if (!eventCallback_) {
        return;
    }
    // The listener may drop the last other reference to the box or replace the listener itself;
    // both are held here until the call is over.
    const auto keepAlive = weak_from_this().lock();
    const EventCallback callback = eventCallback_;
    guardedCall("edit box listener", [&] { callback(this, type); });
}

void EditBox::copyPropertiesFrom(const Node& source) {
    Widget::copyPropertiesFrom(source);
    // The listener and the editing state are not copied: a clone starts closed and unheard.
    if (const auto* box = dynamic_cast<const EditBox*>(&source)) {
        text_ = box->text_;
        placeHolder_ = box->placeHolder_;
        maxLength_ = box->maxLength_;
        inputFlag_ = box->inputFlag_;
        inputMode_ = box->inputMode_;
        returnType_ = box->returnType_;
        fontName_ = box->fontName_;
        fontSize_ = box->fontSize_;
        fontColor_ = box->fontColor_;
        placeholderFontName_ = box->placeholderFontName_;
        placeholderFontSize_ = box->placeholderFontSize_;
        placeholderFontColor_ = box->placeholderFontColor_;
        backgroundImage_ = box->backgroundImage_;
    }
}

TextField::TextField() {
    setTouchEnabled(true);
}

void TextField::copyPropertiesFrom(const Node& source) {
    Widget::copyPropertiesFrom(source);
    if (const auto* field = dynamic_cast<const TextField*>(&source)) {
        text_ = field->text_;
        placeHolder_ = field->placeHolder_;
        placeHolderColor_ = field->placeHolderColor_;
        textColor_ = field->textColor_;
        fontSize_ = field->fontSize_;
        fontName_ = field->fontName_;
        maxLengthEnabled_ = field->maxLengthEnabled_;
        maxLength_ = field->maxLength_;
        passwordEnabled_ = field->passwordEnabled_;
    }
}

}  // namespace engine::ui
