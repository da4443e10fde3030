#pragma once

#include <QSize>
#include <QString>
#include <span>

// The pictures of resources/images as the build found them. The table itself is written at build
// time by tools/prerender-pictures.cpp, beside the PNGs it renders (see src/shell/CMakeLists.txt).
namespace shell {

struct PictureEntry {
    const char* name;                    // its SVG's file name without ".svg", e.g. "Button3U"
    QSize size;                          // its own size (the SVG's default size), in pixels
    std::span<const QSize> prerendered;  // the sizes, in device pixels, rendered into PNGs
};

// Every picture, ordered by name as QString::compare() orders without regard to letter case.
std::span<const PictureEntry> pictureTable();

// The entry of the picture called name, matched without regard to letter case, or nullptr.
const PictureEntry* findPicture(const QString& name);

}  // namespace shell
