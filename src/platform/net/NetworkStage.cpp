#include "platform/net/NetworkStage.h"

#include "platform/net/HttpClient.h"

namespace Platform {

void NetworkStage::RunStage(Scene&) { HttpClient::Instance().Poll(); }

std::optional<double> NetworkStage::NextWakeTime(double now) const {
  auto& client = HttpClient::Instance();
  if (!client.HasActiveTransfers()) return std::nullopt;
  return now + client.SuggestedWaitSeconds();
}

}  // namespace Platform
