/*
 * Always supplies the Win32 event implementation.
 */
#include "CPJFactory.h"

#include "CWin32EventImp.h"

std::unique_ptr<CEventImp> CPJFactory::createEventImp() {
    return std::make_unique<CWin32EventImp>();
}
