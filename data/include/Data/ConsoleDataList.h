#pragma once

#include "Tavo/Status.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class ConsoleData;

namespace FILECACHE {
class MBDFAbstractBlock;
}

// The scenes of the current console, in insertion order, owned: a scene is deleted when it is
// removed, when the list is cleared and with the list. No two scenes share an identity.
// consoleDataUpdated relays any scene's change; consoleDataListUpdated follows additions and
// removals. Status codes as ConsoleData's. GUI thread only.
class ConsoleDataList : public QObject {
    Q_OBJECT
    // Kept for QML; nothing else reads it.
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDUpdated)

public:
    // The moment a capture is taken.
    using Clock = std::function<QDateTime()>;

    ConsoleDataList();
    ~ConsoleDataList() override;

    QString deviceID() const { return m_deviceID; }
    // Always emits deviceIDUpdated.
    void setDeviceID(const QString& deviceID);

    // Appends a new scene taken from the device now. 0x80000000, the list unchanged, when a
    // listed scene has the same identity; else the capture's failure, or 0.
    Tavo::Status addConsoleData(const QString& deviceID, const QString& title,
                                const QString& comment);
    // Appends a copy of a scene block read from a file, as addConsoleData; emits
    // consoleDataListUpdated only with notify. 0x80000000 for a null or unfit block.
    Tavo::Status appendBlock(const FILECACHE::MBDFAbstractBlock* block, bool notify);
    // Removes every scene of that identity (case-sensitive); 0x80000000 when there is none.
    Tavo::Status removeConsoleData(const QString& uuid);
    // Deletes every scene; no signal.
    void clear();

    const QList<ConsoleData*>& list() const { return m_scenes; }

    // Replaces the clock (QDateTime::currentDateTime) that captures read.
    void setClock(Clock clock) { m_clock = std::move(clock); }

signals:
    void consoleDataUpdated();
    void consoleDataListUpdated();
    void deviceIDUpdated();

private:
    // Takes scene over: appends it unless its status failed or its identity is listed.
    Tavo::Status append(ConsoleData* scene, Tavo::Status status);

    QString m_deviceID;
    QList<ConsoleData*> m_scenes;
    Clock m_clock = [] {
        return QDateTime::currentDateTime();
    };
};
