/*
 * Checks how the program finds its files and gives each learner a copy of the practice data that
 * survives upgrades. In a build tree the delivered folder is used in place; otherwise it is copied
 * once, with a record of what was delivered, and later starts merge new deliveries into that copy.
 * The record lets the merge tell a learner's edit from an upstream change. Other tests cover the
 * leftovers of interrupted saves and the note shown after a merge. Every test that touches the
 * disk works in its own temporary folders, so none depends on another.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "shell/engine/DataFolder.h"

using namespace shell;

namespace {

// Creates missing parent folders and replaces what the file held. An ASSERT needs a function
// returning void and leaves only this helper, so a calling test goes on after a failure here.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty. Where the difference matters, a test has to ask for
// the file's existence as well.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The answer carries the spelling found on disk, not the one asked for, and a backslash separates
// components as a slash does. A missing file or a missing starting folder gives an empty string.
TEST(FindCaseInsensitive, MatchesEveryComponentWithoutCase) {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("readme/readme.htm")), "x");
    EXPECT_EQ(findCaseInsensitive(dir.path(), QStringLiteral("README/README.HTM")),
              dir.filePath(QStringLiteral("readme/readme.htm")));
    EXPECT_EQ(findCaseInsensitive(dir.path(), QStringLiteral("README\\README.htm")),
              dir.filePath(QStringLiteral("readme/readme.htm")));
    EXPECT_TRUE(findCaseInsensitive(dir.path(), QStringLiteral("README/OTHER.HTM")).isEmpty());
    EXPECT_TRUE(findCaseInsensitive(dir.filePath(QStringLiteral("missing")),
                                    QStringLiteral("README/README.HTM"))
                    .isEmpty());
}

TEST(FindCaseInsensitive, NoReadmeFolder) {
    QTemporaryDir dir;
    EXPECT_TRUE(findCaseInsensitive(dir.path(), QStringLiteral("README/README.HTM")).isEmpty());
}

// Only a regular file with the marker's name counts. The two relative paths are resolved from the
// executable's folder, so usr/bin with ../share/kerovan gives usr/share/kerovan. That folder is
// not created here, so the answer cannot depend on its existence.
TEST(ProgramFolders, TheMarkerBesideTheExecutableMeansABuildTree) {
    struct Case {
        const char* name;
        bool marker;          // The marker file beside the executable.
        bool markerIsFolder;  // A folder of that name instead.
        bool buildTree;
    };
    const Case cases[] = {
        {"build tree", true, false, true},
        {"installed", false, false, false},
        {"a folder named like the marker", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString bin = root.filePath(QStringLiteral("usr/bin"));
        QDir().mkpath(bin);
        // Writable or not, the folder beside the executable is never what decides.
        writeFile(bin + QStringLiteral("/DATA/kvl.lst"), "x");
        // Left empty, since its presence alone decides.
        if (c.marker) writeFile(QDir(bin).filePath(kBuildTreeMarker), "");
        if (c.markerIsFolder) QDir().mkpath(QDir(bin).filePath(kBuildTreeMarker));
        // The executable's folder is passed with a trailing slash, yet a build tree must answer
        // with the path without it.
        const ProgramFolders folders =
            locateProgramFolders(bin + QStringLiteral("/"), QStringLiteral("../share/kerovan"),
                                 QStringLiteral("../lib/x86_64-linux-gnu/kerovan"));
        EXPECT_EQ(folders.buildTree, c.buildTree);
        EXPECT_EQ(folders.files,
                  c.buildTree ? bin : root.filePath(QStringLiteral("usr/share/kerovan")));
        EXPECT_EQ(
            folders.modules,
            c.buildTree ? bin : root.filePath(QStringLiteral("usr/lib/x86_64-linux-gnu/kerovan")));
    }
}

// Gives each test a delivered folder with one file at the top and one in a subfolder. userCopy is
// only a path at first: neither it nor its parent exists until a test or prepareDataPath makes
// them. Both temporary folders go away with the fixture.
class DataPathTest : public testing::Test {
protected:
    void SetUp() override {
        writeFile(program.filePath(QStringLiteral("DATA/kvl.lst")), "Kor01:one\r\n");
        writeFile(program.filePath(QStringLiteral("DATA/sub/Kor1.kvd")), "level\r\n");
        userCopy = home.filePath(QStringLiteral("Kerovan2/DATA"));
    }
    QTemporaryDir program;
    QTemporaryDir home;
    QString userCopy;
};

// The last argument says whether this is a build tree. If it is, the delivered folder itself is
// returned and nothing is made under the home folder.
TEST_F(DataPathTest, InPlaceInABuildTree) {
    const PreparedData data = prepareDataPath(program.path(), userCopy, true);
    EXPECT_EQ(data.path, program.filePath(QStringLiteral("DATA")));
    EXPECT_TRUE(data.update.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(userCopy));
}

// A first copy is not an update, so nothing is reported. No .partial folder may remain beside it,
// and the record names each file by its path relative to the data folder. The listing of the
// delivered folder includes hidden entries, so a record written there by mistake would show.
TEST_F(DataPathTest, AnInstalledProgramGivesEachLearnerACopy) {
    const PreparedData data = prepareDataPath(program.path(), userCopy, false);
    EXPECT_EQ(data.path, userCopy);
    EXPECT_TRUE(data.update.isEmpty());
    EXPECT_EQ(readFile(userCopy + QStringLiteral("/kvl.lst")), "Kor01:one\r\n");
    EXPECT_EQ(readFile(userCopy + QStringLiteral("/sub/Kor1.kvd")), "level\r\n");
    EXPECT_FALSE(QFileInfo::exists(userCopy + QStringLiteral(".partial")));
    // What was delivered is recorded with the copy; the delivered folder is not touched.
    const QString manifest = readFile(QDir(userCopy).filePath(kDeliveredManifest));
    EXPECT_TRUE(manifest.contains(QStringLiteral(" kvl.lst\n")));
    EXPECT_TRUE(manifest.contains(QStringLiteral(" sub/Kor1.kvd\n")));
    EXPECT_EQ(QDir(program.filePath(QStringLiteral("DATA")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .join(u','),
              "kvl.lst,sub");
}

// A .partial folder is what a copy cut short leaves behind. Its half-written kvl.lst must not
// reach the finished copy.
TEST_F(DataPathTest, AnInterruptedCopyIsMadeAgain) {
    writeFile(userCopy + QStringLiteral(".partial/kvl.lst"), "half");
    EXPECT_EQ(prepareDataPath(program.path(), userCopy, false).path, userCopy);
    EXPECT_EQ(readFile(userCopy + QStringLiteral("/kvl.lst")), "Kor01:one\r\n");
}

// Links are left out, whatever they point to. Following loop, which points at its own folder,
// would descend without end, and following Kor2.kvd would bring in a file from outside the
// delivered data.
TEST_F(DataPathTest, TheCopyTakesRegularFilesAndFoldersOnly) {
    const QString data = program.filePath(QStringLiteral("DATA"));
    writeFile(home.filePath(QStringLiteral("secret.txt")), "not practice data");
    ASSERT_TRUE(QFile::link(QStringLiteral("."), data + QStringLiteral("/loop")));
    ASSERT_TRUE(QFile::link(home.filePath(QStringLiteral("secret.txt")),
                            data + QStringLiteral("/Kor2.kvd")));
    ASSERT_TRUE(QFile::link(QStringLiteral("missing"), data + QStringLiteral("/dangling")));

    EXPECT_EQ(prepareDataPath(program.path(), userCopy, false).path, userCopy);
    EXPECT_EQ(readFile(userCopy + QStringLiteral("/kvl.lst")), "Kor01:one\r\n");
    EXPECT_EQ(readFile(userCopy + QStringLiteral("/sub/Kor1.kvd")), "level\r\n");
    // System is needed to list a dangling link. Hidden entries are not asked for, so the copy's
    // own record does not appear in the expected list.
    const QDir::Filters everything = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(userCopy).entryList(everything, QDir::Name).join(u','), "kvl.lst,sub");
    EXPECT_EQ(QDir(userCopy + QStringLiteral("/sub")).entryList(everything).join(u','), "Kor1.kvd");
}

// The first two names are a practice file's name with a dot and six characters added, the third is
// a probe file. All three lie in the delivered folder, and the rest of the copy must still
// succeed.
TEST_F(DataPathTest, TheCopyLeavesOutTemporaryFilesOfSaves) {
    const QString data = program.filePath(QStringLiteral("DATA"));
    writeFile(data + QStringLiteral("/kvl.lst.a8Kd2Q"), "Kor01:one\r\nKor0");
    writeFile(data + QStringLiteral("/sub/Kor1.kvd.Zx81pp"), "lev");
    writeFile(data + QStringLiteral("/.kerovan-probe-h3J9aa"), "");
    ASSERT_EQ(prepareDataPath(program.path(), userCopy, false).path, userCopy);
    // Hidden is included here because the probe file's name starts with a dot and would otherwise
    // be missed.
    const QDir::Filters everything =
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    // Beside the files, the copy holds its record of what was delivered.
    EXPECT_EQ(QDir(userCopy).entryList(everything, QDir::Name).join(u','),
              ".kerovan-delivered,kvl.lst,sub");
    EXPECT_EQ(QDir(userCopy + QStringLiteral("/sub")).entryList(everything).join(u','), "Kor1.kvd");
}

// leftover is the expected answer for the bare file name; no such file is created.
struct LeftoverCase {
    const char* name;
    const char* file;
    bool leftover;
};
// GoogleTest finds this through the argument's namespace, so it has to stay beside the struct.
// Without it a parameter would be printed as raw bytes, pointers included.
void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.name; }

// Two things must match: a practice file's name, in either case, and a suffix of exactly six
// letters or digits. Six letters are not enough by themselves, as backup and BEFORE are refused;
// the suffixes accepted here all contain a digit. Probe files have a prefix of their own.
const LeftoverCase kLeftoverCases[] = {
    {"long_text", "Kor05.kvl.Xy3kQz", true},
    {"catalogue", "kvl.lst.a1B2c3", true},
    {"level_file", "Kor1.kvd.000000", true},
    {"upper_case_practice_file", "KORGAME.KVD.qZ91ab", true},
    {"probe", ".kerovan-probe-Ab12Cd", true},
    {"the_practice_file_itself", "Kor05.kvl", false},
    {"a_word_someone_chose", "Kor05.kvl.backup", false},
    {"a_word_in_capitals", "Kor05.kvl.BEFORE", false},
    {"short_suffix", "Kor05.kvl.Ab12", false},
    {"long_suffix", "Kor05.kvl.Ab12Cd3", false},
    {"not_a_letter_or_digit", "Kor05.kvl.Ab12C-", false},
    {"another_program's_file", "notes.txt.Ab12Cd", false},
    {"the_store_elsewhere", "Kerovan2.ini.Ab12Cd", false},
};

class Leftovers : public testing::TestWithParam<LeftoverCase> {};

TEST_P(Leftovers, AreKnownByTheirName) {
    EXPECT_EQ(isSaveLeftover(QString::fromLatin1(GetParam().file)), GetParam().leftover);
}
// Here the row names become part of the test names, which may hold only letters, digits and
// underscores and must differ from one another. The apostrophe in one row is therefore replaced,
// and a new row needs a name that stays unique after that.
INSTANTIATE_TEST_SUITE_P(Names, Leftovers, testing::ValuesIn(kLeftoverCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        // The cast matters because isalnum is undefined for a negative char.
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

// Makes a file look as if it was last changed the given number of seconds before now. setFileTime
// needs an open file, and ReadWrite keeps the contents, where WriteOnly would empty it.
void setAge(const QString& path, const QDateTime& now, qint64 seconds) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(now.addSecs(-seconds), QFileDevice::FileModificationTime));
}

// A leftover goes only when it is old enough: 600 seconds is, 30 seconds is not. Passing in the
// same now that set the ages keeps the outcome independent of how long the test runs.
TEST(LeftoverRemoval, OnlyOldOnesAreRemovedAndNothingElse) {
    QTemporaryDir data;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct File {
        const char* name;
        qint64 ageSeconds;
        bool kept;
    };
    const File files[] = {
        {"kvl.lst", 7200, true},
        {"Kor05.kvl", 7200, true},
        {"Kor05.kvl.Xy3kQz", 7200, false},  // A save cut short two hours ago.
        {"kvl.lst.a1B2c3", 600, false},
        {"KorGAME.kvd.p0Q9rT", 30, true},  // Perhaps another running copy's save.
        {"Kor05.kvl.backup", 7200, true},
        {".kerovan-probe-Ab12Cd", 86400, false},
        {"sub/Kor1.kvd.Zx81pq", 7200, true},  // Only the folder itself.
    };
    for (const File& file : files) {
        writeFile(data.filePath(QString::fromLatin1(file.name)), "x");
        // Comes after the write, which would set the time to the present again.
        setAge(data.filePath(QString::fromLatin1(file.name)), now, file.ageSeconds);
    }
    // The three are the two old temporary files at the top level and the old probe. A missing
    // folder, tried at the end, counts as nothing to remove.
    EXPECT_EQ(removeSaveLeftovers(data.path(), now), 3);
    for (const File& file : files) {
        EXPECT_EQ(QFile::exists(data.filePath(QString::fromLatin1(file.name))), file.kept)
            << file.name;
    }
    EXPECT_EQ(removeSaveLeftovers(data.filePath(QStringLiteral("missing")), now), 0);
}

// The folder is found without regard to case, and the path returned keeps its spelling on disk.
TEST_F(DataPathTest, DeliveredFolderNamedInSmallLetters) {
    QTemporaryDir other;
    writeFile(other.filePath(QStringLiteral("data/kvl.lst")), "x");
    EXPECT_EQ(prepareDataPath(other.path(), userCopy, true).path,
              other.filePath(QStringLiteral("data")));
}

// A plain file named Kerovan2 stops the folder of that name from being made. The program can still
// start, because the delivered folder is returned instead of an empty path.
TEST_F(DataPathTest, ACopyThatCannotBeMadeLeavesTheDeliveredFolderInUse) {
    writeFile(home.filePath(QStringLiteral("Kerovan2")), "a file where the folder should be");
    EXPECT_EQ(prepareDataPath(program.path(), userCopy, false).path,
              program.filePath(QStringLiteral("DATA")));
}

// One delivered file through an upgrade: delivered as before, changed (or not) by the learner,
// then delivered as now.
enum class Told { Nothing, Taken, Kept };
// The three contents form a three-way comparison: before is what the record knows, learner is what
// the copy holds, now is what arrives. told names the list the file must appear in, if any.
struct MergeCase {
    const char* name;
    const char* path;
    const char* before;   // nullptr: not delivered before.
    const char* learner;  // nullptr: left as it was; kDeleted: deleted.
    const char* now;      // nullptr: no longer delivered.
    const char* after;    // nullptr: not in the copy.
    Told told;
};
// Compared by address, not by text, so a row has to use this constant; a literal with the same
// words need not match.
const char* const kDeleted = "(deleted)";

// A new delivery replaces a file only if the copy still holds what was delivered before. With A
// delivered, L in the copy and B arriving, L stays and is reported as kept; if the copy already
// equals B, there is nothing to report. A file deleted by the learner comes back, and one no
// longer delivered stays in the copy.
TEST(MergeDelivered, TheLearnersChangesStayAndTheRestFollowsTheDelivery) {
    const MergeCase cases[] = {
        {"unchanged", "Kor01.kvl", "A", nullptr, "A", "A", Told::Nothing},
        {"changed upstream", "Kor01.kvl", "A", nullptr, "B", "B", Told::Taken},
        {"changed upstream, in a subfolder", "sub/Kor1.kvd", "A", nullptr, "B", "B", Told::Taken},
        {"edited by the learner", "kvl.lst", "A", "L", "A", "L", Told::Nothing},
        {"both changed", "kvl.lst", "A", "L", "B", "L", Told::Kept},
        {"both made the same change", "kvl.lst", "A", "B", "B", "B", Told::Nothing},
        {"new upstream", "Kor13.kvl", nullptr, nullptr, "B", "B", Told::Taken},
        {"new upstream beside the learner's own file", "Kor13.kvl", nullptr, "L", "B", "L",
         Told::Kept},
        {"removed upstream", "Kor05.kvl", "A", nullptr, nullptr, "A", Told::Nothing},
        {"removed upstream, edited", "Kor05.kvl", "A", "L", nullptr, "L", Told::Nothing},
        {"deleted by the learner", "Kor01.kvl", "A", kDeleted, "A", "A", Told::Nothing},
        {"deleted by the learner, changed upstream", "Kor01.kvl", "A", kDeleted, "B", "B",
         Told::Taken},
        {"the learner's own file", "Kor14.kvl", nullptr, "L", nullptr, "L", Told::Nothing},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir program;
        QTemporaryDir home;
        const QString delivered = program.filePath(QStringLiteral("DATA"));
        const QString copy = home.filePath(QStringLiteral("Kerovan2/DATA"));
        const QString path = QString::fromUtf8(c.path);
        // Another delivered file, which stays as it is throughout.
        writeFile(delivered + QStringLiteral("/EngGAME.kvd"), "words\r\n");
        if (c.before) writeFile(QDir(delivered).filePath(path), c.before);
        // This first call makes the copy and its record, the base for the comparison further down.
        // The learner's change and the new delivery must both come after it.
        ASSERT_EQ(prepareDataPath(program.path(), copy, false).path, copy);

        const QString copied = QDir(copy).filePath(path);
        if (c.learner == kDeleted) {
            ASSERT_TRUE(QFile::remove(copied));
        } else if (c.learner) {
            writeFile(copied, c.learner);
        }
        if (c.now) {
            writeFile(QDir(delivered).filePath(path), c.now);
        } else {
            // The result is ignored, because in the row of the learner's own file there is nothing
            // delivered to remove.
            QFile::remove(QDir(delivered).filePath(path));
        }

        // The copy exists by now, so this call merges instead of copying.
        const PreparedData data = prepareDataPath(program.path(), copy, false);
        EXPECT_EQ(data.path, copy);
        if (c.after) {
            EXPECT_EQ(readFile(copied), c.after);
        } else {
            EXPECT_FALSE(QFileInfo::exists(copied));
        }
        EXPECT_EQ(readFile(copy + QStringLiteral("/EngGAME.kvd")), "words\r\n");
        const QStringList just{path};
        EXPECT_EQ(data.update.taken, c.told == Told::Taken ? just : QStringList());
        EXPECT_EQ(data.update.kept, c.told == Told::Kept ? just : QStringList());
        EXPECT_TRUE(data.update.failed.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(delivered + QStringLiteral("/EngGAME.kvd")));
        // The record belongs to the copy. The delivered folder must stay free of it, as an
        // installed one may not be writable.
        EXPECT_FALSE(QFileInfo::exists(QDir(delivered).filePath(kDeliveredManifest)));

        // Told once: the next start finds nothing new.
        const PreparedData again = prepareDataPath(program.path(), copy, false);
        // A kept file must enter the record with its new delivery too. Otherwise a file changed on
        // both sides would be announced again at every start.
        EXPECT_TRUE(again.update.isEmpty());
        if (c.after) {
            EXPECT_EQ(readFile(copied), c.after);
        }
    }
}

// A new time alone is not a change: both files get one, and only the file whose bytes differ may
// be reported. The contents have equal length, so a comparison by size would miss the change from
// one to ONE.
TEST(MergeDelivered, APackagesFilesAreKnownByTheirSizeAndTime) {
    // Installed files carry the package's times, well before the copy is made.
    QTemporaryDir program;
    QTemporaryDir home;
    const QString delivered = program.filePath(QStringLiteral("DATA"));
    const QString copy = home.filePath(QStringLiteral("Kerovan2/DATA"));
    // The time is set after writing, since writing moves it to the present.
    const auto deliver = [&](const QString& name, const QByteArray& bytes, const QDateTime& when) {
        const QString path = QDir(delivered).filePath(name);
        writeFile(path, bytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    };
    const QDateTime first(QDate(2026, 12, 18), QTime(12, 0), Qt::UTC);
    const QDateTime second(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC);
    deliver(QStringLiteral("Kor01.kvl"), "one\r\n", first);
    deliver(QStringLiteral("Kor02.kvl"), "two\r\n", first);
    ASSERT_EQ(prepareDataPath(program.path(), copy, false).path, copy);

    // The next version: one file changed (same size), the other only given a new time.
    deliver(QStringLiteral("Kor01.kvl"), "ONE\r\n", second);
    deliver(QStringLiteral("Kor02.kvl"), "two\r\n", second);
    const DataUpdate update = mergeDelivered(delivered, copy);
    EXPECT_EQ(update.taken, QStringList{QStringLiteral("Kor01.kvl")});
    EXPECT_TRUE(update.kept.isEmpty());
    EXPECT_EQ(readFile(copy + QStringLiteral("/Kor01.kvl")), "ONE\r\n");
    // The second merge finds nothing, although the time of Kor02.kvl had moved without a change in
    // its contents.
    EXPECT_TRUE(mergeDelivered(delivered, copy).isEmpty());

    // The learner's edit of a file the next version changes is kept.
    writeFile(copy + QStringLiteral("/Kor02.kvl"), "my two\r\n");
    deliver(QStringLiteral("Kor02.kvl"), "TWO\r\n", second.addDays(1));
    EXPECT_EQ(mergeDelivered(delivered, copy).kept, QStringList{QStringLiteral("Kor02.kvl")});
    EXPECT_EQ(readFile(copy + QStringLiteral("/Kor02.kvl")), "my two\r\n");
}

// Size and time both match what was there when the copy was made; only the bytes differ. A merge
// that relied on size and time for so fresh a file would leave the old contents in the copy.
TEST(MergeDelivered, AChangeWithinTheClocksTickIsSeen) {
    // Rewritten with the same size, and so soon after the copy that its time did not move.
    QTemporaryDir program;
    QTemporaryDir home;
    const QString delivered = program.filePath(QStringLiteral("DATA/Kor01.kvl"));
    const QString copy = home.filePath(QStringLiteral("Kerovan2/DATA"));
    writeFile(delivered, "one\r\n");
    // Read before the copy is made, so that the rewritten file can be given exactly this time
    // again.
    const QDateTime written = QFileInfo(delivered).lastModified();
    ASSERT_EQ(prepareDataPath(program.path(), copy, false).path, copy);
    writeFile(delivered, "ONE\r\n");
    QFile file(delivered);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    // Closed before the merge reads the file, so no open handle is left that could still alter it.
    file.close();

    EXPECT_EQ(mergeDelivered(program.filePath(QStringLiteral("DATA")), copy).taken,
              QStringList{QStringLiteral("Kor01.kvl")});
    EXPECT_EQ(readFile(copy + QStringLiteral("/Kor01.kvl")), "ONE\r\n");
}

// With no base to compare against, a file that differs could be an old delivery or an edit. It is
// taken for an edit, as overwriting it might lose the learner's work.
TEST(MergeDelivered, WithoutARecordEveryDifferenceIsTheLearners) {
    // The second text mixes plain words, bytes that are not valid UTF-8 and a line naming a real
    // file after a short number. It has to lead to the same result as no record at all.
    const char* const manifests[] = {nullptr, "not a record\n\xff\xfe\n0123 kvl.lst\n"};
    for (const char* manifest : manifests) {
        SCOPED_TRACE(manifest ? "damaged record" : "no record");
        QTemporaryDir program;
        QTemporaryDir home;
        const QString delivered = program.filePath(QStringLiteral("DATA"));
        const QString copy = home.filePath(QStringLiteral("Kerovan2/DATA"));
        // A copy as an earlier version left it, or with its record spoilt.
        writeFile(delivered + QStringLiteral("/kvl.lst"), "new\r\n");
        writeFile(delivered + QStringLiteral("/Kor01.kvl"), "same\r\n");
        writeFile(copy + QStringLiteral("/kvl.lst"), "old or edited\r\n");
        writeFile(copy + QStringLiteral("/Kor01.kvl"), "same\r\n");
        if (manifest) writeFile(QDir(copy).filePath(kDeliveredManifest), manifest);

        const DataUpdate update = mergeDelivered(delivered, copy);
        EXPECT_EQ(update.kept, QStringList{QStringLiteral("kvl.lst")});
        EXPECT_TRUE(update.taken.isEmpty());
        EXPECT_EQ(readFile(copy + QStringLiteral("/kvl.lst")), "old or edited\r\n");
        // From now on the record is whole: a later delivery reaches the unchanged file.
        writeFile(delivered + QStringLiteral("/Kor01.kvl"), "changed\r\n");
        // Works only because the merge above recorded Kor01.kvl, whose contents were the same on
        // both sides, as delivered.
        EXPECT_EQ(mergeDelivered(delivered, copy).taken, QStringList{QStringLiteral("Kor01.kvl")});
        EXPECT_EQ(readFile(copy + QStringLiteral("/Kor01.kvl")), "changed\r\n");
    }
}

// A failed write must not be recorded as delivered. If it were, the second merge would see no new
// delivery and the file would stay missing from the copy.
TEST(MergeDelivered, AFileThatCannotBeWrittenIsTriedAgain) {
    QTemporaryDir program;
    QTemporaryDir home;
    const QString delivered = program.filePath(QStringLiteral("DATA"));
    const QString copy = home.filePath(QStringLiteral("Kerovan2/DATA"));
    writeFile(delivered + QStringLiteral("/sub/Kor1.kvd"), "A");
    ASSERT_EQ(prepareDataPath(program.path(), copy, false).path, copy);
    writeFile(delivered + QStringLiteral("/sub/Kor1.kvd"), "B");
    // A file where the subfolder was: nothing can be written below it.
    const QString sub = copy + QStringLiteral("/sub");
    ASSERT_TRUE(QDir(sub).removeRecursively());
    writeFile(sub, "in the way");

    DataUpdate update = mergeDelivered(delivered, copy);
    EXPECT_EQ(update.failed, QStringList{QStringLiteral("sub/Kor1.kvd")});
    EXPECT_TRUE(update.taken.isEmpty());
    // The file that blocks the subfolder is left as it is; the merge does not clear its own way.
    EXPECT_EQ(readFile(sub), "in the way");

    ASSERT_TRUE(QFile::remove(sub));
    // With the obstacle gone, the merge makes the subfolder again and reports the file as taken,
    // no longer as failed.
    update = mergeDelivered(delivered, copy);
    EXPECT_EQ(update.taken, QStringList{QStringLiteral("sub/Kor1.kvd")});
    EXPECT_TRUE(update.failed.isEmpty());
    EXPECT_EQ(readFile(sub + QStringLiteral("/Kor1.kvd")), "B");
}

// An empty update gives an empty note. Otherwise the heading is followed by one paragraph for each
// list that is not empty, in the order taken, kept, failed. Seven names are cut to five and a
// count of the other two.
TEST(DataUpdateNote, SaysWhatWasTakenAndWhatWasKept) {
    struct Case {
        const char* name;
        // The rows fill this by position: taken, kept, failed. Reordering those members would move
        // names into the wrong list without a compile error.
        DataUpdate update;
        QString note;
    };
    const QString head = QStringLiteral("연습 파일이 새 판으로 바뀌었습니다.\r\n");
    const Case cases[] = {
        {"nothing", {}, QString()},
        {"taken",
         {{QStringLiteral("Kor01.kvl"), QStringLiteral("kvl.lst")}, {}, {}},
         head + QStringLiteral("\r\n새로 받은 파일: Kor01.kvl, kvl.lst")},
        {"kept",
         {{}, {QStringLiteral("KorWS.kvl")}, {}},
         head + QStringLiteral("\r\n직접 고친 파일은 고친 그대로 두었습니다: KorWS.kvl")},
        {"both, a long list cut",
         {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
           QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")},
          {QStringLiteral("kvl.lst")},
          {}},
         head + QStringLiteral("\r\n새로 받은 파일: 1, 2, 3, 4, 5 외 2개") +
             QStringLiteral("\r\n직접 고친 파일은 고친 그대로 두었습니다: kvl.lst")},
        {"not written",
         {{}, {}, {QStringLiteral("Kor01.kvl")}},
         head + QStringLiteral(
                    "\r\n기록하지 못한 파일: Kor01.kvl\r\n다음에 시작할 때 다시 받습니다.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dataUpdateNote(c.update), c.note);
    }
}

}  // namespace
