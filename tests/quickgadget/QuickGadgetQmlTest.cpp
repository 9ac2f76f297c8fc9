// The components of qrc:/QuickGadget created in a window: the thumbnail waveform on the peak
// extractor, the time ruler and the shapes.

#include "AudioKit/AudioKitTypes.h"
#include "QuickGadget/QuickGadgetTypes.h"
#include "QuickGadget/Ruler.h"
#include "QuickGadget/WaveformPainted.h"
#include "QuickToolkit/QuickToolkitTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

class QuickGadgetQmlTest : public QObject {
    Q_OBJECT

private:
    // Creates body under an Item that fills a shown window, with the gadget folder imported.
    QQuickItem* show(const QByteArray& body) {
        m_root.reset();
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport QuickToolkit 1.0\nimport \"qrc:/QuickGadget\"\n"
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
        // 80 pixels at 8 per bar: ten peaks of twenty values.
        QCOMPARE(thumbnail->sampleCount(), 10);
        QCOMPARE(thumbnail->property("peakCount").toInt(), 10);
        QVERIFY(rendered());

        thumbnail->setWidth(40);
        QCOMPARE(thumbnail->sampleCount(), 5);
        thumbnail->setBarStep(0);
        QCOMPARE(thumbnail->sampleCount(), 0);
        thumbnail->setBarStep(8);
        QVERIFY(QQmlProperty::write(thumbnail, QStringLiteral("samples"),
                                    QVariant::fromValue<QObject*>(nullptr)));
        QCOMPARE(thumbnail->sampleCount(), 0);
        QVERIFY(rendered());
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

    void shapesDraw_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("triangle down") << QByteArray("Triangle { width: 10; height: 10 }");
        QTest::newRow("triangle left")
            << QByteArray("Triangle { width: 10; height: 10; pointing: Triangle.Left }");
        QTest::newRow("start handle") << QByteArray("TrimHandle { x: 20; height: 40 }");
        QTest::newRow("end handle") << QByteArray("TrimHandle { x: 80; height: 40; isEnd: true }");
        QTest::newRow("play head") << QByteArray("PlayHead { x: 50; height: 40 }");
    }

    void shapesDraw() {
        QFETCH(QByteArray, body);
        QVERIFY(show(body));
        QVERIFY(rendered());
    }
};

QTEST_MAIN(QuickGadgetQmlTest)
#include "QuickGadgetQmlTest.moc"
