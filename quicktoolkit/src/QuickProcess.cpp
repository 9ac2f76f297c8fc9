/*
 * Runs programs from QML, turning each script argument into a separate text argument.
 */
#include "QuickToolkit/QuickProcess.h"

#include <QStringList>

namespace QuickToolkit {

namespace {

QStringList toTexts(const QVariantList& arguments) {
    QStringList texts;
    texts.reserve(arguments.size());
    for (const QVariant& argument : arguments)
        texts.append(argument.toString());
    return texts;
}

} // namespace

QuickProcess::QuickProcess(QObject* parent)
    : QProcess(parent) {}

void QuickProcess::start(const QString& program, const QVariantList& arguments) {
    QProcess::start(program, toTexts(arguments), QIODevice::ReadWrite);
}

bool QuickProcess::startDetached(const QString& program, const QVariantList& arguments) {
    // QProcess::startDetached() without arguments reads these properties, so they must be set
    // first. They stay set on the object afterwards.
    setProgram(program);
    setArguments(toTexts(arguments));
    return QProcess::startDetached();
}

} // namespace QuickToolkit
