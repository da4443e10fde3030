/*
 * Checks the data built into the program: that each sound is a complete WAV file of the expected
 * form and size, and that the string table has the expected numbers, characters and lengths. The
 * resources are registered once before the other slots run, and each slot then opens its files
 * through ":/" paths. The sound test runs once for each row of kSounds, so a failure names its
 * sound; the table test reads the raw bytes first, then the decoded text, then the single entries.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include "core/Cp949.h"
#include "shell/ui/Pixmaps.h"

namespace {

struct Sound {
    const char* name;
    int bytes;  // the size the sound was made to
};

const Sound kSounds[] = {
    {"sndStart", 67628},  {"sndEnd", 8164},      {"sndStatus", 37712},
    {"sndKey", 960},      {"sndWKey", 4244},     {"sndGameAttack", 2268},
    {"sndGameWiz", 3352}, {"sndGameDie", 53348}, {"sndVaild", 6188},
};

// Copes with any offset, aligned or not, but checks no bounds: the caller makes sure that the
// bytes from there on exist. The same holds for le32.
quint16 le16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 le32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// KS X 1001 is the double-byte part of code page 949 whose lead and trail bytes are both 0xA1 or
// above; the extended syllables of code page 949 lie below.
bool inKsX1001(QChar c) {
    // 가 has the code 0xB0A1, so lead B0 and trail A1 both pass. 갂 has 0x8141 and fails on its lead
    // byte.
    const quint16 code = core::cp949::codeOf(c);
    return core::cp949::isDoubleByte(c) && (code >> 8) >= 0xA1 && (code & 0xFF) >= 0xA1;
}

}  // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shell::initResources(); }

    void soundIsSmallPcmWave_data() {
        QTest::addColumn<QString>("name");
        // A whole number, so the tolerance is whole bytes too: 960 allows 96 either way, from 864
        // to 1056.
        QTest::addColumn<int>("bytes");
        for (const Sound& s : kSounds) QTest::newRow(s.name) << QString(s.name) << s.bytes;
    }
    void soundIsSmallPcmWave() {
        QFETCH(QString, name);
        QFETCH(int, bytes);
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray wav = file.readAll();
        // The smallest layout with a header: 12 bytes of RIFF, 24 for the format chunk and 8 for
        // the head of the data chunk.
        QVERIFY(wav.size() >= 44);
        QCOMPARE(wav.mid(0, 4), QByteArray("RIFF"));
        // The RIFF size leaves out the 8 bytes of its own name and size field.
        QCOMPARE(qsizetype(le32(wav, 4)), wav.size() - 8);
        QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));

        // Walk the chunks: "fmt " must come before "data", other chunks are skipped.
        qsizetype at = 12;
        bool haveFormat = false;
        qsizetype dataSize = -1;
        // A chunk head takes 8 bytes, so le32 below stays inside the file.
        while (at + 8 <= wav.size()) {
            const QByteArray id = wav.mid(at, 4);
            const quint32 size = le32(wav, at + 4);
            const qsizetype body = at + 8;
            if (id == "fmt ") {
                QVERIFY(size >= 16);
                QCOMPARE(le16(wav, body + 0), quint16(1));      // PCM
                QCOMPARE(le16(wav, body + 2), quint16(1));      // mono
                QCOMPARE(le32(wav, body + 4), quint32(11025));  // samples per second
                QCOMPARE(le32(wav, body + 8), quint32(11025));  // bytes per second
                QCOMPARE(le16(wav, body + 12), quint16(1));     // bytes per sample frame
                QCOMPARE(le16(wav, body + 14), quint16(8));     // bits per sample
                haveFormat = true;
            } else if (id == "data") {
                QVERIFY2(haveFormat, "data before fmt");
                dataSize = size;
                QVERIFY(body + dataSize <= wav.size());
                break;
            }
            // Chunks start at even offsets, and the padding byte is not part of the size: a body
            // at 44 with size 5 puts the next chunk at 50.
            at = body + size + (size & 1);
        }
        QVERIFY2(dataSize > 0, "no data chunk");
        // Roughly as long as the role asks: within a tenth of the intended size.
        QVERIFY2(qAbs(wav.size() - bytes) <= bytes / 10,
                 qPrintable(QStringLiteral("%1 bytes").arg(wav.size())));
    }

    void soundNamesKeepTheirSpelling() {
        // The valid-hit sound is spelled "sndVaild" wherever it is asked for.
        QVERIFY(QFile::exists(QStringLiteral(":/sounds/sndVaild.wav")));
        QVERIFY(!QFile::exists(QStringLiteral(":/sounds/sndValid.wav")));
    }

    void stringTableHoldsSevenSentencesAndSevenWords() {
        QFile file(QStringLiteral(":/strings/StringTable.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray raw = file.readAll();
        // Looked for in the raw bytes, before decoding can drop the mark.
        QVERIFY2(!raw.startsWith("\xEF\xBB\xBF"), "no byte order mark");
        QVERIFY2(!raw.contains('\r'), "LF line ends");
        const QString text = QString::fromUtf8(raw);
        // Decoding replaces malformed bytes with this character, so its absence shows that the
        // file was well formed.
        QVERIFY2(!text.contains(QChar::ReplacementCharacter), "valid UTF-8");

        // Sorted by key, so the list of keys can be compared whatever the order of the lines.
        QMap<int, QString> entries;
        // A number, a tab and at least one character. A further tab would pass here but fails the
        // character check below.
        static const QRegularExpression kLine(QStringLiteral("^([0-9]+)\t(.+)$"));
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
            const auto m = kLine.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            const int number = m.captured(1).toInt();
            QVERIFY2(!entries.contains(number), qPrintable(line));
            entries.insert(number, m.captured(2));
        }
        QCOMPARE(entries.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17}));

        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            const QString& s = it.value();
            QVERIFY2(s == s.trimmed(), qPrintable(s));
            for (const QChar c : s) {
                const bool ascii = c.unicode() >= 0x20 && c.unicode() < 0x7F;
                QVERIFY2(ascii || inKsX1001(c),
                         qPrintable(QStringLiteral("%1: %2").arg(it.key()).arg(c)));
            }
            // Numbers 1 to 7 are sentences, at most 34 UTF-16 units long and with a space; 11 to
            // 17 are single words.
            if (it.key() <= 7) {
                QVERIFY2(s.size() <= 34, qPrintable(s));
                QVERIFY2(s.contains(' '), qPrintable(s));
            } else {
                QVERIFY2(!s.contains(' '), qPrintable(s));
            }
        }
    }
};

QTEST_MAIN(ResourcesTest)
#include "test_resources.moc"
