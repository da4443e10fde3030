#pragma once

#include <QDateTime>
#include <QString>

// Where the program finds its files: the README document and the data folder.
namespace shell {

// The existing file or folder at folder/relativePath ("README/README.HTM"), each component matched
// without regard to letter case; an exact match wins over a case-folded one. Empty when nothing
// matches.
QString findCaseInsensitive(const QString& folder, const QString& relativePath);

// Whether files can be created in the folder (probed by creating and removing a temporary file,
// since permission bits do not tell the whole story).
bool isWritableFolder(const QString& folder);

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

// The data folder in use. The delivered "DATA" beside the program when the program may write
// there (besideIsWritable); otherwise the per-user copy userCopy (for example
// ~/.local/share/Kerovan2/DATA), which is made from the delivered folder when it does not exist
// yet and is never overwritten afterwards. Only regular files and folders are copied; symbolic
// links inside the delivered folder are left out. The copy is made in a temporary sibling and
// renamed into place, so an interrupted copy is made again at the next start. When the copy cannot
// be made the delivered folder is used, read-only.
QString prepareDataPath(const QString& appPath, const QString& userCopy, bool besideIsWritable);

}  // namespace shell
