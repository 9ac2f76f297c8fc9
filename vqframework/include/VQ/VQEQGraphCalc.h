#pragma once

#include "VQ/VQGraphCalc.h"

#include <QHash>

// The response curve of a channel's EQ bands: the sections the device runs for each band,
// evaluated on a log frequency grid from 20 Hz to 20 kHz and mapped to the canvas (frequency on
// a log x axis, gain in dB on a linear y axis). Nothing is cached; setters emit nothing and QML
// repaints after changing bands. QML thread only; no locks.
class VQEQGraphCalc : public VQGraphCalc {
    Q_OBJECT
    Q_PROPERTY(double freqMin READ graphXMin WRITE setGraphXMin NOTIFY graphXMinChanged)
    Q_PROPERTY(double freqMax READ graphXMax WRITE setGraphXMax NOTIFY graphXMaxChanged)
    Q_PROPERTY(double gainMin READ graphYMin WRITE setGraphYMin NOTIFY graphYMinChanged)
    Q_PROPERTY(double gainMax READ graphYMax WRITE setGraphYMax NOTIFY graphYMaxChanged)
    Q_PROPERTY(QVariantList bandIds READ bandIds NOTIFY bandIdsChanged)

public:
    enum BandID {
        InvalidBandID = -1,
        Band1,
        Band2,
        Band3,
        Band4,
        Band5,
        Band6,
        Band7,
        Band8,
        Band9,
        Band10,
        BandAll,
        NumberOfBandIDs
    };
    Q_ENUM(BandID)
    enum FilterType {
        InvalidFilterType = -1,
        PEQ,
        BandPass,
        LowShelf,
        HighShelf,
        HPF_6dBSlope,
        HPF_12dBSlope,
        HPF_18dBSlope,
        HPF_24dBSlope,
        LPF_6dBSlope,
        LPF_12dBSlope,
        FilterNone,
        NumberOfFilterTypes
    };
    Q_ENUM(FilterType)
    enum ParamType { InvalidParamType = -1, F, G, Q, NumberOfParamTypes };
    Q_ENUM(ParamType)
    enum SamplingRate {
        InvalidSamplingRate = -1,
        Rate44100Hz,
        Rate48000Hz,
        Rate88200Hz,
        Rate96000Hz,
        NumberOfSamplingRates
    };
    Q_ENUM(SamplingRate)
    enum MusicalType {
        InvalidSMusicalType = -1,
        Precise,
        Aggressive,
        Smooth,
        Legacy,
        NumberOfMusicalTypes
    };
    Q_ENUM(MusicalType)

    explicit VQEQGraphCalc(QObject* parent = nullptr);

    QVariantList bandIds() const { return bandIdList; }

    Q_INVOKABLE QVariantList xScaleLines(const QVariant& interval, bool dispMinus = false,
                                         bool dispPlus = false, bool useUnitPrefix = true) const;
    Q_INVOKABLE QVariantList yScaleLines(const QVariant& interval, bool dispMinus = false,
                                         bool dispPlus = false, bool useUnitPrefix = false) const;

    Q_INVOKABLE double canvasXFromFreq(double freq) const;
    Q_INVOKABLE double canvasYFromGain(double gain) const;
    Q_INVOKABLE double freqFromCanvasX(double canvasX) const;
    Q_INVOKABLE double gainFromCanvasY(double canvasY) const;

    // Band1 ... BandAll; false for any other id.
    Q_INVOKABLE bool setBandOnOff(VQEQGraphCalc::BandID bandId, bool isBandOn);
    // Band1 ... Band10, the type stored as given; false for any other id.
    Q_INVOKABLE bool setBandFilterType(VQEQGraphCalc::BandID bandId,
                                       VQEQGraphCalc::FilterType filterType);
    // Band1 ... Band10, any parameter key stored; false for any other id.
    Q_INVOKABLE bool setBandFilterParam(VQEQGraphCalc::BandID bandId,
                                        VQEQGraphCalc::ParamType paramType, double paramVal);
    // Stored as given; unknown numbers act as 96 kHz and as Legacy.
    Q_INVOKABLE void setSamplingRate(VQEQGraphCalc::SamplingRate samplingRate);
    Q_INVOKABLE void setMusicalType(VQEQGraphCalc::MusicalType musicalType);

    // One QPointF (canvas coordinates) per x canvas unit of the curve of band bandId (Band1 ...
    // Band10) or of the sum of all bands (BandAll); empty for other ids and while the x axis is
    // not usable. A canvas of one unit or less gives points at frequency 0.
    Q_INVOKABLE QVariantList generateGraphPath(VQEQGraphCalc::BandID bandId) const;

    // The response in dB of band bandId (Band1 ... Band10), or of all bands summed (BandAll),
    // at each frequency (Hz); 0 dB for a band that is off. Empty for other ids.
    QList<double> bandResponse(int bandId, const QList<double>& frequencies) const;

signals:
    void bandIdsChanged();

private:
    QList<double> singleBandResponse(int bandId, const QList<double>& frequencies) const;

    QVariantList bandIdList;
    QHash<int, bool> bandOnOff;
    QHash<int, int> bandFilterType;
    QHash<int, QHash<int, double>> bandParams;
    int samplingRate = Rate44100Hz;
    int musicalType = Legacy;
};
