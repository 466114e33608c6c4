#include "ui/screens/InstallScreen/InstallScreenViewBase.h"

// The view holds only scene settings; this file keeps one source per class.
