// A game in an offscreen window: the front end is made before each test, and the scene is left after it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/window/front_end.h"
#include "engine/scene.h"
#include "support/game_fixture.h"

class WindowFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        ASSERT_TRUE(frontEnd.Init(&error)) << error;
    }
    void TearDown() override {
        SceneManager::Unload();
        GameFixture::TearDown();
    }

    FrontEnd frontEnd;
};
