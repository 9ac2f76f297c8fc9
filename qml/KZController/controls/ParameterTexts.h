#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace KZController {

// The texts of a parameter's settings for QML, the singleton "ParameterTexts" of
// KZController.controls, read from the framework's parameter ID table and the KZ16 scales:
// what a choice control lists and what typed entry can read. The texts are the scales' own
// (not translated); they are the same for every device. Stateless, GUI thread.
class ParameterTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The text of every setting of the parameter, by index; empty for a parameter without
    // a scale (names, raw numbers) or an ID outside the table.
    Q_INVOKABLE QStringList options(int paramID) const;
    // Whether a typed text reads as a setting of the parameter, as the accessor's typed
    // entry reads it: through the scale, as a number where there is no scale, and any text
    // for a name. False for an ID outside the table.
    Q_INVOKABLE bool reads(int paramID, const QString& text) const;
};

} // namespace KZController
