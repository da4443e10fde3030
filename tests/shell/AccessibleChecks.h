#pragma once

// What a screen reader reads of a control, checked row by row from a Qt Test data table: its
// role, name and description through QAccessible as Qt's accessibility bridge reads them, whether
// Tab reaches it and which action it offers.

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "shell/ui/ScreenReader.h"

namespace a11y_testing {

enum class Tab { Reaches, Skips };

}  // namespace a11y_testing

Q_DECLARE_METATYPE(a11y_testing::Tab)

namespace a11y_testing {

inline QAccessibleInterface* readerOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

inline QString nameOf(QObject* object) { return readerOf(object)->text(QAccessible::Name); }

inline QString descriptionOf(QObject* object) {
    return readerOf(object)->text(QAccessible::Description);
}

// The columns of a table of controls: the control's object name (the screen's own for the
// screen), its role, name and description, whether Tab reaches it, and the action it must offer
// (empty: none asked for).
inline void addControlColumns() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<QString>("action");
}

inline QWidget* controlOf(QWidget* screen, const QString& objectName) {
    if (screen->objectName() == objectName) return screen;
    return screen->findChild<QWidget*>(objectName);
}

// Checks the current row's control on screen.
inline void verifyControl(QWidget* screen) {
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(Tab, tab);
    QFETCH(QString, action);
    QWidget* widget = controlOf(screen, control);
    QVERIFY2(widget, qPrintable(control));
    QAccessibleInterface* reader = readerOf(widget);
    QVERIFY(reader);
    QCOMPARE(reader->role(), role);
    QCOMPARE(reader->text(QAccessible::Name), name);
    QCOMPARE(reader->text(QAccessible::Description), description);
    const bool reached = reader->state().focusable && (widget->focusPolicy() & Qt::TabFocus);
    QCOMPARE(reached, tab == Tab::Reaches);
    if (!action.isEmpty()) {
        QAccessibleActionInterface* actions = reader->actionInterface();
        QVERIFY(actions);
        QVERIFY2(actions->actionNames().contains(action),
                 qPrintable(actions->actionNames().join(',')));
    }
}

// Tab walks the controls in this order, from the first, and comes back to the first after the
// last; Shift+Tab walks back. The window must be active.
inline void verifyTabCycle(const QList<QWidget*>& order) {
    order.first()->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 0; i < order.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused == order.at(i),
                 qPrintable(QStringLiteral("stop %1: %2 instead of %3")
                                .arg(i)
                                .arg(focused ? focused->objectName() : QStringLiteral("none"))
                                .arg(order.at(i)->objectName())));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), order.first());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), order.last());
}

// What the screens tell a screen reader while it lives: each description told, with the widget
// it was told on, in order.
class ToldRecorder {
public:
    ToldRecorder() {
        shell::setToldObserver([this](QWidget* widget, const QString& text) {
            told_.append({widget, text});
        });
    }
    ~ToldRecorder() { shell::setToldObserver({}); }
    ToldRecorder(const ToldRecorder&) = delete;
    ToldRecorder& operator=(const ToldRecorder&) = delete;

    // The texts told on widget, oldest first.
    QStringList toldTo(const QWidget* widget) const {
        QStringList texts;
        for (const Told& told : told_) {
            if (told.widget == widget) texts << told.text;
        }
        return texts;
    }
    int count() const { return int(told_.size()); }
    void clear() { told_.clear(); }

private:
    struct Told {
        QPointer<QWidget> widget;
        QString text;
    };
    QList<Told> told_;
};

}  // namespace a11y_testing
