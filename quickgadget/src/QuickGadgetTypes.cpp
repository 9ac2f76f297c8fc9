#include "QuickGadget/QuickGadgetTypes.h"

#include "QuickGadget/Ruler.h"
#include "QuickGadget/WaveformGeometry.h"
#include "QuickGadget/WaveformPainted.h"

#include <QtQml/qqml.h>

// Resource initialisers live in the global namespace.
static void initQuickGadgetResources() {
    Q_INIT_RESOURCE(quickgadget);
}

namespace QuickGadget {

void registerTypes() {
    initQuickGadgetResources();
    constexpr const char* uri = "QuickGadget";
    qmlRegisterType<WaveformGeometry>(uri, 1, 0, "WaveformGeometry");
    qmlRegisterType<WaveformPainted>(uri, 1, 0, "WaveformPainted");
    qmlRegisterType<Ruler>(uri, 1, 0, "Ruler");
}

} // namespace QuickGadget
