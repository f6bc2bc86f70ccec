#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {

enum class EditBoxInputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
enum class EditBoxInputFlag {
    InitialCapsAllCharacters,
    Password,
    Sensitive,
    InitialCapsWord,
    InitialCapsSentence
};
enum class EditBoxReturnType { Default, Done, Send, Search, Go };
enum class EditBoxEventType { Began, Changed, Ended, Return };

// A text input. A tap on it opens the (stand-in) keyboard and fires Began; typed text arrives through
// insertText (tests use typeText in TouchInput.h) and fires Changed; finishing fires Ended then Return. The
// maximum length counts characters, not bytes, and binds what is typed; setText from code is taken as given.
class EditBox : public Widget {
  public:
    using Ptr = std::shared_ptr<EditBox>;
    using EventCallback = std::function<void(EditBox*, EditBoxEventType)>;

    EditBox();
    static Ptr create() { return std::make_shared<EditBox>(); }
    static Ptr create(Size size, const std::string& backgroundImage);
    std::string typeName() const override { return "EditBox"; }

    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }
    // What the box shows: the placeholder when empty, one "*" per character for a password.
    std::string getDisplayedText() const;
    void setPlaceHolder(std::string text) { placeHolder_ = std::move(text); }
    const std::string& getPlaceHolder() const { return placeHolder_; }
    // 0 or less: no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    int getMaxLength() const { return maxLength_; }
    void setInputFlag(EditBoxInputFlag flag) { inputFlag_ = flag; }
    EditBoxInputFlag getInputFlag() const { return inputFlag_; }
    bool isPassword() const { return inputFlag_ == EditBoxInputFlag::Password; }
    void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
    EditBoxInputMode getInputMode() const { return inputMode_; }
    void setReturnType(EditBoxReturnType type) { returnType_ = type; }
    EditBoxReturnType getReturnType() const { return returnType_; }

    void setFontName(std::string name) { fontName_ = std::move(name); }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size) { fontSize_ = size; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(Color4B color) { fontColor_ = color; }
    Color4B getFontColor() const { return fontColor_; }
    void setPlaceholderFontName(std::string name) { placeholderFontName_ = std::move(name); }
    void setPlaceholderFontSize(float size) { placeholderFontSize_ = size; }
    float getPlaceholderFontSize() const { return placeholderFontSize_; }
    void setPlaceholderFontColor(Color4B color) { placeholderFontColor_ = color; }
    Color4B getPlaceholderFontColor() const { return placeholderFontColor_; }
    void setBackgroundImage(std::string path) { backgroundImage_ = std::move(path); }
    const std::string& getBackgroundImage() const { return backgroundImage_; }

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // The keyboard.
    void openKeyboard();
    bool isEditing() const { return editing_; }
    // Appends what the limit leaves room for; returns the characters taken. A line feed in single-line mode
    // finishes the editing instead. Ignored while not editing.
    std::size_t insertText(std::string_view text);
    void deleteBackward();
    // Ended, then Return.
    void finishEditing();
    // As the phone's keyboard closes on a touch outside the box: a touch starting at this point (world
    // coordinates) ends the editing of the box that has the keyboard, unless it lands on that box.
    static void touchBeganAt(Vec2 worldPoint);
    // Forgets which box has the keyboard (between tests).
    static void resetKeyboard();

    // A tap opens the keyboard.
    void onTouchEnded(const Touch& touch) override;

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    void fire(EditBoxEventType type);

    std::string text_;
    std::string placeHolder_;
    int maxLength_ = 0;
    EditBoxInputFlag inputFlag_ = EditBoxInputFlag::InitialCapsSentence;
    EditBoxInputMode inputMode_ = EditBoxInputMode::SingleLine;
    EditBoxReturnType returnType_ = EditBoxReturnType::Default;
    std::string fontName_;
    float fontSize_ = 20;
    Color4B fontColor_;
    std::string placeholderFontName_;
    float placeholderFontSize_ = 20;
    Color4B placeholderFontColor_{127, 127, 127, 255};
    std::string backgroundImage_;
    bool editing_ = false;
    EventCallback eventCallback_;
};

// The layout editor's text field. Windows replace it by an edit box, reading these properties from it.
class TextField : public Widget {
  public:
    using Ptr = std::shared_ptr<TextField>;

    TextField();
    static Ptr create() { return std::make_shared<TextField>(); }
    std::string typeName() const override { return "TextField"; }

    void setString(std::string text) { text_ = std::move(text); }
    const std::string& getString() const { return text_; }
    void setPlaceHolder(std::string text) { placeHolder_ = std::move(text); }
    const std::string& getPlaceHolder() const { return placeHolder_; }
    void setPlaceHolderColor(Color4B color) { placeHolderColor_ = color; }
    Color4B getPlaceHolderColor() const { return placeHolderColor_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }
    void setFontSize(float size) { fontSize_ = size; }
    float getFontSize() const { return fontSize_; }
    void setFontName(std::string name) { fontName_ = std::move(name); }
    const std::string& getFontName() const { return fontName_; }
    void setMaxLengthEnabled(bool enabled) { maxLengthEnabled_ = enabled; }
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int characters) { maxLength_ = characters; }
    // 0 when the limit is off.
    int getMaxLength() const { return maxLengthEnabled_ ? maxLength_ : 0; }
    void setPasswordEnabled(bool enabled) { passwordEnabled_ = enabled; }
    bool isPasswordEnabled() const { return passwordEnabled_; }

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    std::string text_;
    std::string placeHolder_;
    Color4B placeHolderColor_{127, 127, 127, 255};
    Color4B textColor_;
    float fontSize_ = 20;
    std::string fontName_;
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    bool passwordEnabled_ = false;
};

}  // namespace engine::ui
