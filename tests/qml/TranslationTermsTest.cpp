// The interface's translations use one word for one thing: a text reads the same on every
// screen that shows it (a console strip's MUTE as the simple view's), and each language names
// the sound pads and the voice transformer with one term.
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One translated text: the screen (context) that shows it, its source and its translation.
struct Entry {
    QString context;
    QString source;
    QString translation;
};

QList<Entry> readTranslations(const QString& language) {
    QFile file(QStringLiteral(KZ16_TS_DIR "/lang_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(file.fileName()));
        return {};
    }
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    bool numerus = false;
    Entry entry;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            entry = {context, xml.readElementText(), QString()};
        } else if (name == QLatin1String("translation") || name == QLatin1String("numerusform")) {
            if (xml.attributes().value(QLatin1String("type")) == QLatin1String("vanished") ||
                xml.attributes().value(QLatin1String("type")) == QLatin1String("obsolete"))
                continue;
            // A numerus translation holds one form per number: each is a reading of its own.
            if (name == QLatin1String("translation") && numerus)
                continue;
            entry.translation = xml.readElementText();
            entries.append(entry);
        }
    }
    if (xml.hasError())
        qWarning("%s:%lld: %s", qPrintable(file.fileName()), xml.lineNumber(),
                 qPrintable(xml.errorString()));
    return entries;
}

} // namespace

class TranslationTermsTest : public QObject {
    Q_OBJECT

private slots:
    void aTextReadsTheSameOnEveryScreen_data();
    void aTextReadsTheSameOnEveryScreen();
    void oneTermNamesEachPart_data();
    void oneTermNamesEachPart();
};

void TranslationTermsTest::aTextReadsTheSameOnEveryScreen_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("ja") << QStringLiteral("ja_JP");
    QTest::newRow("zh") << QStringLiteral("zh_CN");
}

void TranslationTermsTest::aTextReadsTheSameOnEveryScreen() {
    QFETCH(QString, language);
    // Texts whose English word plays two parts: a verb on a button and a noun in a heading.
    const QSet<QString> twoParts = {QStringLiteral("Import"), QStringLiteral("Recording")};
    const QList<Entry> entries = readTranslations(language);
    QVERIFY(!entries.isEmpty());
    QMap<QString, QMap<QString, QStringList>> readings; // source -> translation -> contexts
    for (const Entry& entry : entries) {
        if (!twoParts.contains(entry.source))
            readings[entry.source][entry.translation].append(entry.context);
    }
    QStringList differing;
    for (auto source = readings.cbegin(); source != readings.cend(); ++source) {
        if (source->size() < 2)
            continue;
        QStringList ways;
        for (auto reading = source->cbegin(); reading != source->cend(); ++reading)
            ways << QStringLiteral("%1 (%2)").arg(reading.key(), reading->join(u','));
        differing
            << QStringLiteral("\"%1\": %2").arg(source.key(), ways.join(QStringLiteral(" / ")));
    }
    QVERIFY2(differing.isEmpty(), qPrintable(u'\n' + differing.join(u'\n')));
}

void TranslationTermsTest::oneTermNamesEachPart_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("part");  // a pattern of the English texts that name it
    QTest::addColumn<QString>("term");  // the one word for it
    QTest::addColumn<QString>("other"); // a pattern of the other words for it
    QTest::newRow("zh sound pads")
        << QStringLiteral("zh_CN") << QStringLiteral("\\bpads?\\b") << QStringLiteral("打击垫")
        << QStringLiteral("声音打击垫|音效垫|声音垫|垫子");
    QTest::newRow("zh voice transformer")
        << QStringLiteral("zh_CN") << QStringLiteral("voice transformer")
        << QStringLiteral("变声器") << QStringLiteral("人声变换器|变换器");
}

void TranslationTermsTest::oneTermNamesEachPart() {
    QFETCH(QString, language);
    QFETCH(QString, part);
    QFETCH(QString, term);
    QFETCH(QString, other);
    const QRegularExpression names(part, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression otherWords(other);
    int named = 0;
    QStringList wrong;
    for (const Entry& entry : readTranslations(language)) {
        const bool namesPart = names.match(entry.source).hasMatch();
        if (namesPart)
            ++named;
        if ((namesPart && !entry.translation.contains(term)) ||
            otherWords.match(entry.translation).hasMatch())
            wrong << QStringLiteral("%1: \"%2\" -> %3")
                         .arg(entry.context, entry.source, entry.translation);
    }
    QVERIFY(named > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(u'\n' + wrong.join(u'\n')));
}

QTEST_GUILESS_MAIN(TranslationTermsTest)
#include "TranslationTermsTest.moc"
