#pragma once

#include "VQ/VQGraphCalc.h"

#include <QHash>

// The static input/output curve of a channel compressor, in dB on two linear axes (input on x,
// output on y). QML pushes the four parameters through setCompParam and asks for the curve with
// generateGraphPath. QML thread only; no locks.
class VQCompGraphCalc : public VQGraphCalc {
    Q_OBJECT
    Q_PROPERTY(double inputMin READ graphXMin WRITE setGraphXMin NOTIFY graphXMinChanged)
    Q_PROPERTY(double inputMax READ graphXMax WRITE setGraphXMax NOTIFY graphXMaxChanged)
    Q_PROPERTY(double outputMin READ graphYMin WRITE setGraphYMin NOTIFY graphYMinChanged)
    Q_PROPERTY(double outputMax READ graphYMax WRITE setGraphYMax NOTIFY graphYMaxChanged)

public:
    // Threshold: dB; Ratio: the slope 1 - 1/ratio; Knee: half-width of the soft knee in dB;
    // Gain: makeup gain in dB.
    enum ParamType { Threshold = 0, Ratio, Knee, Gain, NumberOfParamTypes };
    Q_ENUM(ParamType)

    struct CompCurve {
        double threshold = 0;  // dB
        double slope = 0;      // 0 (no compression) ... 1 (limiting)
        double knee = 0;       // the knee spans threshold - knee ... threshold + knee; 0 is hard
        double makeupGain = 0; // dB, added to every output

        // The output level for input level x (dB); 0 for every input when knee is negative or
        // not a number.
        double output(double x) const;
    };

    explicit VQCompGraphCalc(QObject* parent = nullptr);

    Q_INVOKABLE QVariantList xScaleLines(const QVariant& interval, bool dispMinus = true,
                                         bool dispPlus = true, bool useUnitPrefix = false) const;
    Q_INVOKABLE QVariantList yScaleLines(const QVariant& interval, bool dispMinus = true,
                                         bool dispPlus = true, bool useUnitPrefix = false) const;

    Q_INVOKABLE double canvasXFromInput(double input) const;
    Q_INVOKABLE double canvasYFromOutput(double output) const;
    Q_INVOKABLE double inputFromCanvasX(double canvasX) const;
    Q_INVOKABLE double outputFromCanvasY(double canvasY) const;

    // Stores value under type (any type below NumberOfParamTypes, negative ones included) and
    // returns true; false for the others. Takes effect at the next generateGraphPath().
    Q_INVOKABLE bool setCompParam(VQCompGraphCalc::ParamType type, double value);

    // Loads the curve from the stored parameters and returns one QPointF (canvas coordinates)
    // per whole canvas unit of the x axis, from inputMin upwards; empty while the x axis is not
    // usable.
    Q_INVOKABLE QVariantList generateGraphPath();

private:
    void loadCurve();

    CompCurve curve;
    QHash<int, double> params;
};
