#pragma once

// Java strings to and from true UTF-8. JNI's own "UTF" calls encode characters beyond the basic plane differently.

#include <jni.h>

#include <string>

/// Null gives an empty text.
std::string toUtf8(JNIEnv* env, jobject string);

/// Returns a local reference.
jobject toJavaString(JNIEnv* env, const std::string& text);
