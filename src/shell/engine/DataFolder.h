#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Where the program finds its files: the README document, the data folder and the sound module.
namespace shell {

// The existing file or folder at folder/relativePath ("README/README.HTM"), each component matched
// without regard to letter case; an exact match wins over a case-folded one. Empty when nothing
// matches.
QString findCaseInsensitive(const QString& folder, const QString& relativePath);

// The file the build writes beside the executable it makes: its presence tells a build tree from
// an installation.
inline const QString kBuildTreeMarker = QStringLiteral("kerovan-build-tree");

// Whether a file name is one of the program's own temporary files, which are never practice
// files: a save's (a practice file's name, ".", six letters or digits: "Kor05.kvl.Xy3kQz", as
// QSaveFile and the long-text writer name them) or the writable-folder probe's. Six letters of one
// case ("Kor05.kvl.backup") are taken for a name someone gave, not a temporary file's. The
// per-user copy of prepareDataPath never takes such files.
bool isSaveLeftover(const QString& fileName);

// Removes from folder the temporary files of saves that were cut short (the program killed or
// the machine stopped while writing): files isSaveLeftover names, last written ten minutes or
// more before now, so that a save another running copy is making keeps its file. Other files
// and subfolders are left alone. Returns how many were removed.
int removeSaveLeftovers(const QString& folder, const QDateTime& now);

// The file in the learner's copy of the data folder that records what was delivered when the copy
// was made or last brought up to date: one line "<SHA-256 in hex> <size> <time of change in ms
// since the epoch> <relative path>" per delivered file.
inline const QString kDeliveredManifest = QStringLiteral(".kerovan-delivered");

// The program's own folders, found from the executable's.
struct ProgramFolders {
    QString files;           // Holds README/ and the delivered DATA/.
    QString modules;         // Holds the sound module.
    bool buildTree = false;  // The program runs where it was built: its DATA is used in place.
};

// In a build tree (kBuildTreeMarker beside the executable) everything lies beside the executable.
// Otherwise the program is installed, and its files and modules lie at filesFromExecutable and
// modulesFromExecutable, relative to the executable's folder (for example "../share/kerovan" and
// "../lib/kerovan"). Nothing else, such as whether a folder may be written, decides it.
ProgramFolders locateProgramFolders(const QString& executableFolder,
                                    const QString& filesFromExecutable,
                                    const QString& modulesFromExecutable);

// What bringing a learner's copy up to the delivered files changed; paths are relative to the
// data folder, in order.
struct DataUpdate {
    QStringList taken;   // New or changed delivered files the copy now holds.
    QStringList kept;    // Files the learner had changed, kept although the delivered one changed.
    QStringList failed;  // Delivered files that could not be written into the copy.
    bool isEmpty() const { return taken.isEmpty() && kept.isEmpty() && failed.isEmpty(); }
};

// Brings the copy up to the delivered folder, file by file, after the manifest in the copy (the
// delivered files as they were when the copy last took them):
// - a delivered file missing from the copy is copied in;
// - a file the learner has not changed (it is as the manifest records it) takes the delivered
//   version when that has changed;
// - a file the learner has changed stays as it is, and is reported as kept when the delivered
//   version changed too (or is new beside a file of the learner's of the same name);
// - a file no longer delivered stays, and so do the learner's own files.
// Only regular files are taken, subfolders included; symbolic links are left out. Each file and
// the manifest are written atomically, so an interrupted update is finished at the next call. A
// copy without a manifest (or a damaged one) counts every file that differs from the delivered as
// the learner's. Files that were missing from the copy while the delivered one stayed the same
// come back without being reported.
DataUpdate mergeDelivered(const QString& delivered, const QString& copy);

// The data folder to use, and what an update of the learner's copy changed.
struct PreparedData {
    QString path;
    DataUpdate update;  // Empty unless an existing copy took or kept files.
};

// The data folder in use. In place (a build tree): "DATA" in filesFolder, letter case ignored.
// Installed: the per-user copy userCopy (for example ~/.local/share/Kerovan2/DATA), made from the
// delivered folder when it does not exist yet, and otherwise brought up to it (mergeDelivered). A
// new copy is made in a temporary sibling and renamed into place, so an interrupted copy is made
// again at the next start. When the copy cannot be made the delivered folder is used, read-only.
PreparedData prepareDataPath(const QString& filesFolder, const QString& userCopy, bool inPlace);

// The note to the learner about an update of their copy; empty when there is nothing to tell.
QString dataUpdateNote(const DataUpdate& update);

}  // namespace shell
