#include "ui/screens/SavingScreenResult/SavingScreenResultController.h"

// The class adds nothing to its base; this file keeps one source per class.
