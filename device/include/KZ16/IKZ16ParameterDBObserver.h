#pragma once

#include "Tavo/ChangeSource.h"

#include <vector>

namespace KZ16 {

// Told when a whole memory area of a KZ16ParameterDB was replaced by a chunk-image import.
// Called on the importing thread with the database's lock held.
class IKZ16ParameterDBObserver {
public:
    virtual ~IKZ16ParameterDBObserver() = default;

    // area: the area's name; bytes: the imported chunk image; source as the importer gave it.
    virtual void onChunkDataChanged(const char* area, const std::vector<char>& bytes,
                                    const Tavo::ChangeSource* source) = 0;
};

} // namespace KZ16
