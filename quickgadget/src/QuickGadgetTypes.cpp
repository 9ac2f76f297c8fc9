#include "QuickGadget/QuickGadgetTypes.h"

#include "QuickGadget/Ruler.h"
#include "QuickGadget/WaveformGeometry.h"
#include "QuickGadget/WaveformPainted.h"

#include <QtQml/qqml.h>

namespace QuickGadget {

void registerTypes() {
    constexpr const char* uri = "QuickGadget";
    qmlRegisterType<WaveformGeometry>(uri, 1, 0, "WaveformGeometry");
    qmlRegisterType<WaveformPainted>(uri, 1, 0, "WaveformPainted");
    qmlRegisterType<Ruler>(uri, 1, 0, "Ruler");
}

} // namespace QuickGadget
