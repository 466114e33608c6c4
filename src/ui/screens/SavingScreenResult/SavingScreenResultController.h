#pragma once
// The saving result popup's controller: the plain screen behaviour, nothing of its own.
#include "ui/framework/BaseScreenController.h"

namespace LoomwingMods::UI::SavingScreenResult {

class SavingScreenResultController : public BaseScreenController {};

}  // namespace LoomwingMods::UI::SavingScreenResult
