/*
 * Reaches the static methods of the host's Java class and carries strings across as UTF-8 bytes.
 * The constructor finds the class once and keeps it; each host method then makes a temporary
 * StaticCall, which attaches the current thread, opens a frame for local references, looks the
 * method up, and tidies up in its destructor. When the class or the method is missing, the void
 * calls do nothing and deviceDescription answers nullopt.
 */
#include "jni/JavaHost.h"

namespace {

// Each text passed makes four references in toJavaString: the bytes, the class, the charset's name
// and the result. The four texts of submitExtendData thus need 16.
constexpr int kLocalReferences = 32;

// One call into Java: finds the method, and afterwards drops the local references and any exception.
class StaticCall {
public:
    StaticCall(JavaVM* machine, jclass owner, const char* name, const char* signature) : m_owner(owner) {
        // Attaching a thread that is already attached just yields its environment. A daemon thread
        // does not hold up the shutdown of the VM. After an early return m_env is null, which
        // tells the destructor that there is no frame to pop.
        if (!owner || machine->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&m_env), nullptr) != JNI_OK) return;
        m_env->PushLocalFrame(kLocalReferences);
        // A failed lookup returns null and leaves an exception pending; run and runForText test
        // for the null, and the destructor clears the exception.
        m_method = m_env->GetStaticMethodID(owner, name, signature);
    }
    // A copy would pop the same local frame a second time.
    StaticCall(const StaticCall&) = delete;
    ~StaticCall() {
        if (!m_env) return;
        // An exception left pending would surface in Java when the native code returns, and most
        // JNI calls must not be made while there is one.
        m_env->ExceptionClear();
        m_env->PopLocalFrame(nullptr);
    }

    template <class... Args>
    void run(const Args&... args) {
        if (m_method) m_env->CallStaticVoidMethod(m_owner, m_method, toJava(args)...);
    }

    std::optional<std::string> runForText() {
        if (!m_method) return std::nullopt;
        const auto result = static_cast<jstring>(m_env->CallStaticObjectMethod(m_owner, m_method));
        // After an exception the result means nothing, so this check comes before it is read. The
        // text is copied into a std::string while the frame still holds the Java one.
        if (m_env->ExceptionCheck()) return std::nullopt;
        return jstringToChar(m_env, result);
    }

private:
    jstring toJava(const std::string& text) { return toJavaString(m_env, text); }
    static jint toJava(int number) { return number; }

    jclass m_owner;
    JNIEnv* m_env = nullptr;
    jmethodID m_method = nullptr;
};

}  // namespace

JavaHost::JavaHost(JavaVM* machine, JNIEnv* env) : m_machine(machine) {
    if (jclass found = env->FindClass("org/walledtown/HostActivity"))
        m_class = static_cast<jclass>(env->NewGlobalRef(found));
    env->ExceptionClear();
}

void JavaHost::removeWelcomeImage(const std::string& reason) {
    StaticCall(m_machine, m_class, "removeWelcomeImage", "(Ljava/lang/String;)V").run(reason);
}

void JavaHost::pushSetAlias(const std::string& alias) {
    StaticCall(m_machine, m_class, "pushSetAlias", "(Ljava/lang/String;)V").run(alias);
}

void JavaHost::submitExtendData(const std::string& playerId, const std::string& playerName, const std::string& level,
                                int serverId, const std::string& serverName) {
    // The signature has to match the arguments in type and order, here three strings, an int and a
    // string, since the variadic JNI call does not check them.
    StaticCall(m_machine, m_class, "submitExtendData",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V")
        .run(playerId, playerName, level, serverId, serverName);
}

std::optional<std::string> JavaHost::deviceDescription() {
    return StaticCall(m_machine, m_class, "callGetDevStatStr", "()Ljava/lang/String;").runForText();
}

std::string jstringToChar(JNIEnv* env, jstring text) {
    if (!text) return {};
    // Asks Java to encode the text, as GetStringUTFChars would give the modified form: U+1F600
    // takes four bytes here but six there.
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (env->ExceptionCheck()) return {};
    std::string result(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jstring toJavaString(JNIEnv* env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env->NewObject(string, constructor, bytes, env->NewStringUTF("UTF-8")));
}
