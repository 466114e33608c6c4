#include "ui/screens/InstallScreen/InstallScreenView.h"

// The view holds only scene settings; this file keeps one source per class.
