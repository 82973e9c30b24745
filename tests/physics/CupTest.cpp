#include "CupScene.h"
#include "PhysicsFixture.h"

TEST_F(PhysicsTest, FlungHalvesAllReachTheCup) {
    constexpr int kFruits = 150;
    engine::Random::InitState(7);
    cupscene::Cup& cup = cupscene::Build();
    for (int i = 0; i < kFruits; ++i) cupscene::CutFruit();  // all at once: the worst crowd
    for (int i = 0; i < kFruits; ++i) {
        cupscene::CutFruit();  // and one fruit a frame
        Frames(1);
    }
    for (int frame = 0; frame < 6 * 60 && cup.arrived < 4 * kFruits; ++frame) Frames(1);
    EXPECT_EQ(cup.arrived, 4 * kFruits);
    EXPECT_LT(cup.slowest, 4.0);
}
