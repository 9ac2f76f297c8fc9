#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace QuickToolkit {

// Runs an invokable method of any object on Qt's global thread pool and hands its result to
// a QML callback in the error-first style: callback("Invoke Error") when the call cannot be
// made (no target, no such method, too few arguments, unsupported result type), synchronously
// before run() returns; otherwise callback(null, result) later, on the target's thread.
//
// Supported result types: QList<qreal>, uint, int, bool, ushort, QString, qlonglong,
// QObject* and QList<QObject*>. Arguments are converted to the parameter types on the pool
// thread; when one does not convert, or the method has more than six parameters, the method
// is not called and the callback receives null and the type's default value. Extra
// arguments are ignored.
//
// Thread: run() is called on the GUI thread. The method runs on a pool thread while its
// object lives elsewhere, so only methods that are safe off their object's thread may be
// called. While the method runs, the target and the objects its arguments point to are held:
// deferred deletions (deleteLater, QML's destroy(), the engine collecting an object) of them
// and of their ancestors wait until it has returned, and the callback is then dropped. When
// one of them is destroyed, or about to be, before the task starts the method, the method is
// never called and the callback never called. None of them may be deleted directly (delete,
// or a parent deleted directly) while the method runs. Objects that the method returns
// without parent are moved to the target's thread and handed to the script engine.
class QuickConcurrent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit QuickConcurrent(QObject* parent = nullptr);

    // member: the method's signature, e.g. "scale(QVector<qreal>, double)"; spaces are
    // normalised away.
    Q_INVOKABLE void run(QObject* obj, const QString& member, const QVariantList& args,
                         const QJSValue& callback);
};

} // namespace QuickToolkit
