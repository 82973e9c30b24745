/*
 * Moves a content rectangle under a viewport by dragging, wheel, inertia and a spring. The pointer
 * handlers, Step and the normalized setters each work out a wanted position and apply it through
 * SetContentPosition. CalculateOffset tells how far such a position must be corrected, from two
 * boxes that UpdateBounds measures afresh in the viewport's space. StepAll runs Step on the active
 * views: it springs or glides while no drag is on, measures the velocity during one, and reports a
 * changed position at the end.
 */
#include "engine/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/UiWalk.h"

namespace engine {
namespace {

// Holds raw pointers to the enabled views, so OnDisable must take each one out again.
std::vector<ScrollRect*>& Live() {
    static std::vector<ScrollRect*> v;
    return v;
}

// A critically damped spring towards `target` taking about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps the division below valid when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates e^-x without calling exp: for x = 1 it gives 1 / 2.715, about 0.368. It stays
    // between 0 and 1 for positive x, so a long frame can't make the spring grow.
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Passing the target counts as arriving: the value is pinned there and the speed becomes 0, so
    // the spring doesn't swing past.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

Rect Bounds(const Affine2& m, const Rect& r) {
    // All four corners are needed, as under a rotation any of them can be the outermost.
    Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
                 m.Apply({r.x + r.width, r.y})};
    Vec2 lo = c[0], hi = c[0];
    for (auto& p : c) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

void ScrollRect::OnEnable() {
    Live().push_back(this);
    // The first Step after enabling then only records the position, without raising
    // onValueChanged.
    hasPrevious_ = false;
}
void ScrollRect::OnDisable() {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    dragging_ = false;
    velocity_ = {0, 0};
}

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject().rectTransform();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (!view || !c) return;
    viewBounds_ = view->rect();
    // The content's rectangle seen from the viewport.
    Affine2 contentToView = Affine2::FromMatrix(view->WorldToLocal() * c->LocalToWorld());
    contentBounds_ = Bounds(contentToView, c->rect());
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vec2 pivot = c->pivot;
    if (contentBounds_.width < viewBounds_.width) {
        float diff = viewBounds_.width - contentBounds_.width;
        // Content 60 wide in a view 100 wide, with pivot 0.5, has its box moved back by 20 and
        // widened to 100.
        contentBounds_.x -= diff * pivot.x;
        contentBounds_.width = viewBounds_.width;
    }
    if (contentBounds_.height < viewBounds_.height) {
        float diff = viewBounds_.height - contentBounds_.height;
        contentBounds_.y -= diff * pivot.y;
        contentBounds_.height = viewBounds_.height;
    }
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) {
    UpdateBounds();
    Vec2 offset(0, 0);
    if (movementType == Unrestricted) return offset;
    // Only the measured box is shifted by delta here; the content itself stays where it is.
    Vec2 lo(contentBounds_.x + delta.x, contentBounds_.y + delta.y);
    Vec2 hi = lo + Vec2(contentBounds_.width, contentBounds_.height);
    Vec2 vlo(viewBounds_.x, viewBounds_.y), vhi = vlo + Vec2(viewBounds_.width, viewBounds_.height);
    // The box is at least as large as the view, so a gap can open on one side at a time. With the
    // view at 0..100 and content at 0..300, a delta of 30 leaves a gap on the left and gives an
    // offset of -30.
    if (horizontal) {
        if (lo.x > vlo.x)
            offset.x = vlo.x - lo.x;
        else if (hi.x < vhi.x)
            offset.x = vhi.x - hi.x;
    }
    if (vertical) {
        if (hi.y < vhi.y)
            offset.y = vhi.y - hi.y;
        else if (lo.y > vlo.y)
            offset.y = vlo.y - lo.y;
    }
    return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows ever more slowly and stays below viewSize: 100 past the edge of a view of 100 gives
    // about 35.5. The result has the sign of `over`.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    // An axis that doesn't scroll keeps its present value, whatever the caller worked out for it.
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    if (p != c->anchoredPosition) {
        c->anchoredPosition = p;
        c->Touch();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* view = View();
    if (!view || !content) return;
    // OnDrag measures from these two starting points instead of adding up frame deltas, so travel
    // spent beyond an edge is not lost when the pointer comes back.
    UiWalk::ScreenToLocal(*view, e.position, &pointerStart_);
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* view = View();
    if (!dragging_ || !view || !content) return;
    Vec2 local;
    if (!UiWalk::ScreenToLocal(*view, e.position, &local)) return;
    // Pointer travel in the viewport's space, taken into the content's parent space.
    Vec2 travel = local - pointerStart_;
    if (Transform* parent = content->parent()) {
        Affine2 viewToParent = Affine2::FromMatrix(parent->WorldToLocal() * view->LocalToWorld());
        travel = viewToParent.ApplyVector(travel);
    }
    Vec2 position = contentStart_ + travel;
    // CalculateOffset counts from where the content is now, not from where the drag began, hence
    // the difference.
    Vec2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == Elastic) {
        UpdateBounds();
        // The offset has already put the content back at the edge; this lets part of the pull
        // through. Pulled 100 too far in a view of 100, the offset is -100 and the content ends
        // about 35.5 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    Vec2 delta = e.scrollDelta;
    delta.y = -delta.y;  // the wheel turned towards the player (negative) moves the content up
    // With one scrolling axis, the larger of the two wheel movements drives it: in a vertical view
    // a delta of (3, 1) becomes (0, 3).
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may pass the edge here; Step springs it back.
    if (movementType == Clamped) position += CalculateOffset(position - content->anchoredPosition);
    SetContentPosition(position);
}

void ScrollRect::Step(float dt) {
    RectTransform* c = content.Get();
    // A dt of 0 would divide by zero where the drag velocity is measured.
    if (!c || dt <= 0) return;
    Vec2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset != Vec2(0) || velocity_ != Vec2(0))) {
        Vec2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // Out of bounds, the spring takes the place of inertia on that axis. It starts from
            // the present velocity, so a glide runs into it without a jolt.
            if (movementType == Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(c->anchoredPosition[axis], c->anchoredPosition[axis] + offset[axis], speed,
                                            elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The power makes the slowing independent of the frame rate: at a rate of 0.135, a
                // speed of 1000 is 135 after one second, in however many steps. Below 1 it stops.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == Clamped) position += CalculateOffset(position - c->anchoredPosition);
        SetContentPosition(position);
    }
    // Velocity moves towards the measured speed, by a fifth of the difference at a dt of 0.02,
    // which evens out jerky frames. This must come before previous_ is updated below.
    if (dragging_ && inertia && hasPrevious_) {
        Vec2 now = (c->anchoredPosition - previous_) / dt;
        velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, dt * 10);
    }
    // Comparing positions catches every move since the last step, whether from a drag, the wheel,
    // a setter or the glide.
    if (!hasPrevious_ || c->anchoredPosition != previous_) {
        bool changed = hasPrevious_;
        previous_ = c->anchoredPosition;
        hasPrevious_ = true;
        if (changed) onValueChanged.Invoke(reflect::ToValue(normalizedPosition()));
    }
}

void ScrollRect::StepAll(float dt) {
    static std::vector<Ref<ScrollRect>> batch;
    // Walks a copy, as handlers of onValueChanged may enable or disable views and so change the
    // live list.
    batch.assign(Live().begin(), Live().end());
    for (auto& s : batch)
        if (s && s->IsActiveAndEnabled()) Guarded("scroll view", s.Get(), [&] { s->Step(dt); });
    batch.clear();
}

Vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vec2 out(0, 0);
    float w = contentBounds_.width - viewBounds_.width, h = contentBounds_.height - viewBounds_.height;
    // The share of the hidden width lying left of the view: content 300 wide at -50 in a view of
    // 100 at 0 gives 50 / 200 = 0.25. With nothing hidden, the result is 0 or 1.
    out.x = w > 0 ? (viewBounds_.x - contentBounds_.x) / w : (viewBounds_.x > contentBounds_.x ? 1.0f : 0.0f);
    out.y = h > 0 ? (viewBounds_.y - contentBounds_.y) / h : (viewBounds_.y > contentBounds_.y ? 1.0f : 0.0f);
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float hidden = contentBounds_.width - viewBounds_.width;
    // The reverse of normalizedPosition: with 200 hidden, 0.25 wants the content's left edge 50
    // left of the view's. Differences up to 0.01 are ignored, so setting the same value again
    // moves nothing.
    float wantMin = viewBounds_.x - x * hidden;
    float move = wantMin - contentBounds_.x;
    if (std::fabs(move) > 0.01f) SetContentPosition(c->anchoredPosition + Vec2(move, 0));
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float hidden = contentBounds_.height - viewBounds_.height;
    // With y at 1 the content's bottom lies the whole hidden height below the view's, which brings
    // its top into view.
    float wantMin = viewBounds_.y - y * hidden;
    float move = wantMin - contentBounds_.y;
    if (std::fabs(move) > 0.01f) SetContentPosition(c->anchoredPosition + Vec2(0, move));
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::ScrollRect)
