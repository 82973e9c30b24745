#pragma once
// Watches the keys A, D, W and S once started, raising "KeyisDown" and "KeyisUp" with the key on
// the event centre.
#include "game/core/BaseManager.h"

class InputMgr : public BaseManager<InputMgr> {
public:
    // Registers the per-frame check with UpdateHostMgr.
    InputMgr();

    bool isStart = false;

    void StartOrEndCheck(bool isOpen);

private:
    void MyUpdate();
};
