#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

// A stand-in for com.quorin.kz16's SoundPadFileDataList, registered under the same module and
// name, so the sound-pad file page shows a list the test chooses without files or a device.
// Every instance lists the entries given to setEntries ("name", "date" in Qt::TextDate,
// "uuid"); the operations change nothing and answer the callback (null, false). GUI thread.
namespace StandIn {

class SoundPadFiles : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList soundPadFileDataList READ soundPadFileDataList NOTIFY
                   soundPadFileDataListUpdated)
    Q_PROPERTY(QString soundPadFileDir READ soundPadFileDir WRITE setSoundPadFileDir NOTIFY
                   soundPadFileDataListUpdated)

public:
    explicit SoundPadFiles(QObject* parent = nullptr);

    // The entries every list shows from its next update on.
    static void setEntries(const QVariantList& entries);

    QVariantList soundPadFileDataList() const;
    QString soundPadFileDir() const { return m_folder; }
    void setSoundPadFileDir(const QString& folder);

    Q_INVOKABLE void addSoundPadFileData(const QString& deviceID, const QString& title,
                                         const QVariantList& dataList, const QJSValue& callback);
    Q_INVOKABLE void removeSoundPadFileData(int index, const QJSValue& callback);
    Q_INVOKABLE void reloadCurrentSoundPadFilesDir();
    Q_INVOKABLE void importFile(const QUrl& filePathUrl, const QJSValue& callback);
    Q_INVOKABLE void exportFile(const QUrl& filePathUrl, const QJSValue& callback);
    Q_INVOKABLE void renameTitle(int index, const QString& title);
    Q_INVOKABLE void recall(int index, const QString& deviceID, const QJSValue& callback);
    Q_INVOKABLE QVariantList soundDataList(int index) const;

signals:
    void soundPadFileDataListUpdated(int operation, const QVariantMap& data);

private:
    static void refuse(const QJSValue& callback);

    QString m_folder;
};

// Registers SoundPadFiles as SoundPadFileDataList of com.quorin.kz16 1.0.
void registerSoundPadFiles();

} // namespace StandIn
