/*
 * Draws a compressor's static curve. Parameters set by type are stored in params, copied into the
 * curve by loadCurve, and generateGraphPath maps each canvas input level through the curve to a
 * canvas point. Both axes are linear, and a changed parameter takes effect only on the next path.
 */
#include "VQ/VQCompGraphCalc.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

double VQCompGraphCalc::CompCurve::output(double x) const {
    // A negative or NaN knee gives 0 for every input, without the makeup gain.
    if (!(knee >= 0)) {
        return 0;
    }
    const double above = x - threshold;
    double y = x;
    if (knee == 0) {
        if (above > 0) {
            y = x - slope * above;
        }
    } else {
        // The soft knee spans threshold ± knee and meets both straight parts: with threshold -20,
        // knee 10, slope 0.5 and x = -20, c = 0 and y = -20 - 10·0.25·0.5·1 = -21.25.
        const double c = above / knee;
        if (c >= 1) {
            y = x - slope * above;
        } else if (c >= -1) {
            y = x - knee * 0.25 * slope * (c + 1) * (c + 1);
        }
    }
    return y + makeupGain;
}

VQCompGraphCalc::VQCompGraphCalc(QObject* parent)
    : VQGraphCalc(parent) {
    setXMapType(Linear);
    setYMapType(Linear);
    // Every parameter starts at 0, so the first curve is the identity line.
    for (int type = Threshold; type < NumberOfParamTypes; ++type) {
        params.insert(type, 0.0);
    }
    loadCurve();
}

QVariantList VQCompGraphCalc::xScaleLines(const QVariant& interval, bool dispMinus, bool dispPlus,
                                          bool useUnitPrefix) const {
    return VQGraphCalc::xScaleLines(interval, dispMinus, dispPlus, useUnitPrefix);
}

QVariantList VQCompGraphCalc::yScaleLines(const QVariant& interval, bool dispMinus, bool dispPlus,
                                          bool useUnitPrefix) const {
    return VQGraphCalc::yScaleLines(interval, dispMinus, dispPlus, useUnitPrefix);
}

double VQCompGraphCalc::canvasXFromInput(double input) const {
    return xAxis().toCanvas(input);
}

double VQCompGraphCalc::canvasYFromOutput(double output) const {
    return yAxis().toCanvas(output);
}

double VQCompGraphCalc::inputFromCanvasX(double canvasX) const {
    return xAxis().fromCanvas(canvasX);
}

double VQCompGraphCalc::outputFromCanvasY(double canvasY) const {
    return yAxis().fromCanvas(canvasY);
}

bool VQCompGraphCalc::setCompParam(VQCompGraphCalc::ParamType type, double value) {
    if (type >= NumberOfParamTypes) {
        return false;
    }
    params.insert(type, value);
    return true;
}

QVariantList VQCompGraphCalc::generateGraphPath() {
    loadCurve();
    const QList<double> inputs = canvasXValues();
    QVariantList path;
    path.reserve(inputs.size());
    for (const double input : inputs) {
        path.append(QPointF(canvasXFromInput(input), canvasYFromOutput(curve.output(input))));
    }
    return path;
}

// A slope that is not a number counts as no compression.
void VQCompGraphCalc::loadCurve() {
    curve.threshold = params[Threshold];
    const double slope = params[Ratio];
    // The ratio parameter is clamped to 0..1 and used as the share of the excess removed: 0.75
    // lets the output rise 0.25 dB per input dB above the threshold.
    curve.slope = slope > 0 ? std::min(slope, 1.0) : 0.0;
    curve.knee = params[Knee];
    curve.makeupGain = params[Gain];
}
