// The four mode buttons and what mouse moves over the drawing panel do to the view.
#include "engine/ViewNavigation.h"
#include "model/Params.h"

#include <Qt>

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>

namespace {

constexpr ViewOperation AllOperations[] = {ViewOperation::Scale, ViewOperation::MoveZ, ViewOperation::RotateXY,
                                           ViewOperation::RotateZ};

std::optional<ViewOperation> DownButton(const ViewOperationButtons& buttons)
{
    std::optional<ViewOperation> down;
    for (ViewOperation op : AllOperations) {
        if (!buttons.IsDown(op)) continue;
        EXPECT_FALSE(down.has_value()) << "two mode buttons down";
        down = op;
    }
    return down;
}

TEST(ViewOperationButtons, AtMostOneDownAndTheDownOneRaisesOnClick)
{
    using V = ViewOperation;
    struct Case {
        std::initializer_list<V> clicks;
        std::optional<V> down;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{V::Scale}, V::Scale},
        {{V::Scale, V::Scale}, std::nullopt},
        {{V::Scale, V::RotateZ}, V::RotateZ},
        {{V::MoveZ, V::RotateXY, V::RotateXY}, std::nullopt},
        {{V::RotateXY, V::MoveZ, V::Scale}, V::Scale},
        {{V::RotateZ, V::RotateZ, V::RotateZ}, V::RotateZ},
    };
    for (const auto& c : cases) {
        ViewOperationButtons buttons;
        for (V click : c.clicks) buttons.ChooseViewOperation(click);
        EXPECT_EQ(DownButton(buttons), c.down) << "after " << c.clicks.size() << " clicks";
    }
}

struct View {
    float scale, shiftZ, rotX, rotY, rotZ;
};

class MouseMove : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};  // ViewScale 8, ShiftZ 0, RotX -30, RotY 30, RotZ 0, EndPipe 42
        Params.ShiftZ = 10.0f;
        pointer = {100, 100};
    }
    void TearDown() override { Params = Parameters{}; }

    PointerPosition pointer;

    static void ExpectView(const View& expected, const char* label)
    {
        EXPECT_FLOAT_EQ(Params.ViewScale, expected.scale) << label;
        EXPECT_FLOAT_EQ(Params.ShiftZ, expected.shiftZ) << label;
        EXPECT_FLOAT_EQ(Params.RotX, expected.rotX) << label;
        EXPECT_FLOAT_EQ(Params.RotY, expected.rotY) << label;
        EXPECT_FLOAT_EQ(Params.RotZ, expected.rotZ) << label;
    }
};

struct MoveCase {
    const char* label;
    std::optional<ViewOperation> mode;
    bool left, right;
    int x, y;  // from (100, 100)
    View expected;
};

TEST_F(MouseMove, EachModeAndTheRightButton)
{
    using V = ViewOperation;
    const View start{8.0f, 10.0f, -30.0f, 30.0f, 0.0f};
    const MoveCase cases[] = {
        {"scale up", V::Scale, true, false, 130, 90, {8.8f, 10, -30, 30, 0}},
        {"scale down", V::Scale, true, false, 70, 110, {7.2f, 10, -30, 30, 0}},
        {"Z towards 0", V::MoveZ, true, false, 100, 80, {8, 5, -30, 30, 0}},
        {"Z away", V::MoveZ, true, false, 100, 120, {8, 15, -30, 30, 0}},
        {"rotate XY", V::RotateXY, true, false, 90, 96, {8, 10, -25, 32, 0}},
        {"rotate XY back", V::RotateXY, true, false, 110, 104, {8, 10, -35, 28, 0}},
        {"rotate Z", V::RotateZ, true, false, 90, 96, {8, 10, -30, 30, -3}},
        {"no mode, left", std::nullopt, true, false, 0, 0, start},
        {"mode, no button", V::RotateXY, false, false, 0, 0, start},
        {"right, no mode", std::nullopt, false, true, 100, 90, {8.8f, 7.5f, -30, 35, 5}},
        {"right, other mode", V::MoveZ, false, true, 100, 90, {8.8f, 7.5f, -30, 35, 5}},
        {"right and left", V::Scale, true, true, 96, 100, {8, 10, -28, 30, -2}},
    };
    for (const auto& c : cases) {
        SetUp();
        ViewOperationButtons buttons;
        if (c.mode) buttons.ChooseViewOperation(*c.mode);
        ApplyMouseMove(buttons, pointer, c.left, c.right, c.x, c.y);
        ExpectView(c.expected, c.label);
        EXPECT_EQ(pointer.x, c.x) << c.label;
        EXPECT_EQ(pointer.y, c.y) << c.label;
    }
}

TEST_F(MouseMove, StaysWithinBoundsHoweverFarThePointerGoes)
{
    using V = ViewOperation;
    const int far = 1000000;
    const MoveCase cases[] = {
        {"scale max", V::Scale, true, false, 100, 100 - far, {100, 10, -30, 30, 0}},
        {"scale min", V::Scale, true, false, 100, 100 + far, {0.4f, 10, -30, 30, 0}},
        {"Z min", V::MoveZ, true, false, 100, 100 - far, {8, 0, -30, 30, 0}},
        {"Z max is the pipe end", V::MoveZ, true, false, 100, 100 + far, {8, 42, -30, 30, 0}},
        {"all up-left", std::nullopt, false, true, 100 - far, 100 - far, {100, 0, 200, 200, 0}},
        {"all down-right", std::nullopt, false, true, 100 + far, 100 + far, {0.4f, 42, -200, -200, 0}},
        {"all up-right", std::nullopt, false, true, 100 + far, 100 - far, {100, 0, -200, 200, 200}},
        {"all down-left", std::nullopt, false, true, 100 - far, 100 + far, {0.4f, 42, 200, -200, -200}},
    };
    for (const auto& c : cases) {
        SetUp();
        ViewOperationButtons buttons;
        if (c.mode) buttons.ChooseViewOperation(*c.mode);
        ApplyMouseMove(buttons, pointer, c.left, c.right, c.x, c.y);
        ExpectView(c.expected, c.label);
    }

    // Many small steps the same way end at the same bound.
    SetUp();
    ViewOperationButtons buttons;
    buttons.ChooseViewOperation(V::RotateZ);
    for (int y = 100; y > -3000; y -= 7) ApplyMouseMove(buttons, pointer, true, false, 100, y);
    EXPECT_FLOAT_EQ(Params.RotZ, 200);
}

TEST_F(MouseMove, ScaleBoundIsAppliedBeforeTheNextMove)
{
    // From the upper bound, moving back down shrinks from 100, not from an unbounded value.
    ViewOperationButtons buttons;
    buttons.ChooseViewOperation(ViewOperation::Scale);
    ApplyMouseMove(buttons, pointer, true, false, 100, -100000);
    ApplyMouseMove(buttons, pointer, true, false, 100, -99990);
    EXPECT_FLOAT_EQ(Params.ViewScale, 90);
}

TEST_F(MouseMove, PositionIsKeptWithoutButtonsSoReentryIsMeasuredFromTheLastMoveInside)
{
    ViewOperationButtons buttons;
    buttons.ChooseViewOperation(ViewOperation::RotateXY);

    // The pointer wanders over the panel with no button held: the view stays.
    ApplyMouseMove(buttons, pointer, false, false, 60, 70);
    ApplyMouseMove(buttons, pointer, false, false, 50, 50);
    EXPECT_EQ(pointer.x, 50);
    EXPECT_EQ(pointer.y, 50);
    ExpectView({8, 10, -30, 30, 0}, "no button");

    // It leaves and comes back elsewhere with the left button held: the first move jumps.
    ApplyMouseMove(buttons, pointer, true, false, 10, 200);
    ExpectView({8, 10, -10, -45, 0}, "re-entry");
}

}  // namespace

namespace {

struct ViewState {
    float scale, rotX, rotY, rotZ, shiftZ;
};

void ExpectView(const ViewState& expected, const std::string& what)
{
    EXPECT_NEAR(Params.ViewScale, expected.scale, 1e-4) << what;
    EXPECT_FLOAT_EQ(Params.RotX, expected.rotX) << what;
    EXPECT_FLOAT_EQ(Params.RotY, expected.rotY) << what;
    EXPECT_FLOAT_EQ(Params.RotZ, expected.rotZ) << what;
    EXPECT_FLOAT_EQ(Params.ShiftZ, expected.shiftZ) << what;
}

}  // namespace

TEST(KeysAndWheel, MoveTheViewByTheirSteps)
{
    struct Case {
        const char* what;
        int key;
        bool control;
        ViewState after;  // from scale 8, angles 10, 20, 30, ShiftZ 5
    };
    const Case cases[] = {
        {"left", Qt::Key_Left, false, {8, 15, 20, 30, 5}},
        {"right", Qt::Key_Right, false, {8, 5, 20, 30, 5}},
        {"up", Qt::Key_Up, false, {8, 10, 25, 30, 5}},
        {"down", Qt::Key_Down, false, {8, 10, 15, 30, 5}},
        {"ctrl+left", Qt::Key_Left, true, {8, 10, 20, 25, 5}},
        {"ctrl+right", Qt::Key_Right, true, {8, 10, 20, 35, 5}},
        {"ctrl+up", Qt::Key_Up, true, {8, 10, 20, 35, 5}},
        {"ctrl+down", Qt::Key_Down, true, {8, 10, 20, 25, 5}},
        {"plus", Qt::Key_Plus, false, {8.8f, 10, 20, 30, 5}},
        {"equals", Qt::Key_Equal, false, {8.8f, 10, 20, 30, 5}},
        {"minus", Qt::Key_Minus, false, {8 / 1.1f, 10, 20, 30, 5}},
        {"home", Qt::Key_Home, false, {8, -30, 30, 0, 0}},
    };
    for (const Case& c : cases) {
        Params = Parameters{};
        Params.RotX = 10;
        Params.RotY = 20;
        Params.RotZ = 30;
        Params.ShiftZ = 5;
        Params.ShiftY = 7;
        EXPECT_TRUE(ApplyViewKey(c.key, c.control)) << c.what;
        ExpectView(c.after, c.what);
        EXPECT_FLOAT_EQ(Params.ShiftY, 7) << c.what << ": the project's shift stays";
    }
    EXPECT_FALSE(ApplyViewKey(Qt::Key_A, false));

    // Keys keep the mouse's bounds.
    Params = Parameters{};
    Params.RotX = 198;
    ApplyViewKey(Qt::Key_Left, false);
    EXPECT_FLOAT_EQ(Params.RotX, 200);

    // The wheel: a notch away enlarges by 1.1, one towards shrinks; half notches in proportion;
    // the scale mode's bounds hold.
    Params = Parameters{};
    ApplyWheel(120);
    EXPECT_NEAR(Params.ViewScale, 8.8, 1e-4);
    ApplyWheel(-240);
    EXPECT_NEAR(Params.ViewScale, 8 / 1.1, 1e-4);
    ApplyWheel(60);
    EXPECT_NEAR(Params.ViewScale, 8 / 1.1 * std::sqrt(1.1), 1e-4);
    ApplyWheel(120 * 100);
    EXPECT_FLOAT_EQ(Params.ViewScale, 100);
    ApplyWheel(-120 * 100);
    EXPECT_FLOAT_EQ(Params.ViewScale, 0.4f);
    Params = Parameters{};
}
