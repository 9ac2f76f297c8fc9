#pragma once

#include <QObject>
#include <QString>

namespace PresetManagement {

// What QML shows of one preset. category is the category name ("CH1 Simple Preset" ...).
struct PresetMetaData {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(int rating MEMBER rating)
    Q_PROPERTY(bool isFactory MEMBER isFactory)

public:
    QString name;
    QString category;
    int rating = 0;
    bool isFactory = false;

    friend bool operator==(const PresetMetaData&, const PresetMetaData&) = default;
};

} // namespace PresetManagement
