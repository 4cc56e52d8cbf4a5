// The typed element dialogs are declared in dialogos.h; this unit gives them their meta-objects.
#include "dialogos.h"
