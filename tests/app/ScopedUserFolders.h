#pragma once
// Points the user's home, configuration, data and runtime folders at a temporary folder for
// the lifetime of the object, so that nothing touches the real user's files.

#include <QByteArray>
#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <map>

namespace tv::test {

class ScopedUserFolders {
public:
    ScopedUserFolders()
    {
        for (const char* name : kVars)
            m_saved[name] = qgetenv(name);
        QDir root(m_dir.path());
        for (const char* sub : {"home", "home/.config", "home/.local/share", "home/.cache", "runtime"})
            root.mkpath(sub);
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", path("home").toUtf8());
        qputenv("XDG_CONFIG_HOME", path("home/.config").toUtf8());
        qputenv("XDG_DATA_HOME", path("home/.local/share").toUtf8());
        qputenv("XDG_CACHE_HOME", path("home/.cache").toUtf8());
        qputenv("XDG_RUNTIME_DIR", path("runtime").toUtf8());
    }
    ~ScopedUserFolders()
    {
        for (const auto& [name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name.c_str());
            else
                qputenv(name.c_str(), value);
        }
    }
    QString path(const QString& sub = QString()) const { return sub.isEmpty() ? m_dir.path() : m_dir.filePath(sub); }
    QString home() const { return path("home"); }
    QString documents() const { return path("home/Documents"); }
    QString runtime() const { return path("runtime"); }
    // The environment a child process needs to see the same folders and no display.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : kVars)
            env.insert(QString::fromLatin1(name), QString::fromUtf8(qgetenv(name)));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TALLYVALE_SPLASH_MS", "0");
        env.remove("XDG_DOCUMENTS_DIR");
        return env;
    }

private:
    static constexpr const char* kVars[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                            "XDG_RUNTIME_DIR"};
    QTemporaryDir m_dir;
    std::map<std::string, QByteArray> m_saved;
};

}  // namespace tv::test
