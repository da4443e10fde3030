#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "core/Cp949.h"

namespace practice::testing {

// CP949 bytes of a test text; the texts of the tables are all encodable.
inline QByteArray cp949(const QString& text) {
    const auto bytes = core::cp949::encode(text);
    EXPECT_TRUE(bytes.has_value()) << "not encodable: " << text.toStdString();
    return bytes.value_or(QByteArray());
}

// A fresh temporary data folder per test.
class FileFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString dataPath() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    QString writeBytes(const QString& name, const QByteArray& bytes) const {
        const QString p = path(name);
        QFile file(p);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return p;
    }

    QByteArray readBytes(const QString& name) const {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }

private:
    QTemporaryDir dir_;
};

}  // namespace practice::testing
