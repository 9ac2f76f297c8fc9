#pragma once

#include <QDateTime>
#include <QString>

// One file-info record of a console file in the consoles folder.
struct ConsoleFileInfo {
    QString comment; // the file name the file was saved under
    QDateTime created;
    QString folder;
    QString fileName;
    bool flagBit1 = false;
    bool flagBit0 = false;
};
