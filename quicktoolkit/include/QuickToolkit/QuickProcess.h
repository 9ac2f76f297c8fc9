#pragma once

#include <QProcess>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace QuickToolkit {

// A QProcess that QML can start with a script array of arguments. The program runs
// directly, never through a shell: each argument reaches it as one argument, as text.
class QuickProcess : public QProcess {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit QuickProcess(QObject* parent = nullptr);

    // Starts the program opened for reading and writing; errorOccurred tells of a failure.
    Q_INVOKABLE void start(const QString& program, const QVariantList& arguments);
    // Starts the program outside this object; whether it started.
    Q_INVOKABLE bool startDetached(const QString& program, const QVariantList& arguments);
};

} // namespace QuickToolkit
