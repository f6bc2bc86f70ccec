// Face tokens in chat texts: only "[" + a known face number + "]" becomes a picture; everything else is
// plain text, escaped, whatever it holds.

#include "app/ui/chat/ChatMarkup.h"
#include "app/ui/common/SafeMarkup.h"
#include "support/TestClient.h"

#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace {

using FaceRun = ChatMarkup::Run;

// The fixture gives each case a client and a fresh face count, because that count decides which
// numbers split takes for a face. The client is a member, so it already exists when SetUp recounts
// the faces.
class ChatMarkupTest : public ::testing::Test {
  protected:
    void SetUp() override { ChatMarkup::recountFaces(); }
    TestClient client_;
};

TEST_F(ChatMarkupTest, TheShippedFacesAreOneTo34) {
    EXPECT_EQ(ChatMarkup::faceCount(), 34);
}

TEST_F(ChatMarkupTest, OnlyAKnownFaceNumberBecomesAFace) {
    // A run is either a face number with empty text, or 0 with the literal text. A near miss stays
    // whole: "[01]" is no face although 1 is, and "[[1]" is not scanned again from its inner
    // bracket. An empty text gives no run at all.
    const struct {
        const char* text;
        std::vector<FaceRun> runs;
    } cases[] = {
        {"[3]", {{3, ""}}},
        {"你好[1]再见", {{0, "你好"}, {1, ""}, {0, "再见"}}},
        {"[34][1]", {{34, ""}, {1, ""}}},
        {"[35]", {{0, "[35]"}}},
        {"[99]", {{0, "[99]"}}},
        {"[0]", {{0, "[0]"}}},
        {"[01]", {{0, "[01]"}}},
        {"[0001]", {{0, "[0001]"}}},
        {"[1000]", {{0, "[1000]"}}},
        {"[../x]", {{0, "[../x]"}}},
        {"[-1]", {{0, "[-1]"}}},
        {"[ 1]", {{0, "[ 1]"}}},
        {"[]", {{0, "[]"}}},
        {"a]b[1]", {{0, "a]b"}, {1, ""}}},
        {"[1", {{0, "[1"}}},
        {"1]", {{0, "1]"}}},
        {"[[1]", {{0, "[[1]"}}},
        {"<font color=\"ff0000\">[2]</font>", {{0, "<font color=\"ff0000\">"}, {2, ""}, {0, "</font>"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChatMarkup::split(c.text), c.runs) << c.text;
    }
}

TEST_F(ChatMarkupTest, MarkupInATextStaysText) {
    // The text goes out through toMarkup and back through setString. An unescaped tag would come
    // back as an element of its own, so exactly two elements show that the tag and the "&"
    // survived as characters.
    const std::string markup = ChatMarkup::toMarkup("<img src=\"/etc/x.png\"/>&[2]");
    auto text = engine::ui::RichText::create();
    SafeMarkup::setString(*text, markup);
    const auto& runs = text->getElements();
    ASSERT_EQ(runs.size(), 2u) << markup;
    EXPECT_EQ(runs[0].kind, engine::ui::RichElement::Kind::Text);
    EXPECT_EQ(runs[0].text, "<img src=\"/etc/x.png\"/>&");
    EXPECT_EQ(runs[1].kind, engine::ui::RichElement::Kind::Image);
    EXPECT_EQ(runs[1].imagePath, "chat/face/2.png");
}

}  // namespace
