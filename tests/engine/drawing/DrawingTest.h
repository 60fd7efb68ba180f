/*
 * Gives the drawing tests a small world and a camera of known size, so that they can add plain
 * blocks and check the finished draw list in round pixel numbers.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/drawing/FrameBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/Image.h"
#include "support/Folders.h"

namespace VEY {

/// A world whose screen is 200 by 100 pixels, at 10 pixels to the unit.
class DrawingTest : public testing::Test {
protected:
    static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

    DrawingTest() {
        Camera::Main().screenSize = {200, 100};
        // Half the height of the view in units: 100 pixels over 2 x 5 units gives the 10 pixels to
        // the unit.
        Camera::Main().orthographicSize = 5;
    }

    static Image& AddBlock(Color color, Vec2 size, Ref<Object> parent = {}) {
        Object& object = Object::Create("Block", parent);
        object.SetSize(size);
        Image& image = object.Add<Image>();
        image.solid = true;
        image.color = color;
        return image;
    }

    static DrawList Frame() {
        DrawList list;
        FrameBuilder().Build(list);
        return list;
    }

    void Play(int frames) {
        for (int i = 0; i < frames; ++i) world_.Step(1 / 60.f);
    }

    World world_{kAssetFolder, 1};
};

}  // namespace VEY
