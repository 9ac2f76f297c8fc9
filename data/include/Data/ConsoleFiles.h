#pragma once

#include "Data/ConsoleFileInfo.h"
#include "Tavo/Status.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <span>

class ConsoleDataList;

// AppData + "/consoles".
QString consolesDirPath();

// Writes and reads console files: MBDF files of type "ConsoleFiles", model "KZ16", holding a
// file-info block and one console data block per scene. Keeps a listing of the console files
// ("*.kz16") of its folder, refreshed after every successful save.
//
// Status codes: 0 success, 0x80000000 for a failure found here, else the MBDF code.
// GUI thread only.
class ConsoleFiles : public QObject {
    Q_OBJECT

public:
    static constexpr char kFileType[] = "ConsoleFiles";
    static constexpr char kModel[] = "KZ16";
    static constexpr char kExtension[] = ".kz16";
    static constexpr char kCurrentFileName[] = "current.kz16";

    // Creates folder (and its parents).
    explicit ConsoleFiles(QString folder = consolesDirPath());

    // Writes every scene of list to dir + "/" + fileName (fileName alone for an empty dir),
    // replacing the file atomically: a failed write keeps the previous file. The file-info
    // comment is fileName as given.
    Tavo::Status saveConsoleFile(const QString& dir, const QString& fileName,
                                 const ConsoleDataList* list, bool flagBit1, bool flagBit0);
    // Replaces the scenes of list with those of the file (dropping blocks that are not fit or
    // repeat an identity), then consoleDataListUpdated. 0x80000000, the list untouched, for a
    // file that does not read whole, is not a KZ16 console file or has a damaged block.
    Tavo::Status loadConsoleFile(const QString& dir, const QString& fileName,
                                 ConsoleDataList* list);
    // As loadConsoleFile, from the bytes of a console file.
    Tavo::Status loadConsoleData(std::span<const std::uint8_t> bytes, ConsoleDataList* list);
    // Lists the file-info records of the folder's console files, by file name; files that do
    // not read, or are not KZ16 console files, are left out with a log line. Then
    // consoleFileInfoListUpdated.
    Tavo::Status scanFolder();
    // Appends the file-info records that scanFolder lists for a console file of that name in
    // the folder holding these bytes; 0x80000000, appending nothing, for bytes that are not
    // a whole KZ16 console file.
    Tavo::Status readFileInfos(std::span<const std::uint8_t> bytes, const QString& fileName,
                               QList<ConsoleFileInfo>& infos) const;
    void rebuildIndex();

    const QString& folder() const { return m_folder; }
    const QList<ConsoleFileInfo>& fileInfoList() const { return m_fileInfos; }
    // The position of the last record of that file in the listing, or -1.
    int indexOf(const QString& fileName) const { return m_index.value(fileName, -1); }

signals:
    void consoleFileInfoListUpdated();

private:
    const QString m_folder;
    QList<ConsoleFileInfo> m_fileInfos;
    QHash<QString, int> m_index;
};
