#include "platform/services/ReviewManager.h"

#include "platform/scene/Check.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/Scene.h"
#include "platform/services/ReviewStoreSimulator.h"

namespace Platform::Review {

std::shared_ptr<ReviewManager> ReviewManager::Create() {
  MainThread::Check("ReviewManager::Create");
  Scene* scene = Scene::Current();
  LW_CHECK(scene != nullptr, "ReviewManager::Create needs a running scene");
  return std::make_shared<ReviewManager>(Key{}, ReviewStoreSimulator::Of(*scene));
}

ReviewManager::ReviewManager(Key, ReviewStoreSimulator& store) : store_(&store), storeAlive_(store.Token()) {}

AsyncOperation<ReviewInfo> ReviewManager::RequestReviewFlow() {
  if (storeAlive_.expired()) return StoreGone<ReviewInfo>();
  return store_->RequestFlow(shared_from_this());
}

AsyncOperation<Empty> ReviewManager::LaunchReviewFlow(const std::optional<ReviewInfo>& info) {
  if (storeAlive_.expired()) return StoreGone<Empty>();
  return store_->LaunchFlow(shared_from_this(), info);
}

template <class T>
AsyncOperation<T> ReviewManager::StoreGone() const {
  AsyncOperation<T> operation;
  operation.Complete(Result<T>::Failure(ReviewErrorCode::InternalError));
  return operation;
}

}  // namespace Platform::Review
