// The components of the module QuickGadget created in a window: the thumbnail waveform on the peak
// extractor, the time ruler and the shapes.

#include "AudioKit/AudioKitTypes.h"
#include "QuickGadget/QuickGadgetTypes.h"
#include "QuickGadget/Ruler.h"
#include "QuickGadget/WaveformPainted.h"
#include "QuickToolkit/PackedRealArray.h"
#include "QuickToolkit/QuickToolkitTypes.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

class QuickGadgetQmlTest : public QObject {
    Q_OBJECT

private:
    // Creates body under an Item that fills a shown window, with the gadget module imported.
    QQuickItem* show(const QByteArray& body) {
        m_root.reset();
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport QuickToolkit 1.0\nimport QuickGadget 1.0\n"
                          "Item {\n" +
                              body + "\n}",
                          QUrl(QStringLiteral("qrc:/test/GadgetProbe.qml")));
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_root) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        m_root->setParentItem(m_window.contentItem());
        m_root->setSize(QSizeF(m_window.width(), m_window.height()));
        return m_root.get();
    }

    bool rendered() { return !m_window.grabWindow().isNull(); }

    // Whether the window's pixel is colour (each channel within a few steps: edges aside,
    // shapes are drawn in their colour exactly).
    static bool isColor(const QImage& image, QPoint pixel, const QColor& color) {
        const QColor seen = image.pixelColor(pixel);
        return std::abs(seen.red() - color.red()) <= 8 &&
               std::abs(seen.green() - color.green()) <= 8 &&
               std::abs(seen.blue() - color.blue()) <= 8;
    }

    // The first and last rows of column x that show colour, or (-1, -1).
    static QPair<int, int> coloredRows(const QImage& image, int x, const QColor& color) {
        int first = -1;
        int last = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (isColor(image, QPoint(x, y), color)) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
        return {first, last};
    }

    template <typename T>
    T* child(const char* name) const {
        return m_root ? m_root->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;

private slots:
    void initTestCase() {
        AudioKit::registerTypes();
        QuickToolkit::registerTypes();
        QuickGadget::registerTypes();
        m_window.resize(160, 48);
        m_window.setColor(Qt::black);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void cleanup() {
        if (m_root) {
            m_root->setParentItem(nullptr);
        }
        m_root.reset();
    }

    void thumbnailDrawsOnePeakPerBar() {
        QVERIFY(show(R"qml(
            ThumbnailWaveform {
                objectName: "thumbnail"
                width: 80
                height: 40
                barStep: 8
                samples: NewPackedRealArray.fromArray(
                    [0.1, -0.9, 0.2, 0.3, -0.4, 0.5, 0.6, -0.7, 0.8, 0.05,
                     0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0])
            })qml"));
        auto* thumbnail = child<QuickGadget::WaveformPainted>("thumbnail");
        QVERIFY(thumbnail);
        // 80 pixels at 8 per bar: ten peaks of twenty values, each the value of largest
        // magnitude of its span (spans of two overlap by one value), sign kept.
        QCOMPARE(thumbnail->sampleCount(), 10);
        QCOMPARE(thumbnail->property("peakCount").toInt(), 10);
        const QList<qreal> peaks{-0.9, -0.9, 0.5, -0.7, 0.8, 0.2, 0.4, 0.6, 0.8, 1.0};
        auto* held = thumbnail->findChild<QuickToolkit::PackedRealArray*>();
        QVERIFY(held);
        QCOMPARE(held->unpack(), peaks);

        // Bar i covers columns 8i and 8i + 1 (2 wide from x = 1), |40 x peak| tall plus the
        // caps, on the mid-line at y = 20; nothing between the bars.
        const QImage image = m_window.grabWindow();
        const QColor wave = thumbnail->waveColor();
        for (int i = 0; i < peaks.size(); ++i) {
            const int half = qRound(20 * std::abs(peaks[i]));
            const QPair<int, int> expected(std::max(0, 19 - half), std::min(39, 20 + half));
            QCOMPARE(coloredRows(image, 8 * i, wave), expected);
            QCOMPARE(coloredRows(image, 8 * i + 1, wave), expected);
            QCOMPARE(coloredRows(image, 8 * i + 2, wave), (QPair<int, int>(-1, -1)));
        }

        thumbnail->setWidth(40);
        QCOMPARE(thumbnail->sampleCount(), 5);
        thumbnail->setBarStep(0);
        QCOMPARE(thumbnail->sampleCount(), 0);
        thumbnail->setBarStep(8);
        QVERIFY(QQmlProperty::write(thumbnail, QStringLiteral("samples"),
                                    QVariant::fromValue<QObject*>(nullptr)));
        QCOMPARE(thumbnail->sampleCount(), 0);
        QCOMPARE(coloredRows(m_window.grabWindow(), 1, wave), (QPair<int, int>(-1, -1)));
    }

    void thumbnailOfFewSamplesDrawsEachOne() {
        QVERIFY(show(R"qml(
            ThumbnailWaveform {
                objectName: "thumbnail"
                width: 160
                height: 40
                samples: NewPackedRealArray.fromArray([0.5, -0.25, 0])
            })qml"));
        auto* thumbnail = child<QuickGadget::WaveformPainted>("thumbnail");
        QVERIFY(thumbnail);
        QCOMPARE(thumbnail->sampleCount(), 3);
        QVERIFY(rendered());
    }

    void timeRulerTicksEveryTimeStep() {
        QVERIFY(show(R"qml(
            TimeRuler {
                objectName: "ruler"
                width: 160
                height: 24
                timeStep: 100000
                timePerPixel: 10000
            })qml"));
        auto* ruler = child<QuickGadget::Ruler>("ruler");
        QVERIFY(ruler);
        QCOMPARE(ruler->primaryColor(), QColor("#585858"));
        QCOMPARE(ruler->secondaryColor(), QColor("#333333"));
        QCOMPARE(ruler->markInterval(), 10.0);
        // Major ticks every 50 pixels: at 0, 50, 100 and 150, labelled by their time.
        QStringList labels;
        for (QQuickItem* item : ruler->childItems()) {
            if (item->property("text").isValid()) {
                labels.append(item->property("text").toString());
            }
        }
        QCOMPARE(labels, (QStringList{"0:00.0", "0:00.5", "0:01.0", "0:01.5"}));
        QVERIFY(rendered());

        ruler->setProperty("timePerPixel", 0);
        QCOMPARE(ruler->markInterval(), 0.0);
        QVERIFY(rendered());
        ruler->setProperty("timePerPixel", 1000);
        ruler->setProperty("timeStep", 1000000);
        QCOMPARE(ruler->markInterval(), 1000.0);
        // Steps of a second and more drop the tenths.
        QVariant text;
        QVERIFY(QMetaObject::invokeMethod(ruler, "labelText", Q_RETURN_ARG(QVariant, text),
                                          Q_ARG(QVariant, 75000000.0)));
        QCOMPARE(text.toString(), QStringLiteral("1:15"));
    }

    void timeRulerPicksItsStep_data() {
        QTest::addColumn<double>("timePerPixel");
        QTest::addColumn<double>("timeStep");
        QTest::addColumn<QStringList>("labels");
        // 16 pixels a tick at least: the smallest 1, 2 or 5 times a power of ten, labelled
        // every fifth tick with the decimals that step needs.
        QTest::newRow("10 ms a pixel")
            << 10000.0 << 200000.0 << QStringList{"0:00", "0:01", "0:02", "0:03"};
        QTest::newRow("1 ms a pixel")
            << 1000.0 << 20000.0 << QStringList{"0:00.0", "0:00.1", "0:00.2", "0:00.3"};
        QTest::newRow("0.5 ms a pixel")
            << 500.0 << 10000.0 << QStringList{"0:00.00", "0:00.05", "0:00.10", "0:00.15"};
        QTest::newRow("0.2 ms a pixel")
            << 200.0 << 5000.0 << QStringList{"0:00.000", "0:00.025", "0:00.050", "0:00.075"};
        QTest::newRow("no time") << 0.0 << 0.0 << QStringList{};
    }
    void timeRulerPicksItsStep() {
        QFETCH(double, timePerPixel);
        QFETCH(double, timeStep);
        QFETCH(QStringList, labels);
        QVERIFY(show(QByteArrayLiteral("TimeRuler { objectName: \"ruler\"; width: 400; height: 24; "
                                       "minimumMarkSpacing: 16; timePerPixel: ") +
                     QByteArray::number(timePerPixel) + " }"));
        auto* ruler = child<QuickGadget::Ruler>("ruler");
        QVERIFY(ruler);
        QCOMPARE(ruler->property("timeStep").toDouble(), timeStep);
        QStringList seen;
        for (QQuickItem* item : ruler->childItems()) {
            if (item->property("text").isValid()) {
                seen.append(item->property("text").toString());
            }
        }
        QCOMPARE(seen, labels);
    }
    void thumbnailTakesAPeakOverEveryChannel() {
        QVERIFY(show(R"qml(
            ThumbnailWaveform {
                objectName: "thumbnail"
                width: 16
                height: 40
                barStep: 8
                channelCount: 2
                samples: NewPackedRealArray.fromArray([0.1, -0.2, 0.95, 0.2, 0.5, 0.1, -0.2, 0.4])
            })qml"));
        auto* thumbnail = child<QuickGadget::WaveformPainted>("thumbnail");
        QVERIFY(thumbnail);
        // Four frames of two channels, two peaks: the first over frames 0 and 1, the second
        // from frame 1 (which closed the first) on, so both take the 0.95 of frame 1. Read as
        // one channel, the second peak would start at value 3 and be 0.5.
        auto* held = thumbnail->findChild<QuickToolkit::PackedRealArray*>();
        QVERIFY(held);
        QCOMPARE(held->unpack(), (QList<qreal>{0.95, 0.95}));
    }
    void shapesDraw_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QList<QPoint>>("inside");
        QTest::addColumn<QList<QPoint>>("outside");

        // A 20 x 20 triangle at (10, 10) pointing down: pixels by the base's middle and
        // ends, the middle and the tip inside; the two corners beside the tip outside. The
        // other directions turn the same pixels.
        const QList<QPoint> downInside{{10, 2}, {2, 1}, {17, 1}, {10, 10}, {10, 16}};
        const QList<QPoint> downOutside{{2, 17}, {17, 17}};
        const auto turned = [](const QList<QPoint>& pixels, auto turn) {
            QList<QPoint> result;
            for (const QPoint& p : pixels)
                result.append(QPoint(10, 10) + turn(p));
            return result;
        };
        const struct {
            const char* name;
            QPoint (*turn)(const QPoint&);
        } directions[] = {
            {"Down",
             [](const QPoint& p) {
                 return p;
             }},
            {"Up",
             [](const QPoint& p) {
                 return QPoint(p.x(), 19 - p.y());
             }},
            {"Left",
             [](const QPoint& p) {
                 return QPoint(19 - p.y(), p.x());
             }},
            {"Right",
             [](const QPoint& p) {
                 return QPoint(p.y(), p.x());
             }},
        };
        for (const auto& direction : directions) {
            QTest::addRow("triangle %s", direction.name)
                << QByteArray("Triangle { x: 10; y: 10; width: 20; height: 20; pointing: "
                              "Triangle.") +
                       direction.name + " }"
                << QColor("#585858") << turned(downInside, direction.turn)
                << turned(downOutside, direction.turn);
        }
        // The line right of x, the grip at its top pointing right; for the end handle the
        // line left of x and the grip pointing left.
        QTest::newRow("start handle")
            << QByteArray("TrimHandle { x: 20; height: 40 }") << QColor("#e0a030")
            << QList<QPoint>{{20, 30}, {21, 30}, {20, 39}, {24, 5}, {21, 1}}
            << QList<QPoint>{{19, 30}, {22, 30}, {24, 15}, {17, 5}};
        QTest::newRow("end handle")
            << QByteArray("TrimHandle { x: 80; height: 40; isEnd: true }") << QColor("#e0a030")
            << QList<QPoint>{{78, 30}, {79, 30}, {79, 39}, {75, 5}, {78, 1}}
            << QList<QPoint>{{77, 30}, {80, 30}, {75, 15}, {83, 5}};
        // The line centred on x under a downward marker 9 wide, 7.2 tall.
        QTest::newRow("play head")
            << QByteArray("PlayHead { x: 50; height: 40; lineWidth: 2 }") << QColor("#f0f0f0")
            << QList<QPoint>{{49, 20}, {50, 20}, {49, 39}, {47, 1}, {52, 1}}
            << QList<QPoint>{{48, 20}, {51, 20}, {44, 1}, {55, 1}, {46, 5}, {53, 5}};
    }

    void shapesDraw() {
        QFETCH(QByteArray, body);
        QFETCH(QColor, color);
        QFETCH(QList<QPoint>, inside);
        QFETCH(QList<QPoint>, outside);
        QVERIFY(show(body));
        const QImage image = m_window.grabWindow();
        for (const QPoint& pixel : inside)
            QVERIFY2(isColor(image, pixel, color),
                     qPrintable(QStringLiteral("(%1, %2) is %3")
                                    .arg(pixel.x())
                                    .arg(pixel.y())
                                    .arg(image.pixelColor(pixel).name())));
        for (const QPoint& pixel : outside)
            QVERIFY2(isColor(image, pixel, Qt::black),
                     qPrintable(QStringLiteral("(%1, %2) is %3")
                                    .arg(pixel.x())
                                    .arg(pixel.y())
                                    .arg(image.pixelColor(pixel).name())));
    }
};

QTEST_MAIN(QuickGadgetQmlTest)
#include "QuickGadgetQmlTest.moc"
