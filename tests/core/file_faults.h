#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

#include <csignal>
#include <optional>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

namespace vorbix::testing {

// File access with an ordinary user's rights while this lives. Root passes
// every permission check, so for root the thread's file-system user becomes
// "nobody" (and its group "nogroup"), which drops those rights until it is set back.
class OrdinaryUserFileAccess {
public:
    OrdinaryUserFileAccess()
    {
        if (!root) return;
        setfsgid(NobodyId);
        setfsuid(NobodyId);
    }
    ~OrdinaryUserFileAccess()
    {
        if (!root) return;
        setfsuid(0);
        setfsgid(0);
    }
    OrdinaryUserFileAccess(const OrdinaryUserFileAccess&) = delete;
    OrdinaryUserFileAccess& operator=(const OrdinaryUserFileAccess&) = delete;

private:
    static constexpr unsigned NobodyId = 65534;
    const bool root = geteuid() == 0;
};

// A folder whose files can be read and kept but where nothing can be created,
// renamed or removed, for as long as this lives.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path) : path(path)
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        access.emplace();
    }
    ~UnwritableFolder()
    {
        access.reset();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    QString path;
    // Taken once the folder is closed, given back before it opens again.
    std::optional<OrdinaryUserFileAccess> access;
};

// Every write into a file fails as on a full disk while this lives.
class FullDisk {
public:
    FullDisk() : previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &previousLimit);
        rlimit none = previousLimit;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &previousLimit);
        std::signal(SIGXFSZ, previousHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previousLimit{};
    void (*previousHandler)(int);
};

// Every entry under a folder with the bytes of its files, to show that a
// failed write changed nothing and left nothing behind.
inline QMap<QString, QByteArray> folderContents(const QString& path)
{
    QMap<QString, QByteArray> contents;
    QDirIterator entries(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        QFile file(entry);
        contents[QDir(path).relativeFilePath(entry)] =
            entries.fileInfo().isDir() ? QByteArray("<folder>") : (file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return contents;
}

}  // namespace vorbix::testing
