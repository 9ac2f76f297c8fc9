/*
 * Turns one EQ band's settings into one or two biquad sections and evaluates a section's magnitude
 * in dB. designBand dispatches on the filter type: peaking bands and shelves take either the
 * legacy bilinear design or, for the other musical types, a voiced design whose Q and corner move
 * with the gain by the rows of peakingTable and shelvingTable. The high and low passes are
 * Butterworth cascades that use neither gain, Q nor musical type. Every section stores its
 * feedback negated, so its denominator is 1 - a1 z^-1 - a2 z^-2. The peaking and shelving designs
 * build a cut as the exact reciprocal of the boost of the same size, and designBand replaces any
 * non-finite section with the default one.
 */
#include "EQSectionDesign.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace EQSectionDesign {

namespace {

using std::numbers::pi;

// Threshold below which nonzero treats a value as zero, guarding the divisions of
// designPeakingNyquist; analogPeakingNyquistGain compares against it directly.
constexpr double tiny = 1e-15;

// Butterworth section Q values, as the device stores them.
constexpr float butterworthQ2 = 0.707106f;
// The two Q values of a fourth-order Butterworth cascade, used by HPF_24dBSlope.
constexpr float butterworthQ4First = 0.541196f;
constexpr float butterworthQ4Second = 1.306563f;

// Q shaping of one musical peaking type: musicalPeaking scales Q by (10^((|gain| -
// 18)/20))^exponent and divides by the same term at referenceGain (always with the boost exponent,
// as every referenceGain is positive), so at |gain| = referenceGain Q is unchanged; Precise, with
// both exponents 0, never changes Q. Example, Aggressive boost of 8 dB: 10^(-10/20 × 0.7) =
// 10^-0.35 ≈ 0.447 times the set Q.
struct PeakingRow {
    double boostExponent;
    double cutExponent;
    double referenceGain; // dB
};

// Per musical type 0 ... 2.
constexpr PeakingRow peakingTable[] = {
    {0, 0, 8},      // Precise
    {0.7, 0.5, 18}, // Aggressive
    {0.8, 0.8, 9},  // Smooth
};

// Voicing of one half (boost or cut) of a musical shelf: each Low/High pair is the pole or zero Q
// at interpolation factor 0 and 1; cornerExponent moves the corner by up to that many decades as
// the gain falls from 18 dB; at 0 dB both Qs meet at (1 + qFloor) times the smaller base; the
// curve fields give a multiplier running from the curve end value to 1 across curveStart ...
// curveEnd; frequencyScale multiplies the set frequency first.
struct ShelvingHalf {
    double poleQLow;
    double poleQHigh;
    double zeroQLow;
    double zeroQHigh;
    double cornerExponent;
    double qFloor;
    double poleCurveEnd;
    double zeroCurveEnd;
    double curveStart; // Hz
    double curveEnd;   // Hz
    double frequencyScale;
};

// Low shelf for musical types 0 ... 2, then high shelf; each record a boost and a cut half.
constexpr ShelvingHalf shelvingTable[6][2] = {
    {
        {0.5, 1.71, 0.5, 1.63, 0.1, 0.37, 1, 1, 20, 20000, 1},  // low shelf, Precise, boost
        {0.5, 1.71, 0.5, 1.63, 0.16, 0.37, 1, 1, 20, 20000, 1}, // low shelf, Precise, cut
    },
    {
        {2.6, 2.6, 0.76, 0.76, 0, 1, 1.68, 1.36, 20, 20000, 1},          // low, Aggressive, boost
        {2.78, 2.78, 0.73, 0.73, -0.39, 1, 1.14, 1.31, 20, 20000, 1.35}, // low, Aggressive, cut
    },
    {
        {0.5, 0.5, 1, 1, 0.38, 0, 1, 1, 20, 20000, 1}, // low shelf, Smooth, boost
        {0.5, 0.5, 1, 1, 0.38, 0, 1, 1, 20, 20000, 1}, // low shelf, Smooth, cut
    },
    {
        {0.5, 1.77, 0.5, 1.33, 0.1, 0.62, 1, 1, 20, 20000, 1},  // high shelf, Precise, boost
        {0.5, 1.77, 0.5, 1.33, 0.09, 0.62, 1, 1, 20, 20000, 1}, // high shelf, Precise, cut
    },
    {
        {1.26, 1.26, 0.99, 0.99, 0.5, 0.37, 1, 1, 20, 20000, 1.62}, // high, Aggressive, boost
        {1.26, 1.26, 1.07, 1.07, 0.08, 0.25, 1, 1, 20, 20000, 1},   // high, Aggressive, cut
    },
    {
        {0.5, 0.5, 1, 1, 0.38, 0, 1, 1, 20, 20000, 1}, // high shelf, Smooth, boost
        {0.5, 0.5, 1, 1, 0.38, 0, 1, 1, 20, 20000, 1}, // high shelf, Smooth, cut
    },
};

enum class SectionKind {
    BandPass,
    LowShelf,
    HighShelf,
    FirstOrderLowPass,
    SecondOrderLowPass,
    SecondOrderHighPass,
};

// A NaN fails the comparison and so counts as zero, which sends designPeakingNyquist to its
// identity section.
bool nonzero(double value) {
    return std::abs(value) >= tiny;
}

// The band's frequency, Q and sampling rate with the device's lower limits.
struct Limited {
    double frequency;
    double q;
    double samplingRate;
};

// The limits only raise: for example 10 Hz, Q 0.05 at 32000 Hz become 15 Hz, Q 0.1 at 44100 Hz.
Limited limited(double frequency, double q, double samplingRate) {
    return {std::max(15.0, frequency), std::max(0.1, q), std::max(44100.0, samplingRate)};
}

// Gain in dB at Nyquist of the analogue peaking prototype.
double analogPeakingNyquistGain(double frequency, double gain, double q, double samplingRate) {
    // Any non-positive or NaN input fails these tests and gives 0 dB.
    if (!(samplingRate > 0) || !(samplingRate / 2 > 0) || !(frequency > 0) || !(q > 0)) {
        return 0;
    }
    // w is Nyquist over the band frequency, and u and c are the real and imaginary parts of s² +
    // s/Q + 1 at s = jw, so h is |H(jw)| for H(s) = (s² + a s/Q + 1)/(s² + s/Q + 1). At w = 1
    // (band at Nyquist) u is 0 and h = a, the full gain; far below Nyquist h approaches 1, 0 dB.
    const double w = (samplingRate / 2) / frequency;
    const double a = std::pow(10.0, std::abs(gain) / 20);
    const double u = 1 - w * w;
    const double c = w / q;
    const double d = u * u + c * c;
    if (std::abs(d) < tiny) {
        return 0;
    }
    const double h = std::sqrt((a * a * c * c + u * u) / d);
    if (std::abs(h) < tiny) {
        return 0;
    }
    // h comes from |gain|, so it is at least 1; the sign of gain is restored here.
    return gain >= 0 ? 20 * std::log10(h) : 20 * std::log10(1 / h);
}

// Orfanidis' digital parametric equaliser with prescribed Nyquist gain (DC gain 1), with the
// device's adjusted bandwidth gain and bandwidth warping.
BiquadCoefficients designPeakingNyquist(double frequency, double gain, double q, double nyquistGain,
                                        double samplingRate) {
    const BiquadCoefficients identity;
    // Outside these ranges, NaN included, the section is the default one.
    if (!(samplingRate >= 44100) || !(q >= 0.01) || !(frequency > 0) ||
        !(frequency < samplingRate / 2)) {
        return identity;
    }
    // Gains enter as magnitudes; a cut is designed as a boost and inverted at the end.
    const double g1 = std::pow(10.0, std::abs(nyquistGain) / 20);
    const double v = std::pow(10.0, std::abs(gain) / 20);
    const double v2 = v * v;
    // gb2 is the squared bandwidth gain, the mean of v² and 1.
    const double gb2 = (v2 + 1) / 2;
    const double gb = std::sqrt(gb2);
    // At 0 dB v - 1 is 0, which would divide by zero in k.
    if (!nonzero(v - 1)) {
        return identity;
    }
    // k is the share of the peak boost left at Nyquist, 0 for g1 = 1 and 1 for g1 = v; gba moves
    // the bandwidth gain from gb at k 0 to v at k 1 (where r is 1).
    const double k = (g1 - 1) / (v - 1);
    const double r = 1 + 0.3 * (1 - k);
    if (!nonzero(r)) {
        return identity;
    }
    const double gba = (k / r) * (v - gb) + gb;
    const double f11 = gba * gba - g1 * g1;
    if (!nonzero(v2 - gb2) || !nonzero(v2 - 1) || !nonzero(f11)) {
        return identity;
    }
    // t prewarps the centre frequency; w2 is its square, scaled for the prescribed Nyquist gain
    // (unscaled at g1 = 1), and dw the bandwidth, which the first factor narrows as the frequency
    // rises.
    const double t = std::tan(pi * frequency / samplingRate);
    const double w2 = std::sqrt((v2 - g1 * g1) / (v2 - 1)) * t * t;
    const double dw = (1 - std::tan(1.05 * frequency / samplingRate)) *
                      (1 + std::sqrt((gb2 - 1) / f11) * w2) * (pi * frequency / (q * samplingRate));
    const double c = std::abs((std::abs(gb2 - g1) - std::sqrt((gb2 - 1) * f11)) * (-2 * w2) +
                              std::abs(f11) * dw * dw);
    const double d = (std::abs(v2 - g1) - std::sqrt((v2 - 1) * (v2 - g1 * g1))) * 2 * w2;
    const double a = std::sqrt((c + d) / std::abs(v2 - gb2));
    const double b = std::sqrt((d * gb2 + c * v2) / std::abs(v2 - gb2));
    if (!nonzero(1 + w2 + a)) {
        return identity;
    }
    // m normalises the denominator's leading term to 1; n0 ... n2 are the boost's numerator, 1,
    // d1, d2 its denominator.
    const double m = 1 / (1 + w2 + a);
    const double n0 = (g1 + w2 + b) * m;
    const double n1 = -2 * (g1 - w2) * m;
    const double n2 = (g1 + w2 - b) * m;
    const double d1 = -2 * (1 - w2) * m;
    const double d2 = (1 + w2 - a) * m;
    if (gain >= 0) {
        return {n0, n1, n2, -d1, -d2};
    }
    if (!nonzero(n0)) {
        return identity;
    }
    // A cut swaps numerator and denominator and renormalises by n0, the exact reciprocal of the
    // boost of the same size.
    return {1 / n0, d1 / n0, d2 / n0, -n1 / n0, -n2 / n0};
}

// musicalType must be 0 ... 2, the rows of peakingTable; one shaped Q drives both the Nyquist-gain
// estimate and the design.
BiquadCoefficients musicalPeaking(int musicalType, double frequency, double gain, double q,
                                  double samplingRate) {
    const PeakingRow& row = peakingTable[musicalType];
    const double exponent = gain >= 0 ? row.boostExponent : row.cutExponent;
    const double reference = row.referenceGain;
    const double referenceExponent = reference >= 0 ? row.boostExponent : row.cutExponent;
    const double shapedQ = q * std::pow(std::pow(10.0, (std::abs(gain) - 18) / 20), exponent) *
                           std::pow(10.0, -(std::abs(reference) - 18) * referenceExponent / 20);
    const double nyquistGain = analogPeakingNyquistGain(frequency, gain, shapedQ, samplingRate);
    return designPeakingNyquist(frequency, gain, shapedQ, nyquistGain, samplingRate);
}

// A continuous map of Q (limited to 0.1 ... 10) onto -0.3 ... 1.
double qToInterpolationFactor(double q) {
    // Three linear pieces meeting at Q 0.5 (-0.1) and Q 2 (0.2): Q 0.1 gives -0.3, Q 1 gives 0, Q
    // 10 gives 1. A NaN passes std::clamp and comes out NaN.
    q = std::clamp(q, 0.1, 10.0);
    if (q > 2) {
        return q / 10;
    }
    if (q > 0.5) {
        return (2 * q - 1) * 0.1 - 0.1;
    }
    return (10 * q - 1) * 0.05 - 0.3;
}

// Geometric interpolation a^(1 - t) × b^t: t 0 gives a, t 1 gives b, a negative t extrapolates
// below a; e.g. a 0.5, b 1.71, t 0.5 give about 0.925. A t out of range or a non-positive end
// gives 0.
double logInterpolate(double t, double a, double b) {
    if (!(t >= -0.3 && t <= 1) || !(a > 0) || !(b > 0)) {
        return 0;
    }
    const double logA = std::log10(a);
    return std::pow(10.0, logA + t * (std::log10(b) - logA));
}

// y0 below f0, y1 above f1, and in between two quadratic Bézier halves in log frequency that
// meet at the middle.
double bezierLogInterpolate(double x, double f0, double f1, double y0, double y1) {
    if (!(x > 0) || !(f0 > 0) || !(f1 > 0)) {
        return y0;
    }
    const double a = std::log10(x);
    const double b = std::log10(f0);
    const double c = std::log10(f1);
    if (b == c || y0 == y1 || a <= b) {
        return y0;
    }
    if (a >= c) {
        return y1;
    }
    // The curve passes (mid, h), halfway between the ends, with slope g, twice the straight
    // line's; each half is a Bézier from its end (ce, ye) through the control point (o, ye), where
    // that line reaches ye, to (mid, h).
    const double mid = (b + c) / 2;
    const double h = (y0 + y1) / 2;
    const double g = 2 * (y1 - y0) / (c - b);
    const double l = h - g * mid;
    const bool upper = a >= mid;
    const double ce = upper ? c : b;
    const double ye = upper ? y1 : y0;
    const double o = g != 0 ? (ye - l) / g : ce;
    // f u^2 + t u + (ce - a) = 0; f is 0 up to rounding for these curves, so the roots are
    // taken in the form that stays exact as f goes to 0.
    const double f = mid - 2 * o + ce;
    const double t = 2 * (o - ce);
    const double constant = ce - a;
    const double root = std::sqrt(std::max(0.0, t * t - 4 * f * constant));
    // o lies halfway between mid and ce, so u comes out as (a - b)/(mid - b) below the middle and
    // (c - a)/(c - mid) above it, and the result is ye + u²(h - ye).
    const double denominator = upper ? root - t : root + t;
    if (denominator == 0) {
        return 0;
    }
    const double u = (upper ? 2 * constant : -2 * constant) / denominator;
    // Example, a low shelf with end 1.68 over 20 ... 20000 Hz: mid ≈ 632 Hz and h 1.34; at 200 Hz
    // u ≈ 0.667, giving 1.68 - 0.444 × 0.34 ≈ 1.53.
    return 2 * u * (1 - u) * ye + u * u * h + (1 - u) * (1 - u) * ye;
}

BiquadCoefficients designShelvingBiquad(bool highShelf, double corner, double gain, double poleQ,
                                        double zeroQ, double samplingRate) {
    if (!(samplingRate > 0) || !(corner > 0) || !(poleQ > 0) || !(zeroQ > 0)) {
        return {};
    }
    // g is half the gain in dB as a factor; the high shelf's corner is divided by it, so at 12 dB
    // it moves down about an octave.
    const double v = std::pow(10.0, std::abs(gain) / 20);
    const double g = std::sqrt(v);
    if (highShelf) {
        corner /= g;
    }
    // Holding the corner 200 Hz below Nyquist keeps tan finite.
    const double k = std::tan(std::min(samplingRate / 2 - 200, corner) * pi / samplingRate);
    const double k2 = k * k;
    double den, den2, num0, num1, num2, d1;
    if (highShelf) {
        den = 1 + g * k / poleQ + v * k2;
        den2 = 1 - g * k / poleQ + v * k2;
        num0 = v * (1 + k / zeroQ + k2);
        num1 = -2 * v * (1 - k2);
        num2 = v * (1 - k / zeroQ + k2);
        d1 = -2 * (1 - v * k2);
    } else {
        den = 1 + k / poleQ + k2;
        den2 = 1 - k / poleQ + k2;
        num0 = 1 + g * k / zeroQ + v * k2;
        num1 = -2 * (1 - v * k2);
        num2 = 1 - g * k / zeroQ + v * k2;
        d1 = -2 * (1 - k2);
    }
    if (gain >= 0) {
        return {num0 / den, num1 / den, num2 / den, -d1 / den, -den2 / den};
    }
    // A cut swaps numerator and denominator, the reciprocal of the boost.
    return {den / num0, d1 / num0, den2 / num0, -num1 / num0, -num2 / num0};
}

BiquadCoefficients musicalShelving(bool highShelf, int musicalType, double frequency, double gain,
                                   double q, double samplingRate) {
    // Only Precise (type 0) interpolates by Q; the other rows have equal Low and High values,
    // which t 0 picks anyway. The range test fails only for NaN, and a gain under 0.001 dB gives
    // the default section.
    const double t = musicalType == 0 ? qToInterpolationFactor(q) : 0;
    if (std::abs(gain) < 0.001 || !(frequency > 0) || !(t >= -0.3 && t <= 1)) {
        return {};
    }
    // musicalType must be 0 ... 2: rows 0-2 are low shelves, 3-5 high shelves; column 0 is the
    // boost, 1 the cut.
    const ShelvingHalf& half = shelvingTable[(highShelf ? 3 : 0) + musicalType][gain >= 0 ? 0 : 1];
    // w is the gain as a share of 18 dB, where the corner is the scaled frequency; below that the
    // corner moves by (1 - w) × cornerExponent decades, down for the high shelf as the exponent is
    // negated. Example: Precise low boost at 9 dB gives 10^0.05 ≈ 1.122 times the frequency. Gains
    // above 18 dB extrapolate.
    const double w = std::abs(gain / 18);
    const double exponent = highShelf ? -half.cornerExponent : half.cornerExponent;
    const double scaled = half.frequencyScale * frequency;
    const double corner = scaled * std::pow(10.0, (1 - w) * exponent);
    const auto curve = [&](double end) {
        return highShelf ? bezierLogInterpolate(scaled, half.curveStart, half.curveEnd, 1, end)
                         : bezierLogInterpolate(scaled, half.curveStart, half.curveEnd, end, 1);
    };
    const double poleBase =
        logInterpolate(t, half.poleQLow, half.poleQHigh) * curve(half.poleCurveEnd);
    const double zeroBase =
        logInterpolate(t, half.zeroQLow, half.zeroQHigh) * curve(half.zeroCurveEnd);
    double floor = half.qFloor;
    // Below t 0 the floor shrinks linearly to 0 at t -0.3, that is Q 0.1.
    if (t < 0) {
        floor = floor * (t + 0.3) / 0.3;
    }
    // w blends each Q from the common h at 0 dB to its base at 18 dB. Example: bases 0.5 and 0.6,
    // floor 0.37, 9 dB: h 0.685, pole Q 0.5925, zero Q 0.6425.
    const double h = (floor + 1) * std::min(poleBase, zeroBase);
    const double poleQ = (poleBase - h) * w + h;
    const double zeroQ = (zeroBase - h) * w + h;
    return designShelvingBiquad(highShelf, corner, gain, poleQ, zeroQ, samplingRate);
}

// Bilinear peaking section: o, b and mv are 1 + k², k/Q and v·k/Q; a boost puts v·k/Q in the
// numerator, a cut in the denominator, so the two are reciprocal. The middle terms of numerator
// and denominator are equal, hence a1 = -b1. Exactly 0 dB gives the default section.
BiquadCoefficients legacyPeaking(double k, double v, double gain, double q) {
    if (gain == 0) {
        return {};
    }
    const double o = 1 + k * k;
    const double b = k / q;
    const double mv = v * k / q;
    BiquadCoefficients section;
    double r;
    if (gain > 0) {
        r = o + b;
        section.b0 = (o + mv) / r;
        section.b2 = (o - mv) / r;
        section.a2 = (b - o) / r;
    } else {
        r = o + mv;
        section.b0 = (o + b) / r;
        section.b2 = (o - b) / r;
        section.a2 = (mv - o) / r;
    }
    section.b1 = 2 * (k * k - 1) / r;
    section.a1 = -section.b1;
    return section;
}

// The square of a first-order shelf with half the gain.
BiquadCoefficients legacyShelf(bool highShelf, double k, double v, double gain) {
    if (gain == 0) {
        return {};
    }
    // Numerator (p - q z^-1)², denominator ((1 + k) - (1 - k) z^-1)²: middle is 2pq, big and rest
    // the squared denominator terms; a cut is the reciprocal, normalised by p².
    const double sv = std::sqrt(v);
    const double p = highShelf ? k + sv : 1 + sv * k;
    const double q = highShelf ? sv - k : 1 - sv * k;
    const double middle = highShelf ? 2 * v - 2 * k * k : 2 - 2 * v * k * k;
    const double big = (1 + k) * (1 + k);
    const double rest = (1 - k) * (1 - k);
    if (gain > 0) {
        return {p * p / big, -middle / big, q * q / big, (2 - 2 * k * k) / big, -rest / big};
    }
    const double p2 = p * p;
    return {big / p2, (2 * k * k - 2) / p2, rest / p2, middle / p2, -q * q / p2};
}

BiquadCoefficients secondOrderHighPass(double k, double q) {
    const double v = 1 + k / q + k * k;
    return {1 / v, -2 / v, 1 / v, 2 * (1 - k * k) / v, (k / q - 1 - k * k) / v};
}

// First-order bilinear high pass, (1 - z^-1)/((1 + k) - (1 - k) z^-1), with its zero at DC.
BiquadCoefficients firstOrderHighPass(double k) {
    return {1 / (1 + k), -1 / (1 + k), 0, (1 - k) / (1 + k), 0};
}

BiquadCoefficients designLegacySection(SectionKind kind, double frequency, double gain, double q,
                                       double samplingRate) {
    const Limited band = limited(frequency, q, samplingRate);
    // k is the prewarped frequency of the limited band; v is the dB magnitude as a factor, e.g.
    // about 1.995 for 6 dB.
    const double k = std::tan(pi * band.frequency / band.samplingRate);
    const double v = fastExp(std::abs(gain) * std::numbers::ln10 / 20);
    switch (kind) {
    // The gain only picks the shape: from 0 up a band pass of unity gain at the centre, below 0 a
    // notch; its size is not used.
    case SectionKind::BandPass: {
        const double r = 1 + k / band.q + k * k;
        BiquadCoefficients section;
        section.a1 = 2 * (1 - k * k) / r;
        section.a2 = -(1 - k / band.q + k * k) / r;
        if (gain >= 0) {
            section.b0 = (k / band.q) / r;
            section.b1 = 0;
            section.b2 = -section.b0;
        } else {
            section.b0 = (1 + k * k) / r;
            section.b2 = section.b0;
            section.b1 = -section.a1;
        }
        return section;
    }
    case SectionKind::LowShelf:
        return legacyShelf(false, k, v, gain);
    case SectionKind::HighShelf:
        return legacyShelf(true, k, v, gain);
    // Gain matters here only by its sign: a negative gain gives the default section, and
    // designSections always passes 1.
    case SectionKind::FirstOrderLowPass:
        if (gain < 0) {
            return {};
        }
        return {k / (1 + k), k / (1 + k), 0, (1 - k) / (1 + k), 0};
    case SectionKind::SecondOrderLowPass:
    case SectionKind::SecondOrderHighPass: {
        if (gain < 0) {
            return {};
        }
        const double r = 1 + k / band.q + k * k;
        BiquadCoefficients section;
        if (kind == SectionKind::SecondOrderLowPass) {
            section.b0 = k * k / r;
            section.b1 = 2 * k * k / r;
        } else {
            section.b0 = 1 / r;
            section.b1 = -2 / r;
        }
        section.b2 = section.b0;
        section.a1 = 2 * (1 - k * k) / r;
        section.a2 = (k / band.q - 1 - k * k) / r;
        return section;
    }
    }
    return {};
}

// Shelves of the musical types are voiced; every other section is the legacy one.
BiquadCoefficients designSection(SectionKind kind, int musicalType, double frequency, double gain,
                                 double q, double samplingRate) {
    const bool shelf = kind == SectionKind::LowShelf || kind == SectionKind::HighShelf;
    if (shelf && musicalType != legacyMusicalType) {
        // Musical shelves get the limited frequency and rate but the raw Q, which
        // qToInterpolationFactor clamps itself.
        const Limited band = limited(frequency, q, samplingRate);
        return musicalShelving(kind == SectionKind::HighShelf, musicalType, band.frequency, gain, q,
                               band.samplingRate);
    }
    return designLegacySection(kind, frequency, gain, q, samplingRate);
}

// Tests all five coefficients; designBand replaces any section that fails.
bool finite(const BiquadCoefficients& s) {
    return std::isfinite(s.b0) && std::isfinite(s.b1) && std::isfinite(s.b2) &&
           std::isfinite(s.a1) && std::isfinite(s.a2);
}

QList<BiquadCoefficients> designSections(const BandSettings& settings) {
    const Limited band = limited(settings.frequency, settings.q, settings.samplingRate);
    // k comes from the limited frequency and rate and serves the direct pass-filter designs; f, g
    // and fs stay raw because designSection limits them itself.
    const double k = std::tan(pi * band.frequency / band.samplingRate);
    const int m = settings.musicalType;
    const double f = settings.frequency;
    const double g = settings.gain;
    const double fs = settings.samplingRate;
    switch (settings.filterType) {
    case PEQ:
        // The legacy path designs even a tiny gain and gives the default section only for exactly
        // 0 dB; the musical path treats anything under 0.001 dB as 0 dB.
        if (m == legacyMusicalType) {
            const double v = fastExp(std::abs(g) * std::numbers::ln10 / 20);
            return {legacyPeaking(k, v, g, band.q)};
        }
        if (std::abs(g) < 0.001) {
            return {BiquadCoefficients{}};
        }
        return {musicalPeaking(m, band.frequency, g, band.q, band.samplingRate)};
    case BandPass:
        return {designSection(SectionKind::BandPass, m, f, g, settings.q, fs)};
    case LowShelf:
        return {designSection(SectionKind::LowShelf, m, f, g, settings.q, fs)};
    case HighShelf:
        return {designSection(SectionKind::HighShelf, m, f, g, settings.q, fs)};
    // Pass filters ignore gain, Q and musical type: designSection gets gain 1 and a fixed Q, and
    // only shelves take the musical design.
    case HPF_6dBSlope:
        return {firstOrderHighPass(k)};
    case HPF_12dBSlope:
        return {secondOrderHighPass(k, butterworthQ2)};
    case HPF_18dBSlope:
        // Third-order Butterworth: a first-order section and a second-order one of Q 1.
        return {firstOrderHighPass(k), secondOrderHighPass(k, 1)};
    case HPF_24dBSlope:
        return {secondOrderHighPass(k, butterworthQ4First),
                designSection(SectionKind::SecondOrderHighPass, m, f, 1, butterworthQ4Second, fs)};
    case LPF_6dBSlope:
        // The first-order low pass does not use the Q it is given.
        return {designSection(SectionKind::FirstOrderLowPass, m, f, 1, butterworthQ2, fs)};
    case LPF_12dBSlope:
        return {designSection(SectionKind::SecondOrderLowPass, m, f, 1, butterworthQ2, fs)};
    default:
        // An unknown filter type gives a section of all zeros, whose biquadMagnitudeDb is -inf at
        // every frequency.
        return {BiquadCoefficients{0, 0, 0, 0, 0}};
    }
}

} // namespace

QList<BiquadCoefficients> designBand(const BandSettings& band) {
    QList<BiquadCoefficients> sections = designSections(band);
    // Settings far outside the device's range (an infinite gain, say) give 0 dB, not NaN.
    for (BiquadCoefficients& section : sections) {
        if (!finite(section)) {
            section = BiquadCoefficients{};
        }
    }
    return sections;
}

// Squared magnitude written with φ = 4 sin²(ω/2); 10 log10 of the ratio is the gain in dB. At DC φ
// is 0, so the result is 20 log10 of |b0 + b1 + b2| / |1 - a1 - a2|, and firstOrderHighPass gives
// -inf there.
double biquadMagnitudeDb(const BiquadCoefficients& s, double frequency, double samplingRate) {
    const double sine = std::sin(pi * frequency / samplingRate);
    const double phi = 4 * sine * sine;
    const double feedback1 = -s.a1;
    const double feedback2 = -s.a2;
    const double num = (s.b0 * s.b2 * phi - ((s.b0 + s.b2) * s.b1 + 4 * s.b0 * s.b2)) * phi +
                       (s.b0 + s.b1 + s.b2) * (s.b0 + s.b1 + s.b2);
    const double den = (feedback2 * phi - ((1 + feedback2) * feedback1 + 4 * feedback2)) * phi +
                       (1 + feedback1 + feedback2) * (1 + feedback1 + feedback2);
    // A zero on the unit circle (or rounding just below it) is -inf, a pole there +inf.
    if (num <= 0) {
        return -std::numeric_limits<double>::infinity();
    }
    if (den <= 0) {
        return std::numeric_limits<double>::infinity();
    }
    return 10 * std::log10(num / den);
}

// Splits x as n × ln 2 + r with n the nearest integer, so |r| ≤ ln 2 / 2; e^r is (b + r)/(b - r),
// where b is the continued fraction of r / tanh(r/2), and 2^n comes from repeated squaring.
// Example: x ≈ 0.6908 (6 dB) gives n 1, r ≈ -0.0023 and about 1.995.
double fastExp(double x) {
    // Beyond this the power of two would overflow the exponent count; the result is 0 or inf.
    if (!(std::abs(x) <= 700)) {
        return std::exp(x);
    }
    const double ln2 = std::numbers::ln2;
    // The cast truncates toward zero, so adding or subtracting 0.5 by sign rounds to the nearest
    // integer.
    int n = static_cast<int>(x >= 0 ? x / ln2 + 0.5 : x / ln2 - 0.5);
    const double r = x - n * ln2;
    const double r2 = r * r;
    const double b = 2 + r2 / (6 + r2 / (10 + r2 / 14));
    double power = 1;
    double base = n >= 0 ? 2.0 : 0.5;
    // Binary exponentiation over |n|, with base 0.5 for a negative n so that no division is
    // needed.
    for (unsigned e = static_cast<unsigned>(n >= 0 ? n : -n); e != 0; e >>= 1) {
        if (e & 1) {
            power *= base;
        }
        base *= base;
    }
    return power * (b + r) / (b - r);
}

} // namespace EQSectionDesign
