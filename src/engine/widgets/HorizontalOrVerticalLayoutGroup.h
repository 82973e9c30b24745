#pragma once
// A row or a column of children with spacing; it may size them (childControlWidth/Height) from their
// layout sizes, stretch them to fill (childForceExpand...), and aligns them.
#include "engine/widgets/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    DESCRIBED(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

protected:
    virtual bool IsVertical() const = 0;

private:
    void ChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min, float& pref,
                    float& flex) const;
};

}  // namespace engine

DESCRIBE(engine::HorizontalOrVerticalLayoutGroup, spacing, childForceExpandWidth, childForceExpandHeight,
         childControlWidth, childControlHeight)
