#include "standin/host/HostOverlay.h"

#include <fmt/format.h>
#include <cmath>
#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace standin {
namespace {

using Kind = StandinHost::Placeholder::Kind;

struct Cover {
    Kind kind = Kind::None;
    engine::Text* label = nullptr;
    engine::Text* timer = nullptr;
};

Cover& C() {
    static Cover c;
    return c;
}

engine::SceneObject& Box(const char* name, engine::SceneObject& parent, engine::Vec2 pos, engine::Vec2 size) {
    auto& o = engine::SceneObject::Create(name, true);
    o.transform().SetParent(&parent.transform(), false);
    o.rectTransform()->anchoredPosition = pos;
    o.rectTransform()->sizeDelta = size;
    o.rectTransform()->Touch();
    return o;
}

engine::Text& Label(engine::SceneObject& parent, engine::Vec2 pos, engine::Vec2 size, int fontSize,
                    const std::string& text) {
    auto& o = Box("Text", parent, pos, size);
    auto& t = o.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = engine::Text::MiddleCenter;
    t.color = engine::Color::FromHex("#ffffff");
    t.raycastTarget = false;
    return t;
}

void AddButton(engine::SceneObject& parent, engine::Vec2 pos, const char* colour, const std::string& caption,
               std::function<void()> onTap) {
    auto& o = Box("Button", parent, pos, {380, 130});
    o.AddComponent<engine::Image>().color = engine::Color::FromHex(colour);
    o.AddComponent<engine::Button>().onClick.AddListener(std::move(onTap));
    Label(o, {0, 0}, {360, 110}, 48, caption);
}

constexpr const char* kCoverName = "StandinHostCover";

void Build(const StandinHost::Placeholder& shown) {
    Cover& c = C();
    auto& root = engine::SceneObject::Create(kCoverName, true);
    root.DontDestroyOnLoad();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = HostOverlay::kSortingOrder;
    // The dark cover takes every tap.
    auto& shade = Box("Shade", root, {0, 0}, {0, 0});
    shade.rectTransform()->anchorMin = {0, 0};
    shade.rectTransform()->anchorMax = {1, 1};
    shade.rectTransform()->Touch();
    shade.AddComponent<engine::Image>().color = engine::Color::FromHex("#0c0c14e8");
    auto& panel = Box("Panel", root, {0, 60}, {900, 720});
    panel.AddComponent<engine::Image>().color = engine::Color::FromHex("#2b2d42");
    // Tall enough for a typed path of four lines.
    c.label = &Label(panel, {0, 130}, {840, 380}, 50, shown.label);
    c.label->horizontalOverflow = engine::Text::Wrap;
    c.timer = &Label(panel, {0, 20}, {840, 90}, 44, "");
    switch (shown.kind) {
        case Kind::RewardedVideo:
            AddButton(panel, {0, -220}, "#d8404a", "关闭 (不发奖励)", [] { StandinHost::CloseEarly(); });
            break;
        case Kind::BindDialog:
            AddButton(panel, {-210, -220}, "#2f9e4f", "同意绑定", [] { StandinHost::AnswerBind(true); });
            AddButton(panel, {210, -220}, "#8a8f9c", "拒绝", [] { StandinHost::AnswerBind(false); });
            break;
        case Kind::PicturePicker:
            AddButton(panel, {0, -220}, "#8a8f9c", "取消", [] { StandinHost::CancelPicker(); });
            break;
        default:
            break;
    }
    c.kind = shown.kind;
}

}  // namespace

void HostOverlay::Install() {
    StandinHost::SetDrawHook(&HostOverlay::Draw);
}

void HostOverlay::Draw(const StandinHost::Placeholder& shown) {
    Cover& c = C();
    if (shown.kind == Kind::None && c.kind == Kind::None) return;
    // The cover is found by name each time, since a cleared scene takes it along.
    engine::SceneObject* cover = engine::Scene::Current().Find(kCoverName);
    if (shown.kind != c.kind || !cover) {
        if (cover) engine::Scene::Current().Destroy(cover);
        c = Cover{};
        if (shown.kind == Kind::None) return;
        Build(shown);
    }
    c.label->text = shown.label;
    bool timed = shown.kind == Kind::RewardedVideo || shown.kind == Kind::Interstitial;
    c.timer->text = timed ? fmt::format("{} 秒", static_cast<int>(std::ceil(shown.secondsLeft))) : "";
}

}  // namespace standin
