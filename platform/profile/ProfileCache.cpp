#include "platform/profile/ProfileCache.h"

#include "platform/profile/DiskFile.h"
#include "platform/system/CodePage.h"

#include <QHash>
#include <QMutex>
#include <atomic>

namespace profile::ProfileCache {

namespace {
struct Kept {
    FileStamp Stamp;
    QByteArray CodePage;
    std::shared_ptr<const ProfileText> Text;
};

// A program reads one or two profile files; a few more are kept for tests and tools.
constexpr int MaxFiles = 16;

QMutex mutex;
QHash<QString, Kept> kept;
std::atomic<int> parses{0};
}  // namespace

std::shared_ptr<const ProfileText> Text(const QString& nativePath, const QByteArray& codePage)
{
    FileStamp now;
    if (!disk::Stat(nativePath, &now)) {
        Forget(nativePath);
        return nullptr;
    }
    {
        QMutexLocker lock(&mutex);
        const auto it = kept.constFind(nativePath);
        if (it != kept.cend() && it->Stamp == now && it->CodePage == codePage)
            return it->Text;
    }

    disk::ReadOutcome file = disk::Read(nativePath);
    if (file.Status != disk::ReadStatus::Read)
        return nullptr;
    const sys::CodePage page(codePage);
    auto text = std::make_shared<const ProfileText>(std::move(file.Bytes), page);
    ++parses;

    QMutexLocker lock(&mutex);
    if (kept.size() >= MaxFiles && !kept.contains(nativePath))
        kept.clear();
    // Kept under the stamp of the very file that was read, not of the one stat() saw,
    // in case it was replaced in between.
    kept.insert(nativePath, Kept{file.Stamp, codePage, text});
    return text;
}

void Forget(const QString& nativePath)
{
    QMutexLocker lock(&mutex);
    kept.remove(nativePath);
}

int ParseCount() { return parses.load(); }

}  // namespace profile::ProfileCache
