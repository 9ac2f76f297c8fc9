#pragma once

#include "FILECACHE/MBDFPresetInfoBlock.h"
#include "FILECACHE/MBDFSmdChunkDataBlock.h"
#include "Tavo/Status.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

namespace KZ16 {
class KZ16ParameterDB;
}

// One preset: the content of one library area of the parameter memory (a category's slot)
// with a category name, a name, an origin (1 factory, 2 user) and a rating, identified by its
// uuid. Its preset ID is the uuid's text, lowercase with braces. A preset made here has one
// chunk, named by the category's slot name. Owned by a PresetDataList.
//
// Status codes: 0 success, 0x80000000 for a failure found here, else the block's code.
// GUI thread only.
class PresetData : public QObject {
    Q_OBJECT

public:
    using Chunks = std::vector<std::unique_ptr<FILECACHE::MBDFSmdChunkDataBlock>>;

    // Null uuid, empty info, no chunks.
    PresetData();

    // Takes the content of a preset file: its uuid, a copy of its info block and its chunks.
    Tavo::Status assign(const QUuid& uuid, const FILECACHE::MBDFAbstractBlock& info, Chunks chunks);

    const QUuid& uuid() const { return m_uuid; }
    QString presetID() const { return m_uuid.toString(); }
    // From the info block; empty or 0 when it is not valid.
    QString category() const;
    QString name() const;
    int origin() const;
    int rating() const;
    // 0x80000000 when the info block is not valid.
    Tavo::Status setName(const QString& name);

    const FILECACHE::MBDFPresetInfoBlock& info() const { return m_info; }
    const Chunks& chunks() const { return m_chunks; }

    // Becomes a new preset of the category named name (origin 1 with factoryOrigin, else 2,
    // rating 0) holding the device's settings of that category. 0x80000000 for a category
    // outside 0 ... 9, an unknown device or an empty area.
    Tavo::Status createFromDevice(const QUuid& uuid, const QString& deviceID, int categoryID,
                                  const QString& name, bool factoryOrigin);
    Tavo::Status createFrom(const QUuid& uuid, const KZ16::KZ16ParameterDB& db, int categoryID,
                            const QString& name, bool factoryOrigin);
    // Replaces the chunks with the device's settings of the category; on failure
    // (0x80000000) they stay as they were.
    Tavo::Status captureFromDevice(const QString& deviceID, int categoryID);
    Tavo::Status captureFrom(const KZ16::KZ16ParameterDB& db, int categoryID);
    // Writes every chunk into its library area of the device, then reports the changed
    // values as one bulk change with the origin {this preset, Bulk}. 0x80000000 for an
    // invalid info block, an unknown device, or when a chunk could not be read, has no known
    // area or was refused (the other chunks are written all the same).
    Tavo::Status recall(const QString& deviceID);
    Tavo::Status recallInto(KZ16::KZ16ParameterDB& db);

private:
    QUuid m_uuid;
    FILECACHE::MBDFPresetInfoBlock m_info;
    Chunks m_chunks;
};
