#include "platform/system/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace sys::SingleInstance {

namespace {
QString LockPath()
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/QRVN-%1").arg(getuid());
    QDir().mkpath(dir);
    return dir + QStringLiteral("/QRVN.lock");
}
}  // namespace

bool Claim()
{
    // The descriptor stays open for the life of the process: closing it would free the lock.
    static int fd = -1;
    if (fd >= 0)
        return true;
    const int candidate = ::open(QFile::encodeName(LockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (candidate < 0)
        return true;  // no place for a lock: never refuse to run
    if (::flock(candidate, LOCK_EX | LOCK_NB) != 0) {
        ::close(candidate);
        return false;
    }
    fd = candidate;
    return true;
}

}  // namespace sys::SingleInstance
