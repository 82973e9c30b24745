/*
 * Decides at start what this point holds and instantiates it. OnStart reads the level's row,
 * RandomBoom rolls against it, and CreateObj turns the roll into CreateBooms or CreateFruits,
 * which both place through Place. The points share the Modules counters: boomCount limits the
 * bombs across points, TotalFruit counts targets and difName numbers bombs. A point can therefore
 * get a different result depending on which points started before it.
 */
#include "game/gameplay/RandomFruits.h"

#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "game/core/Modules.h"
#include "game/gameplay/Data.h"
#include "game/gameplay/PlayRules.h"
#include "game/webservices/DataManager.h"

namespace {

engine::SceneObject* Place(engine::Transform& point, const engine::SceneObject* prototype) {
    if (!prototype) return nullptr;
    engine::SceneObject& target = engine::Scene::Current().Instantiate(*prototype, &point, false);
    target.SetActive(true);
    return &target;
}

// The first gate listed for a kind decides, and a kind without a gate is open at every level. A
// gate at level 3 is closed at level 2 and open at 3.
bool GateOpen(int kind, int level) {
    for (const IndexLevelFruits& gate : Modules::listIndexFruits)
        if (gate.index == kind) return level >= gate.level;
    return true;
}

}  // namespace

RandomFruits::RandomFruits() {
    HOTFIX_CTOR();
}

void RandomFruits::OnStart() {
    HOTFIX(OnStart);
    if (PlayRules::InRedPacketTutorial()) {
        if (GetName() == "Point09") {
            Place(transform(), Modules::fruitGuideBoom.Get());
        } else if (kGuideFruit < static_cast<int>(Modules::listFriuts.size())) {
            Place(transform(), Modules::listFriuts[kGuideFruit].Get());
        }
        Modules::TotalFruit += 1;
        // The tutorial leaves before any level data is read, so levelNow, data and pointCount keep
        // their defaults.
        return;
    }
    levelNow = PlayRules::StoredLevel();
    const Data* table = PlayRules::LevelTable();
    data = table ? table->fruitDatas : std::vector<FruitData>{};
    dataLevel = PlayRules::RowNumber(levelNow);
    engine::Transform* shape = transform().parent();
    // The parent's children include this point, so the count is at least 1 and the draw in
    // RandomBoom has a range.
    pointCount = shape ? shape->childCount() : 1;
    DataManager::pointCount = pointCount;
    RandomBoom();
    GetFruitCount();
}

void RandomFruits::RandomBoom() {
    HOTFIX(RandomBoom);
    // dataLevel counts rows from 1, so row 1 is data[0]. An empty table fails this test too and
    // still yields a fruit.
    if (dataLevel < 1 || dataLevel > static_cast<int>(data.size())) {
        Modules::LogError("no level row for level " + std::to_string(levelNow));
        CreateFruits();
        return;
    }
    const FruitData& row = data[dataLevel - 1];
    int ranRound = row.round == 0 ? 0 : engine::Random::Range(0, static_cast<int>(row.round));
    int ranPoint = engine::Random::Range(0, pointCount);
    if (row.levelBoomCount == 0) {
        CreateFruits();
    } else if (row.levelBoomCount < kMaxBoomCount) {
        CreateObj(ranRound, ranPoint);
    }
}

void RandomFruits::CreateObj(int ranRound, int ranPoint) {
    HOTFIX_OVERLOAD(CreateObj, void(int, int), ranRound, ranPoint);
    const FruitData& row = data[dataLevel - 1];
    int64_t bombs = Modules::boomCount;
    // Both draws must come up 0: with round 4 and 5 points that is 1 chance in 20 for each point.
    // Both row limits are strict, so with roundPerBoom 2 a third bomb is refused.
    if (ranRound == 0 && Modules::isHbVersion && ranPoint == 0 && bombs < int64_t{row.roundPerBoom} &&
        bombs < int64_t{row.levelBoomCount}) {
        CreateBooms();
    } else {
        CreateFruits();
    }
}

void RandomFruits::CreateObj(int count) {
    HOTFIX_OVERLOAD(CreateObj, void(int), count);
    // With boomCount 3, a count of 3 places a bomb and raises it to 4, while a count of 2 lowers
    // it to 2 and places a fruit.
    if (count >= Modules::boomCount) {
        CreateBooms();
    } else {
        Modules::boomCount -= 1;
        CreateFruits();
    }
}

void RandomFruits::CreateBooms() {
    HOTFIX(CreateBooms);
    DataManager::perRoundBoomCount += 1;
    Modules::boomCount += 1;
    if (indexFruits < 0) {
        uint32_t red = dataLevel >= 1 && dataLevel <= static_cast<int>(data.size())
                           ? data[dataLevel - 1].redPackageBoomProbability / 10
                           : 0;
        // The upper end of Range is excluded, so the draw is 1 to 10. A probability of 35 becomes
        // 3 by integer division and picks entry 1 in 3 cases of 10; below 10 it becomes 0 and
        // entry 1 is never picked.
        indexFruits = static_cast<int>(red) >= engine::Random::Range(1, 11) ? 1 : 0;
    }
    if (indexFruits >= static_cast<int>(Modules::listBooms.size())) return;
    engine::SceneObject* bomb = Place(transform(), Modules::listBooms[indexFruits].Get());
    // The number rises with every placement, so bomb names stay distinct, such as Boom7 and then
    // BoomGold8.
    Modules::difName += 1;
    if (!bomb) return;
    if (bomb->tag == "Boom") bomb->SetName("Boom" + std::to_string(Modules::difName));
    if (bomb->tag == "BoomGold") bomb->SetName("BoomGold" + std::to_string(Modules::difName));
}

void RandomFruits::CreateFruits() {
    HOTFIX(CreateFruits);
    int kinds = static_cast<int>(Modules::listFriuts.size());
    if (kinds == 0) return;
    // A kind set beforehand is kept, unless its gate is closed at this level.
    if (indexFruits < 0) indexFruits = engine::Random::Range(0, kinds);
    // The gate draws again while the kind is above the level; bounded, so that a table that gates
    // every kind cannot hang the round.
    int draws = 0;
    while (!GateOpen(indexFruits, levelNow) && draws < kMaxGateDraws) {
        indexFruits = engine::Random::Range(0, kinds);
        ++draws;
    }
    if (!GateOpen(indexFruits, levelNow)) {
        for (int k = 0; k < kinds; ++k) {
            if (GateOpen(k, levelNow)) {
                indexFruits = k;
                break;
            }
        }
    }
    // Drawn after the gate loop, so for a new fruit neither the gates nor a preset kind count.
    if (isNew) indexFruits = engine::Random::Range(0, kNewFruitKinds);
    // The draw above ignores the list's size: with 6 kinds, a draw of 7 places and counts nothing.
    if (indexFruits >= kinds) return;
    Place(transform(), Modules::listFriuts[indexFruits].Get());
    Modules::TotalFruit += 1;
}

void RandomFruits::GetFruitCount() {
    HOTFIX(GetFruitCount);
}

DEFINE_DESCRIPTION(RandomFruits)
