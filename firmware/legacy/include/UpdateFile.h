#pragma once

#include "UFCommon.h"
#include "UFData.h"

#include <QByteArray>
#include <QObject>

// The update file the legacy update path sends: the raw bytes of an update image, its areas
// (UFData) and its texts (UFCommon). Empty until loaded. Owner's thread only.
class UpdateFile : public QObject {
    Q_OBJECT

public:
    explicit UpdateFile(QObject* parent = nullptr);

    // Reads an update image: one selected area per section, named by its area name in
    // lower case, with the section header as metadata, its block size, and each sector entry
    // with its bytes. False, leaving the file empty, when the image does not parse.
    bool load(const QByteArray& image);
    void clear();

    const QByteArray& raw() const { return m_raw; }
    UFData& data() { return m_data; }
    const UFData& data() const { return m_data; }
    const UFCommon& common() const { return m_common; }

private:
    QByteArray m_raw;
    UFData m_data;
    UFCommon m_common;
};
