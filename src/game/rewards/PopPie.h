#pragma once
// The combo pop: writes the combo's count into its text.
#include "engine/widgets/Text.h"

class PopPie : public engine::Component {
    DESCRIBED(PopPie, engine::Component)
public:
    engine::Ref<engine::Text> _popNumTxt;

    void SetNum(int Count);
};

DESCRIBE_SHARED(PopPie, _popNumTxt, SetNum)
