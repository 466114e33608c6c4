#pragma once
// The one process-wide table through which the app's managers find each other: an entry
// per service type (normally an interface), holding a reference to the instance or null.
// The registry owns no scene component; plain objects registered by shared pointer are kept
// alive by it. Main thread only.
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/locator/IServiceLocatorManagerLogger.h"
#include "core/locator/ServiceLocatorDefaultLogger.h"
#include "core/locator/ServiceLocatorManagerLogArgs.h"
#include "core/locator/ServiceType.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeName.h"

namespace Packages::ServiceLocator {

// Raised by Resolve<T> when the entry for T holds a value that is not a T.
class InvalidCastError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ServiceLocatorManager {
 public:
  ServiceLocatorManager();

  // The shared registry, created on first read.
  static ServiceLocatorManager& Instance();
  static void SetInstance(std::shared_ptr<ServiceLocatorManager> registry);

  // Stores `instance` under T (null allowed), replacing any earlier entry for T.
  template <class T, class U>
  void Register(U* instance);
  template <class T, class U>
  void Register(std::shared_ptr<U> instance);
  template <class T>
  void Register(std::nullptr_t) {
    Register<T, T>(static_cast<T*>(nullptr));
  }

  template <class T>
  T* Resolve();
  template <class T>
  bool ServiceExists() const;

  // Destroys registered scene components' objects at once, empties the table and puts a new
  // default logger in.
  void Reset();

  // A new scene object named after T carrying a T; marked to survive scene loads unless
  // destroyOnLoad.
  template <class T>
  static T& AsMono(bool destroyOnLoad);

  std::size_t EntryCount() const { return services_.size(); }

 private:
  struct Entry {
    std::any value;                           // T* (or the registered pointer of another type)
    std::shared_ptr<void> keepAlive;          // plain objects registered by shared pointer
    Platform::Ref<Platform::Component> component;  // set when the value is a scene component
    bool isComponent = false;
    bool isNull = true;
    std::string text;                         // text form for the "Registered: " line
  };

  template <class T, class U>
  void Store(U* instance, std::shared_ptr<void> keepAlive);
  void Commit(const ServiceType& type, Entry entry);
  IServiceLocatorManagerLogger* Logger() const;
  void RegisterDefaultLogger();

  template <class U>
  static std::string TextOf(const U* instance);

  std::unordered_map<std::type_index, Entry> services_;
};

template <class U>
std::string ServiceLocatorManager::TextOf(const U* instance) {
  if (!instance) return "";
  if constexpr (requires { instance->ToString(); }) {
    return instance->ToString();
  } else {
    return Platform::ShortName(typeid(*instance));
  }
}

template <class T, class U>
void ServiceLocatorManager::Store(U* instance, std::shared_ptr<void> keepAlive) {
  Entry entry;
  if (instance) {
    if constexpr (std::is_convertible_v<U*, T*>) {
      entry.value = static_cast<T*>(instance);
    } else {
      entry.value = instance;
    }
  } else {
    entry.value = static_cast<T*>(nullptr);
  }
  entry.isNull = instance == nullptr;
  entry.keepAlive = std::move(keepAlive);
  if constexpr (std::is_base_of_v<Platform::Component, U>) {
    entry.isComponent = instance != nullptr;
    entry.component = instance;
  }
  entry.text = TextOf(instance);
  Commit(ServiceType::Of<T>(), std::move(entry));
}

template <class T, class U>
void ServiceLocatorManager::Register(U* instance) {
  Store<T, U>(instance, nullptr);
}

template <class T, class U>
void ServiceLocatorManager::Register(std::shared_ptr<U> instance) {
  U* raw = instance.get();
  Store<T, U>(raw, std::move(instance));
}

template <class T>
T* ServiceLocatorManager::Resolve() {
  auto it = services_.find(std::type_index(typeid(T)));
  if (it == services_.end()) {
    if (auto* logger = Logger()) logger->Log(ServiceLocatorManagerLogArgs::Missing(*this, ServiceType::Of<T>()));
    return nullptr;
  }
  Entry& entry = it->second;
  T* const* typed = std::any_cast<T*>(&entry.value);
  if (!typed) {
    throw InvalidCastError("ServiceLocator - registered value is not a " + Platform::ShortTypeName<T>());
  }
  // A scene component destroyed since its registration reads as null, like a destroyed object.
  if (entry.isComponent && !entry.component) return nullptr;
  return *typed;
}

template <class T>
bool ServiceLocatorManager::ServiceExists() const {
  auto it = services_.find(std::type_index(typeid(T)));
  if (it == services_.end()) return false;
  const Entry& entry = it->second;
  if (entry.isComponent) return static_cast<bool>(entry.component);
  if (auto* typed = std::any_cast<T*>(&entry.value)) return *typed != nullptr;
  return entry.value.has_value();
}

template <class T>
T& ServiceLocatorManager::AsMono(bool destroyOnLoad) {
  Platform::Scene* scene = Platform::Scene::Current();
  LW_CHECK(scene != nullptr, "AsMono needs a running scene");
  auto& object = scene->CreateObject(Platform::ShortTypeName<T>());
  T& component = object.template AddComponent<T>();
  if (!destroyOnLoad) object.MarkSurvivesSceneLoads();
  return component;
}

}  // namespace Packages::ServiceLocator
