#pragma once

#include <QByteArray>
#include <QString>

namespace editor {

// A text file read for a new long text: its encoding told apart, its lines made the paragraphs a
// long-text file holds, and what such a file cannot hold named rather than dropped.

enum class ImportStatus {
    Read,             // body holds the text.
    Empty,            // The file holds no text (nothing, or blanks and line ends only).
    UnknownEncoding,  // Neither UTF-8 nor code page 949 (UTF-16, another code page, not text).
};

enum class TextEncoding { Utf8, Cp949 };

struct ImportedText {
    ImportStatus status = ImportStatus::Empty;
    TextEncoding encoding = TextEncoding::Utf8;
    // One paragraph a line, each without blanks at its ends, separated by '\n', empty lines
    // left out: the body box's text, as the long-text file will hold it.
    QString body;
    // Every character of body that code page 949 (the long-text files' encoding) cannot hold,
    // once each, in the order they first appear; empty when the text can be saved as it is.
    QString unsupported;
    // Whether the text was longer than a long text holds and was cut after its last whole
    // paragraph that fits.
    bool cut = false;
    // How many pages of five lines the long-text practice shows for body.
    int pages = 0;
};

// The most a file may hold to be read at all, in bytes: a long text's most characters, each as
// its longest UTF-8 form.
inline constexpr qsizetype kMaxImportBytes = 3 * 8 * 1024 * 1024;

// Reads a text file's bytes (at most kMaxImportBytes are looked at; more counts as cut). UTF-8
// (with or without its byte-order mark) is taken where the bytes are valid UTF-8, else code page
// 949 where they are valid CP949; any other bytes are refused. Line ends may be CR LF, LF or CR.
ImportedText importText(const QByteArray& bytes);

// The title a file offers: its name without folder and extension ("봄 이야기" for
// "/home/kim/봄 이야기.txt").
QString titleFromFileName(const QString& path);

// Every character of text that code page 949 cannot hold, once each, in the order they first
// appear (line ends aside); empty when the long-text file can hold the text as it is.
QString unsupportedCharacters(const QString& text);

// The characters named for the learner: each with its code ("✓ (U+2713)"), separated by
// commas, the first ten and then how many more.
QString namedCharacters(const QString& characters);

// What the editor tells after reading fileName: for a text read, the encoding found, the pages
// the practice shows, whether it was cut, and the characters the file cannot hold; for the
// others why nothing was read.
QString importMessage(const ImportedText& imported, const QString& fileName);

// What the editor tells when the text to save holds characters the file cannot hold.
QString unsupportedMessage(const QString& characters);

}  // namespace editor
