#include "QuickToolkit/QuickToolkitTypes.h"

#include "QuickToolkit/QuickConcurrent.h"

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
}

} // namespace QuickToolkit
