#include "ui/screens/InstallScreen/InstallResultScreenView.h"

// The view holds only scene settings; this file keeps one source per class.
