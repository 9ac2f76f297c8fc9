// The type information the QML tools read for com.quorin.vqframework (qml/tooling) names only
// what the framework registers: every type it exports resolves, under the same name and
// version, once registerVQFrameworkTypes has run.
#include "VQ/VQFrameworkTypes.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QtQml>
#include <QtTest>

class FrameworkTypeInfoTest : public QObject {
    Q_OBJECT

private slots:
    void everyDescribedTypeIsRegistered() {
        QFile typeInfo(QStringLiteral(KZ16_VQFRAMEWORK_QMLTYPES));
        QVERIFY2(typeInfo.open(QIODevice::ReadOnly), qPrintable(typeInfo.fileName()));
        const QString text = QString::fromUtf8(typeInfo.readAll());
        static const QRegularExpression exported(
            QStringLiteral(R"re(exports: \["com\.quorin\.vqframework/(\w+) 1\.0"\])re"));
        QStringList names;
        for (const QRegularExpressionMatch& match : exported.globalMatch(text))
            names.append(match.captured(1));
        QVERIFY(names.contains(QStringLiteral("VQParameterAccessor")));
        QVERIFY(names.contains(QStringLiteral("VQScreen")));

        QQmlApplicationEngine engine;
        registerVQFrameworkTypes(qApp, &engine, QUrl());
        for (const QString& name : names) {
            QVERIFY2(qmlTypeId("com.quorin.vqframework", 1, 0, qPrintable(name)) >= 0,
                     qPrintable(name));
        }
    }
};

QTEST_MAIN(FrameworkTypeInfoTest)
#include "FrameworkTypeInfoTest.moc"
