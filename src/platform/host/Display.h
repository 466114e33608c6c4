#pragma once
// Whether a real window can be opened here (a display server is reachable).
namespace Platform::Host {

bool DisplayAvailable();

}  // namespace Platform::Host
