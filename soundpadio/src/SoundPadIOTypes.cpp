/*
 * Exposes SoundData and the Utils singleton to QML under the SoundPadIO URI, version 1.0; the
 * singleton's factory ignores both engine arguments.
 */
#include "SoundPadIO/SoundPadIOTypes.h"

#include "SoundPadIO/SoundData.h"
#include "SoundPadIO/Utils.h"

#include <QQmlEngine>

namespace SoundPadIO {

void registerTypes() {
    constexpr char uri[] = "SoundPadIO";
    qmlRegisterType<SoundData>(uri, 1, 0, "SoundData");
    qmlRegisterSingletonType<Utils>(uri, 1, 0, "Utils",
                                    [](QQmlEngine*, QJSEngine*) -> QObject* { return new Utils; });
}

} // namespace SoundPadIO
