// What the Java test needs beyond the game's own entries: a look at its state, and the calls that only a login makes.
#include "data/Vars.h"
#include "jni/JavaHost.h"
#include "net/AppDelegate.h"
#include "net/Database.h"
#include "net/QXSdkCallback.h"
#include "pub/OCBridge.h"

extern "C" {

JNIEXPORT jstring Java_org_walledtown_HostActivity_probeAccount(JNIEnv* env, jclass) {
    return toJavaString(env, Vars::getInstance()->m_currentAccount);
}

JNIEXPORT jboolean Java_org_walledtown_HostActivity_probeSignedIn(JNIEnv*, jclass) {
    return QXSdk::s_logined;
}

JNIEXPORT void Java_org_walledtown_HostActivity_probeForgetSignIn(JNIEnv*, jclass) {
    QXSdk::s_logined = false;
}

// Returns the device-log address.
JNIEXPORT jstring Java_org_walledtown_HostActivity_probeReportPlayer(JNIEnv* env, jclass, jstring name) {
    playerDto().m_playerId = 42;
    playerDto().m_playerName = jstringToChar(env, name);
    Database::getInstance()->m_serverId = 3;
    Database::getInstance()->m_serverName = "赤壁";
    Vars::getInstance()->m_loginName = "alias";
    OCBridge::setAliasInAPService();
    submitExtendData();
    return toJavaString(env, OCBridge::getDevStaStr());
}

JNIEXPORT void Java_org_walledtown_HostActivity_probeExit(JNIEnv*, jclass, jint status) {
    AppDelegate::endProcess(status);
}
}
