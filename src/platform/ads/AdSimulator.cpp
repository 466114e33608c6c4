/*
 * Ties one ad engine to a scene for as long as the simulator lives. The constructor builds the
 * engine from the presenter and profile, hooks three stages into the scene's frame and then makes
 * the engine the current one; the destructor undoes this. In between the scene drives the engine
 * through the stages, and the remaining methods pass settings in or read records back out of it.
 */
#include "platform/ads/AdSimulator.h"

#include "platform/ads/detail/AdEngine.h"
#include "platform/ads/detail/FunctionStage.h"
#include "platform/ads/detail/PrimaryNetwork.h"
#include "platform/ads/detail/SecondaryNetwork.h"
#include "platform/ads/primary/UpdateExecutor.h"
#include "platform/scene/Check.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/Scene.h"

namespace Platform::Ads {
namespace {

// Set by the constructor and cleared by the destructor, this is what holds the simulator to one at
// a time.
AdSimulator* running = nullptr;

}  // namespace

AdSimulator::AdSimulator(Scene& scene, IAdPresenter& presenter, BehaviourProfile profile)
    : scene_(scene), engine_(std::make_shared<Detail::AdEngine>(presenter, std::move(profile))) {
  MainThread::Check("AdSimulator");
  LW_CHECK(running == nullptr, "only one AdSimulator may run at a time");
  running = this;
  // The stages capture a plain pointer, which stays good because the destructor takes them out of
  // the scene and they are destroyed before engine_, declared ahead of them.
  Detail::AdEngine* engine = engine_.get();
  executorStage_ = std::make_unique<Detail::FunctionStage>(
      [engine](Scene&) { engine->RunExecutorStep(); }, [engine](double now) { return engine->NextExecutorWake(now); });
  networkStage_ = std::make_unique<Detail::FunctionStage>([engine](Scene& s) { engine->RunNetworkStep(s.Time()); },
                                                          [engine](double) { return engine->NextNetworkWake(); });
  settleStage_ = std::make_unique<Detail::FunctionStage>([engine](Scene&) { engine->Settle(); });
  // The executor goes first, so what this frame's events queue on it waits for the next frame.
  scene_.AddStage(FramePhase::Network, *executorStage_);
  scene_.AddStage(FramePhase::Network, *networkStage_);
  scene_.AddStage(FramePhase::Render, *settleStage_);
  // Made current last, once the stages that drive the engine are in the scene.
  Detail::AdEngine::SetCurrent(engine_);
}

AdSimulator::~AdSimulator() {
  // Taken down in this order so that the engine stops being current first, and no stage can call
  // into it by the time it is stopped. The scene is used here, so it must still be alive.
  Detail::AdEngine::SetCurrent(nullptr);
  scene_.RemoveStage(*executorStage_);
  scene_.RemoveStage(*networkStage_);
  scene_.RemoveStage(*settleStage_);
  engine_->Stop();
  Primary::UpdateExecutor::Clear();
  if (running == this) running = nullptr;
}

AdSimulator* AdSimulator::Current() { return running; }

void AdSimulator::SetDelivery(Delivery delivery) { engine_->SetSettled(delivery == Delivery::Settled); }

const BehaviourProfile& AdSimulator::Profile() const { return engine_->Profile(); }

bool AdSimulator::IsFullScreenShowing() const { return engine_->IsCovered(); }

bool AdSimulator::WaitForPrimaryEvents(std::chrono::milliseconds timeout) { return engine_->WaitForSdkThread(timeout); }

std::thread::id AdSimulator::PrimarySdkThreadId() const { return engine_->SdkThreadId(); }

std::vector<Primary::RequestRecord> AdSimulator::PrimaryRequests() const { return engine_->Primary().Requests(); }

std::vector<Secondary::MetaData> AdSimulator::SecondaryMetaData() const {
  return engine_->Secondary().MetaDataRecords();
}

std::vector<std::string> AdSimulator::SecondaryLoads() const { return engine_->Secondary().LoadRequests(); }

std::vector<std::string> AdSimulator::SecondaryShows() const { return engine_->Secondary().ShowRequests(); }

std::optional<Secondary::BannerPosition> AdSimulator::SecondaryBannerPosition() const {
  return engine_->Secondary().BannerPositionSet();
}

std::optional<std::pair<std::string, bool>> AdSimulator::SecondaryStart() const {
  // Empty until a start was asked for; the pair holds the game id first, then the test mode.
  const auto& start = engine_->Secondary().StartRequest();
  if (!start) return std::nullopt;
  return std::make_pair(start->gameId, start->testMode);
}

}  // namespace Platform::Ads
