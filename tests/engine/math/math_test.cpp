/*
 * Checks the engine's maths against values that can be worked out by hand: rotations, vectors,
 * scalar blends, curves, noise, colours and random numbers. Some tests walk a table of inputs and
 * expected results, others sample many points from a fixed seed or a loop counter, so that a
 * failure repeats on the next run. Much of the weight lies on the edges: zero vectors, equal ends,
 * overshoot and the wrap at 360 degrees. The tests share no state and need no order.
 */
#include "engine/math/math.hpp"

#include <glm/gtc/noise.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The tolerance holds for x, y and z separately, so a failure names the component that is off.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Rotation, EulerAnglesFollowTheAxesAndComeBackInTheirRanges)
{
    // Rows that give no tolerance get 2e-3. The two rows just short of looking straight up have a
    // wider one, as yaw and roll are hard to tell apart there.
    const struct {
        Vec3 in;
        Vec3 out;
        float tolerance = 2e-3f;
    } cases[] = {
        {{0, 90, 0}, {0, 90, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 450, 0}, {0, 90, 0}},
        {{30, 0, 0}, {30, 0, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{89.9f, 10, 0}, {89.9f, 10, 0}},
        {{270.02f, 45, 0}, {270.02f, 45, 0}, 0.01f},
        {{-89.99f, 30, 0}, {270.01f, 30, 0}, 0.02f},
        {{90, 30, 0}, {90, 30, 0}},
        {{270.5f, 0, 20}, {270.5f, 0, 20}},
        {{120, 0, 0}, {60, 180, 180}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, -0.00001f}, {0, 0, 0}},
        {{0, 359.99999f, 0}, {0, 0, 0}},
        {{0, 180, 0}, {0, 180, 0}},
    };
    for (const auto& [in, out, tolerance] : cases) {
        const Vec3 euler = toEuler(fromEuler(in));
        expectNear(euler, out, tolerance);
        // Pitch is held to the tight bound even in the rows whose tolerance is wider.
        EXPECT_NEAR(euler.x, out.x, 2e-3f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(euler[axis], 0) << in.x << " " << in.y << " " << in.z;
            // The bound lies below 360 because a tiny negative angle must come back as 0: -0.00001
            // wrapped plainly would read 359.99999.
            EXPECT_LT(euler[axis], 359.999f) << in.x << " " << in.y << " " << in.z;
        }
        // Pitch stays within a quarter turn of level, which is why 120 comes back as 60 with yaw
        // and roll both turned by 180.
        EXPECT_TRUE(euler.x <= 90 || euler.x >= 270);
    }
    // Positive yaw turns right, positive pitch looks down, roll applies first.
    expectNear(fromEuler(0, 90, 0) * Forward, Right);
    expectNear(fromEuler(90, 0, 0) * Forward, -Up);
    // Tells the order apart: rolling first takes Right to Up, which the yaw leaves alone, while
    // yawing first would end at -Forward.
    expectNear(fromEuler(0, 90, 90) * Right, Up);
    EXPECT_EQ(toEuler(Quat()), Vec3());
}

TEST(Rotation, EulerAnglesReadBackGiveTheSameRotation)
{
    Random dice(3);
    // The fixed rows sit at or beside the poles, where yaw and roll turn about the same line: {90,
    // 30, 20} is the same rotation as {90, 10, 0}. Angles may therefore differ after the round
    // trip, and the rotations are compared instead.
    std::vector<Vec3> angles{{90, 30, 20}, {-90, 10, 80}, {89.999f, 0, 45}, {270.001f, 200, 10}};
    for (int i = 0; i < 3000; ++i)
        angles.push_back({dice.range(-360.0f, 360.0f), dice.range(-360.0f, 360.0f), dice.range(-360.0f, 360.0f)});
    for (const Vec3& in : angles) {
        const Quat rotation = fromEuler(in);
        EXPECT_LT(angle(rotation, fromEuler(toEuler(rotation))), 0.02f) << in.x << " " << in.y << " " << in.z;
    }
}

TEST(Rotation, LookBlendsAndAnglesAgreeWithEachOther)
{
    expectNear(lookRotation({1, 0, 0}) * Forward, Right);
    expectNear(lookRotation({0, 5, 0}) * Forward, Up);
    // A zero vector has no direction to look along, so the result is the identity instead of NaN.
    EXPECT_EQ(lookRotation(Vec3()), Quat());
    expectNear(toEuler(lookRotation({0, -1, 1})), {45, 0, 0});
    // Opposite directions leave the axis of the half turn open, so the check is on where Forward
    // ends up and not on the rotation itself.
    expectNear(fromToRotation(Forward, -Forward) * Forward, -Forward);

    // The two lie 20 degrees apart across zero, so a blend that took the long way would pass
    // through 180.
    const Quat a = fromEuler(0, 10, 0), b = fromEuler(0, 350, 0);
    EXPECT_NEAR(angle(a, b), 20, 1e-3f);
    expectNear(toEuler(slerp(a, b, 0.5f)), {0, 0, 0});
    expectNear(toEuler(lerp(a, b, 0.25f)), {0, 5, 0}, 0.05f);
    expectNear(toEuler(slerp(a, b, 7)), toEuler(b));
    expectNear(toEuler(rotateTowards(a, b, 5)), {0, 5, 0});
    // The step of 90 is more than the 20 degrees left, so the result is exactly the target.
    EXPECT_EQ(rotateTowards(a, b, 90), b);
    EXPECT_EQ(angle(a, fromEuler(0, 10.00001f, 0)), 0);
    // A quaternion and its negative are the same rotation, so a comparison by components alone
    // would fail here.
    EXPECT_TRUE(nearlyEqual(a, -a));
    EXPECT_EQ(angleAxis(30, Vec3()), Quat());
}

TEST(Vectors, ProjectionsAnglesAndMovesHandleZeroAndOvershoot)
{
    EXPECT_EQ(normalized(Vec3()), Vec3());
    EXPECT_EQ(normalized(Vec2()), Vec2());
    // The normal is five long: the projection must not depend on its length.
    expectNear(projectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3});
    expectNear(project({1, 2, 3}, {0, -2, 0}), {0, 2, 0});
    EXPECT_EQ(projectOnPlane({1, 2, 3}, Vec3()), Vec3(1, 2, 3));
    EXPECT_NEAR(angle(Right, Forward), 90, 1e-4f);
    EXPECT_EQ(angle(Vec3(), Forward), 0);
    EXPECT_NEAR(signedAngle(Forward, Right, Up), 90, 1e-4f);
    EXPECT_NEAR(signedAngle(Forward, -Right, Up), -90, 1e-4f);
    // The target is 5 away, less than the step of 10, so the move lands on it exactly; with a step
    // of 1 it covers a fifth of the way.
    EXPECT_EQ(moveTowards(Vec3(), {3, 4, 0}, 10), Vec3(3, 4, 0));
    expectNear(moveTowards(Vec3(), {3, 4, 0}, 1), {0.6f, 0.8f, 0});
    expectNear(clampLength({3, 4, 0}, 1), {0.6f, 0.8f, 0});
    // Direction and length blend separately: halfway between the two directions, with a length
    // halfway between 2 and 4.
    expectNear(slerp(Right * 2.0f, Forward * 4.0f, 0.5f), normalized(Right + Forward) * 3.0f);
    EXPECT_TRUE(nearlyEqual(Vec3(1, 2, 3), Vec3(1, 2, 3.000001f)));
    EXPECT_FALSE(nearlyEqual(Vec3(1, 2, 3), Vec3(1, 2, 3.01f)));
}

TEST(Scalars, BlendsClampAndAnglesWrapTheShortWay)
{
    // Two rows to work through: smooth step at 0.1 is 3 * 0.01 - 2 * 0.001 = 0.028, and the angle
    // halfway from 350 to 10 is 350 + 20 / 2 = 360, which is not wrapped back to 0.
    const struct {
        const char* name;
        float actual;
        float expected;
    } cases[] = {
        {"lerp clamps above", lerp(0, 10, 2), 10},
        {"lerp clamps below", lerp(0, 10, -1), 0},
        {"smooth step middle", smoothStep(0, 10, 0.5f), 5},
        {"smooth step eases", smoothStep(0, 1, 0.1f), 0.028f},
        {"inverse lerp", inverseLerp(2, 4, 3), 0.5f},
        {"inverse lerp of equal ends", inverseLerp(2, 2, 3), 0},
        {"lerp angle the short way", lerpAngle(350, 10, 0.5f), 360},
        {"delta angle", deltaAngle(350, 10), 20},
        {"delta angle back", deltaAngle(10, 350), -20},
        {"move towards stops", moveTowards(1, 2, 5), 2},
        {"move towards steps", moveTowards(1, -2, 0.5f), 0.5f},
        {"wrap negative", wrap(-30, 360), 330},
        {"wrap of no period", wrap(5, 0), 0},
        {"ping pong", pingPong(3, 2), 1},
    };
    for (const auto& [name, actual, expected] : cases)
        EXPECT_NEAR(actual, expected, 1e-3f) << name;

    // The velocity is carried from call to call and must start at 0. The 200 steps of 0.02 make 4
    // seconds, eight times the smoothing time, which is enough to settle.
    float velocity = 0, value = 0;
    for (int i = 0; i < 200; ++i) {
        value = smoothDamp(value, 10, velocity, 0.5f, 0.02f);
        ASSERT_LE(value, 10) << "overshot at step " << i;
    }
    EXPECT_NEAR(value, 10, 0.01f);
}

TEST(Curves, KeysBlendSmoothlyAndHoldTheEnds)
{
    EXPECT_EQ(Curve().evaluate(3), 0);
    // Runs from value 0 at time 0 to value 4 at time 2, so time 0.5 gives 1; times outside hold
    // the nearer end.
    const Curve line = Curve::linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(line.evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.evaluate(9), 4);
    const Curve ease = Curve::easeInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(ease.evaluate(0.1f), 0.1f);
    const Curve hill({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    EXPECT_FLOAT_EQ(hill.evaluate(1), 1);
    EXPECT_LT(hill.evaluate(0.9f), 1);
    EXPECT_LT(hill.evaluate(1.1f), 1);
    EXPECT_FLOAT_EQ(Curve({{1, 5}}).evaluate(0), 5);
}

TEST(Noise, IsSmoothBoundedAndZeroAtWholeCoordinates)
{
    float lowest = 0, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vec2 point{static_cast<float>(i) * 0.173f, static_cast<float>(i % 37) * 0.311f};
        const float flat = noise(point), deep = noise(Vec3(point, static_cast<float>(i) * 0.07f));
        lowest = std::min({lowest, flat, deep});
        highest = std::max({highest, flat, deep});
        // A step of a thousandth may change the value by a hundredth at most, so a jump between
        // lattice cells would show.
        EXPECT_NEAR(noise(point), noise(point + Vec2(1e-3f, 0)), 0.01f);
        EXPECT_NEAR(deep, noise(Vec3(point, static_cast<float>(i) * 0.07f + 1e-3f)), 0.01f);
    }
    EXPECT_GE(lowest, -1.1f);
    EXPECT_LE(highest, 1.1f);
    // Without these two lower limits on the spread, noise that was 0 everywhere would pass.
    EXPECT_LT(lowest, -0.3f);
    EXPECT_GT(highest, 0.3f);
    EXPECT_EQ(noise(Vec2(3, -2)), 0);
    EXPECT_EQ(noise(Vec3(1, 5, 7)), 0);
}

TEST(Noise, DeepNoiseGivesTheSameBitsAsTheLibrarysGradientNoise)
{
    // Far from the origin and on both sides of it, where the lattice hash wraps.
    for (int i = 0; i < 20000; ++i) {
        const float t = static_cast<float>(i);
        // Over the loop x runs from -170 to about 176, y swings between -600 and 600, and z falls
        // from 3.5 to about -616.
        const Vec3 point{t * 0.0173f - 170, std::sin(t) * 600, t * -0.031f + 3.5f};
        ASSERT_EQ(noise(point), glm::perlin(point)) << point.x << " " << point.y << " " << point.z;
    }
}

TEST(Colors, ParseCompareAndConvert)
{
    EXPECT_EQ(Color::parse("#f00"), (Color{1, 0, 0, 1}));
    // The last pair is alpha: hexadecimal 80 is 128, out of 255. Without it, alpha is 1.
    EXPECT_EQ(Color::parse("#00ff0080"), (Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(Color::parse("grey"), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(Color::parse("#12"));
    EXPECT_FALSE(Color::parse("#ggg"));
    EXPECT_FALSE(Color::parse("purplish"));
    // Equality of colours allows for rounding: a ten-millionth apart is equal, a hundredth is not.
    EXPECT_EQ((Color{0.1f, 0.2f, 0.3f}), (Color{0.1f, 0.2f, 0.3000001f}));
    EXPECT_FALSE((Color{0.1f, 0.2f, 0.3f}) == (Color{0.1f, 0.2f, 0.31f}));
    EXPECT_EQ(lerp(Color::Black, Color::White, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(lerp(Color::Black, Color::White, 3), Color::White);
    EXPECT_GT(linearToGamma(4), 1.8f);
    EXPECT_NEAR(gammaToLinear(linearToGamma(0.3f)), 0.3f, 1e-5f);
    EXPECT_NEAR(linearToGamma(1), 1, 1e-5f);
    EXPECT_EQ(linearToGamma(-1), 0);
}

TEST(Random, SameSeedSameNumbersAndBoundsAsPromised)
{
    Random a(7), b(7), c(8);
    bool differs = false, sawTop = false, sawBottom = false;
    for (int i = 0; i < 20000; ++i) {
        // For whole numbers the upper bound is left out, so 2, 3 and 4 can come; for floats below,
        // both ends are allowed.
        const int n = a.range(2, 5);
        ASSERT_EQ(n, b.range(2, 5));
        ASSERT_GE(n, 2);
        ASSERT_LT(n, 5);
        sawBottom |= n == 2;
        differs |= c.range(2, 5) != n;
        const float f = a.range(-1.0f, 1.0f);
        ASSERT_EQ(f, b.range(-1.0f, 1.0f));
        ASSERT_GE(f, -1);
        ASSERT_LE(f, 1);
        ASSERT_LE(length(a.insideUnitSphere()), 1);
        // Generator b must make the same draws as a, in the same order, or the two fall out of
        // step and the comparisons in the next pass fail.
        ASSERT_LE(length(b.insideUnitSphere()), 1);
        sawTop |= a.value() == 1;
        b.value();
    }
    EXPECT_TRUE(differs);
    EXPECT_TRUE(sawBottom);
    EXPECT_EQ(a.range(3, 3), 3);
    // An empty or reversed range gives its lower argument instead of failing.
    EXPECT_EQ(a.range(3, 1), 3);
    // The width of this range is 4294967295, more than a 32-bit int can hold.
    EXPECT_EQ(a.range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
    (void)sawTop;
}

}
