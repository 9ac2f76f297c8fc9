#pragma once

#include "VQ/VQEQGraphCalc.h"

#include <QList>

// Filter sections of the device's EQ bands and their magnitude response.
namespace EQSectionDesign {

// H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 - a1 z^-1 - a2 z^-2): the feedback coefficients carry
// the sign they have in the difference equation.
struct BiquadCoefficients {
    double b0 = 1;
    double b1 = 0;
    double b2 = 0;
    double a1 = 0;
    double a2 = 0;
};

// Band filter types: those of the graph.
using enum VQEQGraphCalc::FilterType;

// Musical types 0 (Precise), 1 (Aggressive), 2 (Smooth) and 3 (Legacy).
constexpr int legacyMusicalType = VQEQGraphCalc::Legacy;

struct BandSettings {
    int filterType = PEQ;
    int musicalType = legacyMusicalType;
    double frequency = 100; // F, Hz
    double gain = 0;        // G, dB
    double q = 1;           // Q
    double samplingRate = 44100;
};

// The one or two sections the device runs for a band. A design whose requirements fail gives
// the identity section; an unknown filter type gives one all-zero section.
QList<BiquadCoefficients> designBand(const BandSettings& band);

// Magnitude in dB of one section at frequency (Hz) for the sampling rate (Hz).
double biquadMagnitudeDb(const BiquadCoefficients& section, double frequency, double samplingRate);

// exp(x) by a rational approximation, as the device computes its legacy designs.
double fastExp(double x);

} // namespace EQSectionDesign
