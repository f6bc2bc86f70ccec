// Face tokens in chat texts: only "[" + a known face number + "]" becomes a face figure; everything else is
// plain text, whatever it holds.

#include "app/ui/chat/Chat.h"
#include "support/TestClient.h"

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace {

using FaceRun = ChatMarkup::Run;
using Kind = engine::ui::RichElement::Kind;

// Checks the way from a chat text to drawable elements: split cuts it into runs, elements turns
// the runs into text or figure elements, and createFace makes a single figure. The client is built
// before SetUp recounts the faces, and split depends on that count.
class ChatMarkupTest : public ::testing::Test {
  protected:
    void SetUp() override { ChatMarkup::recountFaces(); }
    TestClient client_;
};

TEST_F(ChatMarkupTest, TheShippedFacesAreOneTo34) {
    EXPECT_EQ(ChatMarkup::faceCount(), 34);
}

TEST_F(ChatMarkupTest, OnlyAKnownFaceNumberBecomesAFace) {
    // Each row pairs a text with its runs in reading order, where number 0 marks plain text. The
    // upper bound shows in "[34][1]", two faces side by side, against "[35]", which keeps its
    // brackets as text.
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

TEST_F(ChatMarkupTest, TextRunsStayLiteralAndFacesBecomeTheirFigures) {
    const std::vector<engine::ui::RichElement> elements =
        ChatMarkup::elements(ChatMarkup::split("<img src=\"/etc/x.png\"/>&[2][99]"));
    // Fatal on a mismatch, since the checks below index up to element 2. The three are the tag
    // with its "&", face 2, and "[99]", which stands apart from the first text only because the
    // face lies between them.
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].kind, Kind::Text);
    EXPECT_EQ(elements[0].text, "<img src=\"/etc/x.png\"/>&") << "no markup is read from a text";
    EXPECT_EQ(elements[0].fontName, GAME_FONT);
    EXPECT_EQ(elements[0].fontSize, 22);
    EXPECT_EQ(elements[0].color, (engine::Color3B{0, 0, 0}));
    ASSERT_EQ(elements[1].kind, Kind::CustomNode);
    // The cast gives null for any other kind of node, so the assertion after it must come before
    // the figure is used.
    const auto* face = dynamic_cast<const engine::Armature*>(elements[1].customNode.get());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getArmatureName(), ChatMarkup::kFaceEffect);
    EXPECT_EQ(face->getAnimation().getCurrentMovementIndex(), 1) << "face 2 plays movement 1";
    EXPECT_EQ(elements[2].kind, Kind::Text);
    EXPECT_EQ(elements[2].text, "[99]") << "a number without a face file stays text, brackets included";
}

// The sample figure has one movement per face that the pickers offer, read from the effect folder.
TEST_F(ChatMarkupTest, EveryFaceFigurePlaysItsOwnMovementOfTheEffect) {
    // The capture has to exist before the first createFace, so that errors logged while the effect
    // loads are among the lines checked at the end.
    engine::LogCapture logs;
    for (int face = 1; face <= ChatMarkup::faceCount(); ++face) {
        const engine::Armature::Ptr figure = ChatMarkup::createFace(face);
        ASSERT_NE(figure->getArmatureData(), nullptr) << "no data for " << ChatMarkup::kFaceEffect;
        // Movements count from 0 and faces from 1: face 1 plays movement 0 and face 34 plays
        // movement 33. A missing or reordered movement in the effect shows up here with the number
        // of the face.
        EXPECT_EQ(figure->getAnimation().getCurrentMovementIndex(), face - 1) << "face " << face;
        EXPECT_TRUE(figure->getAnimation().isPlaying()) << "face " << face;
        EXPECT_GT(figure->getContentSize().width, 0) << "a figure lays out by its size";
    }
    EXPECT_TRUE(engine::ArmatureDataManager::get().isFileRegistered(
        "uieffect/effect_ui_biaoqing/effect_ui_biaoqing.ExportJson"));
    // Other log levels are let through; only an error line fails the test, with its text as the
    // message.
    for (const engine::LogCapture::Line& line : logs.lines()) {
        EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
    }
}

}  // namespace
