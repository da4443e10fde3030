#pragma once

// Shared pieces of the shell's screen tests: a fresh state with a memory store and a fake clock,
// panes that record what the main window does to them, and a way to act on a modal window.

#include <QApplication>
#include <QDate>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/Clock.h"
#include "core/Random.h"
#include "core/SettingsStore.h"
#include "shell/engine/AppState.h"
#include "shell/ui/Pane.h"
#include "shell/ui/PaneFactory.h"

namespace shelltest {

struct World {
    core::MemorySettingsStore store;
    core::FakeClock clock{5'000'000};
    core::SeededRandom random{7};
    shell::AppState state;

    World() {
        state.store = &store;
        state.clock = &clock;
        state.random = &random;
        state.today = [] { return QDate(2024, 3, 15); };
    }
};

// What the main window did to the recording panes.
struct PaneLog {
    int created[shell::kPaneFactoryCount] = {};
    int activated[shell::kPaneFactoryCount] = {};
    int deactivated[shell::kPaneFactoryCount] = {};
    int closed[shell::kPaneFactoryCount] = {};
    QList<QString> events;  // "activate 2", "hide 4", "deactivate 4", ...
};

// A pane with a level list of five entries, like the key drill and the short practice.
class RecordingPane final : public shell::Pane {
public:
    RecordingPane(shell::PaneHost& host, QWidget* parent, PaneLog& log, int index)
        : Pane(host, parent), log_(log), index_(index) {
        setObjectName(QStringLiteral("pane%1").arg(index));
        ++log_.created[index_];
    }
    void FormActivate() override {
        ++log_.activated[index_];
        log_.events.append(QStringLiteral("activate %1").arg(index_));
        host().setHelperSay(QStringLiteral("pane %1").arg(index_));
        sawFirstTime = host().bFirstTime();
        // A modal window opened here would get no clicks while a button holds the mouse.
        mouseGrabbedOnActivate = QWidget::mouseGrabber() != nullptr;
    }
    void Form_Deactivate() override {
        ++log_.deactivated[index_];
        log_.events.append(QStringLiteral("deactivate %1").arg(index_));
    }
    std::optional<qint16> savedLevel() const override {
        if (index_ == 1 || index_ == 2) return mLevel;
        return std::nullopt;
    }
    void selectSavedLevel(int index) override {
        if (index >= 0 && index < 5) mLevel = static_cast<qint16>(index);
    }
    qint16 mLevel = 0;
    bool sawFirstTime = false;
    bool mouseGrabbedOnActivate = false;

protected:
    void hideEvent(QHideEvent* event) override {
        log_.events.append(QStringLiteral("hide %1").arg(index_));
        Pane::hideEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        ++log_.closed[index_];
        Pane::closeEvent(event);
    }

private:
    PaneLog& log_;
    int index_;
};

inline shell::PaneFactories recordingPanes(PaneLog& log) {
    shell::PaneFactories factories;
    for (int i = 0; i < int(factories.size()); ++i) {
        factories[static_cast<size_t>(i)] = [&log, i](shell::PaneHost& host, QWidget* parent) {
            return new RecordingPane(host, parent, log, i);
        };
    }
    return factories;
}

// Runs action on the next modal window as soon as it is open (inside its exec()).
inline void whenModal(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

}  // namespace shelltest
