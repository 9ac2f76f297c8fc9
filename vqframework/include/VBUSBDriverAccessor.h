#pragma once

#include <QObject>
#include <QString>

// Shows QML the installed USB driver's version, read from the system-scope settings the
// driver's installer writes. GUI thread.
class VBUSBDriverAccessor : public QObject {
    Q_OBJECT

public:
    explicit VBUSBDriverAccessor(QObject* parent = nullptr);

    // "V" followed by the stored version text, or "----" when there is no text value.
    Q_INVOKABLE QString version() const;
};
