/*
 * Gives the DataManager sources their common access to panels and messages. PlaceOnce is the main
 * path: it answers at once for a panel that the panel manager already holds, and otherwise goes
 * through PlaceOnGameCanvas to the loader. Work that needs the panel therefore belongs in the
 * callbacks, not after the call.
 */
#include "game/webservices/DataManagerSteps.h"

#include "game/core/GameApplication.h"
#include "game/gameplay/GameManager.h"
#include "game/rewards/PopManager.h"
#include "game/ui/PanelManager.h"
#include "game/ui/PopTip.h"

namespace data_steps {

PanelManager& Panels() {
    return *PanelManager::Instance;
}

Fruit::GameManager* Gm() {
    PanelManager* panels = PanelManager::Instance.Get();
    return panels ? panels->gm.As<Fruit::GameManager>().Get() : nullptr;
}

PopManager& Bar() {
    if (PopManager::Instance) return *PopManager::Instance;
    PopManager* bar = nullptr;
    // The callback writes to a local variable by reference, so it has to run before GetPanel
    // returns; otherwise the check below finds nothing and throws.
    GameApplication::Instance->GetPanel(PosTrans::GameCanvas, "PopManager",
                                        [&bar](engine::Ref<engine::SceneObject> panel) {
                                            if (panel) bar = panel->GetComponent<PopManager>();
                                        });
    if (!bar) throw engine::NullRef("the red-packet bar is not placed");
    return *bar;
}

void Toast(const std::string& text) {
    PopTip::Instance->ShowPop(text);
}

void PlaceOnGameCanvas(const std::string& name, std::function<void(engine::SceneObject&)> placed) {
    engine::Ref<GameApplication> app = GameApplication::Instance;
    app->GetPanel(PosTrans::GameCanvas, name, [app, placed](engine::Ref<engine::SceneObject> panel) {
        if (!panel) return;  // the loader has logged the missing asset
        if (app) app->FitToBackground(*panel);
        if (placed) placed(*panel);
    });
}

void PlaceOnce(const std::string& name, engine::Ref<engine::SceneObject> PanelManager::*field,
               std::function<void(engine::SceneObject&)> keep, std::function<void()> act) {
    if (Panels().*field) {
        if (act) act();
        return;
    }
    PlaceOnGameCanvas(name, [field, keep, act](engine::SceneObject& panel) {
        // The field is filled before keep and act, so both can already reach the panel through the
        // panel manager.
        Panels().*field = &panel;
        if (keep) keep(panel);
        if (act) act();
    });
}

}  // namespace data_steps
