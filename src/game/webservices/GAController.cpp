/*
 * Supplies the reflection description that the header declares for this component.
 */
#include "game/webservices/GAController.h"

DEFINE_DESCRIPTION(GAController)
