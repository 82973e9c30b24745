#pragma once
// The base of layout groups: they place and size their active children inside their own rectangle
// less padding, and report the sizes they need. The engine runs layout once a frame in the animate
// phase, widths first, then heights (so wrapped texts know their width), children before parents
// when measuring and parents before children when placing.
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class LayoutGroup : public Component {
    DESCRIBED(LayoutGroup, Component)
public:
    RectOffset padding;
    int childAlignment = 0;  // as a text's alignment: 0 upper left .. 8 lower right

    // Fills in min, preferred and flexible size along `axis` (0 width, 1 height) from the children.
    virtual void CalculateLayout(int axis) = 0;
    // Places and sizes the children along `axis`.
    virtual void SetLayout(int axis) = 0;

    float minSize(int axis) const { return min_[axis]; }
    float preferredSize(int axis) const { return preferred_[axis]; }
    float flexibleSize(int axis) const { return flexible_[axis]; }

protected:
    RectTransform& Rect_() const { return *gameObject().rectTransform(); }
    // Active children that take part (no LayoutElement with ignoreLayout).
    void Children(std::vector<RectTransform*>& out) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Puts a child at `pos` from the top-left along `axis`, with `size` (or its own size when < 0).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
    void SetInputs(int axis, float min, float preferred, float flexible) {
        min_[axis] = min;
        preferred_[axis] = preferred;
        flexible_[axis] = flexible;
    }

private:
    float min_[2] = {0, 0}, preferred_[2] = {0, 0}, flexible_[2] = {0, 0};
};

// Sizes an object's layout properties come to: its LayoutElement first, then its group, texts and images.
struct LayoutSizes {
    static float Min(RectTransform& rt, int axis);
    static float Preferred(RectTransform& rt, int axis);
    static float Flexible(RectTransform& rt, int axis);
};

}  // namespace engine

DESCRIBE_SHARED(engine::RectOffset, left, right, top, bottom)
DESCRIBE_SHARED(engine::LayoutGroup, padding, childAlignment)
