// Bezier points and the plane-geometry and screen helpers.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/time/Tweens.h"
#include "game/core/BezierUtils.h"
#include "game/core/UtilGeometry.h"

using engine::Vec2;
using engine::Vec3;

namespace {
// Checks the curve and geometry helpers against values worked out by hand, and the child and scale
// helpers against live scene objects. The curve tests compare points through one shared tolerance
// and also hold the list overloads to the fixed-degree ones. The scene tests all work on the
// current scene, and advance it themselves in steps of 1/60 s, so nothing depends on real time.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}
}  // namespace

TEST(Bezier, PointListSamplesAfterTheStartAndEndsOnTheLastPoint) {
    Vec3 a{0, 0, 0}, b{4, 8, 0};
    // Four samples fall at t = 1/4, 2/4, 3/4 and 1. The start is left out, so the first point is a
    // quarter of the way to (4, 8).
    auto pts = BezierUtils::GetBeizerPointList(4, {a, b});
    ASSERT_EQ(pts.size(), 4u);
    ExpectNear(pts[0], {1, 2, 0});
    ExpectNear(pts[1], {2, 4, 0});
    ExpectNear(pts[2], {3, 6, 0});
    ExpectNear(pts[3], b);
}

TEST(Bezier, ListFormAgreesWithTheFixedDegrees) {
    Vec3 p{0, 0, 0}, q{2, 4, 1}, r{6, 0, 2}, s{8, 8, 3};
    // At t = 0.5 the quadratic weights (1-t)², 2t(1-t) and t² are 0.25, 0.5 and 0.25.
    ExpectNear(BezierUtils::BezierPoint(0.5f, {p, q, r}), 0.25f * p + 0.5f * q + 0.25f * r);
    for (float t : {0.f, 0.3f, 0.5f, 1.f}) {
        ExpectNear(BezierUtils::BezierPoint(t, {p, q}), BezierUtils::BezierPoint(p, q, t));
        ExpectNear(BezierUtils::BezierPoint(t, {p, q, r}), BezierUtils::BezierPoint(p, q, r, t));
        ExpectNear(BezierUtils::BezierPoint(t, {p, q, r, s}), BezierUtils::BezierPoint(p, q, r, s, t));
        // A single point is a curve that stays on that point for any t.
        ExpectNear(BezierUtils::BezierPoint(t, {q}), q);
    }
    auto quad = BezierUtils::GetBeizerPointList(p, q, r, 3);
    auto list = BezierUtils::GetBeizerPointList(3, {p, q, r});
    for (int i = 0; i < 3; ++i) ExpectNear(quad[i], list[i]);
    EXPECT_THROW(BezierUtils::BezierPoint(0.5f, {}), std::invalid_argument);
}

TEST(UtilGeometry, PlaneGeometry) {
    // The rectangle is centred on the origin, so 10 by 4 reaches 5 and 2 to each side, with the
    // edges counted as inside.
    EXPECT_TRUE(UtilGeometry::PosInRange(10, 4, {5, 2}));
    EXPECT_TRUE(UtilGeometry::PosInRange(10, 4, {-5, -2}));
    EXPECT_FALSE(UtilGeometry::PosInRange(10, 4, {5.01f, 0}));
    Vec2 end;
    // The angle is in degrees and the distance is the product 2 * 3 = 6, so the line goes straight
    // up from y = 1 to 7.
    UtilGeometry::LinePos({1, 1}, 90, 2, 3, end);
    EXPECT_NEAR(end.x, 1, 1e-4f);
    EXPECT_NEAR(end.y, 7, 1e-4f);
    UtilGeometry::Bounds a{{0, 0, -1}, {4, 4, 1}}, b{{2, 1, -3}, {6, 3, 3}};
    // Takes the larger minimum and the smaller maximum in x and y. The z ranges overlap too, but
    // the result is flat at z = 0.
    auto both = UtilGeometry::CalcIntersectBounds(a, b);
    ExpectNear(both.min, {2, 1, 0});
    ExpectNear(both.max, {4, 3, 0});
}

TEST(UtilGeometry, ScreenHeightForTheFixedDesignWidth) {
    struct Case {
        int w, h;
        // The height scales with a width of 1136 and does not go below 640: 768 * 1136 / 1024 =
        // 852, while 1080 * 1136 / 2340 is about 524 and gives 640.
        float expect;
    } cases[] = {{1136, 640, 640}, {2340, 1080, 640}, {1024, 768, 852}, {1080, 2340, 2461}};
    for (auto c : cases) EXPECT_EQ(UtilGeometry::GetScreenHeightOf(c.w, c.h), c.expect) << c.w << "x" << c.h;
}

TEST(UtilGeometry, RandomIndexIsAPermutation) {
    EXPECT_TRUE(UtilGeometry::RandomIndex(0).empty());
    auto order = UtilGeometry::RandomIndex(9);
    // Sorting removes the random order: a permutation of 0 to 8 must then match its own indices,
    // with no gap or duplicate.
    std::sort(order.begin(), order.end());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(order[i], i);
    EXPECT_EQ(UtilGeometry::Random(3, 3), 3);
}

TEST(UtilGeometry, DestroyMoreChildsKeepsTheLastOnes) {
    auto& scene = engine::Scene::Current();
    auto& parent = engine::SceneObject::Create("Parent");
    for (int i = 0; i < 5; ++i)
        engine::SceneObject::Create("C" + std::to_string(i)).transform().SetParent(&parent.transform());
    UtilGeometry::DestroyMoreChilds(&parent.transform(), 2);
    // The count is checked before any frame runs, so the children must leave the parent within the
    // call itself.
    ASSERT_EQ(parent.transform().childCount(), 2);
    EXPECT_EQ(parent.transform().GetChild(0)->gameObject().GetName(), "C3");
    EXPECT_EQ(parent.transform().GetChild(1)->gameObject().GetName(), "C4");
    // Asking to keep more than there are removes nothing.
    UtilGeometry::DestroyMoreChilds(&parent.transform(), 5);
    EXPECT_EQ(parent.transform().childCount(), 2);
    scene.Frame(1 / 60.f);
}

TEST(UtilGeometry, DestroyMoreChildsWithANegativeCountKeepsNone) {
    auto& scene = engine::Scene::Current();
    auto& parent = engine::SceneObject::Create("Parent");
    for (int i = 0; i < 3; ++i)
        engine::SceneObject::Create("C" + std::to_string(i)).transform().SetParent(&parent.transform());
    UtilGeometry::DestroyMoreChilds(&parent.transform(), -2);
    EXPECT_EQ(parent.transform().childCount(), 0);
    scene.Frame(1 / 60.f);
}

TEST(UtilGeometry, ScalePulsesRunTheirCountAndStop) {
    auto& scene = engine::Scene::Current();
    auto& target = engine::SceneObject::Create("Pulse");
    UtilGeometry::DoScale(&target.transform(), 1, 2, 0.1f, false, 3);
    int peaks = 0;
    bool high = false;
    for (int f = 0; f < 120; ++f) {
        scene.Frame(1 / 60.f);
        bool now = target.transform().localScale().x > 1.9f;
        // Counts only the step from low to high, so a pulse that stays above 1.9 for several
        // frames is one peak. The mark lies below 2 because a frame need not land exactly on the
        // top.
        if (now && !high) ++peaks;
        high = now;
    }
    EXPECT_EQ(peaks, 3);
    EXPECT_NEAR(target.transform().localScale().x, 1, 1e-3f);
    EXPECT_EQ(engine::Tweens::Kill(&target.transform()), 0);  // nothing left running
    scene.Clear();
}
