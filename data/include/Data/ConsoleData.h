#pragma once

#include "FILECACHE/MBDFConsoleDataBlock.h"
#include "Tavo/Status.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace KZ16 {
class KZ16ParameterDB;
}

// One scene: a snapshot of a device's "Scene" area with a title, a comment, the moment it was
// taken and an identity, all kept in one console data block (the block a console file holds).
// The identity is a name-based uuid (36 lowercase characters, no braces) over the settings,
// title, comment and the second of the snapshot; it never changes. Owned by a ConsoleDataList.
//
// Status codes: 0 success, 0x80000000 for a failure found here, else the block's code.
// GUI thread only.
class ConsoleData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY consoleDataUpdated)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY consoleDataUpdated)
    // Always false; writing it does nothing.
    Q_PROPERTY(bool protect READ protect WRITE setProtect NOTIFY consoleDataUpdated)

public:
    static constexpr char kSceneArea[] = "Scene";

    // An empty scene, to be filled by a capture or setBlock.
    ConsoleData();

    // From the block; empty when its header cannot be read.
    QString title() const;
    QString comment() const;
    // Rebuilds the header with the one field replaced; consoleDataUpdated on success.
    Tavo::Status setTitle(const QString& title);
    Tavo::Status setComment(const QString& comment);
    bool protect() const { return false; }
    void setProtect(bool) {}

    // The local date-time of the snapshot (invalid for an empty scene).
    QDateTime dateCreated() const;
    QString uuid() const;

    // Becomes a copy of block. 0x80000000, changing nothing, unless it is a valid console
    // data block whose header reads with a full identity.
    Tavo::Status setBlock(const FILECACHE::MBDFAbstractBlock& block);
    const FILECACHE::MBDFConsoleDataBlock& block() const { return m_block; }

    // Takes the device's "Scene" area at now. 0x80000000 for an unknown device or an empty
    // area (the scene stays as it was).
    Tavo::Status captureFromDevice(const QString& deviceID, const QString& title,
                                   const QString& comment,
                                   const QDateTime& now = QDateTime::currentDateTime());
    Tavo::Status captureFrom(const KZ16::KZ16ParameterDB& db, const QString& title,
                             const QString& comment, const QDateTime& now);
    // Writes the scene into the device's "Scene" area as one bulk change (the chunk observers,
    // then the value observers with the origin {this scene, Bulk}), then consoleDataUpdated.
    // 0x80000000 for an unknown device or an image the area refuses (nothing is reported).
    Tavo::Status recall(const QString& deviceID);
    Tavo::Status recallInto(KZ16::KZ16ParameterDB& db);

signals:
    void consoleDataUpdated();

private:
    FILECACHE::MBDFConsoleDataBlock m_block;
};
