#pragma once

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

// The data folder in use. The delivered "DATA" beside the program when the program may write
// there (besideIsWritable); otherwise the per-user copy userCopy (for example
// ~/.local/share/Kerovan2/DATA), which is made from the delivered folder when it does not exist
// yet and is never overwritten afterwards. Only regular files and folders are copied; symbolic
// links inside the delivered folder are left out. The copy is made in a temporary sibling and
// renamed into place, so an interrupted copy is made again at the next start. When the copy cannot
// be made the delivered folder is used, read-only.
QString prepareDataPath(const QString& appPath, const QString& userCopy, bool besideIsWritable);

}  // namespace shell
