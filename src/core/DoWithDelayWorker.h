#pragma once
// Hosts the frame tasks of DoWithDelayUtil on a scene object of its own.
#include "platform/scene/Component.h"

class DoWithDelayWorker : public Platform::Component {};
