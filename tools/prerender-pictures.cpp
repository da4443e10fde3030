// prerender-pictures OUT_DIR SVG...: renders every picture at build time, so that the program shows
// its pictures at the usual device pixel ratio without parsing an SVG. It writes into OUT_DIR
//   - NAME-WxH.png for every SVG at its own size, and the program icon at every side the window
//     system is offered, drawn by shell::drawPicture() as the program draws them, and stored
//     losslessly (read back through shell::readPrerendered() they are the drawing, pixel for
//     pixel, or the tool fails);
//   - prerendered-start.qrc and prerendered.qrc, the resource files (prefix /prerendered) of the
//     PNGs shown before the main window and of the others: compiled apart, the first lie
//     together in the program, and the start-up chooser reads few of its pages;
//   - PrerenderedTable.cpp, shell::pictureTable(): every picture's own size and rendered sizes.
// It runs on the offscreen platform: no display is needed.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSvgRenderer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

#include "shell/ui/PictureRender.h"

namespace {

struct Picture {
    QString name;
    QSize size;
    QList<QSize> rendered;
};

void fail(const QString& message) {
    std::fprintf(stderr, "prerender-pictures: %s\n", qPrintable(message));
}

// The drawing as PNG stores it: without alpha when it is opaque, else with straight alpha. Qt's
// conversion to straight alpha and back gives every premultiplied pixel it drew unchanged; the
// read-back in writePng() holds it to that.
QImage asStored(const QImage& drawn) {
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        if (!std::all_of(line, line + drawn.width(), [](QRgb p) { return qAlpha(p) == 255; }))
            return drawn.convertToFormat(QImage::Format_ARGB32);
    }
    return drawn.convertToFormat(QImage::Format_RGB32);
}

bool writePng(const QImage& drawn, const QString& path) {
    QImageWriter writer(path, QByteArrayLiteral("png"));
    writer.setQuality(0);  // the smallest file; PNG stays lossless at every level
    if (!writer.write(asStored(drawn))) {
        fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
        return false;
    }
    if (shell::readPrerendered(path) != drawn) {
        fail(QStringLiteral("%1 does not read back as the drawing").arg(path));
        return false;
    }
    return true;
}

bool writeText(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 ||
        !file.flush()) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

// Whether the PNG of picture name at size is one the program shows before its main window.
bool shownAtStart(const QString& name, QSize size) {
    for (const char* chooser : shell::kChooserPictures)
        if (name.compare(QLatin1StringView(chooser), Qt::CaseInsensitive) == 0) return true;
    for (const int side : shell::kProgramIconSides) {
        if (size == QSize(side, side) &&
            name.compare(shell::programIconPicture(side), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The resource file of the PNGs shown at start (atStart) or of all the others.
QString resourceFile(const QList<Picture>& pictures, bool atStart) {
    QString text;
    QTextStream out(&text);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/prerendered\">\n";
    for (const Picture& p : pictures)
        for (const QSize& size : p.rendered)
            if (shownAtStart(p.name, size) == atStart)
                out << "  <file>" << shell::prerenderedFileName(p.name, size) << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    return text;
}

QString tableSource(const QList<Picture>& pictures) {
    QString text;
    QTextStream out(&text);
    out << "// Written by prerender-pictures from resources/images at build time.\n"
           "#include \"shell/ui/PictureTable.h\"\n\nnamespace shell {\nnamespace {\n\n";
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        out << "constexpr QSize kRendered" << i << "[] = {";
        for (const QSize& size : pictures[i].rendered) {
            if (&size != &pictures[i].rendered.front()) out << ", ";
            out << "{" << size.width() << ", " << size.height() << "}";
        }
        out << "};\n";
    }
    out << "\nconstexpr PictureEntry kPictures[] = {\n";
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        out << "    {\"" << p.name << "\", {" << p.size.width() << ", " << p.size.height()
            << "}, kRendered" << i << "},\n";
    }
    out << "};\n\n}  // namespace\n\n"
           "std::span<const PictureEntry> pictureTable() { return kPictures; }\n\n"
           "}  // namespace shell\n";
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        fail(QStringLiteral("usage: prerender-pictures OUT_DIR SVG..."));
        return 2;
    }
    QDir out(args[1]);
    if (!out.mkpath(QStringLiteral("."))) {
        fail(QStringLiteral("cannot make %1").arg(args[1]));
        return 1;
    }
    // PNGs of pictures gone since the last run are not left to be mistaken for current ones.
    for (const QString& old : out.entryList(QDir::Files))
        if (old.endsWith(QStringLiteral(".png"))) out.remove(old);

    QList<Picture> pictures;
    for (qsizetype i = 2; i < args.size(); ++i) {
        const QString path = args[i];
        QSvgRenderer renderer(path);
        if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
            fail(QStringLiteral("%1 is not a picture with a size").arg(path));
            return 1;
        }
        Picture picture{QFileInfo(path).completeBaseName(), renderer.defaultSize(), {}};
        // The name goes into a C++ string and a resource file as it stands.
        if (picture.name.isEmpty() ||
            !std::all_of(picture.name.cbegin(), picture.name.cend(), [](QChar c) {
                return (c.isLetterOrNumber() && c.unicode() < 128) || c == '_' || c == '-';
            })) {
            fail(QStringLiteral("%1: a picture is named with letters, digits, _ and - only")
                     .arg(path));
            return 1;
        }
        picture.rendered.append(picture.size);
        for (const int side : shell::kProgramIconSides) {
            const QSize size(side, side);
            if (shell::programIconPicture(side).compare(picture.name, Qt::CaseInsensitive) == 0 &&
                !picture.rendered.contains(size))
                picture.rendered.append(size);
        }
        for (const QSize& size : picture.rendered) {
            const QString png = out.filePath(shell::prerenderedFileName(picture.name, size));
            if (!writePng(shell::drawPicture(path, size), png)) return 1;
        }
        pictures.append(picture);
    }

    // The order shell::findPicture() searches in.
    std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    for (qsizetype i = 1; i < pictures.size(); ++i) {
        if (pictures[i - 1].name.compare(pictures[i].name, Qt::CaseInsensitive) == 0) {
            fail(QStringLiteral("two pictures are called %1").arg(pictures[i].name));
            return 1;
        }
    }

    if (!writeText(out.filePath(QStringLiteral("prerendered-start.qrc")),
                   resourceFile(pictures, true)) ||
        !writeText(out.filePath(QStringLiteral("prerendered.qrc")),
                   resourceFile(pictures, false)) ||
        !writeText(out.filePath(QStringLiteral("PrerenderedTable.cpp")), tableSource(pictures)))
        return 1;
    return 0;
}
