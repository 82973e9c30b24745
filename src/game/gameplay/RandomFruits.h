#pragma once
// A point of a target shape: when it starts it places one target under itself, following the
// level's row of the level table: a fruit, an ordinary or red-packet bomb, or nothing; in the
// red-packet tutorial a guide fruit, or the guide bomb at the point "Point09".
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/script/Hotfix.h"
#include "game/gameplay/FruitData.h"

class RandomFruits : public engine::Component {
    PATCHABLE(RandomFruits, engine::Component)
public:
    static constexpr int kGuideFruit = 5;     // the tutorial's fruit kind
    static constexpr int kNewFruitKinds = 9;  // isNew draws among the first kinds
    static constexpr int kMaxBoomCount = 8;   // a row's levelBoomCount from here on places nothing
    static constexpr int kMaxGateDraws = 64;  // then the first open kind is taken

    int indexFruits = -1;  // the kind to place; -1: draw one
    bool haveBoom = false;
    bool isNew = false;
    int levelNow = 1;
    int dataLevel = 0;
    std::vector<FruitData> data;
    int pointCount = 0;

    RandomFruits();
    void RandomBoom();
    void CreateObj(int ranRound, int ranPoint);
    void CreateObj(int count);
    void CreateBooms();
    void CreateFruits();
    void GetFruitCount();

protected:
    void OnStart() override;
};

DESCRIBE_SHARED(RandomFruits, indexFruits, haveBoom, isNew, levelNow, dataLevel, data, pointCount, OnStart, RandomBoom,
                (CreateObj, void(int, int)), (CreateObj, void(int)), CreateBooms, CreateFruits, GetFruitCount)
