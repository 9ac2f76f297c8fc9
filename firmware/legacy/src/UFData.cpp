/*
 * Holds the update's areas, addressed from 1, and turns their sectors' block counts into progress
 * positions. An area's start is the block total of the selected areas before it, and the maximum
 * is that total over every selected area.
 */
#include "UFData.h"

namespace {

int blocksOf(const UFData::Area& area) {
    int blocks = 0;
    for (const UFData::Sector& sector : area.sectors) {
        blocks += static_cast<int>(sector.blockCount);
    }
    return blocks;
}

} // namespace

void UFData::setAreas(std::vector<std::unique_ptr<Area>> areas) {
    m_areas = std::move(areas);
}

void UFData::clear() {
    m_areas.clear();
}

UFData::Area* UFData::area(int index) const {
    if (index < 1 || index > static_cast<int>(m_areas.size())) {
        return nullptr;
    }
    return m_areas[static_cast<std::size_t>(index - 1)].get();
}

// Indexes past the end are clamped: with area 1 unselected (10 blocks), area 2 selected (5) and
// area 3 unselected, area 3 starts at 5 and the maximum is 5.
int UFData::progressStart(int index) const {
    int blocks = 0;
    for (int before = 1; before < index && before <= static_cast<int>(m_areas.size()); ++before) {
        const Area& area = *m_areas[static_cast<std::size_t>(before - 1)];
        if (area.selected) {
            blocks += blocksOf(area);
        }
    }
    return blocks;
}

int UFData::progressMaximum() const {
    return progressStart(static_cast<int>(m_areas.size()) + 1);
}
