#pragma once

#include "Data/SoundPadFileData.h"
#include "Tavo/Status.h"

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <future>
#include <memory>
#include <vector>

// The sound-pad files of one folder (soundPadFileDir), as the QML type SoundPadFileDataList:
// at most nine are added, listed by creation date, oldest first (equal dates in file-name
// order). A list starts empty with no folder; setting the folder loads it, and the list does
// not watch the folder afterwards. An empty folder setting, or a folder that does not exist,
// names no folder (never the working directory): nothing is listed, added or imported.
//
// Every change is reported by soundPadFileDataListUpdated(operation, data), which is also the
// NOTIFY signal of both properties: Add {"index", "name"}, Remove {"index"}, Modify {"index",
// "name"}, Refresh {}. A failed operation changes nothing visible and emits nothing, except
// that an import that failed while moving files reloads the folder.
//
// The operations with a callback take the QML error-first callback: callback(null, true)
// exactly when the operation's status is 0, callback(null, false) otherwise (Data::
// callWhenReady, which needs this object to belong to a QML engine). Their C++ forms return
// the outcome as an already fulfilled future. GUI thread only; the entries belong to the list.
class SoundPadFileDataList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList soundPadFileDataList READ soundPadFileDataList NOTIFY
                   soundPadFileDataListUpdated)
    Q_PROPERTY(QString soundPadFileDir READ soundPadFileDir WRITE setSoundPadFileDir NOTIFY
                   soundPadFileDataListUpdated)

public:
    static constexpr int kMaxAddedEntries = 9;

    enum Operation { Add = 0, Remove = 1, Modify = 2, Refresh = 3 };
    Q_ENUM(Operation)

    explicit SoundPadFileDataList(QObject* parent = nullptr);
    ~SoundPadFileDataList() override;

    // Adds a file made from the device's pad parameters and the six sounds of dataList
    // (SoundPadIO::SoundData objects). Fails, writing nothing, while nine or more are listed
    // or when the folder does not exist; also, listing nothing new, when the device or the
    // sounds do not give a file, or when the same pad set (same uuid) is already listed.
    Q_INVOKABLE void addSoundPadFileData(const QString& deviceID, const QString& title,
                                         const QVariantList& dataList, const QJSValue& callback);
    // Deletes the entry's file, then the entry; an entry whose file cannot be deleted stays.
    Q_INVOKABLE void removeSoundPadFileData(int index, const QJSValue& callback);
    // Lists the folder's "*.kz16pad" files again and emits Refresh; a file that does not load
    // is left out with a line in the log. A folder that does not exist lists nothing (Refresh
    // when that empties the list).
    Q_INVOKABLE void reloadCurrentSoundPadFilesDir();
    // Replaces the listed files with those of an exported file. The whole file is checked
    // first and everything it holds is extracted aside and loaded there; then the listed
    // files are moved aside and the new ones moved in, and the old ones are deleted only
    // when every move succeeded (else they are put back and the folder reloaded). Refused,
    // deleting nothing: a file that is not a readable, valid export of model "KZ16" (file
    // type "Pad", no pad parameters or sounds of its own), or one whose "#FILE" blocks store a
    // name that is not a plain file name (FILECACHE::isPlainFileName), cannot be extracted,
    // inflate beyond SoundPadFileData::kMaxFileSize or do not load as sound-pad files.
    // An export of no files is valid and empties the folder of its listed files.
    Q_INVOKABLE void importFile(const QUrl& filePathUrl, const QJSValue& callback);
    // Writes every listed file into one exported file (compressed, in list order).
    Q_INVOKABLE void exportFile(const QUrl& filePathUrl, const QJSValue& callback);
    // Gives the entry a new title (and with it a new file name), keeping its position and
    // creation date; an index outside the list does nothing.
    Q_INVOKABLE void renameTitle(int index, const QString& title);
    // Recalls the entry's pad parameters into the device; the sounds are the caller's to
    // apply (soundDataList).
    Q_INVOKABLE void recall(int index, const QString& deviceID, const QJSValue& callback);
    // The entry's sounds as new SoundPadIO::SoundData objects belonging to the caller (marked
    // JavaScriptOwnership, so that QML's collector deletes those it is given); empty for an
    // index outside the list.
    Q_INVOKABLE QVariantList soundDataList(int index) const;

    std::future<bool> addSoundPadFileData(const QString& deviceID, const QString& title,
                                          const QVariantList& dataList);
    std::future<bool> removeSoundPadFileData(int index);
    std::future<bool> importFile(const QString& localPath);
    std::future<bool> exportFile(const QString& localPath);
    std::future<bool> recall(int index, const QString& deviceID);

    // One map per entry in list order: "name" (title), "date" (created, Qt::TextDate),
    // "uuid" (with braces).
    QVariantList soundPadFileDataList() const;
    const QString& soundPadFileDir() const { return m_soundPadFileDir; }
    // Stores the folder and reloads it, also when unchanged.
    void setSoundPadFileDir(const QString& folder);

    int count() const { return int(m_entries.size()); }
    // Null for an index outside the list.
    const SoundPadFileData* entry(int index) const;

signals:
    void soundPadFileDataListUpdated(SoundPadFileDataList::Operation operation, QVariantMap data);

private:
    bool isIndex(int index) const { return index >= 0 && index < count(); }
    bool folderExists() const;
    Tavo::Status add(const QString& deviceID, const QString& title, const QVariantList& dataList);
    Tavo::Status remove(int index);
    Tavo::Status importExport(const QString& localPath);
    Tavo::Status writeExport(const QString& localPath) const;

    std::vector<std::unique_ptr<SoundPadFileData>> m_entries;
    QString m_soundPadFileDir;
};
