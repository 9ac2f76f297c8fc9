/*
 * Checks that optimizePointSize applies only the lower limit of 1.0, with no scaling, when there
 * is no primary screen or the screen's logical DPI is 0.
 */
#include "OffscreenScreens.h"
#include "VQ/VQScreen.h"

#include <QScreen>

// A platform without a screen (built with KZ16_WITHOUT_SCREEN), or with a screen that reports
// no logical resolution: point sizes are limited but not scaled.
class VQScreenUnscaledTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QScreen* screen = QGuiApplication::primaryScreen();
#ifdef KZ16_WITHOUT_SCREEN
        // With KZ16_WITHOUT_SCREEN the screen list is empty, so no primary screen exists.
        QCOMPARE(screen, nullptr);
#else
        QCOMPARE(screen->logicalDotsPerInch(), 0.0);
#endif
    }

    void optimizePointSizeLeavesTheSize_data() {
        QTest::addColumn<double>("pointSize");
        QTest::addColumn<int>("baseDpi");
        QTest::addColumn<double>("optimized");
        // With no DPI to divide by, the size comes back unchanged, and baseDpi, even 0, has no
        // effect.
        QTest::newRow("default base") << 12.0 << 72 << 12.0;
        // The limit still holds: 0.5 is raised to 1.0.
        QTest::newRow("lower limit") << 0.5 << 72 << 1.0;
        QTest::newRow("zero base") << 12.0 << 0 << 12.0;
    }

    void optimizePointSizeLeavesTheSize() {
        QFETCH(double, pointSize);
        QFETCH(int, baseDpi);
        QFETCH(double, optimized);
        QCOMPARE(VQScreen().optimizePointSize(pointSize, baseDpi), optimized);
    }
};

int main(int argc, char** argv) {
    VQScreenUnscaledTest tests;
#ifdef KZ16_WITHOUT_SCREEN
    const QByteArray screens = R"({"screens": []})";
#else
    const QByteArray screens = R"({"screens": [{"name": "main", "x": 0, "y": 0, "width": 800,
                                   "height": 600, "logicalDpi": 0}]})";
#endif
    return runOnOffscreenScreens(screens, tests, argc, argv);
}

#include "VQScreenUnscaledTest.moc"
