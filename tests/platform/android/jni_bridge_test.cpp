// The JNI host services against a real JVM: the game's host calls reach the activity's static
// "()V" methods, a host class that lacks a method leaves the game working, with nothing called,
// nothing reported and no exception pending. The JVM runs with -Xcheck:jni; its
// output is captured and any checker warning fails the test that caused it.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/pictures/texture.h"
#include "platform/android/jni_host_services.h"
#include "platform/android/jni_vm.h"
#include "platform/headless/headless_host.h"
#include "shared/demo_class.h"
#include "tests/platform/android/checked_jvm.h"

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

JavaVM* gVm = nullptr;

JNIEnv* env() {
    void* e = nullptr;
    gVm->GetEnv(&e, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(e);
}

// The counter `field` of a test host class.
int javaCount(const char* className, const char* field) {
    JNIEnv* e = env();
    jclass cls = e->FindClass(className);
    if (!cls) {
        e->ExceptionClear();
        return -1;
    }
    jfieldID id = e->GetStaticFieldID(cls, field, "I");
    int value = id ? e->GetStaticIntField(cls, id) : -1;
    if (!id) e->ExceptionClear();
    e->DeleteLocalRef(cls);
    return value;
}

void resetJavaCounts(const char* className) {
    JNIEnv* e = env();
    jclass cls = e->FindClass(className);
    ASSERT_NE(cls, nullptr) << className;
    jmethodID reset = e->GetStaticMethodID(cls, "reset", "()V");
    ASSERT_NE(reset, nullptr);
    e->CallStaticVoidMethod(cls, reset);
    EXPECT_FALSE(e->ExceptionCheck());
    e->DeleteLocalRef(cls);
}

class JvmEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        gVm = belvia_test::createCheckedJvm(BELVIA_JNI_TEST_CLASSES, nullptr);
        ASSERT_NE(gVm, nullptr);

        // As on a device: the library's load handler finds the host class and its loader.
        AppActivityClassName = "com/belvia/test/FullHost";
        ASSERT_EQ(JNI_OnLoad(gVm, nullptr), JNI_VERSION_1_6);
        ASSERT_TRUE(belvia_jni::jniVm().isAttached());
    }
    // The JVM is never destroyed: HotSpot cannot be created twice in one process.
};

const auto* const kJvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// The real game on the headless host, its host services swapped for the JNI ones.
class JniGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AppActivityClassName = "com/belvia/test/FullHost";
        belvia_test::clearJvmOutput();
        host_ = std::make_unique<headless::HeadlessHost>();
        host_->director().setHostServices(&belvia_jni::jniHostServices());
        // A play button of known size, whatever the built art looks like.
        engine::textureCache().add("Play_button.png", 160, 80,
                                   std::vector<std::uint8_t>(160 * 80 * 4, 255));
    }
    void TearDown() override {
        host_.reset();
        EXPECT_FALSE(env()->ExceptionCheck()) << "a Java exception was left pending";
        EXPECT_FALSE(belvia_test::jvmWarned()) << belvia_test::jvmOutput();
    }

    std::string screenName() const {
        engine::Node* screen = host_->screen();
        return screen ? screen->typeName() : "";
    }
    // Title, play button, chooser.
    void goToChooser() {
        ASSERT_TRUE(host_->bootGame());
        host_->advance(0.1);
        host_->tap(180, 250);
        host_->advance(1.0);
        ASSERT_EQ(screenName(), "LevelScreen");
    }

    std::unique_ptr<headless::HeadlessHost> host_;
};

TEST_F(JniGameTest, EveryHostOperationReachesItsJavaMethod) {
    resetJavaCounts("com/belvia/test/FullHost");
    DemoClass::Show_Admob_Intertitial();
    DemoClass::Show_Intertitial_Ad();
    DemoClass::show_charstboost();
    DemoClass::Show_MoreApps();
    DemoClass::Show_MoreApps();
    DemoClass::share();
    DemoClass::showAd();
    DemoClass::hideAd();
    EXPECT_EQ(javaCount("com/belvia/test/FullHost", "displayInterstitial"), 3);
    EXPECT_EQ(javaCount("com/belvia/test/FullHost", "moreApps"), 2);
    EXPECT_EQ(javaCount("com/belvia/test/FullHost", "shareImage"), 1);
    EXPECT_EQ(javaCount("com/belvia/test/FullHost", "showAd"), 1);
    EXPECT_EQ(javaCount("com/belvia/test/FullHost", "hideAd"), 1);
}

TEST_F(JniGameTest, EachChooserAsksTheHostForOneInterstitial) {
    resetJavaCounts("com/belvia/test/FullHost");
    goToChooser();
    EXPECT_EQ(javaCount("com/belvia/test/FullHost", "displayInterstitial"), 1);
    host_->backKey();
    host_->advance(1.0);
    ASSERT_EQ(screenName(), "MainScreen");
    host_->tap(180, 250);
    host_->advance(1.0);
    ASSERT_EQ(screenName(), "LevelScreen");
    EXPECT_EQ(javaCount("com/belvia/test/FullHost", "displayInterstitial"), 2);
}

TEST_F(JniGameTest, HostWithoutInterstitialStillShowsTheChooser) {
    AppActivityClassName = "com/belvia/test/HostWithoutAds";
    resetJavaCounts("com/belvia/test/HostWithoutAds");
    resetJavaCounts("com/belvia/test/FullHost");
    goToChooser();
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_EQ(javaCount("com/belvia/test/HostWithoutAds", "anyOther"), 0);
    EXPECT_EQ(javaCount("com/belvia/test/FullHost", "displayInterstitial"), 0);
    for (const std::string& line : host_->logLines())  // a missing method is not reported
        EXPECT_EQ(line.find("displayInterstitial"), std::string::npos) << line;
    // The lookup that failed left the JNI side sound for the next call.
    DemoClass::Show_MoreApps();
    EXPECT_EQ(javaCount("com/belvia/test/HostWithoutAds", "moreApps"), 1);
}

TEST_F(JniGameTest, MissingHostClassCallsNothingAndLeavesNoException) {
    AppActivityClassName = "com/belvia/test/NoSuchHost";
    DemoClass::Show_MoreApps();
    DemoClass::share();
    EXPECT_FALSE(env()->ExceptionCheck());
    goToChooser();
}

TEST_F(JniGameTest, ExceptionThrownByTheHostIsClearedAndLogged) {
    AppActivityClassName = "com/belvia/test/ThrowingHost";
    DemoClass::Show_MoreApps();
    DemoClass::Show_MoreApps();
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_EQ(javaCount("com/belvia/test/ThrowingHost", "calls"), 2);
    EXPECT_EQ(host_->countLog(
                  "Host method com/belvia/test/ThrowingHost.Show_MoreApps threw an exception; it "
                  "was ignored."),
              2);
}

// Each call releases its class reference: a leak would pile up local references on this native
// frame, which -Xcheck:jni reports once they pass its capacity.
TEST_F(JniGameTest, ManyCallsHoldNoLocalReferences) {
    resetJavaCounts("com/belvia/test/FullHost");
    for (int i = 0; i < 200; ++i) DemoClass::Show_MoreApps();
    EXPECT_EQ(javaCount("com/belvia/test/FullHost", "moreApps"), 200);
}

}  // namespace
