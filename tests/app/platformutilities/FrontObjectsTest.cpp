// The desktop form of the document picker: what it answers and which signals it emits. The
// share, permission and analytics objects are tested as QML reaches them, in
// PlatformUtilitiesInQmlTest.

#include "IOSDocumentPickingUtility/IOSDocumentPicker.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using IOSDocumentPickingUtility::IOSDocumentPicker;

// This is a Qt Test class: each private slot is a test, and a slot ending in _data adds the rows
// that its namesake reads with QFETCH and QTEST.
class FrontObjectsTest : public QObject {
    Q_OBJECT

private:
    // One spy on each of the picker's six signals.
    static std::vector<std::unique_ptr<QSignalSpy>> spyOnEverySignal(IOSDocumentPicker& picker) {
        // QSignalSpy is a QObject and can be neither copied nor moved, so each spy lives behind a
        // unique_ptr.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (auto signal :
             {&IOSDocumentPicker::accepted, &IOSDocumentPicker::rejected,
              &IOSDocumentPicker::nameFiltersChanged, &IOSDocumentPicker::selectedFileChanged,
              &IOSDocumentPicker::selectedFilesChanged, &IOSDocumentPicker::currentFolderChanged})
            spies.push_back(std::make_unique<QSignalSpy>(&picker, signal));
        return spies;
    }

    static int emitted(const std::vector<std::unique_ptr<QSignalSpy>>& spies) {
        int count = 0;
        for (const auto& spy : spies)
            count += int(spy->count());
        return count;
    }

private slots:
    // On the desktop the picker shows nothing. Open, close and a second open emit none of the six
    // signals and leave every property at its empty default.
    void pickerOpensNothingAndSelectsNothing() {
        IOSDocumentPicker picker;
        const auto spies = spyOnEverySignal(picker);
        picker.open();
        picker.close();
        picker.open();
        QCOMPARE(emitted(spies), 0);
        QCOMPARE(picker.selectedFile(), QUrl());
        QVERIFY(picker.selectedFiles().isEmpty());
        QVERIFY(picker.nameFilters().isEmpty());
        QCOMPARE(picker.currentFolder(), QUrl());
    }

    // The rows show that the comparison is exact. A change of case, order or length, including an
    // added empty string, counts as different and emits once.
    void pickerNameFiltersChangeOnlyForADifferentList_data() {
        QTest::addColumn<QStringList>("next");
        QTest::addColumn<int>("changes");
        QTest::newRow("equal") << QStringList{"Audio (*.wav)", "All (*)"} << 0;
        QTest::newRow("other case") << QStringList{"audio (*.wav)", "All (*)"} << 1;
        QTest::newRow("other order") << QStringList{"All (*)", "Audio (*.wav)"} << 1;
        QTest::newRow("shorter") << QStringList{"Audio (*.wav)"} << 1;
        QTest::newRow("longer") << QStringList{"Audio (*.wav)", "All (*)", ""} << 1;
        QTest::newRow("empty") << QStringList{} << 1;
    }
    void pickerNameFiltersChangeOnlyForADifferentList() {
        QFETCH(QStringList, next);
        IOSDocumentPicker picker;
        const QStringList held{"Audio (*.wav)", "All (*)"};
        picker.setNameFilters(held);
        // The spy is made after the first set, so it counts only the emission from setting next.
        QSignalSpy changed(&picker, &IOSDocumentPicker::nameFiltersChanged);
        picker.setNameFilters(next);
        // QTEST compares the count with the changes column of the current row.
        QTEST(int(changed.count()), "changes");
        QCOMPARE(picker.nameFilters(), next);
    }

    void pickerCurrentFolderChangesOnlyForADifferentUrl() {
        IOSDocumentPicker picker;
        QSignalSpy changed(&picker, &IOSDocumentPicker::currentFolderChanged);
        const QUrl music = QUrl::fromLocalFile(QStringLiteral("/home/user/Music"));
        // The default empty URL equals the initial value, so nothing is emitted. The second music
        // URL is built separately but compares equal, so only the first set emits.
        picker.setCurrentFolder(QUrl());
        QCOMPARE(changed.count(), 0);
        picker.setCurrentFolder(music);
        picker.setCurrentFolder(QUrl::fromLocalFile(QStringLiteral("/home/user/Music")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(picker.currentFolder(), music);
        // Going back to an empty URL is a change, so it emits.
        picker.setCurrentFolder(QUrl());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(picker.currentFolder(), QUrl());
    }

    void pickerPropertiesAreWhatQmlBindsTo() {
        IOSDocumentPicker picker;
        QSignalSpy changed(&picker, &IOSDocumentPicker::nameFiltersChanged);
        QVERIFY(picker.setProperty("nameFilters", QStringList{"Audio (*.wav)"}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(picker.property("nameFilters").toStringList(), QStringList{"Audio (*.wav)"});
        // setProperty returns false here, as it does for a property that cannot be written, so QML
        // cannot assign selectedFile or selectedFiles.
        QVERIFY(!picker.setProperty("selectedFile", QUrl(QStringLiteral("file:///a.wav"))));
        QVERIFY(!picker.setProperty("selectedFiles", QVariant::fromValue(QList<QUrl>{})));
        QCOMPARE(picker.property("selectedFiles").value<QList<QUrl>>(), QList<QUrl>{});
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication rather than a GUI application.
QTEST_GUILESS_MAIN(FrontObjectsTest)
#include "FrontObjectsTest.moc"
