// Saves a picture of the game's panels as a 540 x 960 window shows them, each over a play-screen
// background, from a built package: for looking at the screens, not a test.
//   flow_shots PACKAGE OUTDIR TEMPLATE [TEMPLATE ...]      (templates by name, "View/KnifeMissed";
//                                                           "A+B" places both in one picture)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/BundleAssets.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/window/App.h"

namespace fs = std::filesystem;
using namespace engine;

// Starts the engine headless, opens the package's bundles and builds one lasting stage: a camera,
// a canvas for panels and a background canvas behind them. Each template argument then goes
// through the same cycle on that stage: its copies are placed, frames run, a screenshot is
// requested, and the copies are destroyed before the next argument. Missing templates and unsaved
// pictures add to one count, which turns the exit status to 1. A failed start also gives 1, and
// too few arguments give 2.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: flow_shots PACKAGE OUTDIR TEMPLATE...\n");
        return 2;
    }
    App::Options options;
    options.headless = true;
    options.viewWidth = 540;
    options.viewHeight = 960;
    if (!App::Start(options)) return 1;
    // Sounds come as clips (silent without a device), as the game's loader makes them.
    storage::BundleAssets::RegisterMaker(
        std::string(storage::BundleAssets::kSound), typeid(AudioClip),
        [](const storage::Bundle&, const storage::Bundle::Entry& e) -> std::shared_ptr<Object> {
            return std::shared_ptr<AudioClip>(
                AudioClip::FromBytes(e.name, std::string(e.bytes.begin(), e.bytes.end())));
        });
    // Owns the bundles until main returns, so they outlive the lookups through FindLoaded below.
    std::vector<std::unique_ptr<storage::Bundle>> bundles;
    for (const auto& e : fs::directory_iterator(fs::path(argv[1]) / "Android" / "AssetBundles")) {
        if (e.path().extension() != ".ab") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bundles.push_back(storage::Bundle::Open(bytes, e.path().filename().string()));
        bundles.back()->List();
    }
    storage::Bundle::UseForTemplates();
    fs::create_directories(argv[2]);

    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>().backgroundColor = Color{0.2f, 0.2f, 0.25f, 1};
    SceneObject& canvas = SceneObject::Create("Canvas", true);
    canvas.AddComponent<Canvas>();
    // The background stands behind the world's sprites, as the start-up's background canvas does.
    SceneObject& behind = SceneObject::Create("BackgroundCanvas", true);
    Canvas& back = behind.AddComponent<Canvas>();
    back.renderMode = Canvas::CameraSpace;
    back.worldCamera = camera.GetComponent<Camera>();
    back.sortingOrder = -100;
    SceneObject& background = SceneObject::Create("Background", true);
    background.transform().SetParent(&behind.transform(), false);
    background.rectTransform()->sizeDelta = {1080, 1920};
    // Held for the rest of main, since the image is handed only the raw sprite pointer. If nothing
    // is found, the cast yields null and the run goes on.
    auto picture = storage::Bundle::FindLoaded("BackgroundSpr/Circle1", typeid(Sprite));
    background.AddComponent<Image>().sprite = dynamic_cast<Sprite*>(picture.get());

    int failed = 0;
    for (int i = 3; i < argc; ++i) {
        std::string names = argv[i];
        std::vector<SceneObject*> placed;
        // Splits at each plus sign: for "A+B" the first pass takes "A" and moves to 2, the second
        // takes "B" and moves to 4, past the size of 3, which ends the loop.
        for (size_t at = 0; at <= names.size();) {
            size_t plus = names.find('+', at);
            std::string name = names.substr(at, plus == std::string::npos ? std::string::npos : plus - at);
            // Moves on before the lookup, so the continue for a missing template cannot repeat the
            // same name.
            at = plus == std::string::npos ? names.size() + 1 : plus + 1;
            auto asset = storage::Bundle::FindLoaded(name, typeid(Template));
            auto* tmpl = dynamic_cast<Template*>(asset.get());
            if (!tmpl) {
                std::fprintf(stderr, "no template %s\n", name.c_str());
                ++failed;
                continue;
            }
            // Panels go on the canvas; world objects (no rectangle) at the top of the scene.
            bool panel = tmpl->Root().rectTransform() != nullptr;
            SceneObject& copy = panel ? Scene::Current().Instantiate(tmpl->Root(), &canvas.transform())
                                      : Scene::Current().Instantiate(tmpl->Root());
            copy.SetActive(true);
            placed.push_back(&copy);
        }
        // One missing name does not stop the others of its argument; only an argument with nothing
        // placed gets no picture.
        if (placed.empty()) continue;
        for (int f = 0; f < 150; ++f) App::RunFrame();
        // The first name alone gives the file name, without its folder:
        // "View/KnifeMissed+View/Mixer" is saved as KnifeMissed.png.
        std::string first = names.substr(0, names.find('+'));
        std::string file = (fs::path(argv[2]) / (fs::path(first).filename().string() + ".png")).string();
        bool saved = false;
        // The callback writes to a local of this pass, and the frame below gives the request its
        // chance to run. If it has not reported by then, the picture counts as failed.
        App::RequestScreenshot(file, [&](bool ok) { saved = ok; });
        App::RunFrame();
        std::printf("%s %s\n", saved ? "saved" : "FAILED", file.c_str());
        failed += !saved;
        for (SceneObject* o : placed) Scene::Current().Destroy(o);
        App::RunFrame();
    }
    App::Shutdown();
    return failed ? 1 : 0;
}
