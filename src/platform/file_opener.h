#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace vorbix {

// Opens files with the desktop's program for their type, without waiting, and
// tells when none opened one: the desktop's opener ended in failure, or there is none.
class FileOpener {
public:
    FileOpener() = default;
    // An opener still running is ended unheard: whoever asked is gone.
    ~FileOpener();
    FileOpener(const FileOpener&) = delete;
    FileOpener& operator=(const FileOpener&) = delete;

    void open(const QString& path, std::function<void()> noProgram);

private:
    QObject running;
};

}  // namespace vorbix
