#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// How a picture of resources/images becomes pixels. The program draws with these at run time and
// the build tool tools/prerender-pictures.cpp draws with the very same functions, so a picture
// rendered at build time is the one the program would have drawn.
namespace shell {

// The SVG file at svgPath drawn with antialiasing onto a transparent image of deviceSize pixels
// (ARGB32 premultiplied, device pixel ratio 1), or a null image when it cannot be drawn. The
// drawing depends on deviceSize only. It goes through Qt's SVG image-format plugin, so that the
// program links no SVG library: the plugin is loaded the first time a picture has no PNG.
QImage drawPicture(const QString& svgPath, QSize deviceSize);

// The resource folder of the pictures rendered at build time, and the file name there of picture
// name (as its SVG is named, without ".svg") rendered at deviceSize.
inline constexpr char kPrerenderedFolder[] = ":/prerendered/";
QString prerenderedFileName(const QString& name, QSize deviceSize);

// A picture rendered at build time, read from its PNG at path into the image format drawPicture()
// gives, or a null image when it cannot be read. Only Qt's own PNG reader is used: no image-format
// plugin is loaded (Qt would otherwise try every plugin, the SVG one among them).
QImage readPrerendered(const QString& path);

// The pictures the start-up chooser shows (at their own size), which with the program icon are
// all that is shown before the main window. Their PNGs are stored together; a picture missing
// here is still shown, only from a page of its own.
inline constexpr const char* kChooserPictures[] = {"Kerovan"};

// The program icon's sides offered to the window system, in pixels, and the picture it shows at
// a side: the small mark at 16 px and below, the detailed key cap above.
inline constexpr int kProgramIconSides[] = {16, 24, 32, 48};
QString programIconPicture(int side);

}  // namespace shell
