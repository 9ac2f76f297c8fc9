#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace KZController {

// The KZ16's printed meter scale for QML, the singleton "MeterScale" of KZController.controls:
// where a level sits on a meter bar, as VQMeterDataAccessor's Normalized reading places it, for
// the legends and colour bands drawn beside the readings. Stateless.
class MeterScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The share of a bar (0 to 1) below decibel: 0 at or below -60 dB, 1 above 0 dB.
    Q_INVOKABLE double position(double decibel) const;
};

} // namespace KZController
