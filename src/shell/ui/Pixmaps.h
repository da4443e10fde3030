#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace shell {

// Makes the program's resources (":/images", ":/sounds", ":/strings") available. They are
// compiled into a static library, so a program must call this (or pixmap()) before it reads
// any of them. Safe to call many times.
void initResources();

// The program's picture called name (e.g. "Button3U", "WinTitle"), matched without regard to
// letter case, rendered from its SVG at logicalSize (the picture's own size when empty) times
// devicePixelRatio, with that ratio set on the pixmap so it paints at logicalSize. Rendered
// pictures are cached. An unknown name gives a null pixmap.
// The build renders every picture at its own size (and the program icon at its offered sides)
// into PNGs; a request for one of those sizes in device pixels reads the PNG, the same pixels,
// instead of drawing the SVG. QT_LOGGING_RULES="kerovan.pictures.debug=true" names each picture
// that is still drawn from its SVG.
QPixmap pixmap(const QString& name, QSize logicalSize = {}, qreal devicePixelRatio = 1.0);

// The same picture rendered afresh and not cached: for a large picture that only one window shows
// for a while (the start-up chooser's), kept by that window and gone with it.
QPixmap uncachedPixmap(const QString& name, QSize logicalSize = {}, qreal devicePixelRatio = 1.0);

// The program's own size of picture name (its SVG's size, as the build found it), or an invalid
// size when unknown.
QSize pictureSize(const QString& name);

// The program icon (the key cap bearing 가), drawn at any size when first asked for; the window
// system is offered the usual small window-icon sizes.
QIcon programIcon();

// Empties the cache of rendered pictures (and Qt's own cached drawings): for when a pane is left,
// so that the pictures of panes nobody sees do not stay in memory. Pictures still shown are
// rendered again when they next paint.
void dropCachedPictures();

}  // namespace shell
