#pragma once

// A client on the main scene with a stand-in effect layer that answers ADD_EFFECT_TO_BATTLE as the battle
// window does (the node at z 1, placed at the given world point), and a figure root standing on the scene.

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/battle/words/ActorWords.h"

#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace battlewordstest {

struct Arrival {
    engine::Node::Ptr node;
    engine::Vec2 point;
};

class WordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_.enterMainScene();
        effectLayer_ = engine::Node::create();
        client_.scene().addChild(effectLayer_, 100);
        figureRoot_ = engine::Node::create();
        figureRoot_->setPosition(kFigureAt);
        client_.scene().addChild(figureRoot_, 50);
        words_.setRoot(figureRoot_.get());
        ActorWords::shared() = {};
        EventManager::registEvent(EVT::ADD_EFFECT_TO_BATTLE, handler_);
    }
    void TearDown() override { EventManager::unregistEvent(EVT::ADD_EFFECT_TO_BATTLE, handler_); }

    // The image (or atlas map) a word shows.
    static std::string imageOf(const engine::Node* node) {
        if (const auto* image = dynamic_cast<const engine::ui::ImageView*>(node)) {
            return image->getRenderFile();
        }
        if (const auto* atlas = dynamic_cast<const engine::ui::TextAtlas*>(node)) {
            return atlas->getCharMapFile();
        }
        return "";
    }
    // Height of an arrival above the figure's root.
    static float heightOf(const Arrival& arrival) { return arrival.point.y - kFigureAt.y; }

    static constexpr engine::Vec2 kFigureAt{300, 400};

    TestClient client_;
    engine::Node::Ptr effectLayer_;
    engine::Node::Ptr figureRoot_;
    ActorWords words_;
    std::vector<Arrival> arrivals_;
    EventHandler handler_{[this](const EventArgs& args) {
        auto node = args.get<engine::Node::Ptr>(0);
        const auto point = args.get<engine::Vec2>(1);
        effectLayer_->addChild(node, 1);
        node->setPosition(point);
        arrivals_.push_back({node, point});
    }};
};

}  // namespace battlewordstest
