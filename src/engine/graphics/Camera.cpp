/*
 * Maps between the world and screen pixels for an orthographic view, and keeps the enabled cameras
 * in the order they were enabled. The point conversions go through WorldToScreen or its inverse,
 * so they include a running shake. A file-wide flag switches the shake off while a map at rest is
 * asked for.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>

#include "engine/graphics/CameraShaker.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> c;
    return c;
}
}  // namespace

void Camera::OnEnable() {
    Cameras().push_back(this);
}
void Camera::OnDisable() {
    auto& c = Cameras();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

const std::vector<Camera*>& Camera::allCameras() {
    return Cameras();
}

Camera* Camera::main() {
    // With several tagged cameras, the one enabled earliest wins.
    for (Camera* c : Cameras())
        if (c->gameObject().tag == "MainCamera") return c;
    return Cameras().empty() ? nullptr : Cameras().front();
}

Rect Camera::pixelRect() const {
    float w = float(Screen::width()), h = float(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    if (aspectSet_ > 0) return aspectSet_;
    Rect p = pixelRect();
    // A viewport without height counts as square, which avoids dividing by zero.
    return p.height > 0 ? p.width / p.height : 1;
}

namespace {
// Set while a canvas asks for the camera's map at rest.
bool atRest = false;
}  // namespace

Affine2 CameraShaker::WorldToScreenAtRest(const Camera& camera) {
    // WorldToScreen reads this flag and skips the shaker. It must go back to false straight after,
    // or ordinary drawing would lose the shake too.
    atRest = true;
    Affine2 map = camera.WorldToScreen();
    atRest = false;
    return map;
}

Affine2 Camera::WorldToScreen() const {
    Rect p = pixelRect();
    // The view is twice orthographicSize high: 720 pixels at size 5 give 720 / 10 = 72 pixels per
    // unit.
    float pixelsPerUnit = orthographicSize > 0 ? p.height / (2 * orthographicSize) : 1;
    // A set aspect gives the width its own scale: 1280 pixels at size 5 and aspect 1 give 128
    // pixels per unit across against 72 up.
    float pixelsPerUnitX =
        aspectSet_ > 0 && orthographicSize > 0 ? p.width / (2 * orthographicSize * aspectSet_) : pixelsPerUnit;
    Vec3 pos = transform().position();
    // A running shake moves the view, never the camera's object.
    Vec2 offset(0, 0);
    float turn = 0;
    if (const auto* shaker = atRest ? nullptr : gameObject().GetComponent<CameraShaker>()) {
        offset = shaker->viewOffset();
        turn = shaker->viewTurn();
    }
    // The inverse of the camera's placement: when the camera moves right, the world moves left on
    // the screen. The scale is fixed at 1, so scaling the camera's object does not zoom.
    Affine2 view = Affine2::TRS(Vec2(pos) + offset, transform().rotationZ() + turn, Vec2(1, 1)).Inverse();
    // Applied from right to left: world to camera, units to pixels, then the camera's centre to
    // the middle of the viewport.
    return Affine2::Translate({p.x + p.width / 2, p.y + p.height / 2}) *
           Affine2::Scale({pixelsPerUnitX, pixelsPerUnit}) * view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 s = WorldToScreen().Apply(Vec2(world));
    // z becomes relative to the camera; ScreenToWorldPoint adds the camera's z back, so a round
    // trip keeps the world z.
    return Vec3(s, world.z - transform().position().z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 w = ScreenToWorld().Apply(Vec2(screen));
    return Vec3(w, transform().position().z + screen.z);
}

Rect Camera::WorldView() const {
    Vec3 pos = transform().position();
    float h = orthographicSize, w = orthographicSize * aspect();
    return {pos.x - w, pos.y - h, 2 * w, 2 * h};
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Camera)
