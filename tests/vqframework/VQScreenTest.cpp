/*
 * Checks VQScreen, which follows the QQuickWindow it is given: the orientation comes from the
 * window's width against its height, change signals fire only on real changes, and the safe-area
 * margins stay zero here. optimizePointSize scales a point size by baseDpi over the screen's
 * logical DPI and never returns less than 1.0. A window can be replaced, cleared or destroyed, and
 * the screen then drops its connections but keeps the last orientation. main runs everything on
 * one offscreen screen of 96 logical DPI, and the point-size rows depend on that value.
 */
#include "VQ/VQScreen.h"
#include "OffscreenScreens.h"
#include "VQ/VQFrameworkTypes.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>

#include <limits>
#include <memory>

namespace {

// The four margin change signals of screen, in declaration order.
struct MarginSpies {
    // Each spy connects when it is built, so a MarginSpies made before an action counts every
    // margin signal that action emits.
    explicit MarginSpies(VQScreen* screen)
        : top(screen, &VQScreen::safeAreaTopMarginChanged)
        , left(screen, &VQScreen::safeAreaLeftMarginChanged)
        , bottom(screen, &VQScreen::safeAreaBottomMarginChanged)
        , right(screen, &VQScreen::safeAreaRightMarginChanged) {}
    // Sums the four spies, so a zero here means no margin signal fired at all.
    int count() const { return top.count() + left.count() + bottom.count() + right.count(); }

    QSignalSpy top;
    QSignalSpy left;
    QSignalSpy bottom;
    QSignalSpy right;
};

// On the offscreen platform no safe area is reported, so all four margins are expected to read 0
// both before and after a window is attached.
bool marginsAreZero(const VQScreen& screen) {
    return screen.safeAreaTopMargin() == 0 && screen.safeAreaLeftMargin() == 0 &&
           screen.safeAreaBottomMargin() == 0 && screen.safeAreaRightMargin() == 0;
}

// The window is only resized and never shown; resizing alone must be enough to drive VQScreen's
// orientation.
std::unique_ptr<QQuickWindow> windowOfSize(int width, int height) {
    auto window = std::make_unique<QQuickWindow>();
    window->resize(width, height);
    return window;
}

} // namespace

class VQScreenTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithoutWindow() {
        VQScreen screen;
        QCOMPARE(screen.window(), nullptr);
        QCOMPARE(screen.orientation(), VQScreen::Uninitialized);
        QVERIFY(marginsAreZero(screen));
    }

    // As the interface binds to the singleton: main.qml hands it the window, and its
    // portrait switch follows the window's shape.
    void qmlBindingsFollowTheWindow() {
        // Runs VQScreen through QML bindings, so a change counts only if it comes out as a
        // property notification.
        QQmlApplicationEngine engine;
        registerVQFrameworkTypes(&engine, &engine, QUrl());
        QQmlComponent component(&engine);
        component.setData(R"(import QtQuick
import com.quorin.vqframework 1.0
Item {
    readonly property bool portrait: VQScreen.orientation === VQScreen.Portrait
    readonly property bool landscape: VQScreen.orientation === VQScreen.Landscape
    readonly property var window: VQScreen.window
    readonly property int margins: VQScreen.safeAreaTopMargin + VQScreen.safeAreaLeftMargin
                                   + VQScreen.safeAreaBottomMargin + VQScreen.safeAreaRightMargin
    function attach(w) { VQScreen.window = w }
})",
                          QUrl(QStringLiteral("qrc:/ScreenProbe.qml")));
        // The probe is owned here and is destroyed before the engine, because locals are destroyed
        // in reverse order.
        const std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("portrait").toBool(), false);
        // With no window the orientation is Uninitialized, which equals neither Portrait nor
        // Landscape.
        QCOMPARE(probe->property("landscape").toBool(), false); // no window yet

        const auto window = windowOfSize(600, 800);
        QVERIFY(QMetaObject::invokeMethod(probe.get(), "attach",
                                          Q_ARG(QVariant, QVariant::fromValue(window.get()))));
        QCOMPARE(probe->property("window").value<QQuickWindow*>(), window.get());
        QCOMPARE(probe->property("portrait").toBool(), true);
        QCOMPARE(probe->property("landscape").toBool(), false);

        // The resize updates the bindings at once, with no event loop run, so the signals must
        // fire as the window's size changes.
        window->resize(1000, 500);
        QCOMPARE(probe->property("portrait").toBool(), false);
        QCOMPARE(probe->property("landscape").toBool(), true);
        QCOMPARE(probe->property("margins").toInt(), 0);
    }

    void orientationOfWindow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<VQScreen::Orientation>("orientation");
        QTest::newRow("wide") << 800 << 600 << VQScreen::Landscape;
        QTest::newRow("tall") << 600 << 800 << VQScreen::Portrait;
        // A square window counts as landscape; only a height strictly greater than the width gives
        // Portrait.
        QTest::newRow("square") << 700 << 700 << VQScreen::Landscape;
    }

    void orientationOfWindow() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(VQScreen::Orientation, orientation);
        VQScreen screen;
        QSignalSpy windowChanged(&screen, &VQScreen::windowChanged);
        QSignalSpy orientationChanged(&screen, &VQScreen::orientationChanged);
        MarginSpies margins(&screen);
        const auto window = windowOfSize(width, height);

        screen.setWindow(window.get());

        QCOMPARE(screen.window(), window.get());
        QCOMPARE(screen.orientation(), orientation);
        QCOMPARE(windowChanged.count(), 1);
        QCOMPARE(orientationChanged.count(), 1);
        QVERIFY(marginsAreZero(screen));
        // Attaching a window whose margins stay zero must not emit any margin signal.
        QCOMPARE(margins.count(), 0);
    }

    void followsTheWindowSize_data() {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::addColumn<VQScreen::Orientation>("orientation");
        QTest::addColumn<int>("changes");
        QTest::newRow("narrower") << QSize(800, 600) << QSize(500, 600) << VQScreen::Portrait << 1;
        QTest::newRow("taller only")
            << QSize(800, 600) << QSize(800, 900) << VQScreen::Portrait << 1;
        QTest::newRow("both") << QSize(600, 800) << QSize(900, 500) << VQScreen::Landscape << 1;
        QTest::newRow("same orientation")
            << QSize(800, 600) << QSize(1000, 700) << VQScreen::Landscape << 0;
    }

    void followsTheWindowSize() {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        QFETCH(VQScreen::Orientation, orientation);
        QFETCH(int, changes);
        VQScreen screen;
        const auto window = windowOfSize(from.width(), from.height());
        screen.setWindow(window.get());
        // The spy is created after setWindow, so only the changes caused by the resize are
        // counted.
        QSignalSpy orientationChanged(&screen, &VQScreen::orientationChanged);

        window->resize(to);

        QCOMPARE(screen.orientation(), orientation);
        QCOMPARE(orientationChanged.count(), changes);
    }

    void settingTheSameWindowEmitsNothing() {
        VQScreen screen;
        const auto window = windowOfSize(800, 600);
        screen.setWindow(window.get());
        QSignalSpy windowChanged(&screen, &VQScreen::windowChanged);
        QSignalSpy orientationChanged(&screen, &VQScreen::orientationChanged);

        // Setting the window already held must emit neither signal.
        screen.setWindow(window.get());

        QCOMPARE(windowChanged.count(), 0);
        QCOMPARE(orientationChanged.count(), 0);
    }

    void followsOnlyTheCurrentWindow() {
        VQScreen screen;
        const auto earlier = windowOfSize(800, 600);
        const auto current = windowOfSize(600, 800);
        screen.setWindow(earlier.get());
        screen.setWindow(current.get());
        QCOMPARE(screen.orientation(), VQScreen::Portrait);
        QSignalSpy orientationChanged(&screen, &VQScreen::orientationChanged);

        // The earlier window was replaced, so resizing it must not reach the screen.
        earlier->resize(1000, 500);
        QCOMPARE(screen.orientation(), VQScreen::Portrait);
        QCOMPARE(orientationChanged.count(), 0);

        current->resize(1000, 500);
        QCOMPARE(screen.orientation(), VQScreen::Landscape);
        QCOMPARE(orientationChanged.count(), 1);

        // Nothing is left connected to the earlier window.
        QVERIFY(!QObject::disconnect(earlier.get(), nullptr, &screen, nullptr));
    }

    void nullWindowKeepsTheOrientation() {
        VQScreen screen;
        const auto window = windowOfSize(600, 800);
        screen.setWindow(window.get());
        QSignalSpy windowChanged(&screen, &VQScreen::windowChanged);
        QSignalSpy orientationChanged(&screen, &VQScreen::orientationChanged);

        // Clearing the window emits windowChanged once but keeps Portrait, even when the old
        // window turns landscape afterwards.
        screen.setWindow(nullptr);
        window->resize(800, 600);
        screen.refreshSafeArea();
        // A second null is the same value, so windowChanged stays at 1.
        screen.setWindow(nullptr);

        QCOMPARE(screen.window(), nullptr);
        QCOMPARE(windowChanged.count(), 1);
        QCOMPARE(screen.orientation(), VQScreen::Portrait);
        QCOMPARE(orientationChanged.count(), 0);
        QVERIFY(marginsAreZero(screen));
        QVERIFY(!QObject::disconnect(window.get(), nullptr, &screen, nullptr));
    }

    void destroyedWindowReadsNull() {
        VQScreen screen;
        auto window = windowOfSize(600, 800);
        screen.setWindow(window.get());
        QSignalSpy windowChanged(&screen, &VQScreen::windowChanged);

        // Destroying the window makes window() read null and emits windowChanged, with no
        // setWindow call needed.
        window.reset();

        QCOMPARE(screen.window(), nullptr);
        QCOMPARE(windowChanged.count(), 1);
        // The orientation of the destroyed window is kept until another window is attached.
        QCOMPARE(screen.orientation(), VQScreen::Portrait);
        screen.refreshSafeArea();
        QVERIFY(marginsAreZero(screen));

        const auto next = windowOfSize(800, 600);
        screen.setWindow(next.get());
        QCOMPARE(screen.window(), next.get());
        QCOMPARE(screen.orientation(), VQScreen::Landscape);
        QCOMPARE(windowChanged.count(), 2);
    }

    void optimizePointSize_data() {
        QTest::addColumn<double>("pointSize");
        QTest::addColumn<int>("baseDpi");
        QTest::addColumn<double>("optimized");
        // The result is pointSize * baseDpi / 96, so 12 * 72 / 96 gives 9.0.
        QTest::newRow("default base") << 12.0 << 72 << 9.0;
        QTest::newRow("base equals screen") << 12.0 << 96 << 12.0;
        // 24 * 144 / 96 gives 36.0, which shows that a higher base enlarges the size.
        QTest::newRow("base above screen") << 24.0 << 144 << 36.0;
        // 0.5 * 72 / 96 = 0.375, which is raised to the floor of 1.0.
        QTest::newRow("lower limit") << 0.5 << 72 << 1.0;
        QTest::newRow("just below the limit") << 1.0 << 72 << 1.0;
        // Zero, negative and NaN sizes, and zero or negative bases, all end at the floor of 1.0.
        QTest::newRow("zero size") << 0.0 << 72 << 1.0;
        QTest::newRow("negative size") << -4.0 << 72 << 1.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 72 << 1.0;
        QTest::newRow("zero base") << 12.0 << 0 << 1.0;
        QTest::newRow("negative base") << 12.0 << -72 << 1.0;
    }

    void optimizePointSize() {
        QFETCH(double, pointSize);
        QFETCH(int, baseDpi);
        QFETCH(double, optimized);
        // Makes sure the screen has the 96 DPI that the expected values assume.
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
        QCOMPARE(VQScreen().optimizePointSize(pointSize, baseDpi), optimized);
    }

    void optimizePointSizeDefaultsToBase72() {
        VQScreen screen;
        double result = 0.0;
        // Calling through the meta-object with only the size selects the invokable form without
        // baseDpi, which uses 72: 16 * 72 / 96 = 12.
        QVERIFY(QMetaObject::invokeMethod(&screen, "optimizePointSize",
                                          Q_RETURN_ARG(double, result), Q_ARG(double, 16.0)));
        QCOMPARE(result, 12.0);
    }
};

int main(int argc, char** argv) {
    VQScreenTest tests;
    // The logicalDpi of 96 here is the divisor in every optimizePointSize row.
    return runOnOffscreenScreens(R"({"screens": [{"name": "main", "x": 0, "y": 0, "width": 1280,
                                      "height": 800, "logicalDpi": 96}]})",
                                 tests, argc, argv);
}

#include "VQScreenTest.moc"
