#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

namespace SceneManagement {

// What QML shows of one scene: its title as name, the moment it was taken (local time) and
// its comment.
struct SceneMetaData {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QDateTime dateCreated MEMBER dateCreated)
    Q_PROPERTY(QString comment MEMBER comment)

public:
    QString name;
    QDateTime dateCreated;
    QString comment;

    friend bool operator==(const SceneMetaData&, const SceneMetaData&) = default;
};

} // namespace SceneManagement
