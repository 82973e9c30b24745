/*
 * Plays the game from outside its rules: it reads the scene, decides and injects taps. A frame of
 * play first observes progress, then names the screen, perhaps asks for a screenshot, acts unless
 * a cooldown runs, and at last runs the engine's frame. The raycast snapshot, the throw point, the
 * claims on fruit and the tap hash all go by the bot's frame count, which moves on only in
 * IdleFrame, so every way of driving the bot has to end there. Random taps and pauses take the
 * place of the decisions in MonkeyFrame.
 */
#include "Bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/Screen.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Settings.h"
#include "engine/window/App.h"
#include "engine/window/Input.h"
#include "game/core/Modules.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/ui/PanelManager.h"
#include "standin/host/StandinHost.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPhysicsStep = 0.02f;         // the throw's force acts for one step
// One and a half frames, or 0.025 s.
constexpr float kTapLatency = 1.5f * kFrame;  // from the tap to the knife's first move
constexpr float kKnifeTip = 0.62f;            // half the scaled knife's collider
constexpr float kFruitRadius = 0.5f;
constexpr float kAimTolerance = 0.3f;  // how far off the lane a fruit may be foretold and still be cut
constexpr float kBombClearance = 1.0f;
constexpr float kFieldTop = 5.0f;
constexpr int kPanelCooldown = 30;
constexpr int kClaimMargin = 6;  // frames a fruit stays claimed past the knife's foretold arrival
constexpr int kHomeCooldown = 20;
// With nothing foretold to hit, throw at what is nearest, and through a bomb in the way: a bomb
// costs no life, and a fruit that turns opposite a bomb on its shape is reached no other way.
constexpr int kImpatientFrames = 60 * 8;
constexpr int kPanelPatience = 60 * 5;  // then a pop-up with no known way out gets any control
constexpr int kShotSettle = 40;
constexpr size_t kMostShots = 60;

// Buttons that lead on, best first: the level-complete panel's next level, the miss panel's give-up,
// and the ways out of the other pop-ups.
const char* const kWaysOn[] = {"ClickNextLevel", "ClickAgain", "CloseThreeKnifePanel",
                               "CloseMe",        "ClosePanel", "NoThanks"};

// Gives the first active, unthrown knife within 0.001 of the middle, or null when there is none.
KnifeScript* WaitingKnife() {
    if (!KnifeManager::Instance) return nullptr;
    for (auto& k : KnifeManager::Instance->knifeList) {
        if (!k || !k->gameObject().activeInHierarchy() || k->clicked) continue;
        if (std::fabs(k->transform().position().x) > 1e-3f) continue;  // the middle knife decides
        return k.Get();
    }
    return nullptr;
}

bool Showing(const engine::Ref<engine::SceneObject>& o) {
    return o && o->activeInHierarchy();
}

// The cast matters because tolower is undefined for negative values, which a plain char can hold.
std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One FNV-1a round for each byte, lowest first, so the result does not depend on the machine's
// byte order. The order of calls does change it.
void Fold(uint64_t& h, uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        h ^= (v >> (8 * i)) & 0xff;
        h *= 1099511628211ull;
    }
}

}  // namespace

// An empty folder turns screenshots off, here and in MaybeShoot.
Bot::Bot(uint64_t seed, std::filesystem::path shots) : random_(seed), shots_(std::move(shots)) {
    if (!shots_.empty()) std::filesystem::create_directories(shots_);
}

void Bot::Observe() {
    Fruit::GameManager* gm = tracker_.Observe();
    int level = engine::Settings::IsOpen() ? engine::Settings::GetInt("LevCount") : 0;
    // Levels are counted by difference, so a step from 5 to 7 adds two wins. A negative last level
    // means none has been seen yet, and a saved game's first reading is then no win.
    if (lastLevel_ >= 0 && level > lastLevel_) {
        levelsWon_ += level - lastLevel_;
        lastProgress_ = GameSeconds();
    }
    // A reading of 0 is not kept. After 5, 0, 6 the last level is still 5 and one win is counted,
    // not six.
    if (level > 0) lastLevel_ = level;
    size_t fruit = tracker_.FruitCount();
    if (fruit < lastFruit_) lastProgress_ = GameSeconds();
    lastFruit_ = fruit;
    if (gm && gm->activeFruitCont) {
        // Cuts the name at its first parenthesis, so that "Ring(Clone)" and "Ring" count as one
        // shape.
        std::string name = gm->activeFruitCont->GetName();
        if (auto cut = name.find('('); cut != std::string::npos) name.resize(cut);
        shapes_.insert(name);
    }
    PanelManager* pm = PanelManager::Instance.Get();
    bool miss = pm && Showing(pm->_knifeMissedObj);
    // Counted only on the frame the panel appears, however long it stays up.
    if (miss && !wasMissShown_) ++lostRuns_;
    wasMissShown_ = miss;
}

const engine::RaycastSnapshot& Bot::Under() const {
    // Taken at most once a frame and shared by the throw point, the panel handling and the
    // screenshots.
    if (underFrame_ != frames_) under_.Take(), underFrame_ = frames_;
    return under_;
}

engine::Vec2 Bot::ThrowPoint() const {
    // Asked more than once between two frames, when nothing can have moved.
    if (throwPointFrame_ == frames_) return throwPoint_;
    static const engine::Vec2 kSpots[] = {{0.5f, 0.55f}, {0.5f, 0.45f}, {0.35f, 0.5f}, {0.65f, 0.5f}, {0.5f, 0.65f}};
    // Marked as done before the search, so a frame with every spot covered is remembered too. A
    // negative x then tells the callers that there is nowhere to tap.
    throwPointFrame_ = frames_;
    throwPoint_ = {-1, -1};
    std::vector<engine::Vec2> spots;
    for (engine::Vec2 s : kSpots) spots.push_back({s.x * engine::Screen::width(), s.y * engine::Screen::height()});
    std::vector<bool> empty = Controls::Empty(Under(), spots);
    for (size_t i = 0; i < spots.size(); ++i)
        if (empty[i]) return throwPoint_ = spots[i];
    return throwPoint_;
}

Bot::Screen Bot::Look() {
    // This has to come first, as the lines below use the panel manager without a check.
    if (!Modules::_gameIsCanStart || !KnifeManager::Instance || !PanelManager::Instance) return Screen::Starting;
    if (standin::StandinHost::Showing().kind != standin::StandinHost::Placeholder::Kind::None) return Screen::Panel;
    // With a control over each of the candidate spots, the screen is treated as a panel even if no
    // panel flag is set.
    if (PanelManager::_panelShow || ThrowPoint().x < 0) return Screen::Panel;
    PanelManager* pm = PanelManager::Instance.Get();
    if (Showing(pm->_knifeMissedObj) || Showing(pm->_levelCompObj)) return Screen::Panel;
    // A knife that waits to be made playable starts the level at the next tap on empty space.
    KnifeScript* knife = WaitingKnife();
    if (!Modules::_isGame || (knife && knife->Playable == 0)) return Screen::Home;
    return Screen::Play;
}

void Bot::Tap(engine::Vec2 screen) {
    engine::Input::InjectTap(screen);
    Fold(tapHash_, uint64_t(frames_));
    // x fills the upper 32 bits and y the lower, so swapped coordinates give another value.
    Fold(tapHash_, uint64_t(std::lround(screen.x)) << 32 | uint64_t(std::lround(screen.y)));
}

// Solves h = v t - g t²/2 for the earlier root, the knife on its way up. With v 20, g 10 and h 15
// the root is of 400 - 300, so t is (20 - 10) / 10 = 1 s, plus the latency.
float Bot::FlightTime(float fromY, float toY) const {
    KnifeScript* k = WaitingKnife();
    float mass = 1, scale = 1;
    if (k && k->mRigidbody) mass = std::max(k->mRigidbody->mass, 1e-3f), scale = k->mRigidbody->gravityScale;
    float v = KnifeScript::kThrowForce * kPhysicsStep / mass;
    float g = -engine::Physics2D::gravity().y * scale;
    float h = toY - fromY;
    if (h <= 0) return kTapLatency;
    // With next to no gravity the formula below would divide by almost zero, so the flight is
    // taken as straight.
    if (g <= 1e-4f) return kTapLatency + h / v;
    float d = v * v - 2 * g * h;
    // The knife would turn back before that height. The huge time then fails the one-second limit
    // in TryThrow.
    if (d < 0) return 1e9f;
    return kTapLatency + (v - std::sqrt(d)) / g;
}

bool Bot::TryThrow() {
    KnifeScript* knife = WaitingKnife();
    if (!knife || knife->cantPlay || knife->Playable == 0 || Modules::isGameOver) return false;
    engine::Vec3 kp = knife->transform().position();
    float lane = kp.x, tip = kp.y + kKnifeTip;
    // Where each target crosses the knife's height, its place then; a few rounds settle the time.
    auto crossing = [&](const TargetTracker::Target& t, engine::Vec2* at) {
        // Flight time depends on where the fruit will be, and that on the flight time, so the two
        // are worked out in turn. The aim is the fruit's lower edge, half a unit under its centre.
        float time = FlightTime(tip, t.position.y - kFruitRadius);
        engine::Vec2 p = tracker_.Predict(t, time);
        for (int i = 0; i < 3; ++i) {
            time = FlightTime(tip, p.y - kFruitRadius);
            p = tracker_.Predict(t, time);
        }
        *at = p;
        return time < 1.0f && p.y > tip && p.y < kFieldTop;
    };
    // Counts only the calls with a playable knife, so cooldown frames are left out. Only a throw
    // sets it back to zero.
    bool impatient = ++waitFrames_ > kImpatientFrames;
    // A claim ends when its frame is reached or its fruit no longer exists, and the fruit may be
    // aimed at again.
    std::erase_if(claims_, [this](const Claim& c) { return c.until <= frames_ || !c.target; });
    auto claimed = [this](const TargetTracker::Target& t) {
        return std::any_of(claims_.begin(), claims_.end(),
                           [&](const Claim& c) { return c.target.Get() == t.object.Get(); });
    };
    bool good = false;
    float nearest = 1e9f;
    std::vector<Claim> aimed;
    for (const auto& t : tracker_.Targets()) {
        engine::Vec2 p;
        if (t.bomb) {
            // Leaves the whole method, so one bomb near the lane forbids the throw whatever fruit
            // was found before it.
            if (!impatient && crossing(t, &p) && std::fabs(p.x - lane) < kBombClearance) return false;
            continue;
        }
        // A fruit that a knife in flight will cut is no target for the next.
        if (claimed(t) || !crossing(t, &p)) continue;
        float off = std::fabs(p.x - lane);
        nearest = std::min(nearest, off);
        float time = FlightTime(tip, p.y - kFruitRadius);
        // Claims reach twice as far as aiming: a fruit 0.45 off the lane does not justify a throw
        // but is claimed, as the knife may still cut it. A flight of 0.26 s is 15 whole frames, so
        // with the margin the claim lasts 21.
        if (off < 2 * kAimTolerance) aimed.push_back({t.object, frames_ + int64_t(time / kFrame) + kClaimMargin});
        if (off < kAimTolerance) good = true;
    }
    if (!good && !(impatient && nearest < 2 * kAimTolerance)) return false;
    engine::Vec2 where = ThrowPoint();
    if (where.x < 0) return false;
    Tap(where);
    // Claims are stored only once the tap is made, so a throw given up above blocks no fruit.
    claims_.insert(claims_.end(), aimed.begin(), aimed.end());
    ++throws_;
    waitFrames_ = 0;
    cooldown_ = 2;
    return true;
}

void Bot::HandlePanel() {
    using Kind = standin::StandinHost::Placeholder::Kind;
    const auto& shown = standin::StandinHost::Showing();
    // The dialog is left up for 60 frames before it is answered, and no tap is made meanwhile.
    if (shown.kind == Kind::BindDialog) {
        // The host's own dialog, not the game's: it is answered as a player would, declining.
        if (panelFrames_ > 60) standin::StandinHost::AnswerBind(false);
        return;
    }
    if (shown.kind != Kind::None) return;  // a video or interstitial ends by itself
    std::vector<Controls::Control> controls = Controls::Visible(Under());
    // The outer loop runs over the names, so a better way on wins wherever its control stands in
    // the list.
    for (const char* way : kWaysOn) {
        for (const auto& c : controls) {
            if (std::find(c.methods.begin(), c.methods.end(), way) == c.methods.end()) continue;
            Tap(c.screen);
            cooldown_ = kPanelCooldown;
            return;
        }
    }
    // Next best is a control that sounds like a way out, by "close" in a method or by "close" or
    // "back" in its object's name, in any case.
    for (const auto& c : controls) {
        bool closes = false;
        for (const auto& m : c.methods) closes |= Lower(m).find("close") != std::string::npos;
        std::string name = Lower(c.object ? c.object->GetName() : "");
        closes |= name.find("close") != std::string::npos || name.find("back") != std::string::npos;
        if (!closes) continue;
        Tap(c.screen);
        cooldown_ = kPanelCooldown;
        return;
    }
    if (panelFrames_ > kPanelPatience && !controls.empty()) {
        Tap(controls[random_() % controls.size()].screen);
        cooldown_ = kPanelCooldown;
        // Starts the wait again, so a panel that stays gets another random tap only after more
        // than 300 further frames.
        panelFrames_ = 0;
    }
}

void Bot::MaybeShoot(Screen screen) {
    if (shots_.empty() || shotKeys_.size() >= kMostShots) return;
    // Indexed by the value of Screen, so the names must keep the order of that enum.
    static const char* const kNames[] = {"starting", "home", "play", "panel"};
    std::string key = kNames[int(screen)];
    if (screen == Screen::Panel || screen == Screen::Home) {
        // A set drops repeats and sorts, so the key does not change with the order in which
        // controls are found.
        std::set<std::string> owners;
        for (const auto& c : Controls::Visible(Under())) {
            // The control's panel: the path's first four steps.
            size_t at = 0;
            // Searching from one past the last slash skips a leading one:
            // "/UI/Canvas/Shop/Panel/Close" is cut to "/UI/Canvas/Shop/Panel". A shorter path is
            // kept whole.
            for (int i = 0; i < 4 && at != std::string::npos; ++i) at = c.path.find('/', at + 1);
            owners.insert(c.path.substr(0, at));
        }
        for (const auto& o : owners) key += "|" + o;
    }
    if (key != pendingKey_) {
        pendingKey_ = key;
        pendingFrames_ = 0;
        return;
    }
    // Testing for equality makes a view due once, on its 40th unchanged frame. Any change of key
    // starts the count again, so a panel still sliding in is not taken.
    if (++pendingFrames_ != kShotSettle || shotKeys_.count(key)) return;
    shotKeys_.insert(key);
    auto file = shots_ / fmt::format("{:02}-{}.png", shotKeys_.size(), kNames[int(screen)]);
    engine::App::RequestScreenshot(file);
}

void Bot::PlayFrame() {
    Observe();
    Screen screen = Look();
    MaybeShoot(screen);
    if (screen == Screen::Panel)
        ++panelFrames_;
    else
        panelFrames_ = 0;
    // A cooldown holds back only the action. Observing, counting panel frames and running the
    // engine go on.
    if (cooldown_ > 0) {
        --cooldown_;
    } else {
        switch (screen) {
            case Screen::Starting:
                break;
            case Screen::Home:
                if (!Modules::user_ad_max) {
                    if (engine::Vec2 p = ThrowPoint(); p.x >= 0) Tap(p), cooldown_ = kHomeCooldown;
                }
                break;
            case Screen::Play:
                TryThrow();
                break;
            case Screen::Panel:
                HandlePanel();
                break;
        }
    }
    IdleFrame();
}

void Bot::MonkeyFrame() {
    Observe();
    std::uniform_int_distribution<int> pick(0, 99);
    // Pauses last 1 to 100 frames and are counted here, since the loop keeps running frames while
    // the scene is paused. No random action is drawn until the pause is over.
    if (pauseFrames_ > 0) {
        if (--pauseFrames_ == 0) engine::Scene::Current().SetPaused(false);
    } else {
        int r = pick(random_);
        // Of 100 equal draws, 12 tap anywhere and 8 tap a visible control. A 20 pauses one time in
        // ten, so about once in 1,000 draws, and a 21 deals with a placeholder if one is up.
        if (r < 12) {
            std::uniform_real_distribution<float> u(0, 1);
            Tap({u(random_) * engine::Screen::width(), u(random_) * engine::Screen::height()});
        } else if (r < 20) {
            auto controls = Controls::Visible(Under());
            if (!controls.empty()) Tap(controls[random_() % controls.size()].screen);
        } else if (r == 20 && pick(random_) < 10) {
            engine::Scene::Current().SetPaused(true);
            pauseFrames_ = 1 + pick(random_);
        } else if (r == 21 && standin::StandinHost::Showing().kind != standin::StandinHost::Placeholder::Kind::None) {
            if (standin::StandinHost::Showing().kind == standin::StandinHost::Placeholder::Kind::BindDialog)
                standin::StandinHost::AnswerBind(pick(random_) < 50);
            else
                standin::StandinHost::CloseEarly();
        }
    }
    IdleFrame();
}

void Bot::IdleFrame() {
    engine::App::RunFrame();
    // Counted after the frame has run, which makes the cached snapshot and throw point stale just
    // when the scene may have changed.
    ++frames_;
}

uint64_t Bot::StateHash() const {
    // Works on a copy, so asking for the hash does not disturb the running one.
    uint64_t h = tapHash_;
    Fold(h, uint64_t(levelsWon_));
    Fold(h, uint64_t(frames_));
    // The keys' order is part of the hash. Going through int64_t widens a negative setting with
    // its sign.
    for (const char* key : {"LevCount", "Coins", "KnifeSel", "first", "Guide"})
        Fold(h, uint64_t(int64_t(engine::Settings::GetInt(key))));
    if (auto* gm = engine::Scene::Current().FindObjectOfType<Fruit::GameManager>()) Fold(h, uint64_t(gm->ScoreCount));
    return h;
}
