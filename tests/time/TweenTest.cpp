/*
 * Checks easing curves, single tweens, sequences and tween-based timers by running frames of 1/60
 * s and comparing values with numbers worked out by hand. A tween is tied to an owner, writes its
 * value as frames pass and reports through callbacks; the returned handle can steer it and can
 * still be asked once it has ended. Many tests set a linear ease to keep the sums simple, as the
 * default is OutQuad.
 */
#include <cmath>

#include "TimeFixture.h"
#include "engine/scene/Log.h"
#include "engine/time/Tweens.h"

using namespace engine;

namespace {

struct Holder : Component {
    float value = 0;
};

// The scene owns the new object, so the reference is good until the object is destroyed or the
// fixture clears the scene.
Holder& MakeHolder(const char* name = "Holder") {
    return SceneObject::Create(name).AddComponent<Holder>();
}

}  // namespace

TEST(Easing, KnownValuesAndEnds) {
    struct Row {
        Ease ease;
        float t;
        float expected;
    };
    // InQuad at 0.5 is 0.5² = 0.25, and InOutQuad at 0.25 is 2 · 0.25² = 0.125. The Back and
    // Elastic rows leave 0..1 on purpose, so results must not be clamped.
    const Row rows[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InQuint, 0.5f, 0.03125f},    {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.292893f},     {Ease::OutSine, 0.5f, 0.707107f},   {Ease::InOutSine, 0.25f, 0.146447f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InCirc, 0.5f, 0.133975f},
        {Ease::OutCirc, 0.5f, 0.866025f},    {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f}, {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(EaseValue(r.ease, r.t), r.expected, 1e-4) << "ease " << static_cast<int>(r.ease) << " at " << r.t;
    }
    // Runs through the eases by number, so they must count up from 0 without gaps, and one placed
    // after InOutBounce would not be reached.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 1), 1) << e;
        // Just before the end the value must already be close to 1, which catches a curve that is
        // right only because its last point is set by hand.
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.999f), 1, 0.05) << e;
    }
}

TEST_F(TimeTest, ValueTweenIsOutQuadAndCompletesOnceAtItsEnd) {
    Holder& h = MakeHolder();
    h.value = 2;
    int completions = 0;
    int updates = 0;
    // The tween writes straight into the field it is given, so that field has to live as long as
    // the owner.
    Tween t = Tweens::To(&h, h.value, 4, 0.5f).OnComplete([&] { ++completions; }).OnUpdate([&] { ++updates; });
    // Creating a tween changes nothing; the first write comes with a frame.
    EXPECT_FLOAT_EQ(h.value, 2);
    Frames(15);  // a quarter of a second: half way in time
    // OutQuad half way in time is 1 - 0.5² = 0.75 of the distance: 2 + 2 · 0.75 = 3.5.
    EXPECT_NEAR(h.value, 2 + 2 * 0.75f, 1e-4);
    EXPECT_TRUE(t.IsPlaying());
    // Frame 29 of 30: one step short of the end, so it must not have completed yet.
    Frames(14);
    EXPECT_LT(h.value, 4);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(h.value, 4);
    EXPECT_EQ(completions, 1);
    // One update per frame, the last one included.
    EXPECT_EQ(updates, 30);
    EXPECT_FALSE(t.IsActive());
    Frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TimeTest, DelayReadsTheStartWhenItEnds) {
    Holder& h = MakeHolder();
    Tween t = Tweens::To(&h, h.value, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(20);
    h.value = 5;  // changed during the delay: the tween starts from here
    Frames(10);
    EXPECT_FLOAT_EQ(h.value, 5);
    Frames(30);
    // Half way from 5 to 10. A start read when the tween was made, 0, would give 5 here.
    EXPECT_NEAR(h.value, 7.5f, 1e-3);
    Frames(30);
    EXPECT_FLOAT_EQ(h.value, 10);
}

TEST_F(TimeTest, LoopsRestartYoyoIncrementalAndForever) {
    // Restart begins each round at 0. Yoyo turns round, so two loops end at 0 and three at 1.
    // Incremental adds the range each time: 1.5 after 1.5 s, and 3 after its three loops. A count
    // of -1 goes on without end.
    struct Row {
        LoopType type;
        int loops;
        float at;  // seconds
        float expected;
    };
    // Linear 0 -> 1 in 1 s.
    const Row rows[] = {
        {LoopType::Restart, 3, 1.5f, 0.5f},     {LoopType::Restart, 3, 2.25f, 0.25f},
        {LoopType::Restart, 3, 5.0f, 1.0f},     {LoopType::Yoyo, 2, 1.25f, 0.75f},
        {LoopType::Yoyo, 2, 3.0f, 0.0f},        {LoopType::Yoyo, 3, 3.0f, 1.0f},
        {LoopType::Incremental, 3, 1.5f, 1.5f}, {LoopType::Incremental, 3, 9.0f, 3.0f},
        {LoopType::Restart, -1, 100.5f, 0.5f},
    };
    for (const Row& r : rows) {
        Holder& h = MakeHolder();
        int steps = 0;
        int completions = 0;
        Tweens::To(&h, h.value, 1, 1)
            .SetEase(Ease::Linear)
            .SetLoops(r.loops, r.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completions; });
        Seconds(r.at);
        EXPECT_NEAR(h.value, r.expected, 0.02) << "type " << static_cast<int>(r.type) << " at " << r.at;
        int rounds = static_cast<int>(r.at + 1e-3);
        // Steps are whole rounds, capped by the loop count: 5 s with three loops gives 3, and 1.25
        // s with two gives 1. An endless tween has no cap and never completes.
        EXPECT_EQ(steps, r.loops < 0 ? rounds : std::min(rounds, r.loops));
        EXPECT_EQ(completions, r.loops > 0 && r.at >= r.loops ? 1 : 0);
        // Destroyed at once, so that no tween, above all the endless one, goes on calling into
        // this row's counters after they leave scope.
        Scene::Current().DestroyImmediate(&h.gameObject());
    }
}

TEST_F(TimeTest, KillStopsWithoutCompletingUnlessAsked) {
    Holder& a = MakeHolder("A");
    Holder& b = MakeHolder("B");
    Holder& c = MakeHolder("C");
    // The callbacks add 1, 10 and 100, so the sum tells which ones ran: 110 is b and c without a.
    int done = 0;
    Tween ta = Tweens::To(&a, a.value, 1, 1).OnComplete([&] { ++done; });
    Tween tb = Tweens::To(&b, b.value, 1, 1).OnComplete([&] { done += 10; });
    Tween tc = Tweens::To(&c, c.value, 1, 1).SetLoops(-1).OnComplete([&] { done += 100; });
    Frames(30);
    float halfway = a.value;
    ta.Kill();
    tb.Kill(true);
    tc.Complete();
    EXPECT_FLOAT_EQ(a.value, halfway);
    EXPECT_FLOAT_EQ(b.value, 1);
    EXPECT_FLOAT_EQ(c.value, 1);  // the end of the round it was in
    EXPECT_EQ(done, 110);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    EXPECT_FALSE(tc.IsActive());
    // Well past the planned end, to show that a killed tween does not go on.
    Frames(60);
    EXPECT_FLOAT_EQ(a.value, halfway);
    EXPECT_EQ(done, 110);
    Tween none;
    none.Kill();  // a none handle does nothing
    // A handle whose tween is over ignores further orders, so nothing is counted twice.
    ta.Complete();
    EXPECT_EQ(done, 110);
}

TEST_F(TimeTest, DestroyedOwnerEndsItsTweensAndHiddenOwnerKeepsThem) {
    Holder& gone = MakeHolder("Gone");
    Holder& hidden = MakeHolder("Hidden");
    bool goneCompleted = false;
    bool hiddenCompleted = false;
    Tween tg = Tweens::To(&gone, gone.value, 1, 0.5f).OnComplete([&] { goneCompleted = true; });
    Tweens::To(&hidden, hidden.value, 1, 0.5f).OnComplete([&] { hiddenCompleted = true; });
    Tweens::Delay(&hidden.gameObject(), 0.5f, [&] { hidden.value += 10; });
    Frames(5);
    // After this `gone` must not be touched; the checks below use just the handle and the flag.
    Scene::Current().Destroy(&gone.gameObject());
    hidden.gameObject().SetActive(false);
    Frames(40);
    EXPECT_FALSE(goneCompleted);
    EXPECT_FALSE(tg.IsActive());
    EXPECT_TRUE(hiddenCompleted);
    // The tween and the delay are both due on frame 30. The result is 11 because the tween writes
    // its final 1 before the delay adds 10; the other order would overwrite the 10 and leave 1.
    EXPECT_FLOAT_EQ(hidden.value, 11);
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TimeTest, KillByOwnerPauseAndUnscaledTime) {
    Holder& h = MakeHolder();
    Transform& t = h.transform();
    Tweens::Scale(&t, Vec3(2), 1);
    Tweens::Move(&t, Vec3(3, 0, 0), 1);
    Tween own = Tweens::To(&h, h.value, 1, 1);
    // Kill by owner matches the exact owner and returns how many it ended. `own` belongs to the
    // component, not to the transform of the same object, and stays.
    EXPECT_EQ(Tweens::Kill(&t), 2);
    EXPECT_TRUE(own.IsActive());
    own.Pause();
    Frames(30);
    EXPECT_FLOAT_EQ(h.value, 0);
    own.Play();
    // A full second after Play reaches the end, so the 30 paused frames used up none of its time.
    Frames(60);
    EXPECT_FLOAT_EQ(h.value, 1);
    // The scale tween was killed before its first frame and never wrote.
    EXPECT_EQ(t.localScale(), Vec3(1));

    Holder& u = MakeHolder("Unscaled");
    Tweens::To(&u, u.value, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Tween scaled = Tweens::To(&h, h.value, 0, 0.5f);
    // At time scale 0 the tween with SetUpdate(true) still finishes in its 30 frames, while the
    // other stays where it is and still counts as playing.
    Time::SetTimeScale(0);
    Frames(30);
    // The scale is shared by everything that reads Time, so it is put back for what follows.
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(u.value, 1);
    EXPECT_FLOAT_EQ(h.value, 1);
    EXPECT_TRUE(scaled.IsPlaying());
}

TEST_F(TimeTest, TransformTweensMoveScaleAndTurnTheShortWay) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform().SetPosition(Vec3(10, 0, 0));
    SceneObject& o = SceneObject::Create("O");
    // Keeps the local position of 0, so the object starts at the parent's x of 10.
    o.transform().SetParent(&parent.transform(), false);
    Transform& t = o.transform();
    Tweens::Move(&t, Vec3(12, 2, 0), 0.5f).SetEase(Ease::Linear);
    Tweens::ScaleUniform(&t, 0, 0.5f);
    // Set before LocalRotate, so that the turn starts at 350.
    t.SetLocalEulerAngles(Vec3(0, 350, 0));
    Tweens::LocalRotate(&t, Vec3(0, 10, 0), 0.5f).SetEase(Ease::Linear);
    Frames(15);
    // Move aims at a world position: half way from 10 to 12 is 11, which is 1 relative to the
    // parent.
    EXPECT_NEAR(t.position().x, 11, 1e-3);
    EXPECT_NEAR(t.localPosition().x, 1, 1e-3);
    EXPECT_NEAR(t.localEulerAngles().y, 360, 1e-2);  // through 360, not back through 180
    Frames(15);
    EXPECT_NEAR(t.position().y, 2, 1e-4);
    EXPECT_EQ(t.localScale(), Vec3(0));
    // The angle may have run on to 370, so whole turns are taken off before comparing.
    EXPECT_NEAR(std::fmod(t.localEulerAngles().y, 360.0f), 10, 1e-3);
}

TEST_F(TimeTest, ColourFadeAndFillThroughGetterAndSetter) {
    Holder& h = MakeHolder();
    Color colour{1, 0, 0, 1};
    float fill = 0.5f;
    // For values that are not a plain field: the tween reads through the first function and writes
    // through the second. Both capture locals, which must outlive the tween.
    Tweens::ColorTo(
        &h, [&] { return colour; }, [&](Color c) { colour = c; }, Color{0, 0, 1, 1}, 0.5f)
        .SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(colour.r, 0.5f, 1e-3);
    EXPECT_NEAR(colour.b, 0.5f, 1e-3);
    Frames(15);
    // Fade changes alpha alone. It starts after the colour tween has ended, so the two do not
    // write the same colour at once, and the blue reached there stays.
    Tweens::Fade(
        &h, [&] { return colour; }, [&](Color c) { colour = c; }, 0, 0.5f);
    Tweens::Fill(
        &h, [&] { return fill; }, [&](float f) { fill = f; }, 3, 0.5f);
    Frames(30);
    EXPECT_EQ(colour, (Color{0, 0, 1, 0}));
    EXPECT_FLOAT_EQ(fill, 1);  // kept within 0..1
}

TEST_F(TimeTest, SequencePlacesPartsAndCallbacksOnOneTimeLine) {
    Holder& h = MakeHolder();
    Transform& t = h.transform();
    std::vector<std::string> events;
    double t0 = Time::time();
    // Time line in seconds: scale up and move 0 to 0.5, pause to 0.75, callback at 0.75, scale
    // down 0.75 to 1.25. The inserted value tween runs from 0.1 to 0.3 beside them.
    Sequence s = Tweens::NewSequence(&h);
    s.Append(Tweens::Scale(&t, Vec3(2), 0.5f).SetEase(Ease::Linear));
    // Join starts together with the part appended last, so it does not make the sequence longer.
    s.Join(Tweens::Move(&t, Vec3(1, 0, 0), 0.5f).SetEase(Ease::Linear));
    s.AppendInterval(0.25f);
    s.AppendCallback([&] { events.push_back("callback"); });
    // Starts from where the first scale left it (2), read when this part starts.
    s.Append(Tweens::Scale(&t, Vec3(1), 0.5f).SetEase(Ease::Linear).OnComplete([&] { events.push_back("shrunk"); }));
    // Insert takes a time from the start of the sequence and leaves the end where it was, as the
    // duration of 1.25 below shows.
    s.Insert(0.1f, Tweens::To(&h, h.value, 1, 0.2f).SetEase(Ease::Linear));
    s.OnComplete([&] { events.push_back("done"); });
    Frames(15);
    // At 0.25 s the scale is half way from 1 to 2. The inserted tween has run 0.15 of its 0.2 s,
    // hence 0.75.
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-3);
    EXPECT_NEAR(t.position().x, 0.5f, 1e-3);
    EXPECT_NEAR(h.value, 0.75f, 1e-3);
    Frames(15);
    EXPECT_FLOAT_EQ(t.localScale().x, 2);
    EXPECT_TRUE(events.empty());
    Frames(15);  // 0.75 s: the interval is over, the callback ran
    EXPECT_EQ(events, std::vector<std::string>{"callback"});
    EXPECT_FLOAT_EQ(t.localScale().x, 2);
    Frames(15);
    // At 1.0 s the second scale is half way from 2 back to 1. Had it read its start when it was
    // made, it would stand at 1.
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-3);
    Frames(15);
    EXPECT_FLOAT_EQ(t.localScale().x, 1);
    // The last part and the sequence end on the same frame, and the part's callback comes first.
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "shrunk", "done"}));
    EXPECT_NEAR(s.Duration(), 1.25f, 1e-6);
    EXPECT_NEAR(Time::time() - t0, 1.25, 1e-3);
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TimeTest, SequenceLoopsAndKillEndsItsParts) {
    Holder& h = MakeHolder();
    int callbacks = 0;
    int steps = 0;
    Sequence s = Tweens::NewSequence(&h);
    Tween part = Tweens::To(&h, h.value, 1, 0.5f).SetEase(Ease::Linear);
    s.Append(part).AppendCallback([&] { ++callbacks; });
    s.SetLoops(3, LoopType::Restart);
    s.OnStepComplete([&] { ++steps; });
    part.Kill();  // a part runs only through its sequence
    Frames(45);   // 0.75 s: second round, half way
    // Restart puts the value back to the part's start, so the second round passes through 0.5
    // again.
    EXPECT_NEAR(h.value, 0.5f, 1e-3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(steps, 1);
    Frames(45);
    // After 1.5 s all three rounds are over. The callback belongs to the round and ran in each,
    // and the part's handle ends with the sequence.
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(part.IsActive());

    Sequence yoyo = Tweens::NewSequence(&h);
    // The value stands at 1 by now. One round takes 0.5 s, so after 0.75 s it has gone up to 3 and
    // half the way back.
    yoyo.Append(Tweens::To(&h, h.value, 3, 0.5f).SetEase(Ease::Linear)).SetLoops(-1, LoopType::Yoyo);
    Frames(45);
    EXPECT_NEAR(h.value, 2, 1e-3);  // on the way back from 3 to 1
    // An endless sequence has to be stopped by hand. Kill leaves the value where it is.
    yoyo.Kill();
    Frames(15);
    EXPECT_NEAR(h.value, 2, 1e-3);
}

TEST_F(TimeTest, TimersBuiltFromTweens) {
    Holder& h = MakeHolder();
    int ticks = 0;
    bool fired = false;
    Tweens::Delay(&h, 0.2f, [&] { fired = true; });
    Tween poll = Tweens::Repeat(&h, 0.5f, [&] { ++ticks; });
    // The delay of 0.2 s is 12 frames: not yet after 11, fired after one more.
    Frames(11);
    EXPECT_FALSE(fired);
    Frames(1);
    EXPECT_TRUE(fired);
    // Adds up to 2.0 s with the 12 frames above, which is the moment of the fourth tick.
    Seconds(1.8);
    EXPECT_EQ(ticks, 4);  // 0.5, 1.0, 1.5 and 2.0 s
    poll.Kill();
    Seconds(1);
    EXPECT_EQ(ticks, 4);
    // With a count the repeat ends by itself: three more ticks make 7, and the handle goes
    // inactive.
    Tween three = Tweens::Repeat(
        &h, 0.1f, [&] { ++ticks; }, 3);
    Seconds(1);
    EXPECT_EQ(ticks, 7);
    EXPECT_FALSE(three.IsActive());
}

TEST_F(TimeTest, CallbackFaultIsLoggedAndOthersGoOn) {
    Holder& h = MakeHolder();
    bool other = false;
    // The count may already hold earlier faults, so the difference is compared.
    int64_t faults = Log::FaultCount();
    Tweens::Delay(&h, 0.1f, [] { throw std::runtime_error("boom"); });
    // Due on the same frame as the throwing one and made after it, so it shows that the exception
    // does not cut the round of callbacks short.
    Tweens::Delay(&h, 0.1f, [&] { other = true; });
    Frames(10);
    EXPECT_EQ(Log::FaultCount(), faults + 1);
    EXPECT_TRUE(other);
    EXPECT_FALSE(Tweens::Delay(nullptr, 1, [] {}).IsActive());  // no owner, no tween
}
