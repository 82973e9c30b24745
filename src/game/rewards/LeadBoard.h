#pragma once
// The score leaderboard: the player's own row, four lists of the best players by level band, and
// the editor of the player's display name and avatar.
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"

namespace Fruit {
class GameManager;
}

class LeadBoard : public engine::Component {
    DESCRIBED(LeadBoard, engine::Component)
public:
    // Own positions from here on show "?" in the panel; ranks above kMostBarRank show "???" on the bar.
    static constexpr int kUnshownRank = 1000;
    static constexpr int kMostBarRank = 99999;
    static constexpr int kBandTemplateChild = 1;
    static constexpr int kBandFirstRowChild = 2;

    engine::Ref<engine::SceneObject> loadingCicle;
    engine::Ref<engine::SceneObject> listScoreParent;
    engine::Ref<engine::SceneObject> listScoreA;
    engine::Ref<engine::SceneObject> listScoreB;
    engine::Ref<engine::SceneObject> listScoreC;
    engine::Ref<engine::SceneObject> listScoreD;
    engine::Ref<engine::SceneObject> butSave;
    engine::Ref<engine::SceneObject> butExit;
    engine::Ref<engine::InputField> myInput;
    engine::Ref<engine::Text> myIndex;
    engine::Ref<engine::Text> myName;
    engine::Ref<engine::Text> myScore;
    engine::Ref<engine::Image> myBadge;
    engine::Ref<engine::Image> myAvatar;
    engine::Ref<engine::Image> containMyAvatar;
    engine::Ref<engine::SceneObject> containWeapon;
    engine::Ref<engine::SceneObject> avatarTop;
    engine::Ref<Fruit::GameManager> gm;
    std::vector<engine::Ref<engine::Sprite>> listAvatarPlayerA;
    std::vector<engine::Ref<engine::Sprite>> listAvatarPlayerB;
    std::vector<engine::Ref<engine::Sprite>> listAvatarPlayerC;
    std::vector<engine::Ref<engine::Sprite>> listAvatarPlayerD;
    bool editing = false;
    engine::Ref<engine::SceneObject> selectAvatar;

    void CallStart();
    void CallBack(bool success);
    engine::Routine GetMyScore();
    engine::Routine GetScoreA();
    engine::Routine GetScoreB();
    engine::Routine GetScoreC();
    engine::Routine GetScoreD();
    void LoadMyAvatar(const std::string& address);
    void LoadAvatarPlayerA(const std::string& address, int position, engine::Ref<engine::Image> image);
    void LoadAvatarPlayerB(const std::string& address, int position, engine::Ref<engine::Image> image);
    void LoadAvatarPlayerC(const std::string& address, int position, engine::Ref<engine::Image> image);
    void LoadAvatarPlayerD(const std::string& address, int position, engine::Ref<engine::Image> image);
    engine::Sprite* GetWeaponFollowName(const std::string& weapon);
    void ButtonEditClick();
    void ButtonSaveClick();
    void ButtonExitClick();

    // The built-in avatar picture n (from 1); none outside the list.
    engine::Sprite* BuiltInAvatar(int n) const;

private:
    enum Band { BandA, BandB, BandC, BandD };
    engine::Routine GetBand(Band band);
    void LoadBandAvatar(Band band, const std::string& address, int position, engine::Ref<engine::Image> image);
    engine::SceneObject* BandList(Band band) const;
    std::vector<engine::Ref<engine::Sprite>>& BandPictures(Band band);
    // Background and marks of a position on an avatar holder (a row's "Avatar" or containMyAvatar).
    void ShowPosition(engine::SceneObject& holder, int position);
    void SetPlayAvatar(engine::Sprite* sprite);
    void HideEditor();
    // The choice stored by an earlier run, read into the editor once per run.
    static inline bool storedChoiceRead_ = false;
};

DESCRIBE_SHARED(LeadBoard, loadingCicle, listScoreParent, listScoreA, listScoreB, listScoreC, listScoreD, butSave,
                butExit, myInput, myIndex, myName, myScore, myBadge, myAvatar, containMyAvatar, containWeapon,
                avatarTop, gm, listAvatarPlayerA, listAvatarPlayerB, listAvatarPlayerC, listAvatarPlayerD, editing,
                selectAvatar, CallStart, CallBack, GetMyScore, GetScoreA, GetScoreB, GetScoreC, GetScoreD, LoadMyAvatar,
                LoadAvatarPlayerA, LoadAvatarPlayerB, LoadAvatarPlayerC, LoadAvatarPlayerD, GetWeaponFollowName,
                ButtonEditClick, ButtonSaveClick, ButtonExitClick, BuiltInAvatar)
