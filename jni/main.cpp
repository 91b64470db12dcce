// The library's native entries: the load hook, what org.walledtown.Renderer calls on the engine thread, and what
// org.walledtown.HostActivity calls on any thread.
#include "engine/base/Files.h"
#include "jni/JavaHost.h"
#include "net/AppDelegate.h"
#include "pub/OCBridge.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    OCBridge::setHost(std::make_unique<JavaHost>(machine, env));
    return JNI_VERSION_1_6;
}

// The first call launches the game; later ones follow the loss of the drawing surface.
JNIEXPORT void Java_org_walledtown_Renderer_nativeInit(JNIEnv* env, jclass, jint width, jint height, jstring dataDir) {
    static bool launched = false;
    if (std::exchange(launched, true)) {
        Pictures::reloadTextures();
        return Notifications::post("comeToForeground");
    }
    Files::setWritableDir(jstringToChar(env, dataDir));
    Pictures::setMemoryIsScarce(true);
    Director::get().setWinSize({width, height});
    if (!Director::get().launch(std::make_unique<AppDelegate>())) AppDelegate::endProcess(0);
}

// Runs one frame; false once the game has ended.
JNIEXPORT jboolean Java_org_walledtown_Renderer_nativeStep(JNIEnv*, jclass) {
    Director::get().step();
    return !Director::get().hasEnded();
}

JNIEXPORT void Java_org_walledtown_HostActivity_switchAccount(JNIEnv*, jclass) {
    HostCalls::switchAccount();
}

JNIEXPORT void Java_org_walledtown_HostActivity_sdkLogInSuccess(JNIEnv* env, jclass, jstring account) {
    HostCalls::sdkLogInSuccess(jstringToChar(env, account));
}

JNIEXPORT void Java_org_walledtown_HostActivity_quitGame(JNIEnv*, jclass) {
    HostCalls::quitGame();
}

JNIEXPORT void Java_org_walledtown_HostActivity_logOut(JNIEnv*, jclass) {
    HostCalls::logOut();
}

JNIEXPORT void Java_org_walledtown_HostActivity_initSdk(JNIEnv*, jclass) {
    HostCalls::initSdk();
}

JNIEXPORT void Java_org_walledtown_HostActivity_login(JNIEnv*, jclass) {
    HostCalls::login();
}
}
