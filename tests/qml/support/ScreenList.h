#pragma once

#include "FindItem.h"

#include "VQ/VQParamID.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

// The screens of the main window and how the window's own code shows each.

// One screen: how to show it, and the item that holds its controls.
struct Screen {
    const char* name;
    const char* show; // evaluated in the window's context
    const char* root; // objectName of the screen's item
    // A setting the screen is shown with (a dynamics page's type), when key is valid; it stays
    // for the screens after it.
    int key = VQParamID::InvalidID;
    int index = 0;
};

inline const Screen kScreens[] = {
    {"simple", "Navigation.showView(Navigation.simpleView)", "view_simple"},
    {"console", "Navigation.open('console')", "page_console"},
    {"routing-outputs", "Navigation.open('routing')", "routingTab0"},
    {"routing-mixminus", "Navigation.open('routing')", "routingTab1"},
    {"routing-monitors", "Navigation.open('routing')", "routingTab2"},
    {"unit", "Navigation.open('unit')", "page_unit"},
    {"mic1-dynamics", "Navigation.open('mic1Dynamics')", "page_mic1Dynamics",
     VQParamID::MIC1_COMP_TYPE, 0},
    {"mic1-compander-h", "Navigation.open('mic1Dynamics')", "page_mic1Dynamics",
     VQParamID::MIC1_COMP_TYPE, 1},
    {"mic1-compander-s", "Navigation.open('mic1Dynamics')", "page_mic1Dynamics",
     VQParamID::MIC1_COMP_TYPE, 2},
    {"mic1-eq", "Navigation.open('mic1Eq')", "page_mic1Eq"},
    {"mic2-dynamics", "Navigation.open('mic2Dynamics')", "page_mic2Dynamics",
     VQParamID::MIC2_COMP_TYPE, 0},
    {"mic2-compander-h", "Navigation.open('mic2Dynamics')", "page_mic2Dynamics",
     VQParamID::MIC2_COMP_TYPE, 1},
    {"mic2-compander-s", "Navigation.open('mic2Dynamics')", "page_mic2Dynamics",
     VQParamID::MIC2_COMP_TYPE, 2},
    {"mic2-eq", "Navigation.open('mic2Eq')", "page_mic2Eq"},
    {"voice", "Navigation.open('voice')", "page_voice", VQParamID::MIC1_VT_EFF_TYPE, 0},
    {"voice-radio", "Navigation.open('voice')", "page_voice", VQParamID::MIC1_VT_EFF_TYPE, 1},
    {"voice-tremolo", "Navigation.open('voice')", "page_voice", VQParamID::MIC1_VT_EFF_TYPE, 2},
    {"voice-pitch-fix", "Navigation.open('voice')", "page_voice", VQParamID::MIC1_VT_EFF_TYPE, 3},
    {"fx1", "Navigation.open('fx1')", "page_fx1", VQParamID::MIC1_ECHO_EFF_TYPE, 0},
    {"fx1-delay", "Navigation.open('fx1')", "page_fx1", VQParamID::MIC1_ECHO_EFF_TYPE, 1},
    {"amp", "Navigation.open('amp')", "page_amp"},
    {"fx2", "Navigation.open('fx2')", "page_fx2", VQParamID::MIC2_ECHO_EFF_TYPE, 0},
    {"fx2-delay", "Navigation.open('fx2')", "page_fx2", VQParamID::MIC2_ECHO_EFF_TYPE, 1},
    {"duckers", "Navigation.open('duckers')", "page_duckers"},
    {"maximizer", "Navigation.open('maximizer')", "page_maximizer"},
    {"sound-pads", "Navigation.showView(Navigation.soundPadView)", "view_soundPads"},
    {"scenes", "Navigation.open('scenes')", "page_scenes"},
    {"console-files", "Navigation.open('consoleFiles')", "page_consoleFiles"},
    // The preset library stays over its page until the next screen moves away from it.
    {"presets-mic1",
     "Navigation.open('mic1Dynamics'); Navigation.openPresets(PresetCategories.mic1)",
     "presetLibraryPanel"},
    {"presets-fx2", "Navigation.open('fx2'); Navigation.openPresets(PresetCategories.fx2)",
     "presetLibraryPanel"},
    {"trim-editor", "Navigation.showView(Navigation.trimEditorView)", "view_trimEditor",
     VQParamID::SNDPD_STATE, 1},
    {"firmware", "Navigation.open('firmware')", "page_firmware"},
    {"settings", "Navigation.open('settings')", "page_settings"},
    {"wizard-language", "UserSettings.firstLaunch = true; wizard.open(); wizard.step = 0",
     "wizardPanel"},
    {"wizard-agreements", "UserSettings.firstLaunch = true; wizard.open(); wizard.step = 1",
     "wizardPanel"},
    {"wizard-analytics", "UserSettings.firstLaunch = true; wizard.open(); wizard.step = 2",
     "wizardPanel"},
    {"wizard-sound-check", "UserSettings.firstLaunch = true; wizard.open(); wizard.step = 3",
     "wizardPanel"},
    {"wizard-done", "UserSettings.firstLaunch = true; wizard.open(); wizard.step = 4",
     "wizardPanel"},
    {"sound-pad-files", "Navigation.open('soundPadFiles')", "page_soundPadFiles",
     VQParamID::SNDPD_STATE, 1},
};

// Evaluates script in the window's context; false (with a warning) on an error.
inline bool runInWindow(QQuickWindow* window, const QString& script) {
    QQmlExpression expression(qmlContext(window), window, script);
    expression.evaluate();
    if (expression.hasError())
        qWarning() << expression.error();
    return !expression.hasError();
}

// Shows the screen (its setting made by the caller) and returns its item once it is shown and
// laid out, or null.
inline QQuickItem* showScreen(QQuickWindow* window, const Screen& screen) {
    // The first-use wizard covers the window only on the screens that show it.
    if (!runInWindow(window, QStringLiteral("wizard.close(); Navigation.back()")) ||
        !runInWindow(window, QString::fromLatin1(screen.show)))
        return nullptr;
    const QString root = QString::fromLatin1(screen.root);
    if (root.startsWith(QLatin1String("routingTab"))) {
        QQuickItem* routing = nullptr;
        if (!QTest::qWaitFor([&] {
                return (routing = findItem(window->contentItem(), QStringLiteral("routing")));
            }))
            return nullptr;
        routing->setProperty("tab", root.right(1).toInt());
    }
    QQuickItem* item = nullptr;
    // A page is made the first time it is shown, its file compiled on the way.
    const bool shown = QTest::qWaitFor(
        [&] {
            item = findItem(window->contentItem(), root);
            return item && item->isVisible() && item->width() > 0;
        },
        10000);
    if (!shown || !QQuickTest::qWaitForPolish(window))
        return nullptr;
    return item;
}
