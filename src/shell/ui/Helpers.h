#pragma once

#include <QRect>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace widgets {
class PracticeInput;
}

namespace shell {

class Pane;
struct AppState;

// Writes the store out. When it cannot be written (a read-only folder or file, a full disk), the
// learner is told once per run where the settings should have gone; the program goes on.
// Returns whether the store was written.
bool SaveStore(AppState& state, QWidget* parent);

// Tells the learner, once per run as SaveStore does, that a write of the store failed; for the
// writes made as one step with SettingsStore::update().
void ShowSaveFailure(AppState& state, QWidget* parent);

// Asks an input box for Hangul (true) or Latin (false) input. The practice input boxes honour it
// through their invokable setHangulMode(bool); other widgets ignore it.
void SetImeMode(QWidget* window, bool hangul);

// Keeps a box to at most `count` characters as they are typed: a key or a paste that would make
// more is undone. Characters, not UTF-16 units (one outside the BMP counts once), and the
// syllable being composed counts as the one character it is.
void LimitTypedCharacters(widgets::PracticeInput* box, int count);

// Gives a pane its white body with a black top and left edge and the soft shadow strips along its
// bottom ("ShadowWidth") and right ("ShadowHeight") edges; the text practice panes pass
// withFrames = true and also get DrawPracticeFrames. Safe to call again.
void DrawShadow(Pane* pane, bool withFrames);

// The white body of a pane of the given size: all of it but the shadow strips along its bottom
// (9 px) and right (8 px) edges, which lie over anything of the pane that reaches into them.
QRect paneBody(const QSize& paneSize);

// Draws the sunken frame about the text to be typed into the pane's picFrame(0) (background
// (240,255,255)) and gives picFrame(1) the background (244,244,244) and a single-line border. The
// frame is drawn again each time it paints.
void DrawPracticeFrames(Pane* pane);

// Opens README/README.htm of the program folder (README-en.htm in the English interface, where
// there is one; letter case ignored) with the desktop's handler for documents. A file that is
// missing, or that the desktop cannot open, is reported in a message over parent. Returns whether
// the document was handed to the desktop.
bool OpenReadme(const AppState& state, QWidget* parent);

// Entry n (1 to 7) of the string table's promotional sentences, and entry n + 10, the short
// words. Empty for an entry the table does not have.
QString PromoText(qint16 n);
QString PromoWord(qint16 n);

// Hands a file or web address to the desktop (QDesktopServices). Tests replace the opener; an
// empty opener restores the desktop's.
using UrlOpener = std::function<bool(const QUrl&)>;
bool openExternal(const QUrl& url);
void setUrlOpener(UrlOpener opener);

}  // namespace shell
