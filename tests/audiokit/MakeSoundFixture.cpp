// Writes the tone that the decoder tests read back from their resources: a FLAC file of
// 22,050 stereo frames at 44,100 Hz.
#include "SoundFixtures.h"

#include <QString>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    return SoundFixtures::writeTone(QString::fromLocal8Bit(argv[1]), SoundFixtures::kFlac16, 2,
                                    44100, 22050)
               ? 0
               : 1;
}
