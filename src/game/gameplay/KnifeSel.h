#pragma once
// A knife-shop tile: shows whether its skin is owned (the picture in colour or as a black
// silhouette) and in use (outline, selection frame and the shop's large preview).
#include "engine/scene/SceneObject.h"

class KnifeSel : public engine::Component {
    DESCRIBED(KnifeSel, engine::Component)
public:
    // The shop's large preview is this child of the tile's fourth ancestor.
    static constexpr int kPreviewChild = 4;
    static constexpr int kPreviewAncestor = 4;

    engine::Ref<engine::SceneObject> _selectedImg;

    void Check();
    void Selected(bool isShow);

    // The tile's knife number (its name); -1 when the name is not a number.
    static int NumberOf(const engine::SceneObject& tile);
    // The skin of knife number `n` is owned.
    static bool Owned(int n);
    // The tile's picture (its child 0) and the shop's large preview.
    static engine::Component* Picture(engine::SceneObject& tile);
    static engine::Component* Preview(engine::SceneObject& tile);
    // Puts the tile's picture into the large preview at its native size.
    static void ShowInPreview(engine::SceneObject& tile);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

DESCRIBE_SHARED(KnifeSel, _selectedImg, Check, Selected)
