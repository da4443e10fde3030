#include "editor/engine/ContentWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "core/Cp949.h"
#include "practice/engine/PracticeFiles.h"
#include "practice/engine/ShortLevels.h"

namespace editor {
namespace {

SaveResult fromWrite(practice::WriteResult result) {
    // A text code page 949 cannot hold is refused before anything is written; the learner sees
    // the same message as for a file that cannot be written.
    return result == practice::WriteResult::Ok ? SaveResult::Saved : SaveResult::WriteFailed;
}

bool hasBlank(const QString& text) { return text.contains(u' '); }

// An entry is one line of its file: a line break that reached a one-line box (pasted text can
// hold one) becomes a blank, as the box shows it, instead of splitting the entry in two.
QString oneLine(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}

}  // namespace

QStringList addLevelCaptions(bool korean) {
    QStringList captions = {
        QCoreApplication::translate("editor::ContentWriter", "기본자리 단문 연습"),
        QCoreApplication::translate("editor::ContentWriter", "왼손 윗줄 단문 연습"),
        QCoreApplication::translate("editor::ContentWriter", "검지자리 단문 연습"),
        QCoreApplication::translate("editor::ContentWriter", "오른손 윗줄 단문 연습"),
        QCoreApplication::translate("editor::ContentWriter", "왼손 아랫줄 단문 연습"),
        QCoreApplication::translate("editor::ContentWriter", "오른손 아랫줄 단문 연습"),
    };
    if (korean) {
        captions << QCoreApplication::translate("editor::ContentWriter", "왼손 쌍자음 단문 연습")
                 << QCoreApplication::translate("editor::ContentWriter", "나머지 윗줄 단문 연습");
    }
    captions << QCoreApplication::translate("editor::ContentWriter", "명언으로 단문 연습")
             << QCoreApplication::translate("editor::ContentWriter", "속담으로 단문 연습");
    return captions;
}

LevelEntry levelEntry(int position, int levelCount) {
    return practice::isSentenceLevel(position, levelCount) ? LevelEntry::Sentence
                                                           : LevelEntry::Word;
}

QString shortTargetPath(const QString& dataPath, const QString& tag, int position, int levelCount) {
    return practice::dataFilePath(dataPath,
                                  practice::shortLevelFileName(position, levelCount, tag));
}

SaveResult checkShortEntry(LevelEntry entry, const QString& typed) {
    const QString text = oneLine(typed);
    if (entry == LevelEntry::Sentence) {
        return text.size() > kMaxSentenceChars ? SaveResult::TooLong : SaveResult::Saved;
    }
    return hasBlank(text) ? SaveResult::HasBlank : SaveResult::Saved;
}

SaveResult saveShortEntry(const QString& targetPath, LevelEntry entry, const QString& text) {
    const SaveResult check = checkShortEntry(entry, text);
    if (check != SaveResult::Saved) return check;
    return fromWrite(practice::appendLine(targetPath, oneLine(text)));
}

SaveResult saveGameWord(const QString& dataPath, const QString& tag, const QString& typed) {
    const QString word = oneLine(typed);
    if (hasBlank(word)) return SaveResult::HasBlank;
    const QString path = practice::dataFilePath(dataPath, practice::gameWordFileName(tag));
    return fromWrite(practice::appendLine(path, word));
}

LongTextSaved saveLongText(practice::LongCatalogue& catalogue, const QString& dataPath,
                           const QString& tag, const QString& typedTitle, const QString& body) {
    LongTextSaved saved;
    const QString title = oneLine(typedTitle);
    if (title.isEmpty()) {
        saved.result = SaveResult::EmptyTitle;
        return saved;
    }
    if (body.isEmpty()) {
        saved.result = SaveResult::EmptyBody;
        return saved;
    }
    if (catalogue.listFor(tag).size() >= practice::kMaxLongTexts) {
        saved.result = SaveResult::CatalogueFull;
        return saved;
    }
    // The title goes into the catalogue only after the text is in place; make sure it can.
    if (!core::cp949::encode(title)) {
        saved.result = SaveResult::WriteFailed;
        return saved;
    }

    // The text takes a number no catalogue line names and no file holds. Another running copy
    // of the program may take the same number at the same moment; the one that comes second
    // takes the next.
    std::optional<QString> code;
    QString textPath;
    constexpr int kTries = 3;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        code = practice::nextLongTextCode(catalogue, dataPath, tag);
        if (!code) {
            saved.result = SaveResult::CatalogueFull;
            return saved;
        }
        textPath = practice::longTextPath(dataPath, *code);
        saved.result = fromWrite(practice::writeNewLongText(textPath, body));
        if (saved.result == SaveResult::Saved || !QFileInfo::exists(textPath)) break;
    }
    if (saved.result != SaveResult::Saved) return saved;

    saved.result = fromWrite(practice::appendCatalogueLine(dataPath, *code, title));
    if (saved.result != SaveResult::Saved) {
        // A text no catalogue line names would never be offered; take it back.
        QFile::remove(textPath);
        return saved;
    }

    practice::addLongTextEntry(catalogue, dataPath, *code, title);
    saved.code = *code;
    saved.fileName = *code + QStringLiteral(".kvl");
    return saved;
}

QString messageText(SaveResult result) {
    switch (result) {
        case SaveResult::Saved:
            return {};
        case SaveResult::TooLong:
            return QCoreApplication::translate("editor::ContentWriter", "문장이 너무 깁니다!");
        case SaveResult::HasBlank:
            return QCoreApplication::translate("editor::ContentWriter",
                                               "단어 중간에 공백이 없어야 합니다.");
        case SaveResult::EmptyTitle:
            return QCoreApplication::translate("editor::ContentWriter",
                                               "이 글의 제목을 입력하세요!");
        case SaveResult::EmptyBody:
            return QCoreApplication::translate("editor::ContentWriter",
                                               "저장할 글의 내용이 없습니다!");
        case SaveResult::CatalogueFull:
            return QCoreApplication::translate("editor::ContentWriter",
                                               "장문을 더 이상 추가하실 수 없습니다.");
        case SaveResult::WriteFailed:
            return QCoreApplication::translate("editor::ContentWriter",
                                               "파일을 기록하는 중에 오류가 발생하였습니다.");
    }
    return {};
}

QString savedMessage(const QString& title) {
    return QCoreApplication::translate("editor::ContentWriter", "%1 저장하였습니다!").arg(title);
}

QString savedEntryMessage(const QString& entry) {
    return QCoreApplication::translate("editor::ContentWriter", "'%1' 저장하였습니다!").arg(entry);
}

}  // namespace editor
