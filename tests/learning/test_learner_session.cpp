/*
 * Checks how a session hands out the record of the learner asked for and when it writes that
 * record. recordFor goes from the learner's number through the store to an id and a file, saving
 * the record held before if the learner changes. The session holds one record at a time, so the
 * tests stop using an earlier pointer once another learner is asked for or the record is dropped.
 * A second session on the same folder shows what really reached the disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Random.h"
#include "core/SettingsStore.h"
#include "learning/engine/LearnerSession.h"
#include "shell/engine/UserRecords.h"
#include "users/engine/UserList.h"

namespace {

using learning::LearnerSession;
using learning::SaveResult;

struct Learners {
    QTemporaryDir dir;
    core::MemorySettingsStore store;
    core::SeededRandom random{11};
    Learners() {
        shell::InitUserSettings(store, 1, QStringLiteral("가나"), true);
        shell::InitUserSettings(store, 2, QStringLiteral("kim"), false);
    }
    // Only names the folder; it does not exist until a save or a test makes it.
    QString folder() const { return dir.filePath(QStringLiteral("learners")); }
};

// Changes the record in memory only; the presses reach the disk when the session saves or turns to
// another learner.
void practise(learning::LearnerRecord& record, int presses) {
    for (int i = 0; i < presses; ++i) {
        record.keys().press(learning::Language::Korean, learning::KeyId(10), learning::KeyId(10),
                            300, 2460000);
    }
}

TEST(LearnerSession, EachLearnerHasTheirOwnRecordWhicheverComesFirst) {
    Learners learners;
    LearnerSession session(learners.folder());
    // Number 0 stands for no learner here, and callers must expect the null.
    EXPECT_EQ(session.recordFor(learners.store, 0, learners.random), nullptr);
    learning::LearnerRecord* first = session.recordFor(learners.store, 1, learners.random);
    ASSERT_NE(first, nullptr);
    practise(*first, 3);
    // The same learner again: the record held, not read again.
    EXPECT_EQ(session.recordFor(learners.store, 1, learners.random), first);
    // Another learner: the first one's presses are saved before theirs are read.
    QString message;
    learning::LearnerRecord* second =
        session.recordFor(learners.store, 2, learners.random, &message);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(second->keys().totalPresses(learning::Language::Korean), 0u);
    practise(*second, 5);
    learning::LearnerRecord* back = session.recordFor(learners.store, 1, learners.random);
    EXPECT_EQ(back->keys().totalPresses(learning::Language::Korean), 3u);
    // Coming back to learner 1 saved learner 2, and nothing has been typed since.
    EXPECT_EQ(session.save(learners.store), SaveResult::Unchanged);
    // Learner 2's presses were saved when learner 1 came back.
    LearnerSession later(learners.folder());
    EXPECT_EQ(later.recordFor(learners.store, 2, learners.random)
                  ->keys()
                  .totalPresses(learning::Language::Korean),
              5u);
}

TEST(LearnerSession, TheRecordFollowsItsLearnerThroughRenumbering) {
    Learners learners;
    {
        // The session ends before the renumbering, so the next one has to find the file through
        // the store alone.
        LearnerSession session(learners.folder());
        practise(*session.recordFor(learners.store, 2, learners.random), 4);
        EXPECT_EQ(session.save(learners.store), SaveResult::Saved);
    }
    // Deleting learner 1 moves kim from number 2 to 1, and the id must move along for the 4
    // presses to be found.
    users::deleteUserAndRenumber(learners.store, 1);
    LearnerSession session(learners.folder());
    learning::LearnerRecord* kim = session.recordFor(learners.store, 1, learners.random);
    EXPECT_EQ(kim->keys().totalPresses(learning::Language::Korean), 4u);
}

TEST(LearnerSession, ADeletedLearnersRecordIsNotWrittenBack) {
    Learners learners;
    LearnerSession session(learners.folder());
    learning::LearnerRecord* kim = session.recordFor(learners.store, 2, learners.random);
    practise(*kim, 2);
    ASSERT_EQ(session.save(learners.store), SaveResult::Saved);
    // Taken while the record is still held; kim is not used after the save that drops it.
    const QString path = kim->filePath();
    // Leaves unsaved presses, so that a save would have something to write and could bring the
    // file back.
    practise(*kim, 2);
    // The user dialog deletes the learner and their file while their record is held.
    ASSERT_TRUE(learning::removeRecordOf(learners.store, 2, learners.folder()));
    users::deleteUserAndRenumber(learners.store, 2);
    EXPECT_EQ(session.save(learners.store), SaveResult::Unchanged);
    EXPECT_EQ(session.current(), nullptr);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(LearnerSession, ADamagedFileIsToldAndAFreshRecordStarts) {
    Learners learners;
    // Making the id first tells the test which file the session will open.
    const QString id = learning::ensureRecordId(learners.store, 1, learners.random);
    const QString path = learning::recordFilePath(learners.folder(), id);
    // QFile does not create missing folders, so opening the file for writing would fail without
    // this.
    QDir().mkpath(learners.folder());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a learner file\n");
    file.close();
    LearnerSession session(learners.folder());
    QString message;
    learning::LearnerRecord* record =
        session.recordFor(learners.store, 1, learners.random, &message);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(record->keys().totalPresses(learning::Language::Korean), 0u);
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".damaged")));
}

}  // namespace
