#pragma once

#include <QByteArray>
#include <QObject>

// A block of raw bytes handed to QML as one object, with the byte sum of the
// last setData as a cheap "may differ" check. GUI-thread object, not
// thread-safe.
class BinaryArray : public QObject {
    Q_OBJECT
    // Read on demand; bindings on it are not re-evaluated when it changes.
    Q_PROPERTY(uint hash READ hash CONSTANT)

public:
    explicit BinaryArray(QObject* parent = nullptr);

    // Holds an implicitly shared copy of bytes; hash becomes the sum of every
    // byte (0..255) modulo 2^32, so it is blind to byte order.
    void setData(const QByteArray& bytes);
    const QByteArray& data() const { return m_data; }
    uint hash() const { return m_hash; }
    // Empties the bytes and keeps hash: test data() for emptiness before
    // trusting hash.
    void clear();

private:
    QByteArray m_data;
    uint m_hash = 0;
};
