/*
 * Computes EQ response curves for the graph. Each band keeps an on/off flag, a filter type and F,
 * G and Q values, while the sampling rate and musical type apply to all bands. generateGraphPath
 * lays a logarithmic 20 Hz to 20 kHz grid with as many points as the canvas has x values, takes
 * the band's response in dB there from its designed filter sections, and maps each point to the
 * canvas. BandAll gives the sum over all bands.
 */
#include "VQ/VQEQGraphCalc.h"

#include "EQSectionDesign.h"

#include <QPointF>

#include <cmath>

namespace {

constexpr int bandCount = 10;

bool isBand(int bandId) {
    // Single-band IDs run from Band1 up to, but not including, 10.
    return bandId >= VQEQGraphCalc::Band1 && bandId < bandCount;
}

double samplingRateHz(int samplingRate) {
    switch (samplingRate) {
    case VQEQGraphCalc::Rate44100Hz:
        return 44100;
    case VQEQGraphCalc::Rate48000Hz:
        return 48000;
    case VQEQGraphCalc::Rate88200Hz:
        return 88200;
    // Any other rate value is drawn at 96000 Hz.
    default:
        return 96000;
    }
}

// n frequencies from 20 Hz to 20 kHz, evenly spaced in log frequency; n zeros for n <= 2.
QList<double> frequencyGrid(qsizetype n) {
    QList<double> grid(n, 0.0);
    if (n <= 2) {
        return grid;
    }
    const float exponent = 1.0f / static_cast<float>(n - 1);
    // Example: n = 4 gives ratio 1000^(1/3) = 10 and points 20, 200, 2000, 20000; the ratio is a
    // single-precision value, so the last point is set to exactly 20000 instead of built up.
    const double ratio = std::pow(1000.0f, exponent);
    grid[0] = 20;
    for (qsizetype i = 1; i < n - 1; ++i) {
        grid[i] = grid[i - 1] * ratio;
    }
    grid[n - 1] = 20000;
    return grid;
}

} // namespace

VQEQGraphCalc::VQEQGraphCalc(QObject* parent)
    : VQGraphCalc(parent) {
    for (int band = Band1; band < bandCount; ++band) {
        bandIdList.append(band);
        bandFilterType.insert(band, FilterNone);
        // Bands start off and unfiltered at F 100 Hz, G 20 dB and Q 1.
        bandParams.insert(band, {{F, 100.0}, {G, 20.0}, {Q, 1.0}});
    }
    // On/off entries exist for every ID through BandAll, so setBandOnOff accepts BandAll while the
    // other band setters accept only single bands.
    for (int band = Band1; band <= BandAll; ++band) {
        bandOnOff.insert(band, false);
    }
    setXMapType(Logarithmic);
    setYMapType(Linear);
}

QVariantList VQEQGraphCalc::xScaleLines(const QVariant& interval, bool dispMinus, bool dispPlus,
                                        bool useUnitPrefix) const {
    return VQGraphCalc::xScaleLines(interval, dispMinus, dispPlus, useUnitPrefix);
}

QVariantList VQEQGraphCalc::yScaleLines(const QVariant& interval, bool dispMinus, bool dispPlus,
                                        bool useUnitPrefix) const {
    return VQGraphCalc::yScaleLines(interval, dispMinus, dispPlus, useUnitPrefix);
}

double VQEQGraphCalc::canvasXFromFreq(double freq) const {
    return xAxis().toCanvas(freq);
}

double VQEQGraphCalc::canvasYFromGain(double gain) const {
    return yAxis().toCanvas(gain);
}

double VQEQGraphCalc::freqFromCanvasX(double canvasX) const {
    return xAxis().fromCanvas(canvasX);
}

double VQEQGraphCalc::gainFromCanvasY(double canvasY) const {
    return yAxis().fromCanvas(canvasY);
}

bool VQEQGraphCalc::setBandOnOff(VQEQGraphCalc::BandID bandId, bool isBandOn) {
    if (!bandOnOff.contains(bandId)) {
        return false;
    }
    bandOnOff.insert(bandId, isBandOn);
    return true;
}

bool VQEQGraphCalc::setBandFilterType(VQEQGraphCalc::BandID bandId,
                                      VQEQGraphCalc::FilterType filterType) {
    if (!isBand(bandId)) {
        return false;
    }
    bandFilterType.insert(bandId, filterType);
    return true;
}

bool VQEQGraphCalc::setBandFilterParam(VQEQGraphCalc::BandID bandId,
                                       VQEQGraphCalc::ParamType paramType, double paramVal) {
    if (!isBand(bandId)) {
        return false;
    }
    // Any parameter type is stored; singleBandResponse reads only F, G and Q.
    bandParams[bandId].insert(paramType, paramVal);
    return true;
}

void VQEQGraphCalc::setSamplingRate(VQEQGraphCalc::SamplingRate rate) {
    // Sampling rate and musical type are only stored; they reach the curve on the next
    // generateGraphPath.
    samplingRate = rate;
}

void VQEQGraphCalc::setMusicalType(VQEQGraphCalc::MusicalType type) {
    musicalType = type;
}

QVariantList VQEQGraphCalc::generateGraphPath(VQEQGraphCalc::BandID bandId) const {
    if (!isBand(bandId) && bandId != BandAll) {
        return {};
    }
    // Only the count of canvas x values is used; the frequencies themselves come from
    // frequencyGrid.
    const QList<double> grid = frequencyGrid(canvasXValues().size());
    const QList<double> response = bandResponse(bandId, grid);
    QVariantList path;
    path.reserve(grid.size());
    for (qsizetype i = 0; i < grid.size(); ++i) {
        path.append(QPointF(canvasXFromFreq(grid[i]), canvasYFromGain(response[i])));
    }
    return path;
}

QList<double> VQEQGraphCalc::bandResponse(int bandId, const QList<double>& frequencies) const {
    if (isBand(bandId)) {
        return singleBandResponse(bandId, frequencies);
    }
    if (bandId != BandAll) {
        return {};
    }
    // Sections and bands add in dB because their gains multiply in cascade, so BandAll's curve is
    // that of all enabled bands in series.
    QList<double> sum(frequencies.size(), 0.0);
    for (int band = Band1; band < bandCount; ++band) {
        const QList<double> response = singleBandResponse(band, frequencies);
        for (qsizetype i = 0; i < sum.size(); ++i) {
            sum[i] += response[i];
        }
    }
    return sum;
}

QList<double> VQEQGraphCalc::singleBandResponse(int bandId,
                                                const QList<double>& frequencies) const {
    QList<double> response(frequencies.size(), 0.0);
    // A band that is off contributes 0 dB at every frequency.
    if (!bandOnOff.value(bandId, false)) {
        return response;
    }
    const QHash<int, double>& params = bandParams[bandId];
    EQSectionDesign::BandSettings band;
    band.filterType = bandFilterType.value(bandId, PEQ);
    // Musical types outside Precise to Smooth are designed as Legacy.
    band.musicalType = musicalType >= Precise && musicalType <= Smooth ? musicalType : Legacy;
    // A missing parameter reads as 0.
    band.frequency = params.value(F);
    band.gain = params.value(G);
    band.q = params.value(Q);
    band.samplingRate = samplingRateHz(samplingRate);
    for (const EQSectionDesign::BiquadCoefficients& section : EQSectionDesign::designBand(band)) {
        for (qsizetype i = 0; i < response.size(); ++i) {
            response[i] +=
                EQSectionDesign::biquadMagnitudeDb(section, frequencies[i], band.samplingRate);
        }
    }
    return response;
}
