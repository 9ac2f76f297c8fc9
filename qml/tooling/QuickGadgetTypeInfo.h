#pragma once

#include "QuickGadget/Ruler.h"
#include "QuickGadget/WaveformGeometry.h"
#include "QuickGadget/WaveformPainted.h"

#include <QtQml/qqml.h>

// The QML names of QuickGadget 1.0, as QuickGadget::registerTypes registers them, for the QML
// tools. Nothing registers these at run time.
namespace QuickGadgetTypeInfo {

struct WaveformGeometryInfo {
    Q_GADGET
    QML_FOREIGN(QuickGadget::WaveformGeometry)
    QML_NAMED_ELEMENT(WaveformGeometry)
};
struct WaveformPaintedInfo {
    Q_GADGET
    QML_FOREIGN(QuickGadget::WaveformPainted)
    QML_NAMED_ELEMENT(WaveformPainted)
};
struct RulerInfo {
    Q_GADGET
    QML_FOREIGN(QuickGadget::Ruler)
    QML_NAMED_ELEMENT(Ruler)
};

} // namespace QuickGadgetTypeInfo
