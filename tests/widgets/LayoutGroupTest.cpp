/*
 * Checks where rows, columns and grids place their children and how a fitter sizes an object to
 * its content. Each test builds a small tree, calls LayoutSystem::Rebuild directly rather than
 * waiting for a frame, and compares the results with sizes worked out by hand. Parents have their
 * pivot in the centre, so a 500 wide row runs from -250 to 250 and y grows upwards.
 */
#include "UiFixture.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/HorizontalLayoutGroup.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/LayoutSystem.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/VerticalLayoutGroup.h"

using namespace engine;

class LayoutGroupTest : public UiFixture {
protected:
    // The child's rectangle in the parent's space: left, bottom, width, height.
    static Rect Placed(SceneObject& child) {
        // The local position is that of the pivot and the rect is measured from the pivot, so
        // their sum is the corner. A centred 100 wide child at x = -190 has its left edge at -190
        // - 50 = -240.
        Vec3 p = child.transform().localPosition();
        Rect r = child.rectTransform()->rect();
        return {p.x + r.x, p.y + r.y, r.width, r.height};
    }
    SceneObject& Child(SceneObject& parent, Vec2 size, float preferredW = -1, float flexibleW = -1) {
        SceneObject& c = Box("Item", {0, 0}, size, &parent);
        // A negative size means "not set": with both left out, the child gets no LayoutElement at
        // all.
        if (preferredW >= 0 || flexibleW >= 0) {
            auto& le = c.AddComponent<LayoutElement>();
            le.preferredWidth = preferredW;
            le.flexibleWidth = flexibleW;
        }
        return c;
    }
};

TEST_F(LayoutGroupTest, RowSharesWidthByPreferredAndFlexibleSizes) {
    SceneObject& row = Box("Row", {0, 0}, {500, 100});
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    // Left, right, top, bottom: 30 is lost from the width, and the height left for children is 100
    // - 5 - 5 = 90.
    h.padding = {10, 20, 5, 5};
    h.spacing = 10;
    h.childControlWidth = h.childControlHeight = true;
    h.childForceExpandWidth = false;
    SceneObject& a = Child(row, {0, 0}, 100);
    SceneObject& b = Child(row, {0, 0}, 100, 1);
    SceneObject& c = Child(row, {0, 0}, 50, 3);
    LayoutSystem::Rebuild(row.transform());
    // 500 - 30 padding - 20 spacing - 250 preferred = 200 extra, shared 1:3.
    EXPECT_EQ(Placed(a), (Rect{-250 + 10, -45, 100, 90}));
    // The left edge is 10 + 100 + 10 = 120 and the width 100 + 200 / 4 = 150. The next child
    // starts at 120 + 150 + 10 = 280 and gets 50 + 150 = 200, ending at 480 with the right padding
    // of 20 after it.
    EXPECT_EQ(Placed(b), (Rect{-250 + 120, -45, 150, 90}));
    EXPECT_EQ(Placed(c), (Rect{-250 + 280, -45, 200, 90}));
    EXPECT_EQ(h.preferredSize(0), 30 + 20 + 250);
    // Narrower than preferred: sizes shrink towards their minimums (0 here) evenly.
    row.rectTransform()->sizeDelta = {30 + 20 + 125, 100};
    LayoutSystem::Rebuild(row.transform());
    // 125 is left for 250 of preferred width, so each child gets half of its own.
    EXPECT_NEAR(Placed(a).width, 50, 1e-3);
    EXPECT_NEAR(Placed(c).width, 25, 1e-3);
}

TEST_F(LayoutGroupTest, ColumnAlignsUncontrolledChildrenAndFitterSizesTheContent) {
    SceneObject& col = Box("Content", {0, 0}, {300, 0});
    auto& v = col.AddComponent<VerticalLayoutGroup>();
    v.spacing = 5;
    v.childAlignment = 1;  // upper centre
    v.childForceExpandHeight = false;
    v.childForceExpandWidth = false;
    auto& fit = col.AddComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::PreferredSize;
    SceneObject& a = Child(col, {100, 40});
    SceneObject& b = Child(col, {200, 60});
    SceneObject& hidden = Child(col, {50, 50});
    hidden.SetActive(false);
    LayoutSystem::Rebuild(col.transform());
    // 40 + 5 + 60 = 105: the inactive child adds neither its height nor a spacing.
    EXPECT_EQ(col.rectTransform()->rect().height, 105);
    // The fitted column's top is at 105 / 2 = 52.5, and positions are counted down from there.
    EXPECT_EQ(Placed(a), (Rect{-50, 52.5f - 40, 100, 40}));
    EXPECT_EQ(Placed(b), (Rect{-100, 52.5f - 105, 200, 60}));
}

TEST_F(LayoutGroupTest, GridFillsFromItsCornerAndAWrappedTextSetsItsHeight) {
    SceneObject& grid = Box("Grid", {0, 0}, {330, 400});
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 10};
    g.constraint = GridLayoutGroup::FixedColumnCount;
    g.constraintCount = 3;
    g.startCorner = GridLayoutGroup::UpperRight;
    std::vector<SceneObject*> cells;
    // The 1 by 1 size is ignored, since the grid gives each child cellSize.
    for (int i = 0; i < 5; ++i) cells.push_back(&Child(grid, {1, 1}));
    LayoutSystem::Rebuild(grid.transform());
    // Three columns take 320 of the 330, and that block stays at the left, from -165 to 155. The
    // start corner only reverses the order inside it, so the first cell begins at 55 rather than
    // 65.
    EXPECT_EQ(Placed(*cells[0]), (Rect{55, 150, 100, 50}));    // top right
    EXPECT_EQ(Placed(*cells[2]), (Rect{-165, 150, 100, 50}));  // top left
    EXPECT_EQ(Placed(*cells[3]), (Rect{55, 90, 100, 50}));     // second row starts at the right
    // Five cells in three columns make two rows: 2 * 50 + 10 = 110.
    EXPECT_EQ(g.preferredSize(1), 110);

    SceneObject& label = Box("Label", {0, 0}, {0, 0});
    auto& t = label.AddComponent<Text>();
    t.fontSize = 40;
    t.text = "水果飞刀红包水果飞刀红包";
    // Half the one-line width makes the twelve equally wide characters wrap six to a line; the
    // extra 1 keeps rounding from pushing the sixth onto a third line.
    label.rectTransform()->sizeDelta = {t.preferredWidth() / 2 + 1, 10};
    auto& fit = label.AddComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::PreferredSize;
    LayoutSystem::Rebuild(label.transform());
    EXPECT_EQ(t.lineCount(), 2);
    EXPECT_NEAR(label.rectTransform()->rect().height, t.preferredHeight(), 1e-3);
}
