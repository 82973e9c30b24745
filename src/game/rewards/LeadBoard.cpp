/*
 * Shows the leaderboard in two stages: CallStart fills the player's row from stored values and
 * posts the score, and when the post succeeds CallBack starts five reads, one for the own row and
 * one for each band. Each band read goes through GetBand, which rebuilds its list from a template
 * row and offers its best player to the GetInforTop1 on avatarTop. The editor works on the avatar
 * choice held in Modules; saving stores it with the name and runs CallStart again. gm is set in
 * CallStart, and the built-in avatars, position backgrounds and rank bar depend on it.
 */
#include "game/rewards/LeadBoard.h"

#include "engine/graphics/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayRules.h"
#include "game/rewards/AvatarChoose.h"
#include "game/rewards/GetInforTop1.h"
#include "game/rewards/MineRankController.h"
#include "game/rewards/ScoreServer.h"

namespace {
using Line = ScoreServer::Line;
constexpr int kTopPositions = 4;

// Band bounds, in band order A to D; a negative upper bound is not sent.
struct BandBounds {
    int minScore, maxScore;
};
// Indexed by the Band enum, as are the arrays in BandList and BandPictures, so all of them must
// keep the same order.
constexpr BandBounds kBands[] = {{1000, -1}, {500, 1000}, {100, 500}, {0, 100}};

// A null parent or a missing child gives null, so lookups can be nested without a check at each
// level.
engine::SceneObject* Child(engine::SceneObject* parent, size_t i) {
    if (!parent) return nullptr;
    const auto& children = parent->transform().Children();
    return i < children.size() ? &children[i]->gameObject() : nullptr;
}

// Searches direct children only and returns the first match.
engine::SceneObject* Named(engine::SceneObject* parent, const char* name) {
    if (!parent) return nullptr;
    for (engine::Transform* child : parent->transform().Children())
        if (child->gameObject().GetName() == name) return &child->gameObject();
    return nullptr;
}

template <class T>
T* Part(engine::SceneObject* parent, const char* name) {
    engine::SceneObject* o = Named(parent, name);
    return o ? o->GetComponent<T>() : nullptr;
}

void SetActive(engine::SceneObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

MineRankController* RankBar(Fruit::GameManager* gm) {
    return gm && gm->mineRankBar ? gm->mineRankBar->GetComponent<MineRankController>() : nullptr;
}

std::string StoredName() {
    return engine::Settings::GetString("yourName", "NoName");
}
}  // namespace

// Numbers start at 1 while the list starts at 0, so avatar 3 is entry 2. Without gm there is no
// list, and the result is null.
engine::Sprite* LeadBoard::BuiltInAvatar(int n) const {
    if (!gm || n < 1 || n > static_cast<int>(gm->listAvatarChoose.size())) return nullptr;
    return gm->listAvatarChoose[static_cast<size_t>(n - 1)].Get();
}

void LeadBoard::SetPlayAvatar(engine::Sprite* sprite) {
    if (MineRankController* bar = RankBar(gm.Get()))
        if (bar->myAvatar) bar->myAvatar->sprite = sprite;
}

// Puts the panel back to its resting state, with the editor closed, the stored name and level
// shown and the ranks unknown, before anything is asked of the server. The loading mark stays and
// the lists stay hidden until band D has arrived.
void LeadBoard::CallStart() {
    SetActive(butSave.Get(), false);
    SetActive(butExit.Get(), false);
    if (myInput) myInput->gameObject().SetActive(false);
    if (myName) myName->gameObject().SetActive(true);
    if (myIndex) myIndex->text = "?";
    if (myName) myName->text = StoredName();
    if (myScore) myScore->text = std::to_string(engine::Settings::GetInt("LevCount", 1));
    size_t badge = static_cast<size_t>(Modules::oldIndexBadge);
    if (myBadge && badge < Modules::listLevelBadge.size()) myBadge->sprite = Modules::listLevelBadge[badge].badge;
    // Must come before BuiltInAvatar and SetPlayAvatar, which both read gm.
    gm = PlayRules::Gm();
    engine::Sprite* own = BuiltInAvatar(engine::Settings::GetInt("IndexAvatar", 1));
    if (myAvatar) myAvatar->sprite = own;
    SetPlayAvatar(own);
    if (MineRankController* bar = RankBar(gm.Get()))
        if (bar->myRank) bar->myRank->text = "???";
    SetActive(loadingCicle.Get(), true);
    SetActive(listScoreParent.Get(), false);
    editing = false;
    SetActive(selectAvatar.Get(), false);
    // Drops the best players gathered by the previous load, since each band offers its own again.
    if (GetInforTop1* top = avatarTop ? avatarTop->GetComponent<GetInforTop1>() : nullptr) top->Forget();
    // The player's own picture is uploaded only when it is the stored choice and is present in
    // memory. The upload is not waited for; the score post starts right after it.
    if (engine::Settings::GetInt("UseMyImage", 0) == 1 && Modules::imageAvatar)
        engine::StartRoutine(this, Modules::UpAvatar(Modules::imageAvatar));
    // The reply can arrive after the board is gone, so the callback holds a reference and checks
    // it.
    engine::Ref<LeadBoard> self(this);
    engine::StartRoutine(this, Modules::PostScore([self](bool ok) {
                             if (self) self->CallBack(ok);
                         }));
}

// The reads wait for the post, so they are sent after the server has accepted the new score. A
// failed post starts none of them and leaves the stored values on show.
void LeadBoard::CallBack(bool success) {
    if (!success) return;
    engine::StartRoutine(this, GetMyScore());
    engine::StartRoutine(this, GetScoreD());
    engine::StartRoutine(this, GetScoreC());
    engine::StartRoutine(this, GetScoreB());
    engine::StartRoutine(this, GetScoreA());
}

// Position 1 gets the first background and the crown child, 2 to 4 get their own background with
// neither child, and any other position, such as 5 or 0, gets bgOther and the plain child.
void LeadBoard::ShowPosition(engine::SceneObject& holder, int position) {
    engine::Image* background = holder.GetComponent<engine::Image>();
    if (background && gm) {
        engine::Ref<engine::Sprite> tops[kTopPositions] = {gm->bgTop1, gm->bgTop2, gm->bgTop3, gm->bgTop4};
        background->sprite = position >= 1 && position <= kTopPositions ? tops[position - 1] : gm->bgOther;
    }
    constexpr size_t kCrownChild = 1, kPlainChild = 2;
    SetActive(Child(&holder, kCrownChild), position == 1);
    SetActive(Child(&holder, kPlainChild), position < 1 || position > kTopPositions);
}

engine::Routine LeadBoard::GetMyScore() {
    auto reply = std::make_shared<std::string>();
    auto read = ScoreServer::Read(Modules::linkGetMyScore, {{"idDevice", Modules::deviceId}}, reply);
    co_await read;
    std::vector<Line> rows = ScoreServer::Rows(*reply);
    if (rows.empty()) co_return;
    const Line& line = rows.front();
    int rank = 0, score = 0, avatar = 0;
    std::string name;
    // Every field is checked before anything is shown, so a malformed row leaves the stored values
    // in place instead of a mixture. A positive avatar number must also match a built-in picture.
    if (!ScoreServer::Int(line, 3, rank) || !ScoreServer::Text(line, 1, name) || !ScoreServer::Int(line, 2, score) ||
        !ScoreServer::Int(line, 4, avatar) || (avatar > 0 && !BuiltInAvatar(avatar))) {
        Modules::LogWarning("leaderboard: the own row is malformed");
        co_return;
    }
    if (myIndex) myIndex->text = rank >= kUnshownRank ? "?" : std::to_string(rank);
    if (containMyAvatar) ShowPosition(containMyAvatar->gameObject(), rank);
    if (MineRankController* bar = RankBar(gm.Get()))
        if (bar->myRank) bar->myRank->text = rank > kMostBarRank ? "???" : std::to_string(rank);
    if (myName) {
        // The name comes from the server as free text, so markup in it must appear as plain
        // characters.
        myName->richText = false;
        myName->text = name;
    }
    if (myScore) myScore->text = std::to_string(score);
    if (myBadge) myBadge->sprite = Modules::GetBadgeForLevel(score);
    // Zero or less means an uploaded picture, found by the device id; a positive number picks a
    // built-in one.
    if (avatar <= 0) {
        LoadMyAvatar(ScoreServer::AvatarAddress(Modules::deviceId));
    } else {
        if (myAvatar) myAvatar->sprite = BuiltInAvatar(avatar);
        SetPlayAvatar(BuiltInAvatar(avatar));
    }
}

// Sets the same sprite on the panel and on the rank bar, so that the two agree.
void LeadBoard::LoadMyAvatar(const std::string& address) {
    engine::Ref<LeadBoard> self(this);
    engine::StartRoutine(this, ScoreServer::LoadAvatar(address, [self](engine::Sprite* sprite) {
                             if (!self) return;
                             if (self->myAvatar) self->myAvatar->sprite = sprite;
                             self->SetPlayAvatar(sprite);
                         }));
}

engine::SceneObject* LeadBoard::BandList(Band band) const {
    const engine::Ref<engine::SceneObject>* lists[] = {&listScoreA, &listScoreB, &listScoreC, &listScoreD};
    return lists[band]->Get();
}

std::vector<engine::Ref<engine::Sprite>>& LeadBoard::BandPictures(Band band) {
    std::vector<engine::Ref<engine::Sprite>>* lists[] = {&listAvatarPlayerA, &listAvatarPlayerB, &listAvatarPlayerC,
                                                         &listAvatarPlayerD};
    return *lists[band];
}

engine::Routine LeadBoard::GetScoreA() {
    auto band = GetBand(BandA);
    co_await band;
}
engine::Routine LeadBoard::GetScoreB() {
    auto band = GetBand(BandB);
    co_await band;
}
engine::Routine LeadBoard::GetScoreC() {
    auto band = GetBand(BandC);
    co_await band;
}
engine::Routine LeadBoard::GetScoreD() {
    auto band = GetBand(BandD);
    co_await band;
}

// Loads one band and rebuilds its list. The old rows are removed only after the reply has proved
// to hold a usable first row; until then every failure with a list to show goes back to the old
// one. Band D also drives the shared loading mark and the parent of all the lists.
engine::Routine LeadBoard::GetBand(Band band) {
    engine::SceneObject* list = BandList(band);
    // The first row is hidden while the list loads, and shown again when no new list replaces it.
    engine::SceneObject* firstRow = Child(list, kBandTemplateChild);
    bool firstShown = firstRow && firstRow->activeSelf();
    SetActive(firstRow, false);
    auto keepOld = [&] { SetActive(Child(BandList(band), kBandTemplateChild), firstShown); };
    ScoreServer::Fields fields{{"limit", std::to_string(Modules::maxScoreGet)},
                               {"minScore", std::to_string(kBands[band].minScore)}};
    // Band A has no upper bound, so its request carries minScore 1000 alone, while band B sends
    // 500 and 1000.
    if (kBands[band].maxScore >= 0) fields.emplace_back("maxScore", std::to_string(kBands[band].maxScore));
    auto reply = std::make_shared<std::string>();
    auto read = ScoreServer::Read(Modules::linkGetScores, std::move(fields), reply);
    co_await read;
    std::vector<Line> rows = ScoreServer::Rows(*reply);
    // Looked up again because the scene may have changed during the wait.
    list = BandList(band);
    if (rows.empty()) {
        keepOld();
        if (band == BandD) {
            SetActive(loadingCicle.Get(), true);
            SetActive(listScoreParent.Get(), false);
        }
        co_return;
    }
    if (!list) co_return;
    engine::SceneObject* rowTemplate = Child(list, kBandTemplateChild);
    if (!rowTemplate) co_return;
    // Fields 1 to 4 are name, score, weapon and avatar. Field 5, the device id, is required only
    // when avatar is zero or less, because only then is a picture downloaded.
    auto rowFields = [this](const Line& line, std::string& name, int& score, std::string& weapon, int& avatar,
                            std::string& idDevice) {
        return ScoreServer::Text(line, 1, name) && ScoreServer::Int(line, 2, score) &&
               ScoreServer::Text(line, 3, weapon) && ScoreServer::Int(line, 4, avatar) &&
               (avatar > 0 ? BuiltInAvatar(avatar) != nullptr : ScoreServer::Text(line, 5, idDevice));
    };
    {
        // A list with no usable row leaves the shown one as it was.
        std::string name, weapon, idDevice;
        int score = 0, avatar = 0;
        if (!rowFields(rows.front(), name, score, weapon, avatar, idDevice)) {
            Modules::LogWarning("leaderboard: a malformed first row keeps the old list");
            keepOld();
            co_return;
        }
    }
    // Emptied together with the rows, because entry i belongs to row i.
    BandPictures(band).clear();
    // A copy, since destroying a row changes the child list being walked. Removal starts at child
    // 2, which keeps child 0 and the template at child 1.
    std::vector<engine::Transform*> old = list->transform().Children();
    for (size_t i = kBandFirstRowChild; i < old.size(); ++i)
        engine::Scene::Current().DestroyImmediate(&old[i]->gameObject());
    // Rows after the first are copies of the template, so it has to be active before the loop or
    // they would start hidden.
    rowTemplate->SetActive(true);
    if (band == BandD) SetActive(listScoreParent.Get(), true);
    GetInforTop1* top = avatarTop ? avatarTop->GetComponent<GetInforTop1>() : nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Line& line = rows[i];
        std::string name, weapon, idDevice;
        int score = 0, avatar = 0;
        // The rows before it stay. If the fourth row is malformed, the list shows positions 1 to
        // 3.
        if (!rowFields(line, name, score, weapon, avatar, idDevice)) {
            Modules::LogWarning("leaderboard: a malformed row ends the list");
            break;
        }
        // Row 0 reuses the template itself; the later ones are cloned under the list.
        engine::SceneObject* row =
            i == 0 ? rowTemplate : &engine::Scene::Current().Instantiate(*rowTemplate, &list->transform());
        int position = static_cast<int>(i) + 1;
        if (engine::SceneObject* holder = Named(row, "Avatar")) {
            ShowPosition(*holder, position);
            if (engine::Text* index = [&]() -> engine::Text* {
                    engine::SceneObject* bg = Named(holder, "BGIndex");
                    engine::SceneObject* text = Child(bg, 0);
                    return text ? text->GetComponent<engine::Text>() : nullptr;
                }())
                index->text = std::to_string(position);
        }
        if (auto* text = Part<engine::Text>(row, "Name")) {
            text->richText = false;  // another player's name, never markup
            text->text = name;
        }
        if (auto* text = Part<engine::Text>(row, "Score")) text->text = std::to_string(score);
        if (auto* image = Part<engine::Image>(row, "Badge")) image->sprite = Modules::GetBadgeForLevel(score);
        if (auto* image = Part<engine::Image>(row, "Weapon")) image->sprite = GetWeaponFollowName(weapon);
        // Adds the slot before the download starts, since LoadBandAvatar drops a picture whose
        // position has no slot.
        BandPictures(band).emplace_back();
        engine::SceneObject* holder = Named(row, "Avatar");
        engine::SceneObject* pictureObj = Child(Child(holder, 0), 0);
        engine::Image* picture = pictureObj ? pictureObj->GetComponent<engine::Image>() : nullptr;
        // Bands A to D are offered as 1 to 4. A best player with an uploaded picture is offered
        // without one, and OfferPicture supplies it when the download ends.
        if (i == 0 && top) top->Offer(1 + band, name, score, avatar > 0 ? BuiltInAvatar(avatar) : nullptr);
        if (avatar <= 0)
            LoadBandAvatar(band, ScoreServer::AvatarAddress(idDevice), static_cast<int>(i), picture);
        else if (picture)
            picture->sprite = BuiltInAvatar(avatar);
    }
    if (band == BandD) SetActive(loadingCicle.Get(), false);
}

// The result is dropped when the board or the image is gone, or when the list has become too short
// for the position. Otherwise the sprite is recorded and shown, and position 0 also updates the
// band's best player.
void LeadBoard::LoadBandAvatar(Band band, const std::string& address, int position, engine::Ref<engine::Image> image) {
    engine::Ref<LeadBoard> self(this);
    engine::StartRoutine(this, ScoreServer::LoadAvatar(address, [self, band, position, image](engine::Sprite* sprite) {
                             if (!self || !image) return;
                             auto& pictures = self->BandPictures(band);
                             if (static_cast<size_t>(position) >= pictures.size()) return;
                             pictures[static_cast<size_t>(position)] = sprite;
                             image->sprite = sprite;
                             if (position == 0 && self->avatarTop)
                                 if (auto* top = self->avatarTop->GetComponent<GetInforTop1>())
                                     top->OfferPicture(1 + band, sprite);
                         }));
}

// This and the three below only fix the band for LoadBandAvatar.
void LeadBoard::LoadAvatarPlayerA(const std::string& address, int position, engine::Ref<engine::Image> image) {
    LoadBandAvatar(BandA, address, position, image);
}
void LeadBoard::LoadAvatarPlayerB(const std::string& address, int position, engine::Ref<engine::Image> image) {
    LoadBandAvatar(BandB, address, position, image);
}
void LeadBoard::LoadAvatarPlayerC(const std::string& address, int position, engine::Ref<engine::Image> image) {
    LoadBandAvatar(BandC, address, position, image);
}
void LeadBoard::LoadAvatarPlayerD(const std::string& address, int position, engine::Ref<engine::Image> image) {
    LoadBandAvatar(BandD, address, position, image);
}

// The children of containWeapon act as a table: the child's name is the key, and the image on its
// first child holds the picture. An unknown name gives null.
engine::Sprite* LeadBoard::GetWeaponFollowName(const std::string& weapon) {
    if (!containWeapon) return nullptr;
    for (engine::Transform* child : containWeapon->transform().Children()) {
        if (child->gameObject().GetName() != weapon) continue;
        engine::SceneObject* pictureObj = Child(&child->gameObject(), 0);
        engine::Image* picture = pictureObj ? pictureObj->GetComponent<engine::Image>() : nullptr;
        return picture ? picture->sprite.Get() : nullptr;
    }
    return nullptr;
}

void LeadBoard::ButtonEditClick() {
    if (editing) return;
    editing = true;
    if (!storedChoiceRead_) {
        // The choice of an earlier run, so that a save without a new pick keeps it.
        storedChoiceRead_ = true;
        // The current values serve as defaults, so a setting that was never stored changes
        // nothing.
        Modules::indexAvatar = engine::Settings::GetInt("IndexAvatar", Modules::indexAvatar);
        Modules::useMyAvatar = engine::Settings::GetInt("UseMyImage", Modules::useMyAvatar);
    }
    if (selectAvatar) {
        selectAvatar->SetActive(true);
        if (auto* anim = selectAvatar->GetComponent<engine::Animator>()) anim->Play("ContainInfoShow");
    }
    if (gm && gm->containAvatar) {
        for (engine::Transform* child : gm->containAvatar->transform().Children()) {
            auto* entry = child->gameObject().GetComponent<AvatarChoose>();
            // At most one kind of entry is marked. With useMyAvatar at 1 it is the upload entry,
            // whatever indexAvatar says; otherwise it is the built-in entry whose number matches.
            bool marked = entry && (entry->typeAvatar == TypeAvatar::Upload
                                        ? Modules::useMyAvatar == 1
                                        : Modules::useMyAvatar != 1 && entry->indexAvatar == Modules::indexAvatar);
            SetActive(Child(&child->gameObject(), 0), marked);
        }
    }
    if (myInput) {
        myInput->gameObject().SetActive(true);
        // Editing starts from the name on show, which may have come from the server and differ
        // from the stored one.
        myInput->SetText(myName ? myName->text : std::string());
    }
    if (myName) myName->gameObject().SetActive(false);
    SetActive(butSave.Get(), true);
    SetActive(butExit.Get(), true);
}

void LeadBoard::HideEditor() {
    editing = false;
    if (selectAvatar)
        if (auto* anim = selectAvatar->GetComponent<engine::Animator>()) anim->Play("ContainInfoHide");
    // An emptied input goes back to the shown name, so ButtonSaveClick does not store a blank one
    // while a name is displayed.
    if (myInput && myInput->text.empty()) myInput->SetText(myName ? myName->text : std::string());
}

void LeadBoard::ButtonSaveClick() {
    if (!editing) return;
    // Has to run before the input is read, because it refills an empty one.
    HideEditor();
    engine::Settings::SetString("yourName", myInput ? myInput->text : StoredName());
    engine::Settings::SetInt("IndexAvatar", Modules::indexAvatar);
    engine::Settings::SetInt("UseMyImage", Modules::useMyAvatar);
    engine::Settings::Save();
    // Closes the rest of the editor, then posts again and reloads the lists with the new name and
    // avatar.
    CallStart();
}

// Leaves without storing or reloading, so the buttons and the name are switched back here, which
// on a save CallStart does.
void LeadBoard::ButtonExitClick() {
    if (!editing) return;
    HideEditor();
    SetActive(butSave.Get(), false);
    SetActive(butExit.Get(), false);
    if (myInput) myInput->gameObject().SetActive(false);
    if (myName) myName->gameObject().SetActive(true);
}

DEFINE_DESCRIPTION(LeadBoard)
