/*
 * Plays the reward effects as tweens and routines, mostly over objects borrowed from pools. Take
 * borrows an object and appends it to one of the manager's lists, and the end of a tween leads to
 * Release, which returns the front of that list. The coin burst instead copies its coins under a
 * temporary holder, destroys that holder and then starts the ranking-score pop. Flights move the
 * existing children of _outlineHbAniTrans along curves from InitSignInPath, then hide them and put
 * them back. Callbacks that use the manager test their reference first, because they run long
 * after the call that made them.
 */
#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/time/Tweens.h"
#include "game/core/BezierUtils.h"
#include "game/core/ObjectPoolCtrl.h"
#include "game/core/Placed.h"
#include "game/core/UpdateHostMgr.h"
#include "game/gameplay/GameManager.h"
#include "game/rewards/DaysMgr.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/PopPie.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"

namespace {

using engine::Vec3;

// A combo counts from this many fruits, and clears this long after its last counted knife.
constexpr int kComboStart = 3;
constexpr float kComboWindow = 3;
// The combo pop: where it appears and slides to (local), its size, its slide and its stay.
constexpr Vec3 kPopQieStart{0, 580, 0};
constexpr Vec3 kPopQieEnd{250, 580, 0};
constexpr float kPopQieScale = 1.2f;
// The slide and the stay add up to 1.45 seconds, so a combo pop closes well before the 3-second
// combo window ends.
constexpr float kPopQieSlide = 0.15f;
constexpr float kPopQieStay = 1.3f;
// Icons, ranking-score and bubble pops.
constexpr float kIconScale = 0.8f;
constexpr float kIconRise = 1;
constexpr float kPopMinSeconds = 0.8f;
constexpr float kPopMaxSeconds = 1;
constexpr float kAtListRise = 0.5f;
constexpr float kBubbleRise = 0.4f;
constexpr float kScoreMove = 0.5f;
constexpr float kBubbleStay = 1;
constexpr double kSpawnPause = 0.1;
// Coins of the burst, the burst's count, and the red-packet flights.
constexpr float kCoinScale = 0.7f;
constexpr int kBurstCount = 10;
constexpr double kFlightLaunchGap = 0.1;
constexpr double kFlightStep = 0.01;
constexpr double kFlightLinger = 0.2;
constexpr float kHbsPopMin = 0.2f;
constexpr float kHbsPopMax = 0.5f;

using PoolList = std::vector<engine::Ref<Poolable>>;

// A pooled object of `key` taken into `list`, placed under the manager's object.
engine::SceneObject* Take(PopManager& manager, const char* key, PoolList& list) {
    // The pool may have nothing to give; callers must then skip the effect, as nothing was added
    // to the list.
    Poolable* p = ObjectPoolCtrl::DequeueGobj(key);
    if (!p) return nullptr;
    // Appending keeps the list in order of taking, which is what makes its front the oldest for
    // Release.
    list.emplace_back(p);
    p->transform().SetParent(&manager.transform());
    return &p->gameObject();
}

// The oldest taken object of `list` goes back to its pool.
void Release(PoolList& list) {
    if (list.empty()) return;
    // Copied out before the erase, which destroys the list's own reference. A null entry is simply
    // dropped.
    engine::Ref<Poolable> oldest = list.front();
    list.erase(list.begin());
    if (oldest) ObjectPoolCtrl::EngueueGobj(oldest.Get());
}

// Accepts null, so callers need only test the text they get back.
engine::Text* TextOf(engine::SceneObject* obj) {
    return obj ? obj->GetComponentInChildren<engine::Text>(true) : nullptr;
}

engine::Tween Linear(engine::Tween tween) {
    tween.SetEase(engine::Ease::Linear);
    return tween;
}

}  // namespace

// ---- the icon of a cut fruit and the pops ----

engine::Routine PopManager::IconFlight(TransformRef trans) {
    HOTFIX_ROUTINE(IconFlight, trans);
    if (!Modules::isHbVersion) co_return;
    if (engine::SceneObject* icon = Take(*this, "ImgObj", _listImgPool)) {
        // Without a source transform the icon rises from the world origin.
        Vec3 at = trans ? trans->position() : Vec3(0);
        icon->transform().SetPosition(at);
        icon->transform().SetLocalScale(Vec3(kIconScale));
        icon->SetActive(true);
        Pop(icon, at + Vec3(0, kIconRise, 0), AniType::HB);
    }
    auto pause = engine::WaitSeconds(kSpawnPause);
    co_await pause;
}

// Moves a taken object to a world position in a straight line at even speed and then releases from
// the list of its type. The caller must have put the object in that list through Take, or the
// release would hand back some other object.
void PopManager::Pop(ObjectRef obj, engine::Vec3 end, AniType type) {
    HOTFIX(Pop, obj, end, type);
    if (!obj) return;
    time = engine::Random::Range(kPopMinSeconds, kPopMaxSeconds);
    engine::Transform* trans = &obj->transform();
    engine::Ref<PopManager> self = this;
    // The callback keeps this reference to a member list, so it may touch the list only after its
    // test that the manager is still there.
    PoolList& list = type == AniType::HB ? _listImgPool : _listAtListScorePool;
    Linear(engine::Tweens::Move(trans, end, time)).OnComplete([self, &list] {
        if (self) Release(list);
    });
    if (type != AniType::HB) return;
    // The icon turns about y while it rises; each turn takes a third of the latest drawn duration.
    engine::Ref<engine::Transform> turning = trans;
    // Three turns are chained, each started by the end of the one before. If the draw stays at
    // 0.9, each takes 0.3 seconds and the last ends with the rise.
    Linear(engine::Tweens::Rotate(trans, Vec3(0, 180, 0), time / 3)).OnComplete([self, turning] {
        if (!self || !turning) return;
        Linear(engine::Tweens::Rotate(turning.Get(), Vec3(0, 359, 0), self->time / 3)).OnComplete([self, turning] {
            if (!self || !turning) return;
            Linear(engine::Tweens::Rotate(turning.Get(), Vec3(0, 180, 0), self->time / 3));
        });
    });
}

void PopManager::SetAtListScore(int score) {
    HOTFIX(SetAtListScore, score);
    AtListScore = score;
}

// Shows the score last given to SetAtListScore, for example "+25" for 25, rising from the ranking
// button. Without the button, the pop starts where the pooled object already stands.
engine::Routine PopManager::SpawnAtListScrore() {
    HOTFIX_ROUTINE(SpawnAtListScrore);
    if (engine::SceneObject* pop = Take(*this, "AtListScoreObj", _listAtListScorePool)) {
        engine::SceneObject* button = DataManager::Instance ? DataManager::Instance->_btnSBObj.Get() : nullptr;
        Vec3 at = button ? button->transform().position() : pop->transform().position();
        time = engine::Random::Range(kPopMinSeconds, kPopMaxSeconds);
        pop->transform().SetPosition(at);
        pop->transform().SetLocalScale(Vec3(1));
        pop->SetActive(true);
        if (engine::Text* text = TextOf(pop)) text->text = "+" + std::to_string(AtListScore);
        engine::Ref<PopManager> self = this;
        Linear(engine::Tweens::Move(&pop->transform(), at + Vec3(0, kAtListRise, 0), kScoreMove)).OnComplete([self] {
            if (self) Release(self->_listAtListScorePool);
        });
    }
    auto pause = engine::WaitSeconds(kSpawnPause);
    co_await pause;
}

void PopManager::SpawnBubbleRewardScrore(int score) {
    HOTFIX(SpawnBubbleRewardScrore, score);
    engine::StartRoutine(this, BubbleRewardRoutine(score));
}

// Starts the pop at the bar's value text when there is one. The score is passed in, so this pop
// does not depend on AtListScore.
engine::Routine PopManager::BubbleRewardRoutine(int score) {
    HOTFIX_ROUTINE(BubbleRewardRoutine, score);
    if (engine::SceneObject* pop = Take(*this, "BubbleRewardScoreObj", _bubbleRewardScorePool)) {
        Vec3 at = _sliderValueTxt ? _sliderValueTxt->transform().position() : pop->transform().position();
        time = engine::Random::Range(kPopMinSeconds, kPopMaxSeconds);
        pop->transform().SetPosition(at);
        pop->transform().SetLocalScale(Vec3(1));
        pop->SetActive(true);
        if (engine::Text* text = TextOf(pop)) text->text = std::to_string(score);
        engine::Ref<PopManager> self = this;
        Linear(engine::Tweens::Move(&pop->transform(), at + Vec3(0, kBubbleRise, 0), kScoreMove)).OnComplete([self] {
            if (!self) return;
            // A tween used as a one-second timer: with the half-second rise, the pop is out of its
            // pool for about 1.5 seconds.
            engine::Tweens::To(self.Get(), self->waitTimeCount, 1, kBubbleStay).OnComplete([self] {
                if (self) Release(self->_bubbleRewardScorePool);
            });
        });
    }
    auto pause = engine::WaitSeconds(kSpawnPause);
    co_await pause;
}

// ---- the combo ----

void PopManager::DealKnifeFruit(int count, std::string knifeName) {
    HOTFIX(DealKnifeFruit, count, knifeName);
    // One report per knife.
    if (!Modules::nameTag.empty() && Modules::nameTag == knifeName) return;
    Modules::nameTag = knifeName;
    // Totals build up across knives. If one knife reports 2 fruits, the total is 2 and the method
    // stops below; if the next reports 1, the total is 3, a pop shows 3 and the window starts.
    Modules::evenTheCutCount += count;
    if (Modules::evenTheCutCount < kComboStart) return;
    Modules::MaxCutCount = std::max(Modules::MaxCutCount, Modules::evenTheCutCount);
    // The earlier countdown has to go first, or it would clear the total in the middle of the
    // extended combo.
    t.Kill();
    t = engine::Tweens::To(this, timeCutCount, 1, kComboWindow).OnComplete([] {
        Modules::evenTheCutCount = 0;
        engine::Settings::DeleteKey("CutFirst");
    });
    ShowPopQie(Modules::evenTheCutCount);
    Modules::isGo = false;
}

// Ends the combo at once, with the same reset that the countdown does. Killing the countdown keeps
// it from clearing the total of a following round.
void PopManager::DealEachRound() {
    HOTFIX(DealEachRound);
    t.Kill();
    Modules::evenTheCutCount = 0;
    engine::Settings::DeleteKey("CutFirst");
}

void PopManager::ShowPopQie(int count) {
    HOTFIX(ShowPopQie, count);
    // The previous pop goes back before a new one is taken, so the list holds one at most and
    // ClosePopQie finds the right one at its front.
    if (!_listPopQiePool.empty()) ClosePopQie();
    engine::SceneObject* pop = Take(*this, "PopQieObj", _listPopQiePool);
    if (!pop) return;
    pop->transform().SetLocalPosition(kPopQieStart);
    pop->transform().SetLocalScale(Vec3(kPopQieScale));
    // The count is written before the object is activated, so a reused pop does not appear with
    // its former number.
    if (auto* pie = pop->GetComponentInChildren<PopPie>(true)) pie->SetNum(count);
    pop->SetActive(true);
    timeCount = 0;
    // A stay still running from the previous pop would otherwise close this one early.
    _popQieTween.Kill();
    engine::Ref<PopManager> self = this;
    Linear(engine::Tweens::LocalMove(&pop->transform(), kPopQieEnd, kPopQieSlide)).OnComplete([self] {
        if (!self) return;
        self->_popQieTween = engine::Tweens::To(self.Get(), self->timeCount, 1, kPopQieStay).OnComplete([self] {
            if (self) self->ClosePopQie();
        });
    });
}

void PopManager::ClosePopQie() {
    HOTFIX(ClosePopQie);
    Release(_listPopQiePool);
}

// ---- the coin burst ----

void PopManager::UseCoinAni() {
    // Starts nothing without a positive score, as the burst ends by showing that score.
    HOTFIX(UseCoinAni);
    if (AtListScore <= 0) return;
    Vec3 target = _endGoldIconPosTrans ? _endGoldIconPosTrans->position() : Vec3(0);
    BoombToCollectCurrency(kBurstCount, target);
}

void PopManager::BoombToCollectCurrency(int count, engine::Vec3 target) {
    HOTFIX(BoombToCollectCurrency, count, target);
    // A second burst would overwrite parentOfCurrency and ani while the first still uses them, so
    // the request is dropped.
    if (isPlaying()) return;
    engine::SceneObject& holder = engine::SceneObject::Create("parentOfCurrency");
    holder.transform().SetParent(&transform());
    holder.transform().SetPosition(Vec3(0));
    holder.transform().SetLocalScale(Vec3(1));
    parentOfCurrency = &holder;
    // Content keeps the divisor above 0; were it not, the burst shows the most coins.
    int coins = maxCurrency > 0 ? std::clamp((count / maxCurrency) * maxIcon, minIcon, maxIcon) : maxIcon;
    ani = engine::StartRoutine(this, Burst(coins, target));
}

// Runs over many frames and needs parentOfCurrency set beforehand. Without a coin image or a
// holder there are no coins, yet the phases still pass and the score pop still follows.
engine::Routine PopManager::Burst(int count, engine::Vec3 target) {
    HOTFIX_ROUTINE(Burst, count, target);
    std::vector<engine::Ref<engine::Transform>> coins;
    if (coinImage && parentOfCurrency) {
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& coin = engine::Scene::Current().Instantiate(coinImage->gameObject());
            coin.SetActive(true);
            coin.transform().SetParent(&parentOfCurrency->transform());
            coin.transform().SetLocalScale(Vec3(kCoinScale));
            coins.emplace_back(&coin.transform());
        }
    }
    // The coins burst apart ...
    std::vector<Vec3> burstTo;
    for (auto& coin : coins) {
        engine::Vec2 offset = engine::Random::InsideUnitCircle() * range;
        // A coin that is gone still gets an entry, here and in the gather phase, so that one index
        // fits all the vectors.
        Vec3 from = coin ? coin->position() : Vec3(0);
        burstTo.push_back(from + Vec3(offset.x, offset.y, 0));
    }
    float timer = 0;
    while (timer < timeToBoom) {
        timer += engine::Time::deltaTime();
        for (size_t i = 0; i < coins.size(); ++i)
            if (coins[i]) {
                Vec3 at = coins[i]->position();
                // The fraction applies to the way still left, so coins start fast and slow down.
                // With timeToBoom 0.4 and frames of 0.1 seconds, they have covered 25, 62.5, about
                // 90.6 and 100 percent. The cap at 1 stops a long frame from overshooting.
                coins[i]->SetPosition(at + (burstTo[i] - at) * std::min(timer / timeToBoom, 1.0f));
            }
        auto frame = engine::NextFrame();
        co_await frame;
    }
    // ... rest a moment ...
    auto rest = engine::WaitSeconds(timeToStop);
    co_await rest;
    // ... and gather at the gold icon.
    std::vector<Vec3> from;
    // Starts are fixed once here, so the gathering runs at even speed: the same 0.4 seconds would
    // give 25, 50, 75 and 100 percent.
    for (auto& coin : coins) from.push_back(coin ? coin->position() : Vec3(0));
    timer = 0;
    while (timer < timeToCollect) {
        timer += engine::Time::deltaTime();
        float k = std::min(timer / timeToCollect, 1.0f);
        for (size_t i = 0; i < coins.size(); ++i)
            if (coins[i]) coins[i]->SetPosition(from[i] + (target - from[i]) * k);
        auto frame = engine::NextFrame();
        co_await frame;
    }
    if (parentOfCurrency) engine::Scene::Current().Destroy(parentOfCurrency.Get());
    parentOfCurrency = nullptr;
    // The pop runs as its own routine, so ani can be cleared right away and a new burst may start
    // while the score still rises.
    engine::StartRoutine(this, SpawnAtListScrore());
    ani = 0;
}

// Does nothing unless a burst is running. A stopped burst shows no score pop, since starting that
// pop is one of its last steps.
void PopManager::StopAni() {
    HOTFIX(StopAni);
    if (!isPlaying()) return;
    // This reaches every routine started on the manager, so flights still waiting to launch are
    // lost as well. Flights already launched run on UpdateHostMgr and go on.
    engine::StopAllRoutines(this);
    ani = 0;
    if (parentOfCurrency) engine::Scene::Current().Destroy(parentOfCurrency.Get());
    parentOfCurrency = nullptr;
}

bool PopManager::isPlaying() const {
    HOTFIX(isPlaying);
    // The id alone is not enough: a routine that ended without reaching its last line leaves it
    // set.
    return ani != 0 && engine::IsRoutineRunning(ani);
}

namespace {
// The end of the sign-in flight: the sign-in panel's own end point, through the panel manager.
engine::SceneObject* SignInFlightEnd() {
    PanelManager* panels = Placed(PanelManager::Instance);
    if (!panels) return nullptr;
    engine::Ref<DaysMgr> days = panels->_signInPalObj->GetComponent<DaysMgr>();
    return days->_signInHbEndTrans.Get();
}
}  // namespace

// ---- the red-packet flights ----

void PopManager::OfflineHbAni(EndTrans type) {
    HOTFIX(OfflineHbAni, type);
    if (type == EndTrans::_signIn) {
        // Looked up only while unset; if no end is found the field stays null and the next sign-in
        // flight tries again.
        if (!_signInHbEndTrans)
            if (engine::SceneObject* end = SignInFlightEnd()) _signInHbEndTrans = &end->transform();
        _hbEndTrans = _signInHbEndTrans;
    } else {
        auto screen = gm.As<Fruit::GameManager>();
        // The play screen's own end point wins; the manager's field serves only when gm is not a
        // GameManager.
        _hbEndTrans = screen ? screen->_offLineHbEndTrans : _offLineHbEndTrans;
    }
    if (_outlineHbAniTrans)
        for (engine::Transform* child : _outlineHbAniTrans->Children()) child->gameObject().SetActive(true);
    engine::StartRoutine(this, LaunchFlights(type));
}

// Waits before each launch, the first included: three icons leave about 0.1, 0.2 and 0.3 seconds
// after the start.
engine::Routine PopManager::LaunchFlights(EndTrans type) {
    HOTFIX_ROUTINE(LaunchFlights, type);
    int count = _outlineHbAniTrans ? _outlineHbAniTrans->childCount() : 0;
    for (int i = 0; i < count; ++i) {
        auto gap = engine::WaitSeconds(kFlightLaunchGap);
        co_await gap;
        LaunchFlight(i, type);
    }
}

void PopManager::LaunchFlight(int index, EndTrans type) {
    HOTFIX(LaunchFlight, index, type);
    // The child count was read before the waits, and children may have been removed since.
    if (!_outlineHbAniTrans || index >= _outlineHbAniTrans->childCount()) return;
    bool first = index % 2 == 0;
    std::vector<TransformRef>& path = type == EndTrans::_signIn ? (first ? wayPointSignIn : wayPointSignInTwo)
                                                                : (first ? wayPointAtList : wayPointAtListTwo);
    std::vector<Vec3>& line = type == EndTrans::_signIn ? (first ? linePointListSignIn : linePointListSignInTwo)
                                                        : (first ? linePointListAtList : linePointListAtListTwo);
    engine::Transform* icon = _outlineHbAniTrans->GetChild(index);
    if (path.size() < 2) return;
    // These writes change the member list itself. A null end point is skipped later, and the curve
    // then ends at the last waypoint that is set.
    path.front() = icon;
    path.back() = _hbEndTrans;
    line = InitSignInPath(path);
    // The routine gets the points by value, because the next launch on the same list replaces the
    // member while this icon is still flying. The local position is read now, before the first
    // move, so that it can be restored.
    UpdateHostMgr::GetInstance().StartRoutine(SignInMove(icon, icon->localPosition(), line));
}

engine::Routine PopManager::SignInMove(TransformRef obj, engine::Vec3 localStart, std::vector<engine::Vec3> points) {
    HOTFIX_ROUTINE(SignInMove, obj, localStart, points);
    // Starts at the second point, as the icon already stands on the first. Writing j + 1 on the
    // left keeps an empty list from wrapping around below zero. Eleven points give ten moves with
    // about 0.1 seconds of waiting.
    for (size_t j = 0; j + 1 < points.size(); ++j) {
        if (obj) obj->SetPosition(points[j + 1]);
        auto step = engine::WaitSeconds(kFlightStep);
        co_await step;
    }
    auto linger = engine::WaitSeconds(kFlightLinger);
    co_await linger;
    if (!obj) co_return;
    obj->gameObject().SetActive(false);
    // Put back only after hiding, so the jump to the starting place is not seen and the next run
    // begins there.
    obj->SetLocalPosition(localStart);
}

// Builds only the first ranking curve, from the waypoints as they stand; a later launch of an even
// icon replaces it.
void PopManager::InitSignInPath() {
    HOTFIX_OVERLOAD(InitSignInPath, void());
    linePointListAtList = InitSignInPath(wayPointAtList);
}

// Turns waypoints into curve points in world space. Unset waypoints are skipped, and so is a
// position equal to any earlier one, not just its neighbour: A, B, A gives A, B.
std::vector<engine::Vec3> PopManager::InitSignInPath(std::vector<TransformRef> points) {
    HOTFIX_OVERLOAD(InitSignInPath, std::vector<engine::Vec3>(std::vector<TransformRef>), points);
    std::vector<Vec3> at;
    for (const auto& p : points) {
        if (!p) continue;
        Vec3 world = p->position();
        if (std::find(at.begin(), at.end(), world) == at.end()) at.push_back(world);
    }
    return BezierUtils::GetBeizerPointList(pointCount, at);
}

// Slides an object in local space for 0.2 to 0.5 seconds, then hides it and sets it to start.
// Nothing goes back to a pool, so the caller keeps the object.
void PopManager::HbsPop(TransformRef obj, engine::Vec3 end, engine::Vec3 start) {
    HOTFIX(HbsPop, obj, end, start);
    if (!obj) return;
    float seconds = engine::Random::Range(kHbsPopMin, kHbsPopMax);
    Linear(engine::Tweens::LocalMove(obj.Get(), end, seconds)).OnComplete([obj, start] {
        if (!obj) return;
        obj->gameObject().SetActive(false);
        obj->SetLocalPosition(start);
    });
}

void PopManager::TestAni() {
    HOTFIX(TestAni);
}

void PopManager::FinAni() {
    HOTFIX(FinAni);
}

void PopManager::RPTxtAni() {
    HOTFIX(RPTxtAni);
}
