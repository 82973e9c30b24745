#pragma once
// A play field for tests: the game's own gameplay templates (cup and field, knives, fruit, bombs,
// shapes) read from the assets folder, with stand-in pictures, stepped headless at 60 frames a second.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "engine/window/Input.h"

class PlayField {
public:
    static constexpr float kFrame = 1 / 60.f;

    PlayField() {
        // The engine is a static library: the components that only templates name are linked in
        // through their descriptions.
        (void)engine::reflect::InfoOf<engine::BoxCollider2D>();
        (void)engine::reflect::InfoOf<engine::CircleCollider2D>();
        (void)engine::reflect::InfoOf<engine::EdgeCollider2D>();
        (void)engine::reflect::InfoOf<engine::Canvas>();
        (void)engine::reflect::InfoOf<engine::ParticleSystem>();
        engine::Graphics::Install();  // animators step in the frame, as in the game
        engine::Random::InitState(7);
        engine::Template::SetAssetResolver(typeid(engine::Sprite), [this](std::string_view key) {
            auto& s = sprites_[std::string(key)];
            if (!s) s = std::make_unique<engine::Sprite>();
            return engine::Ref<engine::Object>(s.get());
        });
        engine::Template::SetTemplateResolver([this](std::string_view name) { return &Load(std::string(name)); });
    }
    ~PlayField() { engine::Scene::Current().Clear(); }

    // A template by its name under assets/templates ("Gameplay/Knife"). Sounds are left out: the
    // tests play none.
    const engine::Template& Load(const std::string& name) {
        auto& t = templates_[name];
        if (!t) {
            std::filesystem::path file =
                std::filesystem::path(PULPSTRIKE_SOURCE_DIR) / "assets" / "templates" / (name + ".yaml");
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            std::string yaml = std::regex_replace(text.str(), std::regex(R"(\n[^\n]*Sounds/[^\n]*)"), "");
            t = engine::Template::Parse(yaml, file.string());
        }
        return *t;
    }

    engine::SceneObject& Place(const std::string& name) {
        return engine::Scene::Current().Instantiate(Load(name).Root());
    }
    engine::SceneObject& PlaceAt(const std::string& name, engine::Vec3 at) {
        engine::SceneObject& o = Place(name);
        o.transform().SetPosition(at);
        return o;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame();
            engine::Scene::Current().Frame(kFrame);
        }
    }
    // A tap anywhere on the field: the knives take taps that no control takes.
    void Tap() {
        engine::Input::InjectTap({270, 480});
        Step(2);  // down in one frame, up in the next
    }

private:
    std::map<std::string, std::unique_ptr<engine::Template>> templates_;
    std::map<std::string, std::unique_ptr<engine::Sprite>> sprites_;
};
