/*
 * Supplies the source-file half of the component's description; the behaviour stays in the header.
 */
#include "game/webservices/CallJavaEvent.h"

DEFINE_DESCRIPTION(CallJavaEvent)
