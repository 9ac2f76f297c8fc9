/*
 * Each struct is an empty gadget that points the tools at a QuickToolkit class through QML_FOREIGN
 * and gives the name QML uses for it. The tools combine these names with the classes' own
 * meta-objects when they type-check and compile QML.
 */
#pragma once

#include "QuickToolkit/PackedRealArray.h"
#include "QuickToolkit/PackedRealArrayProvider.h"
#include "QuickToolkit/QuickApplication.h"
#include "QuickToolkit/QuickConcurrent.h"
#include "QuickToolkit/QuickPathProvider.h"
#include "QuickToolkit/QuickProcess.h"
#include "QuickToolkit/QuickWindowProperties.h"

#include <QtQml/qqml.h>

// The QML names of QuickToolkit 1.0, as QuickToolkit::registerTypes registers them, for the
// QML tools. Nothing registers these at run time.
namespace QuickToolkitTypeInfo {

// Singleton: QML calls run() on the one shared instance and never creates a QuickConcurrent.
struct QuickConcurrentInfo {
    Q_GADGET
    QML_FOREIGN(QuickToolkit::QuickConcurrent)
    QML_NAMED_ELEMENT(QuickConcurrent)
    QML_SINGLETON
};
// The factory for arrays takes the name NewPackedRealArray, so it does not clash with
// PackedRealArray, the type of the objects it makes.
struct NewPackedRealArrayInfo {
    Q_GADGET
    QML_FOREIGN(QuickToolkit::PackedRealArrayProvider)
    QML_NAMED_ELEMENT(NewPackedRealArray)
    QML_SINGLETON
};
struct NewPathInfo {
    Q_GADGET
    QML_FOREIGN(QuickToolkit::QuickPathProvider)
    QML_NAMED_ELEMENT(NewPath)
    QML_SINGLETON
};
struct QuickApplicationInfo {
    Q_GADGET
    QML_FOREIGN(QuickToolkit::QuickApplication)
    QML_NAMED_ELEMENT(QuickApplication)
    QML_SINGLETON
};
// No singleton flag: QML can create PackedRealArray objects itself as well as receive them from
// NewPackedRealArray.
struct PackedRealArrayInfo {
    Q_GADGET
    QML_FOREIGN(QuickToolkit::PackedRealArray)
    QML_NAMED_ELEMENT(PackedRealArray)
};
struct QuickProcessInfo {
    Q_GADGET
    QML_FOREIGN(QuickToolkit::QuickProcess)
    QML_NAMED_ELEMENT(QuickProcess)
};
struct QuickWindowPropertiesInfo {
    Q_GADGET
    QML_FOREIGN(QuickToolkit::QuickWindowProperties)
    QML_NAMED_ELEMENT(QuickWindowProperties)
};

} // namespace QuickToolkitTypeInfo
