#pragma once

#include <QQuickItem>
#include <QString>

// Searches the visual tree depth first: items made by a Repeater have no QObject parent, so
// QObject::findChild does not reach them.
inline QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}
