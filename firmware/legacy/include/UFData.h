#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The areas of an update file: what the legacy update path sends, area by area, sector by
// sector and block by block. Filled by UpdateFile; read on the command manager's thread.
class UFData : public QObject {
    Q_OBJECT

public:
    struct Sector {
        std::uint16_t id = 0;          // the device's flash sector number
        std::uint16_t eraseTime = 0;   // in units of 100 ms
        std::uint16_t programTime = 0; // in units of 100 ms
        std::uint32_t size = 0;        // bytes
        std::uint8_t checksum = 0;     // two's complement of the low 8 bits of the bytes' sum
        std::vector<std::uint8_t> data;
        std::uint32_t blockCount = 0; // the area's block size divides data into these
    };

    struct Area {
        std::string name; // "boot", "main" or "soundpad"
        bool selected = true;
        std::vector<std::uint8_t> metadata; // sent before the area's sectors
        std::uint32_t blockSize = 0;        // data bytes in one update-data message
        std::vector<Sector> sectors;
    };

    using QObject::QObject;

    void setAreas(std::vector<std::unique_ptr<Area>> areas);
    void clear();

    const std::vector<std::unique_ptr<Area>>& areas() const { return m_areas; }
    // The area at index, counting from 1; null when there is none.
    Area* area(int index) const;
    // The progress value at which the area at index (from 1) starts: the blocks of the
    // selected areas before it.
    int progressStart(int index) const;
    // The blocks of every selected area.
    int progressMaximum() const;

private:
    std::vector<std::unique_ptr<Area>> m_areas;
};
