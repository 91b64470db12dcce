#pragma once

#include <jni.h>

#include "platform/sdk/HostActivity.h"

// The host as the static methods of the Java class org.walledtown.HostActivity. Each is looked up when it is called,
// and one that the class lacks does nothing.
class JavaHost : public HostActivity {
public:
    // On the thread that loads the library, whose class loader knows the host's class.
    JavaHost(JavaVM* machine, JNIEnv* env);

    void removeWelcomeImage(const std::string& reason) override;
    void pushSetAlias(const std::string& alias) override;
    void submitExtendData(const std::string& playerId, const std::string& playerName, const std::string& level,
                          int serverId, const std::string& serverName) override;
    std::optional<std::string> deviceDescription() override;

private:
    JavaVM* m_machine;
    jclass m_class = nullptr;
};

// A Java string in real UTF-8, which differs from JNI's own form outside the basic plane. Empty for null.
std::string jstringToChar(JNIEnv* env, jstring text);
jstring toJavaString(JNIEnv* env, const std::string& text);
