/*
 * Measures and places the children of rows, columns and grids. For an axis, CalculateLayout stores
 * a group's minimum, preferred and flexible size, and SetLayout later divides the real rectangle
 * using those numbers. LayoutSizes is the link between nested groups: a parent asks it for a
 * child's sizes, and it answers from a LayoutElement or from what the child's own group has
 * stored. Children must therefore be measured before their parents, and an axis measured before it
 * is placed. Positions run from the left and top edges until SetChildAlongAxis turns them into
 * anchored ones.
 */
#include "engine/widgets/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/HorizontalLayoutGroup.h"
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/Text.h"
// The concrete groups are described in their headers: included here, they are known wherever
// layout is linked, also to programs that only read templates.
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/VerticalLayoutGroup.h"

namespace engine {
namespace {

// The first enabled component of the type, or null; a disabled LayoutElement or group thus has no
// say in the layout.
template <class T>
T* Enabled(const SceneObject& o) {
    for (auto* c : o.GetComponents<T>())
        if (c->enabled()) return c;
    return nullptr;
}

// A sliced image asks for no more than its two borders, as its middle can stretch: borders of 10
// and 10 at one pixel per unit give 20. Other types ask for the sprite's native size.
float ImageSize(Image& img, int axis) {
    Sprite* s = img.activeSprite();
    if (!s) return 0;
    if (img.imageType == Image::Sliced) {
        Vec4 b = s->border;
        return (axis == 0 ? b.x + b.z : b.y + b.w) / img.pixelsPerUnit();
    }
    Vec2 n = img.nativeSize();
    return n[axis];
}

}  // namespace

// A LayoutElement value of 0 or more wins, even over a larger group. The group's number is the one
// stored by its last CalculateLayout, not a fresh one. Texts and images add no minimum.
float LayoutSizes::Min(RectTransform& rt, int axis) {
    SceneObject& o = rt.gameObject();
    if (auto* le = Enabled<LayoutElement>(o)) {
        float v = axis == 0 ? le->minWidth : le->minHeight;
        if (v >= 0) return v;
    }
    if (auto* g = Enabled<LayoutGroup>(o)) return g->minSize(axis);
    return 0;
}

// A LayoutElement's value replaces the content's; without one, the largest of group, text and
// image counts. The minimum is a floor either way: a minimum of 50 with a preferred size of 30
// gives 50.
float LayoutSizes::Preferred(RectTransform& rt, int axis) {
    SceneObject& o = rt.gameObject();
    float min = Min(rt, axis);
    if (auto* le = Enabled<LayoutElement>(o)) {
        float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
        if (v >= 0) return std::max(min, v);
    }
    float v = 0;
    if (auto* g = Enabled<LayoutGroup>(o)) v = std::max(v, g->preferredSize(axis));
    if (auto* t = Enabled<Text>(o)) v = std::max(v, axis == 0 ? t->preferredWidth() : t->preferredHeight());
    if (auto* img = Enabled<Image>(o)) v = std::max(v, ImageSize(*img, axis));
    return std::max(min, v);
}

float LayoutSizes::Flexible(RectTransform& rt, int axis) {
    SceneObject& o = rt.gameObject();
    if (auto* le = Enabled<LayoutElement>(o)) {
        float v = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        if (v >= 0) return v;
    }
    if (auto* g = Enabled<LayoutGroup>(o)) return g->flexibleSize(axis);
    return 0;
}

void LayoutGroup::Children(std::vector<RectTransform*>& out) const {
    out.clear();
    for (Transform* t : transform().Children()) {
        auto* rt = ComponentCast<RectTransform>(t);
        // The children stay in the transform's order, which is the order they are laid out in.
        if (!rt || !rt->gameObject().activeSelf()) continue;
        if (auto* le = Enabled<LayoutElement>(rt->gameObject()); le && le->ignoreLayout) continue;
        out.push_back(rt);
    }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The nine values form a grid of three columns and three rows. 5 gives 5 % 3 = 2, so 1.0
    // across (right), and 5 / 3 = 1, so 0.5 down (middle).
    int a = std::clamp(childAlignment, 0, 8);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Where a block of content starts once the spare room is shared out by the alignment. In a width
// of 300 with paddings of 10 and 10, a block of 100 leaves 180; centred, it starts at 10 + 90 =
// 100. Content too large for the group makes the spare room negative, and a centred block then
// spills over both sides.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    float required = requiredWithoutPadding + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
    Rect r = Rect_().rect();
    float available = axis == 0 ? r.width : r.height;
    return (axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vec2 amin = child.anchorMin, amax = child.anchorMax, sd = child.sizeDelta, ap = child.anchoredPosition;
    float edge = axis == 0 ? 0.0f : 1.0f;  // anchored at the left and top edges
    amin[axis] = amax[axis] = edge;
    if (size >= 0) sd[axis] = size;
    float s = sd[axis];
    // `pos` grows downwards but anchored y grows upwards, hence the minus signs. With pos 20, size
    // 40 and a pivot of 0.5, y is -20 - 20 = -40: the child's middle, 40 below the top.
    ap[axis] = axis == 0 ? pos + s * child.pivot.x : -pos - s * (1 - child.pivot.y);
    // A settled layout comes through here again and again, so the child is written and touched
    // only when a value differs.
    if (amin != child.anchorMin || amax != child.anchorMax || sd != child.sizeDelta || ap != child.anchoredPosition) {
        child.anchorMin = amin;
        child.anchorMax = amax;
        child.sizeDelta = sd;
        child.anchoredPosition = ap;
        child.Touch();
    }
}

// ---- rows and columns ----

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min,
                                                 float& pref, float& flex) const {
    // A child whose size is not controlled counts with the size it has. Forced expansion can still
    // give it a wider slot, in which it is aligned but not resized.
    if (!control) {
        min = pref = child.sizeDelta[axis];
        flex = 0;
    } else {
        min = LayoutSizes::Min(child, axis);
        pref = LayoutSizes::Preferred(child, axis);
        flex = LayoutSizes::Flexible(child, axis);
    }
    if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
    static thread_local std::vector<RectTransform*> kids;
    Children(kids);
    float padding_ = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = padding_, totalPref = padding_, totalFlex = 0;
    // True across the stacking direction: widths in a column, heights in a row. There the largest
    // child decides; along the stack the sizes add up.
    bool alongOther = IsVertical() ^ (axis == 1);
    for (RectTransform* c : kids) {
        float min, pref, flex;
        ChildSizes(*c, axis, control, expand, min, pref, flex);
        if (alongOther) {
            totalMin = std::max(min + padding_, totalMin);
            totalPref = std::max(pref + padding_, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += min + spacing;
            totalPref += pref + spacing;
            totalFlex += flex;
        }
    }
    // The loop added a gap after each child, one too many. Three children of 50 with a spacing of
    // 10 come to 180, less 10 is 170.
    if (!alongOther && !kids.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    SetInputs(axis, totalMin, std::max(totalMin, totalPref), totalFlex);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    static thread_local std::vector<RectTransform*> kids;
    Children(kids);
    Rect r = Rect_().rect();
    float size = axis == 0 ? r.width : r.height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOther = IsVertical() ^ (axis == 1);
    float padding_ = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    if (alongOther) {
        float inner = size - padding_;
        for (RectTransform* c : kids) {
            float min, pref, flex;
            ChildSizes(*c, axis, control, expand, min, pref, flex);
            // A flexible child may fill the inner space, another stops at its preferred size. With
            // 180 inside, a minimum of 20 and a preferred size of 100, the first gets 180 and the
            // second 100.
            float required = std::clamp(inner, min, flex > 0 ? size : pref);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*c, axis, start, required);
            } else {
                float offset = (required - c->sizeDelta[axis]) * alignment;
                SetChildAlongAxis(*c, axis, start + offset);
            }
        }
        return;
    }
    float pos = axis == 0 ? float(padding.left) : float(padding.top);
    float multiplier = 0;
    float surplus = size - preferredSize(axis);
    // Room beyond the preferred size moves the whole block by the alignment when nothing is
    // flexible, and is otherwise shared by flexible weight. 100 to spare with weights 1 and 3
    // makes 25 a unit, so 25 and 75.
    if (surplus > 0) {
        if (flexibleSize(axis) == 0)
            pos = StartOffset(axis, preferredSize(axis) - padding_);
        else
            multiplier = surplus / flexibleSize(axis);
    }
    float lerp = 0;
    // Between minimum and preferred size the children grow in step: 150, between 100 and 200, puts
    // each halfway. Equal totals are left out because they would divide by zero.
    if (minSize(axis) != preferredSize(axis))
        lerp = std::clamp((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)), 0.0f, 1.0f);
    for (RectTransform* c : kids) {
        float min, pref, flex;
        ChildSizes(*c, axis, control, expand, min, pref, flex);
        // The two terms don't compete: `multiplier` is above 0 only when the preferred sizes
        // already fit.
        float childSize = min + (pref - min) * lerp + flex * multiplier;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, childSize);
        } else {
            float offset = (childSize - c->sizeDelta[axis]) * alignment;
            SetChildAlongAxis(*c, axis, pos + offset);
        }
        pos += childSize + spacing;
    }
}

// ---- grid ----

void GridLayoutGroup::CalculateLayout(int axis) {
    static thread_local std::vector<RectTransform*> kids;
    Children(kids);
    int n = int(kids.size());
    if (axis == 0) {
        int minColumns, preferredColumns;
        if (constraint == FixedColumnCount) {
            minColumns = preferredColumns = std::max(1, constraintCount);
        } else if (constraint == FixedRowCount) {
            int rows = std::max(1, constraintCount);
            // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            minColumns = preferredColumns = (n + rows - 1) / rows;
        } else {
            minColumns = 1;
            // As near to a square as the count allows: 7 children prefer 3 columns.
            preferredColumns = int(std::ceil(std::sqrt(double(n))));
        }
        float pad = float(padding.left + padding.right);
        // Each column brings a gap and one is taken off again: three cells of 100 with a spacing
        // of 10 need 330 - 10 = 320, plus padding.
        SetInputs(0, pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                  pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1);
        return;
    }
    int minRows;
    if (constraint == FixedColumnCount) {
        int cols = std::max(1, constraintCount);
        minRows = (n + cols - 1) / cols;
    } else if (constraint == FixedRowCount) {
        minRows = std::max(1, constraintCount);
    } else {
        // The row count depends on the width really given, so widths must be placed before heights
        // are measured. Adding one spacing makes up for the last cell, which needs no gap: 320
        // inside holds (320 + 10) / 110 = 3 cells. The 0.001 keeps a rounding error from losing a
        // column.
        float width = Rect_().rect().width;
        int cols = std::max(
            1, int(std::floor((width - padding.left - padding.right + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minRows = (n + cols - 1) / cols;
    }
    float space = float(padding.top + padding.bottom) + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetInputs(1, space, space, -1);
}

void GridLayoutGroup::SetLayout(int axis) {
    static thread_local std::vector<RectTransform*> kids;
    Children(kids);
    int n = int(kids.size());
    if (axis == 0) {
        // The width pass sets size and anchors alone. Cells are positioned on both axes in the
        // height pass, when the width and height of the group are both known.
        for (RectTransform* c : kids) {
            if (c->anchorMin != Vec2(0, 1) || c->anchorMax != Vec2(0, 1) || c->sizeDelta != cellSize) {
                c->anchorMin = c->anchorMax = Vec2(0, 1);
                c->sizeDelta = cellSize;
                c->Touch();
            }
        }
        return;
    }
    // The clamps below need an upper bound of at least 1, which an empty grid would not give.
    if (n == 0) return;
    Rect r = Rect_().rect();
    int countX = 1, countY = 1;
    if (constraint == FixedColumnCount) {
        countX = std::max(1, constraintCount);
        if (n > countX) countY = (n + countX - 1) / countX;
    } else if (constraint == FixedRowCount) {
        countY = std::max(1, constraintCount);
        if (n > countY) countX = (n + countY - 1) / countY;
    } else {
        float sx = cellSize.x + spacing.x, sy = cellSize.y + spacing.y;
        countX = sx <= 0
                     ? n
                     : std::max(1, int(std::floor((r.width - padding.left - padding.right + spacing.x + 0.001f) / sx)));
        countY =
            sy <= 0 ? n
                    : std::max(1, int(std::floor((r.height - padding.top - padding.bottom + spacing.y + 0.001f) / sy)));
    }
    // Odd corners start at the right, corners from 2 up start at the bottom.
    int cornerX = startCorner % 2, cornerY = startCorner / 2;
    int perMain, actualX, actualY;
    if (startAxis == Horizontal) {
        perMain = countX;
        // Limited to the cells in use, so that alignment moves the block that is really filled:
        // two children with room for five columns count as two.
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, (n + perMain - 1) / perMain);
    } else {
        perMain = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, (n + perMain - 1) / perMain);
    }
    Vec2 required(actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y);
    Vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrored within the used block: of three columns, the first becomes 3 - 1 - 0 = 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(*kids[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(*kids[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::RectOffset)
DEFINE_DESCRIPTION(engine::LayoutGroup)
