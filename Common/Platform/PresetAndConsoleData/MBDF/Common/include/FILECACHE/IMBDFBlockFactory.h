#pragma once

#include <new>

namespace FILECACHE {

class MBDFAbstractBlock;

// Makes the block class registered for one identifier text.
class IMBDFBlockFactory {
public:
    // A new block owned by the caller, or null when memory runs out.
    virtual MBDFAbstractBlock* create() const = 0;
    virtual ~IMBDFBlockFactory() = default;
};

template <typename T>
class MBDFBlockFactory : public IMBDFBlockFactory {
public:
    MBDFAbstractBlock* create() const override { return new (std::nothrow) T(); }
};

} // namespace FILECACHE
