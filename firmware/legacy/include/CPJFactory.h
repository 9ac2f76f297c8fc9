#pragma once

#include <memory>

class CEventImp;

// Makes the platform objects of the legacy update path.
class CPJFactory {
public:
    static std::unique_ptr<CEventImp> createEventImp();
};
