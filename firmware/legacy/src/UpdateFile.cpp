/*
 * Loads an update image into UFData: it parses the bytes with UpdateImage and builds one area per
 * section, with a lower-cased name, the section header as metadata, and each sector's bytes and
 * block count. It then stores the areas, the image type, the format version and the raw bytes.
 * Because load clears first, a failed parse leaves everything empty.
 */
#include "UpdateFile.h"

#include "FIRMWAREUPDATE/UpdateImage.h"

#include <algorithm>
#include <cctype>

UpdateFile::UpdateFile(QObject* parent)
    : QObject(parent) {}

bool UpdateFile::load(const QByteArray& image) {
    clear();
    FIRMWAREUPDATE::UpdateImage parsed;
    if (!parsed.parse(std::vector<std::uint8_t>(image.begin(), image.end()))) {
        return false;
    }
    std::vector<std::unique_ptr<UFData::Area>> areas;
    for (const FIRMWAREUPDATE::UpdateSection& section : parsed.sections()) {
        auto area = std::make_unique<UFData::Area>();
        area->name = section.getName();
        std::transform(area->name.begin(), area->name.end(), area->name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        area->metadata.assign(section.header().begin(), section.header().end());
        area->blockSize = section.blockSize();
        for (std::size_t index = 0; index < section.sectorCount(); ++index) {
            const FIRMWAREUPDATE::SectorInfo entry = *section.sector(index);
            UFData::Sector sector;
            sector.id = static_cast<std::uint16_t>(entry.sectorId);
            sector.eraseTime = entry.eraseTime;
            sector.programTime = entry.programTime;
            sector.size = entry.sectorSize;
            sector.checksum = entry.checksum;
            // The image guarantees every sector's bytes lie within the section's data.
            const auto from =
                section.data().begin() + static_cast<std::ptrdiff_t>(index * entry.sectorSize);
            // Each sector's bytes start at its index times its own size.
            sector.data.assign(from, from + entry.sectorSize);
            // Rounded up, so a 1000-byte sector with 256-byte blocks counts 4 blocks.
            sector.blockCount = (entry.sectorSize + area->blockSize - 1) / area->blockSize;
            area->sectors.push_back(std::move(sector));
        }
        areas.push_back(std::move(area));
    }
    m_data.setAreas(std::move(areas));
    m_common.imageType = QString::fromStdString(parsed.imageType());
    m_common.formatVersion = QString::fromStdString(parsed.formatVersion());
    m_raw = image;
    return true;
}

void UpdateFile::clear() {
    m_raw.clear();
    m_data.clear();
    m_common.imageType.clear();
    m_common.formatVersion.clear();
}
