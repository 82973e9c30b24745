#include "game/gameplay/CoinShopClick.h"
