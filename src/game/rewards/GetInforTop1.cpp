/*
 * Fills the card with locally stored values first, then posts the score and, once that succeeds,
 * reads one best row from the score server. Text and badge from a source go through Offer, which
 * records the source's rank in holder_. A downloaded picture arrives later and goes through
 * OfferPicture, which compares its rank with holder_ again.
 */
#include "game/rewards/GetInforTop1.h"

#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayRules.h"
#include "game/rewards/ScoreServer.h"

namespace {
// Avatar numbers count from 1: number 1 is list entry 0. Zero, a negative number, one past the end
// or a missing manager gives nullptr.
engine::Sprite* BuiltIn(int n) {
    Fruit::GameManager* gm = PlayRules::Gm().Get();
    if (!gm || n < 1 || n > static_cast<int>(gm->listAvatarChoose.size())) return nullptr;
    return gm->listAvatarChoose[static_cast<size_t>(n - 1)].Get();
}
}  // namespace

void GetInforTop1::OnCreate() {
    if (nameTop) {
        nameTop->richText = false;
        nameTop->text = engine::Settings::GetString("yourName", "NoName");
    }
    if (avatarTop) avatarTop->sprite = BuiltIn(engine::Settings::GetInt("IndexAvatar", 1));
    // The cast turns a negative index into a huge one, so the single size test below covers both
    // ends.
    size_t badge = static_cast<size_t>(Modules::oldIndexBadge);
    if (bagdeTop && badge < Modules::listLevelBadge.size()) bagdeTop->sprite = Modules::listLevelBadge[badge].badge;
    CallReload();
}

void GetInforTop1::CallReload() {
    if (engine::Settings::GetInt("UseMyImage", 0) == 1 && Modules::imageAvatar)
        engine::StartRoutine(this, Modules::UpAvatar(Modules::imageAvatar));
    // The reply may arrive after the card is gone, so the callback holds a Ref and tests it before
    // use.
    engine::Ref<GetInforTop1> self(this);
    engine::StartRoutine(this, Modules::PostScore([self](bool ok) {
                             if (self) self->CallBack(ok);
                         }));
}

void GetInforTop1::CallBack(bool success) {
    if (success) engine::StartRoutine(this, GetScore());
}

engine::Routine GetInforTop1::GetScore() {
    auto reply = std::make_shared<std::string>();
    auto read = ScoreServer::Read(Modules::linkGetScores, {{"limit", "1"}}, reply);
    co_await read;
    for (const ScoreServer::Line& line : ScoreServer::Rows(*reply)) {
        std::string name, idDevice;
        int level = 0, avatar = 0;
        // The row is checked completely before anything is drawn, so a malformed one leaves the
        // card as it was. A positive avatar must exist as a built-in picture; zero or less needs
        // the device id in column 5 for the download.
        if (!ScoreServer::Text(line, 1, name) || !ScoreServer::Int(line, 2, level) ||
            !ScoreServer::Int(line, 4, avatar) || (avatar > 0 && !BuiltIn(avatar)) ||
            (avatar <= 0 && !ScoreServer::Text(line, 5, idDevice))) {
            Modules::LogWarning("top-1 card: the best row is malformed");
            co_return;
        }
        if (!Offer(kOwnReply, name, level, avatar > 0 ? BuiltIn(avatar) : nullptr)) continue;
        if (avatar <= 0) LoadTopAvatar(ScoreServer::AvatarAddress(idDevice));
    }
}

void GetInforTop1::LoadTopAvatar(const std::string& address) {
    engine::Ref<GetInforTop1> self(this);
    // Offer has already run for this row, so holder_ is the rank to remember for the picture.
    int rank = holder_;
    engine::StartRoutine(this, ScoreServer::LoadAvatar(address, [self, rank](engine::Sprite* sprite) {
                             if (self) self->OfferPicture(rank, sprite);
                         }));
}

bool GetInforTop1::Offer(int rank, const std::string& name, int level, engine::Sprite* builtIn) {
    // A lower rank is better and an equal one may overwrite itself: with holder_ at 3, rank 5 is
    // refused while 3 and 1 are accepted.
    if (rank > holder_) return false;
    holder_ = rank;
    if (nameTop) {
        nameTop->richText = false;  // another player's name, never markup
        nameTop->text = name;
    }
    if (bagdeTop) bagdeTop->sprite = Modules::GetBadgeForLevel(level);
    if (builtIn && avatarTop) avatarTop->sprite = builtIn;
    return true;
}

void GetInforTop1::OfferPicture(int rank, engine::Sprite* picture) {
    // If a picture requested at rank 3 arrives after rank 0 took the card, the ranks differ and
    // the picture is dropped.
    if (rank == holder_ && avatarTop) avatarTop->sprite = picture;
}

// Clears the rank but not the widgets, so the old content stays visible until the next accepted
// offer.
void GetInforTop1::Forget() {
    holder_ = kNobody;
}

DEFINE_DESCRIPTION(GetInforTop1)
