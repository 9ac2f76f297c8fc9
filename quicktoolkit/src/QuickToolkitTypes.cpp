#include "QuickToolkit/QuickToolkitTypes.h"

#include "QuickToolkit/PackedRealArray.h"
#include "QuickToolkit/PackedRealArrayProvider.h"
#include "QuickToolkit/QuickApplication.h"
#include "QuickToolkit/QuickConcurrent.h"
#include "QuickToolkit/QuickPathProvider.h"
#include "QuickToolkit/QuickProcess.h"
#include "QuickToolkit/QuickWindowProperties.h"

#include <QQmlEngine>

// Resource initialisers live in the global namespace.
static void initQuickToolkitResources() {
    Q_INIT_RESOURCE(quicktoolkit);
}

namespace QuickToolkit {

namespace {

constexpr char kUri[] = "QuickToolkit";

// Each engine gets a parentless instance of its own, which it owns.
template <typename T>
void registerSingleton(const char* name) {
    qmlRegisterSingletonType<T>(kUri, 1, 0, name,
                                [](QQmlEngine*, QJSEngine*) -> QObject* { return new T; });
}

} // namespace

void registerTypes() {
    initQuickToolkitResources();
    registerSingleton<QuickConcurrent>("QuickConcurrent");
    registerSingleton<PackedRealArrayProvider>("NewPackedRealArray");
    registerSingleton<QuickPathProvider>("NewPath");
    registerSingleton<QuickApplication>("QuickApplication");
    qmlRegisterType<PackedRealArray>(kUri, 1, 0, "PackedRealArray");
    qmlRegisterType<QuickProcess>(kUri, 1, 0, "QuickProcess");
    qmlRegisterType<QuickWindowProperties>(kUri, 1, 0, "QuickWindowProperties");
}

} // namespace QuickToolkit
