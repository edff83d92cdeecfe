// Runs a Java main class in a JVM made here with -Xcheck:jni, and fails when the class throws or
// the JNI checker warns. Making the JVM in a native process (rather than running `java`) lets the
// sanitizer build see the game's library that the class loads.
//
//   android_jvm_runner [-Dname=value...] CLASS_PATH MAIN_CLASS [ARGUMENTS...]
#include <jni.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/platform/android/checked_jvm.h"

namespace {

bool fail(JNIEnv* env, const char* what) {
    std::fprintf(stderr, "jvm runner: %s\n", what);
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    return false;
}

// Calls MAIN_CLASS.main(arguments); false (reported) when it cannot be called or throws.
bool runMain(JNIEnv* env, const std::string& mainClass, const std::vector<std::string>& arguments) {
    std::string jniName = mainClass;  // "a/b/C" for FindClass
    for (char& c : jniName) {
        if (c == '.') c = '/';
    }
    jclass cls = env->FindClass(jniName.c_str());
    if (!cls) return fail(env, ("no class " + mainClass + " on the class path").c_str());
    jmethodID main = env->GetStaticMethodID(cls, "main", "([Ljava/lang/String;)V");
    if (!main) return fail(env, ("no static main(String[]) in " + mainClass).c_str());
    jclass stringClass = env->FindClass("java/lang/String");
    if (!stringClass) return fail(env, "no java.lang.String");
    jobjectArray args =
        env->NewObjectArray(static_cast<jsize>(arguments.size()), stringClass, nullptr);
    if (!args) return fail(env, "no memory for the arguments");
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        jstring value = env->NewStringUTF(arguments[i].c_str());
        env->SetObjectArrayElement(args, static_cast<jsize>(i), value);
        env->DeleteLocalRef(value);
    }
    env->CallStaticVoidMethod(cls, main, args);
    if (env->ExceptionCheck()) return fail(env, (mainClass + ".main threw").c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    std::vector<std::string> options;
    while (first < argc && std::string(argv[first]).rfind("-D", 0) == 0)
        options.push_back(argv[first++]);
    if (argc - first < 2) {
        std::fprintf(stderr, "usage: %s [-Dname=value...] CLASS_PATH MAIN_CLASS [ARGUMENTS...]\n",
                     argv[0]);
        return 2;
    }
    const std::string mainClass = argv[first + 1];
    const std::vector<std::string> arguments(argv + first + 2, argv + argc);

    JNIEnv* env = nullptr;
    if (!belvia_test::createCheckedJvm(argv[first], &env, options)) return 1;
    const bool passed = runMain(env, mainClass, arguments);
    // HotSpot's checker writes its warnings without failing the call that caused them.
    if (belvia_test::jvmWarned()) {
        std::fprintf(stderr, "jvm runner: the JNI checker warned (see above)\n");
        return 1;
    }
    // The JVM is left to the process's end: its own threads may still be running.
    return passed ? 0 : 1;
}
