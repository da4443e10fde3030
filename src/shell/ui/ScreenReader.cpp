#include "shell/ui/ScreenReader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QVersionNumber>

#ifdef KEROVAN_HAVE_QTDBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#endif

namespace shell {
namespace {

const char* const kDecoration = "kerovanDecoration";

ToldObserver& toldObserver() {
    static ToldObserver observer;
    return observer;
}

// Qt 6.4's bridge to AT-SPI sends the changed object with a description change where AT-SPI wants
// the new text, and Orca, finding nothing to speak, stays silent. The event is sent once more as
// AT-SPI defines it, on the bridge's own connection to the accessibility bus (so that it comes from
// the program's own object), with the new text.
void sendNewDescription(QAccessibleInterface* object, const QString& text) {
#ifdef KEROVAN_HAVE_QTDBUS
    static const bool bridgeSendsText = QLibraryInfo::version() >= QVersionNumber(6, 5);
    if (bridgeSendsText || !object) return;
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected()) return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(object));
    QDBusMessage event = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    event << QStringLiteral("accessible-description") << 0 << 0
          << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
    bus.send(event);
#else
    Q_UNUSED(object);
    Q_UNUSED(text);
#endif
}

void told(QWidget* widget, const QString& text) {
    if (toldObserver()) toldObserver()(widget, text);
}

// A plain container as assistive technology sees it, without its decoration: the children Qt
// lists for a widget (neither windows, focus frames, menus nor Qt's own parts), less those hidden
// from readers.
class ContainerAccessible final : public QAccessibleWidget {
public:
    explicit ContainerAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shownChildren();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        QObject* object = child->object();
        return object && object->isWidgetType()
                   ? int(shownChildren().indexOf(static_cast<QWidget*>(object)))
                   : -1;
    }

private:
    QList<QWidget*> shownChildren() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            if (!object->isWidgetType()) continue;
            auto* child = static_cast<QWidget*>(object);
            if (child->isWindow() || qobject_cast<QFocusFrame*>(child) ||
                qobject_cast<QMenu*>(child) ||
                child->objectName().startsWith(QLatin1String("qt_")) || isHiddenFromReaders(child))
                continue;
            shown.append(child);
        }
        return shown;
    }
};

// Every plain widget, and every class of the program's own that Qt has no interface for, is a
// container that may hold decoration.
QAccessibleInterface* containerFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->objectName().startsWith(QLatin1String("qt_"))) return nullptr;
    return new ContainerAccessible(widget);
}

}  // namespace

void installReaderSupport() {
    static const bool installed = [] {
        QAccessible::installFactory(containerFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void tellDescription(QWidget* widget, const QString& text) {
    if (!widget) return;
    // Qt tells of the change even when the text stays the same.
    widget->setAccessibleDescription(text);
    if (QAccessible::isActive())
        sendNewDescription(QAccessible::queryAccessibleInterface(widget), text);
    told(widget, text);
}

namespace {

// The list's current item takes the text, any other item gives it up. A new item text repaints its
// row: only while a screen reader may read it.
void describeItems(QListWidget* list, const QString& text) {
    if (!QAccessible::isActive()) return;
    const int current = list->currentRow();
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        if (row == current) {
            item->setData(Qt::AccessibleDescriptionRole, text);
        } else if (item->data(Qt::AccessibleDescriptionRole).isValid()) {
            item->setData(Qt::AccessibleDescriptionRole, QVariant());
        }
    }
}

}  // namespace

void setDescription(QListWidget* list, const QString& text) {
    if (!list) return;
    if (list->accessibleDescription() != text) list->setAccessibleDescription(text);
    describeItems(list, text);
}

void tellDescription(QListWidget* list, const QString& text) {
    if (!list) return;
    describeItems(list, text);
    tellDescription(static_cast<QWidget*>(list), text);
    const int current = list->currentRow();
    if (current < 0 || !QAccessible::isActive()) return;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(list);
    QAccessibleTableInterface* table = reader ? reader->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(current, 0) : nullptr;
    if (!cell) return;
    QAccessibleEvent event(cell, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    sendNewDescription(cell, text);
}

void hideFromReaders(QWidget* decoration) {
    installReaderSupport();
    if (decoration) decoration->setProperty(kDecoration, true);
}

bool isHiddenFromReaders(const QWidget* widget) {
    return widget && widget->property(kDecoration).toBool();
}

void setToldObserver(ToldObserver observer) { toldObserver() = std::move(observer); }

}  // namespace shell
