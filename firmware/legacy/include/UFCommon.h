#pragma once

#include <QObject>
#include <QString>

// What an update file says about itself: its image type and format version texts.
class UFCommon : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QString imageType;
    QString formatVersion;
};
