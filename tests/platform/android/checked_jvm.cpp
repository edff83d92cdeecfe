// The JNI tests' JVM: -Xcheck:jni, with everything it prints kept for the tests to read.
#include "tests/platform/android/checked_jvm.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace belvia_test {
namespace {

// Starts a JVM whose vfprintf hook is captureJvmOutput, which appends what the JVM prints to this
// one string and still passes it on to the stream. jvmOutput and jvmWarned read the string and
// clearJvmOutput empties it, so a test that wants only its own messages clears first. The hook is
// installed at creation, so startup messages are kept too.
std::string gOutput;

jint JNICALL captureJvmOutput(FILE* stream, const char* format, va_list args) {
    char buffer[4096];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    // A message of 5000 characters is kept and printed as its first 4095, while n is still 5000.
    if (n > 0) {
        gOutput.append(buffer);
        std::fputs(buffer, stream ? stream : stderr);
    }
    return n;
}

}  // namespace

JavaVM* createCheckedJvm(const std::string& classPath, JNIEnv** env,
                         const std::vector<std::string>& extra) {
    const std::string classPathOption = "-Djava.class.path=" + classPath;
    std::vector<JavaVMOption> options(3);
    options[0].optionString = const_cast<char*>(classPathOption.c_str());
    options[1].optionString = const_cast<char*>("-Xcheck:jni");
    options[2].optionString = const_cast<char*>("vfprintf");
    options[2].extraInfo = reinterpret_cast<void*>(&captureJvmOutput);
    // By reference: the options hold bare pointers into these strings, which must stay alive until
    // JNI_CreateJavaVM returns.
    for (const std::string& option : extra) {
        JavaVMOption more{};
        more.optionString = const_cast<char*>(option.c_str());
        options.push_back(more);
    }
    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = static_cast<jint>(options.size());
    init.options = options.data();
    // An option the JVM does not know makes creation fail instead of being skipped.
    init.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* created = nullptr;
    if (JNI_CreateJavaVM(&vm, &created, &init) != JNI_OK) {
        std::fprintf(stderr, "The JVM could not be created (class path %s)\n", classPath.c_str());
        return nullptr;
    }
    if (env) *env = static_cast<JNIEnv*>(created);
    return vm;
}

const std::string& jvmOutput() { return gOutput; }

void clearJvmOutput() { gOutput.clear(); }

bool jvmWarned() { return gOutput.find("WARNING") != std::string::npos; }

}  // namespace belvia_test
