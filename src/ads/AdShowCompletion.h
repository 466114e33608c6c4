#pragma once
// How a show of the secondary network ended, in the network's own order.

enum class AdShowCompletion { Skipped, Completed, Unknown };
