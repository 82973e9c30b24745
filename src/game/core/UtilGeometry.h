#pragma once
// The static helpers of Util for chance, plane geometry, camera spaces and screen measures, scene
// objects, pictures and tween shorthands. Util takes them over as its base class.
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

class UtilGeometry {
    DESCRIBED(UtilGeometry)
public:
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;
    // An axis-aligned box by its corners.
    struct Bounds {
        Vec3 min{0, 0, 0};
        Vec3 max{0, 0, 0};
    };

    static constexpr float kDesignWidth = 1136;
    static constexpr float kDesignHeight = 640;
    static constexpr float kTextPadding = 30;

    // ---- chance ----
    static int Random(int x, int y);        // [x, y); x when y = x
    static float Random(float x, float y);  // [x, y]
    static std::vector<int> RandomIndex(int length);

    // ---- plane geometry ----
    static void LinePos(Vec2 bPos, float angel, float speed, int time, Vec2& ePos);
    static bool PosInRange(float w, float h, Vec2 pos);
    static Bounds CalcIntersectBounds(const Bounds& a, const Bounds& b);

    // ---- camera spaces and measures ----
    static Vec3 GetPositionFormUiCamera(const engine::Camera* uiCamera, Vec3 pos, const engine::Camera* gameCamera);
    static Vec3 GetPositionInOtherCamera(const engine::Camera* gameCamera, Vec3 pos, const engine::Camera* uiCamera);
    static Vec3 GetPositionInOtherCamera(const engine::Camera* gameCamera, const engine::Transform* tran,
                                         const engine::Camera* uiCamera);
    static float GetScreenHeight();
    // The same for a screen of the given size.
    static float GetScreenHeightOf(int screenWidth, int screenHeight);
    static float GetTextWidth(const std::string& text, int size);
    static bool IsTouchUI(const std::string& tag);

    // ---- scene objects ----
    static engine::SceneObject* AddChild(engine::Transform* parent, const engine::SceneObject* prototype);
    static engine::SceneObject* CreateObject(const engine::SceneObject* prototype, Vec3 pos, engine::Transform* parent);
    static std::vector<engine::Transform*> GetAllChilds(const engine::Transform* tran);
    static void DestroyAllChilds(engine::Transform* tran);
    static void DestroyMoreChilds(engine::Transform* tran, int count);
    static bool SetActive(engine::SceneObject* go, bool isActive);
    static void Destroy(engine::SceneObject* go, float delay);

    // ---- pictures ----
    static engine::Texture* BytesToTexture(const std::vector<uint8_t>& bytes);
    static engine::Sprite* TextureToSprite(engine::Texture* tex);
    static engine::Sprite* BytesToSprite(const std::vector<uint8_t>& bytes);
    static engine::Sprite* GetSpriteFromRes(const std::string& path);

    // ---- tweens ----
    static engine::Tween DOFillAmount(engine::Image* img, float endValue, float duration);
    static engine::Tween DOFade(engine::Image* img, float endValue, float duration);
    static engine::Tween DOFade(engine::Text* label, float endValue, float duration);
    static engine::Tween DOColor(engine::Image* img, engine::Color endValue, float duration);
    static engine::Tween DOColor(engine::Text* label, engine::Color endValue, float duration);
    // A scale pulse: to endValue and back to begValue, cnt times, or for ever with isLoop.
    static engine::Tween DoScale(engine::Transform* tran, float begValue, float endValue, float duration, bool isLoop,
                                 int cnt);

    // The font GetTextWidth measures with; loaded on first use.
    static inline engine::Font* font = nullptr;
};

DESCRIBE_SHARED(UtilGeometry, RandomIndex, PosInRange, GetScreenHeight, GetScreenHeightOf, IsTouchUI, SetActive,
                Destroy)
