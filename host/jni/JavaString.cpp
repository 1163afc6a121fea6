/*
 * Leaves the encoding to Java's String class, so text crosses as a byte array and the charset name
 * goes to getBytes or to the constructor.
 */
#include "JavaString.h"

std::string toUtf8(JNIEnv* env, jobject string)
{
    jclass stringClass = env->FindClass("java/lang/String");
    if (string == nullptr || env->IsInstanceOf(string, stringClass) == JNI_FALSE) {
        return {};
    }
    jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, env->NewStringUTF("UTF-8")));
    // After a throw there is no array to read. The exception stays pending, and the caller has to
    // clear it.
    if (env->ExceptionCheck() == JNI_TRUE) {
        return {};
    }
    // This counts bytes, not characters: "é" gives 2.
    const jsize size = env->GetArrayLength(bytes);
    std::string text(static_cast<size_t>(size), '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

jobject toJavaString(JNIEnv* env, const std::string& text)
{
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    return env->NewObject(stringClass, constructor, bytes, env->NewStringUTF("UTF-8"));
}
