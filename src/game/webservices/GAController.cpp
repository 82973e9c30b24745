#include "game/webservices/GAController.h"
