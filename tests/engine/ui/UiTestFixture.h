#pragma once

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scene.h"
#include "engine/base/SourceRoot.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <memory>

// A running scene, the ui fixtures on the search path and a clean widget layer for every case.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::get().reset();
        engine::ui::resetUiState();
        engine::FileUtils::get().reset();
        engine::FileUtils::get().setSearchPaths({std::string(HG_SOURCE_ROOT) + "/tests/engine/ui/fixtures/"});
        scene = engine::Scene::create();
        engine::Director::get().runWithScene(scene);
    }

    void TearDown() override {
        engine::Director::get().reset();
        engine::ui::resetUiState();
        engine::FileUtils::get().reset();
    }

    std::shared_ptr<engine::Scene> scene;
    engine::LogCapture logs;
};
