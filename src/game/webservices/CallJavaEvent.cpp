#include "game/webservices/CallJavaEvent.h"
