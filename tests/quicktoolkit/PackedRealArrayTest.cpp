// PackedRealArray and NewPackedRealArray, from C++ and from QML.

#include "QuickToolkit/PackedRealArray.h"
#include "QmlProbe.h"
#include "QuickToolkit/QuickToolkitTypes.h"

#include <QTest>

using QuickToolkit::PackedRealArray;

class PackedRealArrayTest : public QObject {
    Q_OBJECT

private slots:
    // The QML tests below need NewPackedRealArray and Probe registered before they compile any
    // QML.
    void initTestCase() {
        QuickToolkit::registerTypes();
        registerProbe();
    }

    // The slice clamps start to 0 and end to the length, and is empty when start is not before
    // end. For example, (-3, 2) becomes [0, 2) and gives {0, 1}, and (1, 1000) becomes [1, 5) and
    // gives {1, 2, 3, 4}.
    void unpackSlice_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QList<qreal>>("expected");
        QTest::newRow("whole") << 0 << 5 << QList<qreal>{0, 1, 2, 3, 4};
        QTest::newRow("start equals end") << 2 << 2 << QList<qreal>{};
        QTest::newRow("start after end") << 3 << 1 << QList<qreal>{};
        QTest::newRow("start at length") << 5 << 10 << QList<qreal>{};
        QTest::newRow("end past length") << 1 << 1000 << QList<qreal>{1, 2, 3, 4};
        QTest::newRow("inner") << 1 << 3 << QList<qreal>{1, 2};
        QTest::newRow("negative start counts as 0") << -3 << 2 << QList<qreal>{0, 1};
        QTest::newRow("negative end") << -3 << -1 << QList<qreal>{};
    }
    void unpackSlice() {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QList<qreal>, expected);
        // Five values, 0 to 4, so each value also equals its own index.
        const PackedRealArray array(QList<qreal>{0, 1, 2, 3, 4});
        QCOMPARE(array.unpack(start, end), expected);
    }

    // Comparing constData shows that pack keeps the caller's implicitly shared list and that
    // unpack hands the same buffer back without a copy.
    void packSharesTheList() {
        PackedRealArray array;
        QCOMPARE(array.length(), 0);
        const QList<qreal> values{1.5, 2.5};
        array.pack(values);
        QCOMPARE(array.length(), 2);
        QCOMPARE(array.unpack(), values);
        QCOMPARE(array.unpack().constData(), values.constData());
        QCOMPARE(array.unpack(0, array.length()), array.unpack());
    }

    // The provider's arrays must have no parent and JavaScript ownership, so that the garbage
    // collector frees them. The declaratively created "made" array is checked only for its
    // contents.
    void providerMakesParentlessArraysOwnedByQml() {
        QQmlEngine engine;
        QString errors;
        const auto probe =
            createQml(engine,
                      "import QuickToolkitTest 1.0\n"
                      "import QuickToolkit 1.0\n"
                      "Probe {\n"
                      "    property var zeros: NewPackedRealArray.fromSize(3)\n"
                      "    property var none: NewPackedRealArray.fromSize(-1)\n"
                      "    property var given: NewPackedRealArray.fromArray([1, 2.5])\n"
                      "    property var made: PackedRealArray {}\n"
                      "    property var zerosUnpacked: zeros.unpack()\n"
                      "    property var givenSlice: given.unpack(1, 9)\n"
                      "}\n",
                      &errors);
        QVERIFY2(probe, qPrintable(errors));
        const struct {
            const char* name;
            QList<qreal> values;
        } arrays[] = {{"zeros", {0, 0, 0}}, {"none", {}}, {"given", {1, 2.5}}, {"made", {}}};
        for (const auto& expected : arrays) {
            auto* array =
                qobject_cast<PackedRealArray*>(probe->property(expected.name).value<QObject*>());
            QVERIFY2(array, expected.name);
            QCOMPARE(array->unpack(), expected.values);
            // The parent and ownership checks apply only to arrays that come from the provider.
            if (qstrcmp(expected.name, "made") != 0) {
                QCOMPARE(array->parent(), nullptr);
                QCOMPARE(QQmlEngine::objectOwnership(array), QQmlEngine::JavaScriptOwnership);
            }
        }
        QCOMPARE(probe->property("zerosUnpacked").value<QList<qreal>>(), (QList<qreal>{0, 0, 0}));
        // unpack(1, 9) on [1, 2.5] clamps the end to 2, leaving {2.5}.
        QCOMPARE(probe->property("givenSlice").value<QList<qreal>>(), QList<qreal>{2.5});
    }

    // length is a constant property, so the binding reads it once at creation (3) and ignores the
    // repack to 5. A fresh read in a function gets 5.
    void lengthIsConstantForBindings() {
        QQmlEngine engine;
        QString errors;
        const auto probe = createQml(engine,
                                     "import QuickToolkitTest 1.0\n"
                                     "import QuickToolkit 1.0\n"
                                     "Probe {\n"
                                     "    property var array: NewPackedRealArray.fromSize(3)\n"
                                     "    property int bound: array.length\n"
                                     "    function repack() { array.pack([1, 2, 3, 4, 5]) }\n"
                                     "    function freshLength() { return array.length }\n"
                                     "}\n",
                                     &errors);
        QVERIFY2(probe, qPrintable(errors));
        QVERIFY(QMetaObject::invokeMethod(probe.get(), "repack"));
        QVariant fresh;
        QVERIFY(
            QMetaObject::invokeMethod(probe.get(), "freshLength", Q_RETURN_ARG(QVariant, fresh)));
        QCOMPARE(fresh.toInt(), 5);
        QCOMPARE(probe->property("bound").toInt(), 3);
    }
};

QTEST_GUILESS_MAIN(PackedRealArrayTest)
#include "PackedRealArrayTest.moc"
