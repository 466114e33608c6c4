#include "platform/java/JniString.h"

#include "platform/java/JniPendingException.h"
#include "platform/java/Utf16.h"

namespace Platform::Java::Jni {

static_assert(sizeof(jchar) == sizeof(char16_t));

jstring JniString::ToJava(JNIEnv& env, std::string_view text) {
  const std::u16string units = Utf16::FromUtf8(text);
  jstring result =
      env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  if (result == nullptr) JniPendingException::ThrowIfAny(env);
  return result;
}

std::string JniString::ToUtf8(JNIEnv& env, jstring text) {
  if (text == nullptr) return {};
  const jsize length = env.GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return Utf16::ToUtf8(units);
}

}  // namespace Platform::Java::Jni
