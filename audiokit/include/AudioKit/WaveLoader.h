#pragma once

#include <QObject>
#include <QUrl>

namespace AudioKit {

// The QML singleton WaveLoader. GUI thread.
class WaveLoader : public QObject {
    Q_OBJECT

public:
    explicit WaveLoader(QObject* parent = nullptr);

    // A new AudioClip without parent (QML takes ownership) read from the local
    // file of source, or null when the file cannot be opened or is not a
    // readable WAV image.
    Q_INVOKABLE QObject* loadFile(const QUrl& source) const;
};

} // namespace AudioKit
