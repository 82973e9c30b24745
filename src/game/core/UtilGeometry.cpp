/*
 * Collects helpers for chance, plane geometry, camera conversion, scene objects, pictures and
 * tweens. Pictures pass from bytes to a texture to a sprite, with null handed on when a step
 * fails. Removal helpers detach an object before destroying it, so its former parent stops listing
 * it at once. Tween helpers hold their target through a Ref and test it on each access, because
 * the target may be destroyed while the tween runs. The helpers that take object pointers mostly
 * answer null with an empty result.
 */
#include "game/core/UtilGeometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "engine/graphics/AssetCatalog.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/FontFace.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tweens.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/window/Input.h"

namespace {

constexpr float kPi = 3.1415927f;

// Decodes UTF-8 into code points; a broken sequence gives U+FFFD and goes on.
std::u32string CodePoints(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence. 0 marks a byte that cannot lead one: a
        // continuation byte (10xxxxxx) or one of 0xF8 and above.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size()) {
            out.push_back(0xFFFD);
            // One byte is skipped, not a whole sequence, so a valid character right after the
            // broken byte is still found.
            ++i;
            continue;
        }
        // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 2, 3 or 4
        // bytes. For C3 A9, 0xC3 gives 3, and 3 * 64 + 0x29 is 0xE9.
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

}  // namespace

int UtilGeometry::Random(int x, int y) {
    // An empty range gives its start without drawing a number.
    return y == x ? x : engine::Random::Range(x, y);
}

float UtilGeometry::Random(float x, float y) {
    return engine::Random::Range(x, y);
}

// Fills the list with 0 to length - 1 and then swaps entries, so each index occurs exactly once
// whatever is drawn. A length of zero or less gives an empty list.
std::vector<int> UtilGeometry::RandomIndex(int length) {
    std::vector<int> out;
    for (int i = 0; i < length; ++i) out.push_back(i);
    for (int i = 0; i < length; ++i) std::swap(out[i], out[Random(0, length)]);
    return out;
}

// The angle is in degrees, counted from the x axis towards y. From (1, 1) at angle 90, speed 2 and
// time 3, ePos is about (1, 7).
void UtilGeometry::LinePos(Vec2 bPos, float angel, float speed, int time, Vec2& ePos) {
    float a = angel / 180 * kPi;
    float t = static_cast<float>(time);
    ePos = Vec2(bPos.x + std::cos(a) * speed * t, bPos.y + std::sin(a) * speed * t);
}

// The rectangle is centred on the origin and its edges count as inside: for w 4 and h 2, (2, -1)
// is in range.
bool UtilGeometry::PosInRange(float w, float h, Vec2 pos) {
    return -w / 2 <= pos.x && pos.x <= w / 2 && -h / 2 <= pos.y && pos.y <= h / 2;
}

// Boxes that do not overlap give a min above the max, which callers can test for: x ranges 0 to 2
// and 3 to 5 give min 3 and max 2. Depth is flattened to 0.
UtilGeometry::Bounds UtilGeometry::CalcIntersectBounds(const Bounds& a, const Bounds& b) {
    Bounds out;
    out.min = Vec3(std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y), 0);
    out.max = Vec3(std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y), 0);
    return out;
}

engine::Vec3 UtilGeometry::GetPositionFormUiCamera(const engine::Camera* uiCamera, Vec3 pos,
                                                   const engine::Camera* gameCamera) {
    if (!uiCamera || !gameCamera) return pos;
    // Both cameras draw onto the same screen: its points stand for the viewport's.
    return gameCamera->ScreenToWorldPoint(uiCamera->WorldToScreenPoint(pos));
}

engine::Vec3 UtilGeometry::GetPositionInOtherCamera(const engine::Camera* gameCamera, Vec3 pos,
                                                    const engine::Camera* uiCamera) {
    if (!uiCamera || !gameCamera) return pos;
    return uiCamera->ScreenToWorldPoint(gameCamera->WorldToScreenPoint(pos));
}

// The depth is cleared even when a camera is missing and the position comes back unconverted.
engine::Vec3 UtilGeometry::GetPositionInOtherCamera(const engine::Camera* gameCamera, const engine::Transform* tran,
                                                    const engine::Camera* uiCamera) {
    if (!tran) return Vec3(0, 0, 0);
    Vec3 p = GetPositionInOtherCamera(gameCamera, tran->position(), uiCamera);
    p.z = 0;
    return p;
}

float UtilGeometry::GetScreenHeight() {
    return GetScreenHeightOf(engine::Screen::width(), engine::Screen::height());
}

float UtilGeometry::GetScreenHeightOf(int screenWidth, int screenHeight) {
    float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    // On a screen narrower than the design ratio the width is held at the design width and the
    // height grows with it: a screen of 1000 by 3000 then gives three times kDesignWidth. Other
    // screens, and a width of zero, get the design height.
    if (w > 0 && h / w > kDesignHeight / kDesignWidth) return std::round(kDesignWidth / w * h);
    return kDesignHeight;
}

// Sums the advances of the characters on top of a fixed padding, which is also the result when the
// font has no face of that size. The text is decoded first because one character may take several
// bytes. A line break is not treated specially, so the result is the width of a single line.
float UtilGeometry::GetTextWidth(const std::string& text, int size) {
    if (!font) font = &engine::Font::Default();
    float width = kTextPadding;
    engine::FontFace* face = font->Face(size);
    if (!face) return width;
    for (char32_t c : CodePoints(text)) width += face->Advance(c);
    return width;
}

// The first hit alone decides: if it carries the given tag the touch does not count as UI, even
// with other graphics among the hits.
bool UtilGeometry::IsTouchUI(const std::string& tag) {
    std::vector<engine::Graphic*> hits;
    engine::EventSystem::RaycastAll(engine::Input::pointerPosition(), hits);
    if (hits.empty()) return false;
    return hits.front()->gameObject().tag != tag;
}

engine::SceneObject* UtilGeometry::AddChild(engine::Transform* parent, const engine::SceneObject* prototype) {
    if (!prototype) return nullptr;
    engine::SceneObject& copy = engine::Scene::Current().Instantiate(*prototype);
    if (parent) copy.transform().SetParent(parent, false);
    copy.transform().SetLocalPosition({0, 0, 0});
    copy.transform().SetLocalEulerAngles({0, 0, 0});
    copy.transform().SetLocalScale({1, 1, 1});
    if (parent) copy.layer = parent->gameObject().layer;
    return &copy;
}

// Unlike AddChild, this leaves the scale and the layer as Instantiate gave them and takes a
// position from the caller.
engine::SceneObject* UtilGeometry::CreateObject(const engine::SceneObject* prototype, Vec3 pos,
                                                engine::Transform* parent) {
    if (!prototype) return nullptr;
    engine::SceneObject& copy = engine::Scene::Current().Instantiate(*prototype);
    copy.transform().SetPosition(pos);
    copy.transform().SetLocalEulerAngles({0, 0, 0});
    if (parent) copy.transform().SetParent(parent, false);
    return &copy;
}

std::vector<engine::Transform*> UtilGeometry::GetAllChilds(const engine::Transform* tran) {
    return tran ? tran->Children() : std::vector<engine::Transform*>{};
}

void UtilGeometry::DestroyAllChilds(engine::Transform* tran) {
    if (!tran) return;
    // A copy of the list, since detaching a child changes the parent's own.
    std::vector<engine::Transform*> children = tran->Children();
    for (engine::Transform* child : children) {
        // Hidden and detached first, so that the parent can be refilled at once, whenever Destroy
        // takes effect.
        child->gameObject().SetActive(false);
        child->SetParent(nullptr, true);
        engine::Scene::Current().Destroy(&child->gameObject());
    }
}

// Removes from the front and keeps the last `count` children. With 5 children and a count of 2, i
// runs from 2 down to 0 and children 3 and 4 stay; a count of 5 or more removes none.
void UtilGeometry::DestroyMoreChilds(engine::Transform* tran, int count) {
    if (!tran) return;
    std::vector<engine::Transform*> children = tran->Children();
    // A negative count keeps no child, as 0 does; it must not start the walk past the last one.
    for (int i = static_cast<int>(children.size()) - std::max(count, 0) - 1; i >= 0; --i) {
        children[i]->gameObject().SetActive(false);
        children[i]->SetParent(nullptr, true);
        engine::Scene::Current().Destroy(&children[i]->gameObject());
    }
}

bool UtilGeometry::SetActive(engine::SceneObject* go, bool isActive) {
    if (!go) return false;
    go->SetActive(isActive);
    return true;
}

void UtilGeometry::Destroy(engine::SceneObject* go, float delay) {
    if (!go) return;
    // Happens at once even with a delay, so the object leaves its parent's children before it is
    // destroyed.
    go->transform().SetParent(nullptr, true);
    if (delay <= 0) {
        engine::Scene::Current().Destroy(go);
        return;
    }
    // The object may be destroyed by other code during the delay; the Ref then tests false and the
    // callback does nothing.
    engine::Ref<engine::SceneObject> ref(go);
    engine::Tweens::Delay(go, delay, [ref] {
        if (ref) engine::Scene::Current().Destroy(ref.Get());
    });
}

engine::Texture* UtilGeometry::BytesToTexture(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    auto decoded = engine::Texture::Decode(bytes.data(), bytes.size());
    if (!decoded) return nullptr;
    // Ownership moves to the catalog, so callers get a plain pointer and must not delete it.
    engine::Texture& tex = engine::AssetCatalog::Adopt(std::move(decoded));
    engine::Log::Info(fmt::format("texture {} x {}", tex.width(), tex.height()));
    return &tex;
}

engine::Sprite* UtilGeometry::TextureToSprite(engine::Texture* tex) {
    if (!tex) return nullptr;
    engine::Rect rect{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    engine::Log::Info(fmt::format("sprite rect 0 0 {} {}", rect.width, rect.height));
    return &engine::Sprite::Create(*tex, rect, {0, 0});
}

engine::Sprite* UtilGeometry::BytesToSprite(const std::vector<uint8_t>& bytes) {
    // The time covers decoding and handing the texture to the catalog, and is logged for a failed
    // decode too.
    auto start = std::chrono::steady_clock::now();
    engine::Texture* tex = BytesToTexture(bytes);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    engine::Log::Info(fmt::format("picture decoded in {} ms", ms));
    return tex ? TextureToSprite(tex) : nullptr;
}

// An object prototype with a sprite renderer wins, even if that renderer has no sprite and the
// result is null. The path is looked up as a sprite asset when there is no such renderer.
engine::Sprite* UtilGeometry::GetSpriteFromRes(const std::string& path) {
    auto* prototype = engine::AssetCatalog::Find<engine::SceneObject>(path);
    auto* renderer = prototype ? prototype->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite.Get() : engine::AssetCatalog::Find<engine::Sprite>(path);
}

engine::Tween UtilGeometry::DOFillAmount(engine::Image* img, float endValue, float duration) {
    if (!img) return {};
    engine::Ref<engine::Image> ref(img);
    // Once the image is gone the getter gives 0 and the setter does nothing, so a tween still
    // running touches no freed object.
    return engine::Tweens::Fill(
        img, [ref] { return ref ? ref->fillAmount : 0.f; },
        [ref](float v) {
            if (ref) ref->fillAmount = v;
        },
        endValue, duration);
}

namespace {
// Shared by Image and Text, which both have a color member. The tween reads and writes the whole
// colour through the Ref, while the caller gives a single end value.
template <class G>
engine::Tween FadeOf(G* g, float endValue, float duration) {
    if (!g) return {};
    engine::Ref<G> ref(g);
    return engine::Tweens::Fade(
        g, [ref] { return ref ? ref->color : engine::Color{}; },
        [ref](engine::Color c) {
            if (ref) ref->color = c;
        },
        endValue, duration);
}
template <class G>
engine::Tween ColorOf(G* g, engine::Color endValue, float duration) {
    if (!g) return {};
    engine::Ref<G> ref(g);
    return engine::Tweens::ColorTo(
        g, [ref] { return ref ? ref->color : engine::Color{}; },
        [ref](engine::Color c) {
            if (ref) ref->color = c;
        },
        endValue, duration);
}
}  // namespace

engine::Tween UtilGeometry::DOFade(engine::Image* img, float endValue, float duration) {
    return FadeOf(img, endValue, duration);
}

engine::Tween UtilGeometry::DOFade(engine::Text* label, float endValue, float duration) {
    return FadeOf(label, endValue, duration);
}

engine::Tween UtilGeometry::DOColor(engine::Image* img, engine::Color endValue, float duration) {
    return ColorOf(img, endValue, duration);
}

engine::Tween UtilGeometry::DOColor(engine::Text* label, engine::Color endValue, float duration) {
    return ColorOf(label, endValue, duration);
}

// One round scales to endValue and back to begValue, taking twice the duration; a finished round
// starts the next. With cnt 3 and a duration of 0.5 that makes three rounds in 3 seconds, after
// which cnt 0 ends the chain. With isLoop set, cnt is ignored. The first round starts from the
// current scale, not from begValue, and the returned tween stands for that first round, as later
// rounds are sequences of their own.
engine::Tween UtilGeometry::DoScale(engine::Transform* tran, float begValue, float endValue, float duration,
                                    bool isLoop, int cnt) {
    if (!tran || (!isLoop && cnt <= 0)) return {};
    engine::Sequence s = engine::Tweens::NewSequence(tran);
    s.Append(engine::Tweens::ScaleUniform(tran, endValue, duration));
    s.Append(engine::Tweens::ScaleUniform(tran, begValue, duration));
    engine::Ref<engine::Transform> ref(tran);
    s.OnComplete([ref, begValue, endValue, duration, isLoop, cnt] {
        if (ref) DoScale(ref.Get(), begValue, endValue, duration, isLoop, isLoop ? cnt : cnt - 1);
    });
    return s;
}

DEFINE_DESCRIPTION(UtilGeometry)
