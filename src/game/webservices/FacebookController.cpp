/*
 * Keeps one controller object alive across scenes: the first registers itself in Modules, and a
 * later one destroys its own object.
 */
#include "game/webservices/FacebookController.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Modules.h"

void FacebookController::OnCreate() {
    if (install) {
        engine::Scene::Current().Destroy(&gameObject());
        return;
    }
    install = true;
    gameObject().DontDestroyOnLoad();
    Modules::FBController = &gameObject();
}

DEFINE_DESCRIPTION(FacebookController)
