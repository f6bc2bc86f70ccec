#pragma once

// Precompiled for the game's test suites: the client's own set plus the test framework and the scenario
// harness that most suites include.

#include "GamePch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/Codec.h"
#include "engine/net/Json.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/NetManager.h"

#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/PacketRoutes.h"
#include "app/scene/MainScene.h"
#include "support/TestClient.h"
