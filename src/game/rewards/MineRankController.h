/*
 * GetMyScore obeys the reloadIcon value stored by the latest CallReload, so call CallReload before
 * CallBack when the picture should change along with the rank.
 */
#pragma once
// The own-rank bar of the play screen: the player's avatar and leaderboard position.
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

class MineRankController : public engine::Component {
    DESCRIBED(MineRankController, engine::Component)
public:
    engine::Ref<engine::Image> myAvatar;
    engine::Ref<engine::Text> myRank;
    // Stays as the last CallReload set it; while false, a server answer changes only myRank.
    bool reloadIcon = false;

    void CallReload(bool reloadAvatar);
    void CallBack(bool success);
    engine::Routine GetMyScore();
    void LoadMyAvatar(const std::string& address);

protected:
    void OnCreate() override;
};

DESCRIBE_SHARED(MineRankController, myAvatar, myRank, reloadIcon, CallReload, CallBack, GetMyScore, LoadMyAvatar,
                OnCreate)
