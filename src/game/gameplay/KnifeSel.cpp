/*
 * Paints a knife-shop tile from the stored settings whenever it is enabled. Two kinds of key share
 * one prefix: plain "KnifeSel" holds the number of the knife in use, and "KnifeSel" followed by a
 * number holds 1 when that skin is owned. The tile's object name is its number, so Check can match
 * it against both.
 */
#include "game/gameplay/KnifeSel.h"

#include <charconv>
#include <string>

#include "engine/storage/Settings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"

namespace {

const engine::Color kOwnedColor{1, 1, 1, 1};
const engine::Color kSilhouetteColor{0, 0, 0, 1};
// Skins 0 and 1 are owned from the start.
constexpr int kFreeSkins = 2;

}  // namespace

// The whole name must parse: "12" gives 12, while "12a", "knife" and an empty name give -1.
int KnifeSel::NumberOf(const engine::SceneObject& tile) {
    const std::string& name = tile.GetName();
    int n = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    return error == std::errc() && end == name.data() + name.size() ? n : -1;
}

bool KnifeSel::Owned(int n) {
    return engine::Settings::GetInt("KnifeSel" + std::to_string(n), 0) == 1;
}

engine::Component* KnifeSel::Picture(engine::SceneObject& tile) {
    if (tile.transform().childCount() == 0) return nullptr;
    return tile.transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
}

// Climbs four parents from the tile, stopping early at a null one. The ancestor reached needs at
// least five children, since the preview is child 4.
engine::Component* KnifeSel::Preview(engine::SceneObject& tile) {
    engine::Transform* ancestor = &tile.transform();
    for (int i = 0; i < kPreviewAncestor && ancestor; ++i) ancestor = ancestor->parent();
    if (!ancestor || ancestor->childCount() <= kPreviewChild) return nullptr;
    return ancestor->GetChild(kPreviewChild)->gameObject().GetComponent<engine::Image>();
}

void KnifeSel::ShowInPreview(engine::SceneObject& tile) {
    auto* picture = dynamic_cast<engine::Image*>(Picture(tile));
    auto* preview = dynamic_cast<engine::Image*>(Preview(tile));
    if (!picture || !preview) return;
    preview->sprite = picture->sprite;
    preview->SetNativeSize();
}

// The free skins are written before Owned is read, so tiles 0 and 1 appear in colour on the very
// first run. Check only switches the frame on; OnDisable switches it off.
void KnifeSel::Check() {
    for (int free = 0; free < kFreeSkins; ++free) engine::Settings::SetInt("KnifeSel" + std::to_string(free), 1);
    int n = NumberOf(gameObject());
    auto* outline = gameObject().GetComponent<engine::Outline>();
    if (engine::Settings::GetInt("KnifeSel", 0) == n) {
        if (outline) outline->SetEnabled(true);
        if (_selectedImg) _selectedImg->SetActive(true);
        ShowInPreview(gameObject());
    } else if (outline) {
        outline->SetEnabled(false);
    }
    if (auto* picture = dynamic_cast<engine::Image*>(Picture(gameObject())))
        picture->color = Owned(n) ? kOwnedColor : kSilhouetteColor;
}

void KnifeSel::Selected(bool isShow) {
    if (_selectedImg) _selectedImg->SetActive(isShow);
}

void KnifeSel::OnEnable() {
    Check();
}

void KnifeSel::OnDisable() {
    Selected(false);
}

DEFINE_DESCRIPTION(KnifeSel)
