#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

// The names of the signals an object emits (its own, not QObject's), in emission order.
class SignalLog : public QObject {
    Q_OBJECT

public:
    explicit SignalLog(QObject* sender) {
        const QMetaMethod record = metaObject()->method(metaObject()->indexOfSlot("record()"));
        const QMetaObject* meta = sender->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // A signal with a defaulted argument has a clone that fires with it.
            if (method.methodType() == QMetaMethod::Signal &&
                !(method.attributes() & QMetaMethod::Cloned)) {
                connect(sender, method, this, record);
            }
        }
    }

    QStringList names;

public slots:
    void record() {
        names.append(
            QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()));
    }
};
