#pragma once
// The Java bridge, the one header the app includes: a JVM in the process (desktop) or the
// system's (Android), objects, static calls, the current activity and interface proxies.
// Threads: every call may come from any thread (C++ threads are attached as needed); proxy
// handlers run on the calling Java thread, so the app hands screen work to the main thread.
#include "platform/java/Activity.h"
#include "platform/java/JavaArg.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaStatic.h"
#include "platform/java/JavaVm.h"
