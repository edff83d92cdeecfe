// Runs a Java main class in a JVM made here with -Xcheck:jni, and fails when the class throws or the
// JNI checker warns. Making the JVM in a native process (rather than running `java`) lets the
// sanitizer build see the game's library that the class loads.
//
//   android_jvm_runner CLASS_PATH MAIN_CLASS [ARGUMENTS...]
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string gJvmOutput;  // everything the JVM printed through vfprintf (the checker's warnings)

jint JNICALL captureJvmOutput(FILE* stream, const char* format, va_list args) {
    char buffer[4096];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (n > 0) {
        gJvmOutput.append(buffer);
        std::fputs(buffer, stream ? stream : stderr);
    }
    return n;
}

bool fail(JNIEnv* env, const char* what) {
    std::fprintf(stderr, "jvm runner: %s\n", what);
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    return false;
}

// Calls MAIN_CLASS.main(arguments); false (reported) when it cannot be called or throws.
bool runMain(JNIEnv* env, const std::string& mainClass, const std::vector<std::string>& arguments) {
    jclass cls = env->FindClass(mainClass.c_str());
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
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CLASS_PATH MAIN_CLASS [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string classPath = std::string("-Djava.class.path=") + argv[1];
    std::string mainClass = argv[2];
    for (char& c : mainClass) {
        if (c == '.') c = '/';
    }
    const std::vector<std::string> arguments(argv + 3, argv + argc);

    std::vector<JavaVMOption> options(3);
    options[0].optionString = const_cast<char*>(classPath.c_str());
    options[1].optionString = const_cast<char*>("-Xcheck:jni");
    options[2].optionString = const_cast<char*>("vfprintf");
    options[2].extraInfo = reinterpret_cast<void*>(&captureJvmOutput);
    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = static_cast<jint>(options.size());
    init.options = options.data();
    init.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &init) != JNI_OK) {
        std::fprintf(stderr, "jvm runner: the JVM could not be created\n");
        return 1;
    }
    const bool passed = runMain(static_cast<JNIEnv*>(env), mainClass, arguments);
    // HotSpot's checker writes its warnings without failing the call that caused them.
    if (gJvmOutput.find("WARNING") != std::string::npos) {
        std::fprintf(stderr, "jvm runner: the JNI checker warned (see above)\n");
        return 1;
    }
    // The JVM is left to the process's end: its own threads may still be running.
    return passed ? 0 : 1;
}
