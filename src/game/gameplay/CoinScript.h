#pragma once
// The coin display with its estimate in yuan, fed by the host activity and by local coin changes,
// and the coin pick-up of the older coin shop, which offers the first skin the coins can buy.
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"

class CoinScript : public engine::Component {
    DESCRIBED(CoinScript, engine::Component)
public:
    // About 10000 coins to a yuan.
    static constexpr double kCoinsPerYuan = 10000;
    static constexpr float kPickUpSoundSeconds = 1;

    engine::Ref<engine::SceneObject> CoinSound;
    engine::Ref<engine::Transform> containKnife;
    engine::Ref<engine::SceneObject> boxBuyKnife;
    bool checkBuyKnife = false;
    static inline int CoinNumber = 0;
    engine::Ref<engine::Text> CoinText;
    engine::Ref<engine::Text> TipText;
    engine::Ref<engine::SceneObject> addIcon;

    void CoinUpdate(std::string coinNum);
    void GetUserCoinPassivity(std::string str);
    // After a local change of the stored "Coins": shows the balance as CoinUpdate does.
    void cointest();
    void DisableClick(std::string str);
    void EnableClick(std::string str);
    void GetUserCoinInitiative() {}
    void GetCoinNumForHost() {}

    void OnTriggerEnter(engine::Component& other) override;

protected:
    // The display opens on the stored balance, not on the template's placeholder.
    void OnStart() override;
};

DESCRIBE_SHARED(CoinScript, CoinSound, containKnife, boxBuyKnife, checkBuyKnife, CoinNumber, CoinText, TipText, addIcon,
                CoinUpdate, GetUserCoinPassivity, cointest, DisableClick, EnableClick, GetUserCoinInitiative,
                GetCoinNumForHost)
