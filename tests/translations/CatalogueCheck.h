#pragma once

// Reads a Qt Linguist catalogue (.ts) and names what keeps it from being complete: a source text
// without a finished translation, an entry whose source text is gone from the program, and a
// translation that lost a placeholder (%1, %n) or the mnemonic (&) of its source text.

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace catalogue {

// The placeholders of a text: "%1", "%2", "%n".
inline QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.insert(match.captured(0));
    return found;
}

// Whether a text marks a mnemonic: an "&" that is not part of a doubled "&&".
inline bool hasMnemonic(QString text) {
    text.remove(QStringLiteral("&&"));
    return text.contains(QLatin1Char('&'));
}

struct Message {
    QString context;
    QString source;
    QString type;              // "unfinished", "vanished", "obsolete" or empty.
    QStringList translations;  // One, or each numerus form.
};

// The text of the element just opened, up to its end: lupdate writes a carriage return as
// <byte value="xd"/>, and a numerus translation holds its forms as <numerusform> elements.
inline QString readText(QXmlStreamReader& xml, QStringList* forms = nullptr) {
    const QString element = xml.name().toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            text += QChar(xml.attributes().value(QLatin1String("value")).toUInt(nullptr, 16));
        } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform") && forms) {
            forms->append(readText(xml));
        } else if (xml.isEndElement() && xml.name() == element) {
            break;
        }
    }
    return text;
}

inline QList<Message> readMessages(const QString& ts) {
    QList<Message> messages;
    QXmlStreamReader xml(ts);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = readText(xml);
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            QStringList forms;
            const QString text = readText(xml, &forms);
            message.translations = forms.isEmpty() ? QStringList{text} : forms;
            messages.append(message);
        }
    }
    return messages;
}

// One line for each problem: "context: source: what is wrong". Empty for a complete catalogue.
inline QStringList problems(const QString& ts) {
    QStringList found;
    for (const Message& m : readMessages(ts)) {
        const QString where = m.context + QStringLiteral(": ") + m.source + QStringLiteral(": ");
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
            found << where + QStringLiteral("no longer in the program");
            continue;
        }
        bool empty = m.translations.isEmpty();
        for (const QString& t : m.translations) empty = empty || t.isEmpty();
        if (m.type == QLatin1String("unfinished") || empty) {
            found << where + QStringLiteral("no finished translation");
            continue;
        }
        for (const QString& t : m.translations) {
            const QSet<QString> lost = placeholders(m.source) - placeholders(t);
            if (!lost.isEmpty()) {
                QStringList names(lost.begin(), lost.end());
                names.sort();
                found << where + QStringLiteral("lost ") + names.join(QStringLiteral(", ")) +
                             QStringLiteral(" in \"") + t + QLatin1Char('"');
            }
            if (hasMnemonic(m.source) && !hasMnemonic(t))
                found << where + QStringLiteral("lost the mnemonic in \"") + t + QLatin1Char('"');
        }
    }
    return found;
}

}  // namespace catalogue
