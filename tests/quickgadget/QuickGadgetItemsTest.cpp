// Properties, geometry and painting of the QuickGadget items.

#include "QuickGadget/Limit.h"
#include "QuickGadget/QuickGadgetTypes.h"
#include "QuickGadget/Ruler.h"
#include "QuickGadget/WaveformGeometry.h"
#include "QuickGadget/WaveformPainted.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace QuickGadget;

namespace {

// Exposes the scene-graph update so that the vertices can be read without a window.
class GeometryProbe : public WaveformGeometry {
public:
    using WaveformGeometry::updatePaintNode;
};

// One bar as read back from the vertices. x1 and x2 are its left and right edges, and are equal
// for a line bar; top and bottom are its vertical extent in item coordinates.
struct Bar {
    float x1, x2, top, bottom;
};

// The bars of a triangle-list geometry (two triangles each) or of a line list.
QList<Bar> barsOf(const QSGGeometry* geometry) {
    // Line mode takes each pair of vertices as one bar: the first gives x1 and top, the second x2
    // and bottom. Triangle mode takes each six vertices as one bar and assumes vertex 0 is the
    // top-left corner, vertex 1 lies on the right edge and vertex 2 on the bottom edge. The loop
    // bounds drop any trailing incomplete group, which is why geometryBars also checks the vertex
    // count.
    QList<Bar> bars;
    const QSGGeometry::Point2D* v = geometry->vertexDataAsPoint2D();
    if (geometry->drawingMode() == QSGGeometry::DrawLines) {
        for (int i = 0; i + 1 < geometry->vertexCount(); i += 2)
            bars.append({v[i].x, v[i + 1].x, v[i].y, v[i + 1].y});
    } else {
        for (int i = 0; i + 5 < geometry->vertexCount(); i += 6)
            bars.append({v[i].x, v[i + 1].x, v[i].y, v[i + 2].y});
    }
    return bars;
}

// Calls paint directly, with no window or scene graph, on an image whose size is the item's size
// truncated to int. The image starts fully transparent, so any pixel with alpha above zero was
// painted by the item, which paintedRows relies on.
QImage paintedImage(QQuickPaintedItem& item) {
    QImage image(int(item.width()), int(item.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

// Rows of column x that are painted at all.
int paintedRows(const QImage& image, int x) {
    // Counts the rows in column x with alpha above zero, whatever their colour, so a tick or bar
    // of any colour counts.
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        rows += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return rows;
}

} // namespace

// Lets QList<Bar> serve as a QTest data column in geometryBars_data and be read back with QFETCH.
Q_DECLARE_METATYPE(Bar)

class QuickGadgetItemsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, ahead of the QML in rendersInAWindow that imports
    // QuickGadget.
    void initTestCase() { registerTypes(); }

    void rulerDefaultsAndSetters() {
        Ruler ruler;
        QCOMPARE(ruler.primaryColor(), QColor(0x58, 0x58, 0x58));
        QCOMPARE(ruler.secondaryColor(), QColor(0x33, 0x33, 0x33));
        QCOMPARE(ruler.markInterval(), 10.0);
        QCOMPARE(ruler.majorMarkSteps(), 5);

        QSignalSpy primary(&ruler, &Ruler::primaryColorChanged);
        QSignalSpy secondary(&ruler, &Ruler::secondaryColorChanged);
        QSignalSpy interval(&ruler, &Ruler::markIntervalChanged);
        QSignalSpy steps(&ruler, &Ruler::majorMarkStepsChanged);
        // Each value set here equals the default just compared, so the spies must stay at zero:
        // each setter emits only on a real change.
        ruler.setPrimaryColor(QColor(0x58, 0x58, 0x58));
        ruler.setSecondaryColor(QColor(0x33, 0x33, 0x33));
        ruler.setMarkInterval(10.0);
        ruler.setMajorMarkSteps(5);
        QCOMPARE(primary.count() + secondary.count() + interval.count() + steps.count(), 0);

        ruler.setPrimaryColor(Qt::white);
        ruler.setSecondaryColor(Qt::black);
        ruler.setMarkInterval(4.5);
        ruler.setMajorMarkSteps(3);
        QCOMPARE(primary.count(), 1);
        QCOMPARE(secondary.count(), 1);
        QCOMPARE(interval.count(), 1);
        QCOMPARE(steps.count(), 1);
        QCOMPARE(ruler.markInterval(), 4.5);

        // The count goes from 1 to 3 because NaN never compares equal to itself. Each NaN
        // therefore passes the setter's change check, including the second one in a row.
        ruler.setMarkInterval(qQNaN());
        ruler.setMarkInterval(qQNaN());
        QCOMPARE(interval.count(), 3);
    }

    // With the default interval of 10 and 5 major steps, columns 0, 10, …, 90 hold ticks. Those at
    // multiples of 50 (0 and 50) take the primary colour and the rest the secondary colour. Row 6
    // lies inside every tick, so for example x 30 reads blue, x 50 red and x 35 transparent.
    void rulerTicks() {
        Ruler ruler;
        ruler.setPrimaryColor(Qt::red);
        ruler.setSecondaryColor(Qt::blue);
        ruler.setSize(QSizeF(100, 20));
        const QImage image = paintedImage(ruler);
        for (int x = 0; x < 100; ++x) {
            const QRgb tick = image.pixel(x, 6);
            const QColor expected =
                x % 10 != 0 ? QColor(Qt::transparent) : (x % 50 == 0 ? Qt::red : Qt::blue);
            QCOMPARE(QColor::fromRgba(tick), expected);
        }
        // Ticks run from y 0 to 12 (the pen's square cap fills row 12) whatever the height.
        QCOMPARE(paintedRows(image, 10), 13);
    }

    // An interval that is zero, negative or NaN draws nothing. An interval of 1e-300 still draws
    // at column 0, and zero or negative major steps still draw ticks.
    void rulerDegenerateInputs_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("interval");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("anyTicks");
        QTest::newRow("zero width") << QSizeF(0, 20) << 10.0 << 5 << false;
        QTest::newRow("zero interval") << QSizeF(100, 20) << 0.0 << 5 << false;
        QTest::newRow("negative interval") << QSizeF(100, 20) << -3.0 << 5 << false;
        QTest::newRow("nan interval") << QSizeF(100, 20) << qQNaN() << 5 << false;
        QTest::newRow("tiny interval") << QSizeF(100, 20) << 1e-300 << 5 << true;
        QTest::newRow("zero steps") << QSizeF(100, 20) << 10.0 << 0 << true;
        QTest::newRow("negative steps") << QSizeF(100, 20) << 10.0 << -2 << true;
    }

    void rulerDegenerateInputs() {
        QFETCH(QSizeF, size);
        QFETCH(double, interval);
        QFETCH(int, steps);
        QFETCH(bool, anyTicks);
        Ruler ruler;
        ruler.setSize(size);
        ruler.setMarkInterval(interval);
        ruler.setMajorMarkSteps(steps);
        // A zero-width item would give an image with no pixel to inspect. The ruler paints onto a
        // 1x1 transparent image instead and must leave that pixel untouched.
        if (size.width() == 0) {
            QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            ruler.paint(&painter);
            painter.end();
            QCOMPARE(image.pixel(0, 0), qRgba(0, 0, 0, 0));
            return;
        }
        const QImage image = paintedImage(ruler);
        // Column 0 is where the first tick sits, so any painted row there shows that ticks were
        // drawn.
        QCOMPARE(paintedRows(image, 0) > 0, anyTicks);
    }

    void waveformDefaultsAndSetters() {
        WaveformGeometry geometry;
        WaveformPainted painted;
        QVERIFY(geometry.flags() & QQuickItem::ItemHasContents);
        // Properties are read through QObject and the spies use string signatures, so one loop
        // covers both item classes.
        for (QObject* item : {static_cast<QObject*>(&geometry), static_cast<QObject*>(&painted)}) {
            QCOMPARE(item->property("sampleCount").toInt(), 0);
            QCOMPARE(item->property("waveColor").value<QColor>(), QColor(51, 122, 183, 255));
            QCOMPARE(item->property("barWidth").toInt(), 2);
            QCOMPARE(item->property("barStep").toDouble(), 8.0);

            QSignalSpy color(item, SIGNAL(waveColorChanged()));
            QSignalSpy width(item, SIGNAL(barWidthChanged()));
            QSignalSpy step(item, SIGNAL(barStepChanged()));
            item->setProperty("waveColor", QColor(51, 122, 183, 255));
            item->setProperty("barWidth", 2);
            item->setProperty("barStep", 8.0);
            QCOMPARE(color.count() + width.count() + step.count(), 0);
            item->setProperty("waveColor", QColor(Qt::green));
            item->setProperty("barWidth", 3);
            item->setProperty("barStep", 4.0);
            // Setting barStep to 4.0 and then to NaN emits twice, so step ends at 2 while color
            // and width end at 1.
            item->setProperty("barStep", qQNaN());
            QCOMPARE(color.count(), 1);
            QCOMPARE(width.count(), 1);
            QCOMPARE(step.count(), 2);
            QVERIFY(!item->metaObject()
                         ->property(item->metaObject()->indexOfProperty("sampleCount"))
                         .isWritable());
        }
        // Only the geometry item has an onHeightChanged slot and a barMaxHeightChanged signal; the
        // painted item must not have the slot.
        QVERIFY(WaveformGeometry::staticMetaObject.indexOfSlot("onHeightChanged()") >= 0);
        QVERIFY(WaveformPainted::staticMetaObject.indexOfSlot("onHeightChanged()") < 0);
        QVERIFY(WaveformGeometry::staticMetaObject.indexOfSignal("barMaxHeightChanged()") >= 0);
    }

    // The two items emit differently. The geometry item emits sampleCountChanged on every
    // setSamples call, even from empty to empty or from 2 samples to 2, so its count runs 1, 2, 3.
    // The painted item emits only when the count changes: empty to empty gives 0, then 2 samples
    // gives 1, then empty gives 2.
    void setSamplesSignals() {
        WaveformGeometry geometry;
        WaveformPainted painted;
        QSignalSpy geometryCount(&geometry, &WaveformGeometry::sampleCountChanged);
        QSignalSpy paintedCount(&painted, &WaveformPainted::sampleCountChanged);

        geometry.setSamples({});
        painted.setSamples({});
        QCOMPARE(geometryCount.count(), 1);
        QCOMPARE(paintedCount.count(), 0);

        geometry.setSamples({0.1, 0.2});
        geometry.setSamples({0.3, 0.4});
        painted.setSamples({0.1, 0.2});
        painted.setSamples({});
        QCOMPARE(geometryCount.count(), 3);
        QCOMPARE(paintedCount.count(), 2);
        QCOMPARE(geometry.sampleCount(), 2);
        QCOMPARE(painted.sampleCount(), 0);
    }

    // In a 40x100 item a sample s spans y 50−50|s| to 50+50|s|, so 0.5 and −0.5 both give 25..75
    // and 0.2 gives 40..60. Bars start every 8 px (x 0, 8, …) and are not clipped at the item's
    // width. A zero sample still gets 2 px (49..51), and a zero-size item centres that bar on y 0.
    // A bar width of 1 switches to line mode, and a width of zero or below gives no bars.
    void geometryBars_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("barWidth");
        QTest::addColumn<QList<qreal>>("samples");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<Bar>>("bars");
        const QSizeF size(40, 100);
        const int triangles = QSGGeometry::DrawTriangles;
        const int lines = QSGGeometry::DrawLines;
        QTest::newRow("empty") << size << 2 << QList<qreal>{} << triangles << QList<Bar>{};
        QTest::newRow("width 0") << size << 0 << QList<qreal>{0.5, 0.5} << triangles
                                 << QList<Bar>{};
        QTest::newRow("negative width")
            << size << -4 << QList<qreal>{0.5} << triangles << QList<Bar>{};
        QTest::newRow("one sample")
            << size << 2 << QList<qreal>{0.5} << triangles << QList<Bar>{{0, 2, 25, 75}};
        QTest::newRow("two bars") << size << 2 << QList<qreal>{0.2, -0.5} << triangles
                                  << QList<Bar>{{0, 2, 40, 60}, {8, 10, 25, 75}};
        QTest::newRow("lines") << size << 1 << QList<qreal>{0.2, 1.0} << lines
                               << QList<Bar>{{1, 1, 40, 60}, {9, 9, 0, 100}};
        QTest::newRow("zero sample is 2 tall")
            << size << 3 << QList<qreal>{0.0} << triangles << QList<Bar>{{0, 3, 49, 51}};
        QTest::newRow("wider than the item")
            << size << 2 << QList<qreal>(10, 0.1) << triangles
            << QList<Bar>{{0, 2, 45, 55},   {8, 10, 45, 55},  {16, 18, 45, 55}, {24, 26, 45, 55},
                          {32, 34, 45, 55}, {40, 42, 45, 55}, {48, 50, 45, 55}, {56, 58, 45, 55},
                          {64, 66, 45, 55}, {72, 74, 45, 55}};
        QTest::newRow("zero size")
            << QSizeF(0, 0) << 2 << QList<qreal>{0.7} << triangles << QList<Bar>{{0, 2, -1, 1}};
    }

    void geometryBars() {
        QFETCH(QSizeF, size);
        QFETCH(int, barWidth);
        QFETCH(QList<qreal>, samples);
        QFETCH(int, mode);
        QFETCH(QList<Bar>, bars);
        // The null old node asks for a new node, which the unique_ptr then owns; the update data
        // is null because no scene graph is running.
        GeometryProbe item;
        item.setSize(size);
        item.setBarWidth(barWidth);
        item.setSamples(samples);
        std::unique_ptr<QSGNode> node(item.updatePaintNode(nullptr, nullptr));
        auto* geometryNode = dynamic_cast<QSGGeometryNode*>(node.get());
        QVERIFY(geometryNode);
        const QSGGeometry* geometry = geometryNode->geometry();
        // barsOf reads the vertices as consecutive 2D float points, so the geometry must have that
        // single attribute and no index buffer.
        QCOMPARE(geometry->attributeCount(), 1);
        QCOMPARE(geometry->sizeOfVertex(), int(2 * sizeof(float)));
        QCOMPARE(geometry->indexCount(), 0);
        QCOMPARE(int(geometry->drawingMode()), mode);
        const QList<Bar> actual = barsOf(geometry);
        QCOMPARE(actual.size(), bars.size());
        // Checked apart from the bar count because barsOf silently drops a trailing incomplete
        // group.
        QCOMPARE(geometry->vertexCount(),
                 int(bars.size()) * (mode == QSGGeometry::DrawLines ? 2 : 6));
        for (qsizetype i = 0; i < bars.size(); ++i) {
            QCOMPARE(actual[i].x1, bars[i].x1);
            QCOMPARE(actual[i].x2, bars[i].x2);
            QCOMPARE(actual[i].top, bars[i].top);
            QCOMPARE(actual[i].bottom, bars[i].bottom);
        }
    }

    // Passing the previous node back must return that same node. The material is read once here
    // and checked after later updates, so it must be updated in place.
    void geometryReusesNode() {
        GeometryProbe item;
        item.setSize(QSizeF(40, 100));
        item.setSamples({0.5, 0.5});
        std::unique_ptr<QSGNode> node(item.updatePaintNode(nullptr, nullptr));
        auto* geometryNode = static_cast<QSGGeometryNode*>(node.get());
        const QSGGeometry* geometry = geometryNode->geometry();
        const auto* material = static_cast<QSGFlatColorMaterial*>(geometryNode->material());
        QCOMPARE(material->color(), QColor(51, 122, 183, 255));

        // Only the colour: same geometry object and layout, new material colour.
        item.setWaveColor(Qt::yellow);
        QCOMPARE(item.updatePaintNode(node.get(), nullptr), node.get());
        QCOMPARE(geometryNode->geometry(), geometry);
        // Two samples at bar width 2 give two triangle bars of 6 vertices each.
        QCOMPARE(geometry->vertexCount(), 12);
        QCOMPARE(material->color(), QColor(Qt::yellow));

        // Fewer samples and line bars reallocate to the new vertex count.
        item.setBarWidth(1);
        item.setSamples({0.5});
        item.updatePaintNode(node.get(), nullptr);
        // One sample as a line bar needs 2 vertices; a bar width of 0 then needs none.
        QCOMPARE(geometryNode->geometry()->vertexCount(), 2);
        item.setBarWidth(0);
        item.updatePaintNode(node.get(), nullptr);
        QCOMPARE(geometryNode->geometry()->vertexCount(), 0);
    }

    void paintedBars() {
        WaveformPainted item;
        item.setSize(QSizeF(40, 100));
        item.setWaveColor(Qt::black);
        item.setBarWidth(2);
        item.setSamples({0.5, 0.0, -0.5});
        const QImage image = paintedImage(item);
        // x = 1, 9, 17; square caps add a pixel at each end, so the 1-pixel bar of the
        // zero sample spans y 48.5 to 51.5.
        QCOMPARE(paintedRows(image, 1), 52);
        // The 0.5 and −0.5 samples span y 25..75, which is 50 rows plus one cap row at each end,
        // giving 52.
        QCOMPARE(paintedRows(image, 9), 4);
        QCOMPARE(paintedRows(image, 17), 52);
        // Column 5 lies in the gap between the bars at x 0..2 and 8..10.
        QCOMPARE(paintedRows(image, 5), 0);
        // The first and third bars (0.5 and −0.5) must paint pixel for pixel alike, since height
        // depends only on magnitude.
        QCOMPARE(image.copy(0, 0, 3, 100), image.copy(16, 0, 3, 100));
    }

    // Only checks that painting finishes and the image keeps the item's size. For example, 50
    // samples at the default step of 8 run to x 392, far past a width of 20.
    void paintedDegenerateInputs_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("barWidth");
        QTest::addColumn<QList<qreal>>("samples");
        QTest::newRow("empty") << QSizeF(20, 20) << 2 << QList<qreal>{};
        QTest::newRow("wider than the item") << QSizeF(20, 20) << 2 << QList<qreal>(50, 1.0);
        QTest::newRow("negative width") << QSizeF(20, 20) << -5 << QList<qreal>{0.5};
        QTest::newRow("zero height") << QSizeF(20, 1) << 2 << QList<qreal>{0.5};
    }

    void paintedDegenerateInputs() {
        QFETCH(QSizeF, size);
        QFETCH(int, barWidth);
        QFETCH(QList<qreal>, samples);
        WaveformPainted item;
        item.setSize(size);
        item.setBarWidth(barWidth);
        item.setSamples(samples);
        const QImage image = paintedImage(item);
        QCOMPARE(image.size(), size.toSize());
    }

    // The default Limit equals {0.0, false}, equality compares both fields, and the value survives
    // a QVariant round trip, which needs Limit to be a known metatype.
    void limitIsAValueType() {
        QCOMPARE(Limit{}, (Limit{0.0, false}));
        QVERIFY(!(Limit{1.0, false} == Limit{1.0, true}));
        const QVariant variant = QVariant::fromValue(Limit{2.5, true});
        QCOMPARE(variant.value<Limit>(), (Limit{2.5, true}));
    }

    // Each body is wrapped in an Item. The zero-size row has no anchors, so its item keeps a size
    // of 0 inside the scene graph.
    void rendersInAWindow_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("ruler") << QByteArray("Ruler { anchors.fill: parent }");
        QTest::newRow("geometry") << QByteArray(
            "WaveformGeometry { anchors.fill: parent; barWidth: 2; "
            "Component.onCompleted: setSamples([0.1, -0.9, 0, 0.5]) }");
        QTest::newRow("geometry lines")
            << QByteArray("WaveformGeometry { anchors.fill: parent; barWidth: 1; "
                          "Component.onCompleted: setSamples([0.1, -0.9]) }");
        QTest::newRow("geometry empty") << QByteArray("WaveformGeometry { anchors.fill: parent }");
        QTest::newRow("geometry zero size")
            << QByteArray("WaveformGeometry { Component.onCompleted: setSamples([0.5]) }");
        QTest::newRow("painted") << QByteArray(
            "WaveformPainted { anchors.fill: parent; "
            "Component.onCompleted: setSamples([0.1, -0.9, 0, 0.5]) }");
    }

    // Passes when the QML builds, the window is exposed and a grab returns an image. Each item is
    // thus rendered once through a real scene graph.
    void rendersInAWindow() {
        QFETCH(QByteArray, body);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The qrc URL only names the inline data; nothing is loaded from it.
        component.setData("import QtQuick\nimport QuickGadget\nItem { " + body + " }",
                          QUrl(QStringLiteral("qrc:/test/Probe.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow window;
        window.resize(64, 48);
        auto* item = qobject_cast<QQuickItem*>(root.get());
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(64, 48));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grabWindow();
        QCOMPARE(image.isNull(), false);
        // The window is declared after root and so is destroyed before it; this detaches the item
        // from the window's scene first.
        item->setParentItem(nullptr);
    }
};

// Creates the application and runs every private slot in order. The .moc include is needed because
// a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(QuickGadgetItemsTest)
#include "QuickGadgetItemsTest.moc"
