// A text file read for a new long text, on arbitrary bytes: it is read, found empty or refused,
// never more; what it reads is paragraphs without outer blanks, and every character it names as
// unsupported is in the body and is one code page 949 cannot hold.

#include "FuzzSupport.h"
#include "core/Cp949.h"
#include "editor/engine/TextImport.h"
#include "practice/engine/PracticeFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const editor::ImportedText imported = editor::importText(content);
    if (imported.status != editor::ImportStatus::Read) {
        FUZZ_CHECK(imported.body.isEmpty());
        return 0;
    }
    FUZZ_CHECK(!imported.body.isEmpty());
    FUZZ_CHECK(imported.pages >= 1);
    FUZZ_CHECK(!imported.body.contains(u'\r'));
    for (const QString& paragraph : imported.body.split(u'\n')) {
        FUZZ_CHECK(!paragraph.isEmpty());
        FUZZ_CHECK(!paragraph.startsWith(u' ') && !paragraph.endsWith(u' '));
    }
    for (const QChar c : imported.unsupported) {
        FUZZ_CHECK(imported.body.contains(c));
        FUZZ_CHECK(!core::cp949::canEncode(c));
    }
    // What is not named can be written as it stands.
    if (imported.unsupported.isEmpty()) FUZZ_CHECK(core::cp949::encode(imported.body).has_value());
    return 0;
}
