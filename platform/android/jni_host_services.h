// JniHostServices: the game's host services as static calls into the host activity's Java class.
//
// Each request calls the static method of its name ("displayInterstitial", "Show_MoreApps",
// "shareImage", "showAd", "hideAd"; engine/host/host_services.h) with the signature "()V" in the
// class named by AppActivityClassName, looked up afresh on every call through the app's class
// loader (jni_vm.h). A class or method the activity lacks is tolerated: nothing is called and
// nothing reported, and no Java exception is left pending. An exception the method throws is
// cleared and logged. The class's local reference is deleted after every call. The activity shares
// the picture of its own files folder ("Image_Save.png", where the game writes it), so the path
// the game gives goes no further.
#pragma once

#include <jni.h>

#include "engine/host/host_services.h"

// The host activity class in JNI form ("package/parts/Class"); every request looks its method up
// here.
extern const char* AppActivityClassName;

namespace belvia_jni {

class JniVm;

class JniHostServices : public engine::HostServicesByName {
  public:
    explicit JniHostServices(const JniVm& vm) : vm_(vm) {}

  protected:
    void serve(engine::HostService service, const std::string& path) override;

  private:
    const JniVm& vm_;
};

// The process's services, over the process's VM.
JniHostServices& jniHostServices();

}  // namespace belvia_jni
