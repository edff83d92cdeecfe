// A JVM for the JNI tests, created in this process with -Xcheck:jni and its output captured, so a
// test can fail on the checker's warnings (HotSpot prints them and lets the faulty call pass).
// One JVM per process: HotSpot cannot be created twice, and it is never destroyed.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace belvia_test {

// The JVM with `classPath` and any further options ("-Dname=value"), or nullptr (reported on
// stderr) when it cannot be created. On success `env` is the calling thread's environment.
JavaVM* createCheckedJvm(const std::string& classPath, JNIEnv** env,
                         const std::vector<std::string>& options = {});

// Everything the JVM printed since it was created or the output was last cleared.
const std::string& jvmOutput();
void clearJvmOutput();
// True when the output holds a warning of the JNI checker.
bool jvmWarned();

}  // namespace belvia_test
