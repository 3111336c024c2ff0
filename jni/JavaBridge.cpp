/*
 * Calls a static method of the activity by name, and drops the request if any step of the lookup
 * fails.
 */
#include "jni/JavaBridge.h"

#include <string>

namespace {

constexpr const char* hostClassPath = "com/kestrelbayarts/bramblewicks/bramblewicks";

}  // namespace

void JavaBridge::invoke(std::string_view method, std::string_view signature, int argument) {
  void* found = nullptr;
  // GetEnv fails on a thread that is not attached to the virtual machine.
  if (machine_.GetEnv(&found, JNI_VERSION_1_4) != JNI_OK) return;
  JNIEnv& java = *static_cast<JNIEnv*>(found);

  if (const jclass hostClass = java.FindClass(hostClassPath)) {
    if (const jmethodID id = java.GetStaticMethodID(hostClass, std::string(method).c_str(),
                                                    std::string(signature).c_str())) {
      // A boolean travels through the variable arguments as an int; "()V" reads none of them.
      java.CallStaticVoidMethod(hostClass, id, argument);
      if (java.ExceptionCheck()) java.ExceptionDescribe();
    }
    java.DeleteLocalRef(hostClass);
  }
  // A failed lookup leaves an exception pending too, and most JNI calls are forbidden until it is
  // cleared.
  java.ExceptionClear();
}
