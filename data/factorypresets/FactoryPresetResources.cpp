/*
 * Registers the factorypresets resource collection compiled into this library with Qt.
 */
#include "FactoryPresetResources.h"

#include <QtGlobal>

void initFactoryPresetResources() {
    Q_INIT_RESOURCE(factorypresets);
}
