#pragma once

// Makes a data folder unwritable for the lifetime of the object, as a read-only folder is.
//
// The folder and its files lose their write permission. The superuser writes regardless of
// permissions, so when a probe write still succeeds the process's file size limit is also set
// to zero: every write of a byte then fails as it does on a read-only or full disk, while
// reading, creating an empty file and removing one still work.

#include <sys/resource.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <csignal>

namespace testing_support {

class WriteBlocker {
public:
    explicit WriteBlocker(const QString& folder) : folder_(folder) {
        setWritable(false);
        const QString probe = QDir(folder_).filePath(QStringLiteral(".probe"));
        QFile file(probe);
        const bool wrote =
            file.open(QIODevice::WriteOnly) && file.write("x", 1) == 1 && file.flush();
        file.close();
        QFile::remove(probe);
        if (wrote) {
            getrlimit(RLIMIT_FSIZE, &oldLimit_);
            oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
            rlimit none = oldLimit_;
            none.rlim_cur = 0;
            limited_ = setrlimit(RLIMIT_FSIZE, &none) == 0;
        }
    }

    ~WriteBlocker() {
        if (limited_) {
            setrlimit(RLIMIT_FSIZE, &oldLimit_);
            std::signal(SIGXFSZ, oldHandler_);
        }
        setWritable(true);
    }

    WriteBlocker(const WriteBlocker&) = delete;
    WriteBlocker& operator=(const WriteBlocker&) = delete;

private:
    void setWritable(bool on) {
        const auto fileMode = on ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner;
        QDirIterator files(folder_, QDir::Files);
        while (files.hasNext()) QFile::setPermissions(files.next(), fileMode);
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner |
                                           (on ? QFile::WriteOwner : QFile::Permissions()));
    }

    QString folder_;
    rlimit oldLimit_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool limited_ = false;
};

}  // namespace testing_support
