// A small demo of the window: a camera canvas with a button and a counter, a spinning sprite and
// the measured frame rate. Run it in a window (letterboxed when the window is not 9:16), click the
// button, press Escape to leave.
//   graphics_demo [--frames N] [--screenshot FILE]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "TestArt.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/window/App.h"
#include "engine/window/Input.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

class Spinner : public Component {
    DESCRIBED(Spinner, Component)
public:
    void OnUpdate() override {
        transform().SetLocalRotationZ(transform().localRotationZ() + 90 * Time::deltaTime());
        if (Input::GetBackKeyDown()) Scene::Current().Quit();
    }
};

}  // namespace

DESCRIBE(Spinner)

int main(int argc, char** argv) {
    App::Options o;
    o.title = "Pulpstrike graphics demo";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            o.frames = std::atoll(argv[++i]);
        else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
            o.screenshot = argv[++i];
        else if (!std::strcmp(argv[i], "--headless"))
            o.headless = true;
    }
    if (!App::Start(o)) return 2;
    testart::AddSprites();
    testart::InstallTemplates();
    auto scene = Template::Parse(testart::ReadFile("tests/graphics/TestScene.yaml"), "TestScene.yaml");
    SceneObject& root = Scene::Current().Instantiate(scene->Root());
    root.transform().Find("Ball")->gameObject().AddComponent<Spinner>();
    Text* title = root.transform().Find("Canvas/Title")->gameObject().GetComponent<Text>();
    Button* button = root.transform().Find("Canvas/PressedButton")->gameObject().GetComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] {
        ++clicks;
        title->text = "按了 <color=#ffd24a>" + std::to_string(clicks) + "</color> 次";
        std::printf("click %d\n", clicks);
        std::fflush(stdout);
    });
    // Frames after the first second count for the steady rate (the first loads the font).
    using Clock = std::chrono::steady_clock;
    constexpr int kWarmUp = 60;
    Clock::time_point steadyFrom;
    double busyAtWarmUp = 0;
    int64_t frames = 0;
    while (App::RunFrame()) {
        if (++frames == kWarmUp) {
            steadyFrom = Clock::now();
            busyAtWarmUp = App::stats().busySeconds;
        }
    }
    if (frames > kWarmUp) {
        double seconds = std::chrono::duration<double>(Clock::now() - steadyFrom).count();
        int64_t counted = frames - kWarmUp;
        std::printf("%s renderer: %lld frames in %.2f s: %.2f frames a second, %.2f ms of work a frame\n",
                    Window::RendererName().c_str(), static_cast<long long>(counted), seconds, counted / seconds,
                    1000.0 * (App::stats().busySeconds - busyAtWarmUp) / counted);
    }
    int code = 0;
    App::Shutdown();
    return code;
}
