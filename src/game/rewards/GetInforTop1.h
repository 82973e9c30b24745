#pragma once
// The top-1 card of the leaderboard: name, level badge and avatar of the best player.
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

class GetInforTop1 : public engine::Component {
    DESCRIBED(GetInforTop1, engine::Component)
public:
    // Who wrote the card, best first: the server's own best row, then the bands from the highest.
    static constexpr int kOwnReply = 0;
    static constexpr int kNobody = 100;

    engine::Ref<engine::Text> nameTop;
    engine::Ref<engine::Image> avatarTop;
    engine::Ref<engine::Image> bagdeTop;

    void CallReload();
    void CallBack(bool success);
    engine::Routine GetScore();
    void LoadTopAvatar(const std::string& address);

    // A candidate for the card from source `rank` (kOwnReply, or 1 + a band's order): it is shown
    // unless a better source has already written the card since the last Forget.
    bool Offer(int rank, const std::string& name, int level, engine::Sprite* builtIn);
    // A downloaded picture of a candidate, shown while that candidate still holds the card.
    void OfferPicture(int rank, engine::Sprite* picture);
    void Forget();

protected:
    void OnCreate() override;

private:
    int holder_ = kNobody;
};

DESCRIBE_SHARED(GetInforTop1, nameTop, avatarTop, bagdeTop, CallReload, CallBack, GetScore, LoadTopAvatar, Offer,
                OfferPicture, Forget, OnCreate)
