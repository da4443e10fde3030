#pragma once

#include <QString>
#include <functional>

class QListWidget;
class QWidget;

namespace shell {

// What a screen reader hears of the screens besides focus changes. Qt 6.4 has no call that makes
// a screen reader speak: what changes is put on the object the learner is on, as its accessible
// description, and assistive technology is told of the new description there. Orca speaks the new
// description of the object that has the focus.

// `text` becomes the accessible description of `widget` and assistive technology is told so at
// once, also when the text is the one it had (a wrong key leaves the drill's target as it was, and
// the learner hears it again).
void tellDescription(QWidget* widget, const QString& text);

// The same for a list, which has the focus itself or through its current item: both take the
// text (the item only while assistive technology is active: it repaints), and an item that had it
// before gives it up. setDescription does so without telling: for a
// list whose new current item takes the focus, and is read with its description as it does.
void tellDescription(QListWidget* list, const QString& text);
void setDescription(QListWidget* list, const QString& text);

// Installs what keeps decoration out of its parent (see hideFromReaders). Every pane and the main
// window call it before they make their children, whose parents' interfaces Qt keeps once made.
void installReaderSupport();

// Keeps `decoration` (a shadow, a drawn frame, a second copy of a text) out of what assistive
// technology lists of its parent: a screen reader reading the screen meets only what means
// something.
void hideFromReaders(QWidget* decoration);
bool isHiddenFromReaders(const QWidget* widget);

// Every description told, with the widget it was told on. For tests: Qt hands its change events
// to nobody while no assistive technology is active, as in the offscreen tests. An empty observer
// stops.
using ToldObserver = std::function<void(QWidget* widget, const QString& text)>;
void setToldObserver(ToldObserver observer);

}  // namespace shell
