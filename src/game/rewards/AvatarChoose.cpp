/*
 * Handles a click on an avatar entry and, for the upload entry, the way from the gallery to a
 * usable sprite. A built-in entry writes its index to Modules at once. The upload entry only opens
 * the gallery; the choice takes effect when ImageLoaded starts LoadImage and the picture has been
 * decoded and scaled. Gallery events arrive through a listener that exists while the upload entry
 * is enabled.
 */
#include "game/rewards/AvatarChoose.h"

#include "engine/graphics/AssetCatalog.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Settings.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/Image.h"
#include "game/core/Modules.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayLinks.h"
#include "game/rewards/NativeGallery.h"

namespace {
constexpr int kSquare = 1;
const engine::Color kVideoBackground{0, 0, 1, 1};

// The first child of containAvatar is taken as the upload entry, so the order of the children
// matters. Null when the manager, the container or the child is missing.
engine::SceneObject* UploadEntry() {
    Fruit::GameManager* gm = PlayLinks::Gm();
    if (!gm || !gm->containAvatar) return nullptr;
    const auto& children = gm->containAvatar->transform().Children();
    return children.empty() ? nullptr : &children[0]->gameObject();
}
}  // namespace

void AvatarChoose::OnEnable() {
    // Built-in entries never subscribe, so one gallery event is not handled by every entry of the
    // chooser.
    if (typeAvatar != TypeAvatar::Upload) return;
    engine::Ref<AvatarChoose> self(this);
    NativeGallery::Listener l;
    // The owner is the key by which OnDisable removes this listener again. The callbacks hold a
    // Ref and test it, since an event may come after the component is gone.
    l.owner = this;
    l.imageSelected = [self](const std::string& p, int o) {
        if (self) self->ImageSelected(p, o);
    };
    l.imageLoaded = [self](const std::string& p, int o) {
        if (self) self->ImageLoaded(p, o);
    };
    l.videoSelected = [self](const std::string& p) {
        if (self) self->VideoSelected(p);
    };
    l.error = [self](const std::string& m) {
        if (self) self->Error(m);
    };
    l.cancelled = [self] {
        if (self) self->Cancel();
    };
    NativeGallery::Subscribe(std::move(l));
    NativeGallery::CheckPermission();
}

void AvatarChoose::OnDisable() {
    if (typeAvatar == TypeAvatar::Upload) NativeGallery::Unsubscribe(this);
}

// Moves the selection mark, which is the first child of each entry: it is hidden on all siblings
// and then shown on this one.
void AvatarChoose::ButAvatarClick() {
    if (engine::Transform* parent = gameObject().transform().parent())
        for (engine::Transform* entry : parent->Children())
            if (!entry->Children().empty()) entry->Children()[0]->gameObject().SetActive(false);
    if (!gameObject().transform().Children().empty())
        gameObject().transform().Children()[0]->gameObject().SetActive(true);
    if (typeAvatar == TypeAvatar::Upload) {
        // Returns without touching the chosen avatar, so cancelling the gallery keeps the earlier
        // choice in Modules. The 1 by 1 ratio asks for a square crop.
        NativeGallery::GetImageFromGallery(true, kSquare, kSquare);
        return;
    }
    Modules::indexAvatar = indexAvatar;
    Modules::useMyAvatar = 0;
    engine::Settings::Save();
    Fruit::GameManager* gm = PlayLinks::Gm();
    // Choosing a built-in picture puts the browse picture back on the upload entry, which may
    // still show an uploaded one.
    if (engine::SceneObject* upload = UploadEntry())
        if (auto* image = upload->GetComponent<engine::Image>()) image->sprite = gm ? gm->avatarBrowse : nullptr;
}

void AvatarChoose::ImageSelected(const std::string& path, int) {
    Modules::Log("Image Location : " + path);
}

void AvatarChoose::ImageLoaded(const std::string& path, int) {
    Modules::Log("Image Location : " + path);
    engine::StartRoutine(this, LoadImage(path));
}

void AvatarChoose::VideoSelected(const std::string& path) {
    Modules::Log("Video Location : " + path);
    engine::VideoPlayer::Play("file://" + path, kVideoBackground);
}

void AvatarChoose::Error(const std::string& message) {
    Modules::Log("Error : " + message);
}

void AvatarChoose::Cancel() {
    Modules::Log("Cancel by user");
}

// The path is taken by value because the routine outlives the call that started it; a reference
// would dangle after the first wait.
engine::Routine AvatarChoose::LoadImage(std::string path) {
    auto request = engine::WebRequest::Get("file://" + path);
    request->Send();
    while (!request->isDone()) {
        auto wait = engine::WaitSeconds(Modules::requestTime);
        co_await wait;
    }
    std::unique_ptr<engine::Texture> picture;
    // A failed request and undecodable bytes both leave the picture null, and the routine then
    // ends with the old avatar still in use.
    if (request->error().empty()) picture = engine::Texture::Decode(request->bytes().data(), request->bytes().size());
    if (!picture) {
        Modules::Log("no picture in " + path);
        co_return;
    }
    // The catalog takes over the scaled texture, because Modules and the sprite refer to it after
    // this routine ends. The full-size picture is freed with the routine.
    engine::Texture& scaled = engine::AssetCatalog::Adopt(Resize(*picture));
    Modules::imageAvatar = &scaled;
    Modules::useMyAvatar = 1;
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        engine::Rect whole{0, 0, static_cast<float>(scaled.width()), static_cast<float>(scaled.height())};
        image->sprite = &engine::Sprite::Create(scaled, whole, {0.5f, 0.5f});
    }
}

// Fits the shorter side to 128: a 400 by 200 picture becomes 256 by 128, and one of 200 by 400
// becomes 128 by 256. Smaller pictures are enlarged by the same rule.
std::unique_ptr<engine::Texture> AvatarChoose::Resize(const engine::Texture& source) {
    // Sides of at least 1 keep the divisions below from dividing by zero.
    int w = std::max(1, source.width()), h = std::max(1, source.height());
    int newWidth = kPickedSide, newHeight = kPickedSide;
    if (h < w)
        newWidth = w * kPickedSide / h;
    else
        newHeight = h * kPickedSide / w;
    std::unique_ptr<engine::Texture> scaled = source.Resized(newWidth, newHeight);
    scaled->bilinear = true;
    scaled->Apply();
    return scaled;
}

DEFINE_DESCRIPTION(AvatarChoose)
