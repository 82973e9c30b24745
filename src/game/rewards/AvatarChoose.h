#pragma once
// One entry of the avatar chooser: a built-in picture, or the entry that opens the gallery and
// shows the picked picture scaled down.
#include <memory>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

enum class TypeAvatar { Choose = 0, Upload = 1 };

class AvatarChoose : public engine::Component {
    DESCRIBED(AvatarChoose, engine::Component)
public:
    // The shorter side of a picked picture after scaling.
    static constexpr int kPickedSide = 128;

    TypeAvatar typeAvatar = TypeAvatar::Choose;
    int indexAvatar = 0;

    void ButAvatarClick();
    engine::Routine LoadImage(std::string path);
    // A copy whose shorter side is kPickedSide pixels, the longer side in proportion.
    static std::unique_ptr<engine::Texture> Resize(const engine::Texture& source);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ImageSelected(const std::string& path, int orientation);
    void ImageLoaded(const std::string& path, int orientation);
    void VideoSelected(const std::string& path);
    void Error(const std::string& message);
    void Cancel();
};

DESCRIBE_SHARED(AvatarChoose, typeAvatar, indexAvatar, ButAvatarClick, LoadImage, Resize, OnEnable, OnDisable)
