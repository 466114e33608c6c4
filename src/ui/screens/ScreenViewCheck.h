#pragma once
// A controller whose scene object carries a view of another class than its own cannot work;
// the scene is misbuilt. It says so once, in a line that names the object, and then stays idle.
#include <string>
#include <typeinfo>

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeName.h"

namespace LoomwingMods::UI {

// Returns `view` unchanged; logs "<Controller>: the view on <object> is not a <View>" when it is none.
template <class View>
View* ReportWrongView(View* view, const Platform::Component& controller) {
  if (!view) {
    Platform::Log::Error(Platform::ShortName(typeid(controller)) + ": the view on " + controller.Object().Name() +
                         " is not a " + Platform::ShortTypeName<View>());
  }
  return view;
}

}  // namespace LoomwingMods::UI
