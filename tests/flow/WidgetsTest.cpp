// The home-screen buttons and widgets, and the small play-screen behaviours.
#include "../scenario/Scenario.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/core/ResMgr.h"
#include "game/gameplay/SpriteAnimation.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AutoDeactive.h"
#include "game/ui/BtnGroup.h"
#include "game/ui/CountDown.h"
#include "game/ui/MultipleLinkButton.h"

namespace {

// Adds nothing to the scenario; each test places the scene it needs.
class WidgetsTest : public scenario::SceneScenario {};

TEST_F(WidgetsTest, AHomeButtonIsLockedForTwoSecondsAfterAPress) {
    PlaceFile("PlayScreen.yaml");
    Frames(1);
    auto& buttons = *engine::Scene::Current().FindObjectOfType<BtnGroup>();
    buttons.BtnWeaponShopClick();
    EXPECT_EQ(HostCallsWith("MobOnEvent", "click_weaponBtn"), 1);
    // The host call shows that the press took effect, and the flag stays false while the lock
    // lasts.
    EXPECT_FALSE(buttons.isCanClickBtnWeaponShop);
    Seconds(1);
    // Pressed one second into the lock: ignored, so the host call count stays at 1.
    buttons.BtnWeaponShopClick();
    EXPECT_EQ(HostCallsWith("MobOnEvent", "click_weaponBtn"), 1);
    // 2.1 seconds after the first press. The ignored press must not have restarted the lock, or it
    // would last until second 3.
    Seconds(1.1);
    EXPECT_TRUE(buttons.isCanClickBtnWeaponShop);
    buttons.BtnWeaponShopClick();
    EXPECT_EQ(HostCallsWith("MobOnEvent", "click_weaponBtn"), 2);
    // Each button has its own lock.
    EXPECT_TRUE(buttons.isCanClickButSignIn);
    buttons.ButSignInClick();
    EXPECT_FALSE(buttons.isCanClickButSignIn);
    EXPECT_FALSE(buttons.isCanClickBtnWeaponShop);
}

TEST_F(WidgetsTest, UnderTheDailyLimitTheKnifeButtonOnlySaysSo) {
    PlaceFile("PlayScreen.yaml");
    Frames(1);
    auto& buttons = *engine::Scene::Current().FindObjectOfType<BtnGroup>();
    Modules::user_ad_max = true;
    // With the daily limit reached the press does not even lock the button, so it can be used as
    // soon as the limit is lifted.
    buttons.BtnKnifeClick();
    EXPECT_TRUE(buttons.isCanClickBtnKnife);
    // The flag is static and would outlast this test, so it also has to be false again for the
    // tests that follow.
    Modules::user_ad_max = false;
    buttons.BtnKnifeClick();
    EXPECT_FALSE(buttons.isCanClickBtnKnife);
}

TEST_F(WidgetsTest, TheWithdrawalButtonDismissesTheGuideAtLevelTwo) {
    PlaceFile("PlayScreen.yaml");
    Frames(1);
    auto& buttons = *engine::Scene::Current().FindObjectOfType<BtnGroup>();
    engine::SceneObject& guide = *engine::Scene::Current().FindByPath("Play/GameManager/Canvas/TxGuide");
    // Switched on first, so that its disappearance can be put down to the click.
    guide.SetActive(true);
    engine::Settings::SetInt("LevCount", 2);
    buttons.ButTxClick();
    EXPECT_FALSE(guide.activeSelf());
    // Dismissing the guide is also stored, not just shown.
    EXPECT_EQ(engine::Settings::GetInt("TxGuide"), BtnGroup::kTxGuideDone);
}

TEST_F(WidgetsTest, ACountdownShowsItsTimeAndCountsDownOnceASecond) {
    // The label starts inactive, so the check after Init shows that Init switches it on.
    engine::SceneObject& obj = Place(
        "name: Timer\ncomponents:\n  - type: CountDown\n    mMyText: Label:Text\n    mPreTxt: 'left '\n"
        "children:\n  - {name: Label, rect: true, active: false, components: [{type: Text}]}\n");
    auto& timer = *obj.GetComponent<CountDown>();
    engine::Text& label = *timer.mMyText;
    // 3725 is 1 * 3600 + 2 * 60 + 5, shown as 01:02:05. The empty callback is allowed.
    timer.Init(3725, {});
    EXPECT_TRUE(label.gameObject().activeSelf());
    EXPECT_EQ(label.text, "left 01:02:05");
    // Slightly more than a second, so that the first tick has surely passed.
    Seconds(1.01);
    EXPECT_EQ(label.text, "left 01:02:04");

    // 90000 is one day of 86400 plus 3600, so the days stand in front of 01:00:00. Init also
    // restarts a timer that is already running. With days in the text, it is expected to be
    // unchanged two seconds later.
    timer.Init(90000, {});
    EXPECT_EQ(label.text, "left 1天01:00:00");
    Seconds(2);
    EXPECT_EQ(label.text, "left 1天01:00:00");

    int zero = 0;
    engine::SceneObject& secondsObj = Place(
        "name: Seconds\ncomponents:\n  - type: CountDown\n    mMyText: Label:Text\n    mPreTxt: 'left '\n"
        "    mIsJustSecond: true\nchildren:\n  - {name: Label, rect: true, components: [{type: Text}]}\n");
    auto& seconds = *secondsObj.GetComponent<CountDown>();
    engine::Text& secondsLabel = *seconds.mMyText;
    // With mIsJustSecond the label shows the bare number instead of hours, minutes and seconds.
    seconds.Init(5, [&] { ++zero; });
    EXPECT_EQ(secondsLabel.text, "left 5");
    Seconds(5.01);
    EXPECT_EQ(secondsLabel.text, "left 0");
    // Zero is displayed for a full second before the callback: five ticks lead from 5 to 0, and
    // the sixth calls it. The label never goes below 0 and the callback does not repeat.
    EXPECT_EQ(zero, 0);
    Seconds(1);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(secondsLabel.text, "left 0");
    Seconds(3);
    EXPECT_EQ(zero, 1);
}

TEST_F(WidgetsTest, AOneShotSoundIsPlayedButALoopingOneIsNot) {
    // The lengths are given because the literals contain zero bytes and would otherwise end at the
    // first one. The data chunk has size 0, so the clip is valid but has no samples.
    std::string wav = "RIFF" + std::string("\x24\x00\x00\x00", 4) + "WAVEfmt " + std::string("\x10\0\0\0\1\0\1\0", 8) +
                      std::string("\x44\xac\0\0\x88\x58\x01\0\2\0\x10\0", 12) + "data" + std::string(4, '\0');
    auto clip = std::shared_ptr<engine::AudioClip>(engine::AudioClip::FromBytes("pop", wav));
    ASSERT_TRUE(clip);
    // The lambda holds its own share of the clip. It knows the single name Sounds/pop, as
    // AudioManager adds the folder to the name.
    ResMgr::SetSource([clip](const std::string& name, const std::type_info&) -> std::shared_ptr<engine::Object> {
        return name == "Sounds/pop" ? clip : nullptr;
    });
    // A looping request returns null and leaves no object named pop in the scene.
    EXPECT_EQ(AudioManager::Play3DSound("pop", true), nullptr);
    EXPECT_EQ(engine::Scene::Current().Find("pop"), nullptr);
    engine::AudioSource* once = AudioManager::Play3DSound("pop", false);
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(once->gameObject().GetName(), "pop");
    EXPECT_EQ(AudioManager::Play3DSound("missing", false), nullptr);
    EXPECT_TRUE(Logged("Play3DSound === null"));
    // A name that found no clip is not looked for again.
    ResMgr::SetSource(nullptr);
    EXPECT_EQ(AudioManager::LoadAudioClip("pop"), clip.get());
    // The empty clip ends at once, and its object then removes itself.
    Seconds(0.2);
    EXPECT_EQ(engine::Scene::Current().Find("pop"), nullptr);
}

TEST_F(WidgetsTest, EveryLineOfALinkTextIsUnderlinedAndDimmedWhilePressed) {
    engine::SceneObject& obj = Place(
        "name: Link\nrect: true\nsize: [400, 200]\ncomponents:\n  - type: Text\n    text: \"第一行\\n第二行\"\n"
        "    fontSize: 20\n    color: '#3366ccff'\n  - type: MultipleLinkButton\n");
    // The underlines are created while frames run, not when the object is placed.
    Frames(2);
    auto& link = *obj.GetComponent<MultipleLinkButton>();
    ASSERT_EQ(link._lines.size(), 2u);
    EXPECT_EQ(obj.transform().GetChild(0)->gameObject().GetName(), "underline0");
    EXPECT_EQ(obj.transform().GetChild(1)->gameObject().GetName(), "underline1");
    engine::Texture& texture = *link._lines[0]->sprite->texture;
    EXPECT_EQ(texture.height(), 2);
    EXPECT_GT(texture.width(), 10);
    // y points up, so the second line's underline has the smaller value.
    EXPECT_LT(link._lines[1]->transform().localPosition().y, link._lines[0]->transform().localPosition().y);
    // Read before the press, because pressing changes the pixels themselves: alpha drops to 0.7 of
    // this value and must return to it. The tolerance is one step of an 8-bit channel.
    float alpha = texture.GetPixel(0, 0).a;
    engine::PointerEventData press;
    link.OnPointerDown(press);
    EXPECT_NEAR(texture.GetPixel(0, 0).a, alpha * 0.7f, 1.0f / 255);
    link.OnPointerUp(press);
    EXPECT_NEAR(texture.GetPixel(0, 0).a, alpha, 1.0f / 255);
    // A changed text is underlined anew.
    obj.GetComponent<engine::Text>()->text = "一行";
    Frames(2);
    // One, not three: the underlines of the old text are dropped before the new one is drawn.
    EXPECT_EQ(link._lines.size(), 1u);
}

TEST_F(WidgetsTest, AFlipBookPlaysItsFramesOnceOrInALoop) {
    for (int i = 0; i < 3; ++i) AddSprite("Game/frame_" + std::to_string(i));
    engine::SceneObject& obj = Place(
        "name: Book\nrect: true\ncomponents:\n  - type: SpriteAnimation\n    mImage: Frame:Image\n"
        "    mSprites: [Game/frame_0, Game/frame_1, Game/frame_2]\nchildren:\n  - {name: Frame, rect: true, "
        "components: [{type: Image}]}\n");
    auto& book = *obj.GetComponent<SpriteAnimation>();
    Frames(1);
    int ends = 0;
    book.Play([&] { ++ends; });
    std::vector<std::string> shown;
    double started = engine::Time::time();
    double hiddenAt = 0;
    // Samples the picture once per frame for a second and notes a name only when it differs from
    // the last, so the list gives the order of the pictures whatever the frame rate.
    while (engine::Time::time() - started < 1) {
        std::string name = book.mImage->sprite->GetName();
        if (shown.empty() || shown.back() != name) shown.push_back(name);
        Frames(1);
        // Zero means not hidden yet, so the first moment is kept.
        if (!hiddenAt && !book.mImage->gameObject().activeSelf()) hiddenAt = engine::Time::time() - started;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"frame_0", "frame_1", "frame_2"}));
    // Three pictures of 0.2 seconds each; the tolerance leaves room for the length of a frame.
    EXPECT_NEAR(hiddenAt, 0.6, 0.05);
    EXPECT_EQ(ends, 1);

    // One frame never moves on; a loop starts by itself and never ends.
    book.mSprites.resize(1);
    // This callback would raise ends to 2, but a single picture never finishes, so ends is still 1
    // at the close of the test.
    book.Play([&] { ++ends; });
    Seconds(1);
    EXPECT_TRUE(book.mActive);
    EXPECT_EQ(book.mCur, 0);
    engine::SceneObject& loop = Place(
        "name: Loop\nrect: true\ncomponents:\n  - type: SpriteAnimation\n    mLoop: true\n    mImage: Frame:Image\n"
        "    mSprites: [Game/frame_0, Game/frame_1]\nchildren:\n  - {name: Frame, rect: true, components: [{type: "
        "Image}]}\n");
    // Two pictures of 0.2 seconds make a round of 0.4, so two seconds cover several rounds. Play
    // was never called for this one.
    Seconds(2);
    EXPECT_TRUE(loop.GetComponent<SpriteAnimation>()->mActive);
    EXPECT_EQ(ends, 1);
}

TEST_F(WidgetsTest, AnAutoHideHidesItsObjectAMomentAfterItIsShown) {
    engine::SceneObject& obj = Place("name: Flash\ncomponents: [{type: AutoDeactive}]\n");
    // The delay lies between the two checks: still visible after 0.25 seconds, hidden after 0.35.
    Seconds(0.25);
    EXPECT_TRUE(obj.activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(obj.activeSelf());
}

}  // namespace
