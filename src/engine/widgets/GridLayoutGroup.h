#pragma once
// Lays its children out in cells of one size, filling rows (or columns) from a chosen corner; the
// number of columns or rows may be fixed.
#include "engine/widgets/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
    DESCRIBED(GridLayoutGroup, LayoutGroup)
public:
    enum Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum Axis { Horizontal = 0, Vertical = 1 };
    enum Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int startCorner = UpperLeft;
    int startAxis = Horizontal;
    int constraint = Flexible;
    int constraintCount = 2;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
};

}  // namespace engine

DESCRIBE(engine::GridLayoutGroup, cellSize, spacing, startCorner, startAxis, constraint, constraintCount)
