#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;

namespace practice {

// A strip in a practice pane that shows how the last level or page went, while practice goes on
// beside it: nothing to close, no key taken. Its parts are laid into as few rows as fit the
// strip's width, a part that fits no row whole wrapping onto the next; a screen reader reads the
// whole as the strip's description.
class ResultPanel : public QFrame {
    Q_OBJECT

public:
    // rows: the text rows the strip has room for.
    ResultPanel(int rows, QWidget* parent = nullptr);

    // Shows the parts ("기본자리 단문 연습: 1분, 212타/분 …", "최고 …", …), joined by " · " where
    // they share a row.
    void showParts(const QStringList& parts);
    // Empties the strip (it stays in its place, blank).
    void clearParts();
    // Tells a screen reader the strip's parts through the control that has the keyboard (the
    // typing box): it becomes the control's description, which a screen reader speaks as it
    // changes.
    void tellThrough(QWidget* focused) const;

    const QStringList& parts() const { return parts_; }
    // The rows as laid out now.
    QStringList rowTexts() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutRows();

    QList<QLabel*> rows_;
    QStringList parts_;
};

}  // namespace practice
