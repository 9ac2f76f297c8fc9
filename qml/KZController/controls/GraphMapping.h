#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KZController {

// How the dynamics and EQ graphs turn device parameters into graph calculator inputs, the
// singleton "GraphMapping" of KZController.controls. The EQ graph draws the low band as Band1,
// the low-mid and high-mid bands as Band2 and Band3 (peaking), the high band as Band4 and the
// high-pass filter as Band5 (12 dB per octave); the compressor graph takes the threshold, the
// slope, the knee half-width and the gain in dB. Stateless, GUI thread.
class GraphMapping : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The knee half-widths in dB of the knee settings Soft, Middle and Hard.
    static constexpr double kSoftKnee = 30;
    static constexpr double kMiddleKnee = 15;
    // The gain given for a setting of minus infinity.
    static constexpr double kGainFloor = -1000;
    // The Q a shelving low band and a shelving high band are drawn with.
    static constexpr double kLowShelfQ = 2.3;
    static constexpr double kHighShelfQ = 1.7;

    using QObject::QObject;

    // The VQEQGraphCalc filter type of a band (a BandID) whose type parameter reads typeText:
    // for Band1 and Band4 "Shelving" gives LowShelf and HighShelf, "Bell" and "" PEQ, "LPF"
    // LPF_12dBSlope and any other text FilterNone; Band2 and Band3 are PEQ and Band5
    // HPF_12dBSlope whatever the text; any other band FilterNone.
    Q_INVOKABLE static int eqFilterType(int band, const QString& typeText);
    // The Q a band is drawn with: the fixed shelving Q of a shelving Band1 or Band4, else q.
    Q_INVOKABLE static double eqQuality(int band, const QString& typeText, double q);
    // The slope 1 - 1/ratio: 0 for a ratio of 1, 1 for an infinite one; ratios below 1 and
    // numbers that are not a ratio give 0.
    Q_INVOKABLE static double compSlope(double ratio);
    // The knee half-width of a knee setting (0 Soft, 1 Middle, 2 Hard): 30, 15, 0; 0 for any
    // other setting and for a compressor without knee parameter (hasKnee false).
    Q_INVOKABLE static double compKnee(int setting, bool hasKnee);
    // The gain in dB limited below at -1000, so that minus infinity draws; 0 when there is no
    // gain (not a number).
    Q_INVOKABLE static double compGain(double gain);
};

} // namespace KZController
