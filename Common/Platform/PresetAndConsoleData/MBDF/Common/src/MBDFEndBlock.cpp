/*
 * Sets up and checks an end block: the block tag with empty part1 and part2.
 */
#include "FILECACHE/MBDFEndBlock.h"

namespace FILECACHE {

Tavo::Status MBDFEndBlock::setup() {
    clear();
    return setTag(kTag);
}

bool MBDFEndBlock::isValid() const {
    return tag() == kTag && part1Size() == 0 && part2Size() == 0;
}

} // namespace FILECACHE
