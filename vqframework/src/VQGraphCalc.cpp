/*
 * Maps graph values to canvas pixels and back for an x and a y axis, and produces labelled scale
 * lines for QML. Each Axis keeps a range, a canvas size and a linear or logarithmic mapping, with
 * one validity flag per setting. A refused setting keeps the old values but makes the axis
 * unusable until a valid one is set. updateScale recomputes scale and offset after every accepted
 * change, and toCanvas, fromCanvas and the tick generators read them. scaleLines turns either an
 * interval or a list of leading digits into ticks with canvas positions and text labels.
 */
#include "VQ/VQGraphCalc.h"

#include <QJSValue>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// unsetMap is the first refused value, so setMapType accepts only 0 and 1.
constexpr int linearMap = 0;
constexpr int logarithmicMap = 1;
constexpr int unsetMap = 2;

// Longer interval-tick lists are refused: they could not be drawn and would exhaust memory.
constexpr double maxIntervalTicks = 1 << 20;

} // namespace

bool VQGraphCalc::Axis::setRange(double newMin, double newMax) {
    // Non-finite or reversed bounds are refused; min equal to max is accepted and gets scale 0.
    if (!std::isfinite(newMin) || !std::isfinite(newMax) || newMin > newMax) {
        rangeValid = false;
        return false;
    }
    // Setting the current bounds again only marks the range valid, without recomputing the scale.
    if (newMin == min && newMax == max) {
        rangeValid = true;
        return true;
    }
    min = newMin;
    max = newMax;
    updateScale();
    rangeValid = true;
    return true;
}

bool VQGraphCalc::Axis::setCanvasSize(double size) {
    // A size of zero is accepted; negative or non-finite sizes are refused.
    if (!std::isfinite(size) || size < 0) {
        canvasValid = false;
        return false;
    }
    if (size == canvasSize) {
        canvasValid = true;
        return true;
    }
    canvasSize = size;
    updateScale();
    canvasValid = true;
    return true;
}

bool VQGraphCalc::Axis::setMapType(int type, bool isInverted) {
    if (type < linearMap || type >= unsetMap) {
        mapValid = false;
        return false;
    }
    if (type == mapType && isInverted == inverted) {
        mapValid = true;
        return true;
    }
    mapType = type;
    inverted = isInverted;
    updateScale();
    mapValid = true;
    return true;
}

bool VQGraphCalc::Axis::usable() const {
    // A log axis also needs both bounds above zero. Example: min 0 with a logarithmic map is
    // unusable even though each setting was accepted.
    return rangeValid && canvasValid && mapValid &&
           (mapType != logarithmicMap || (min > 0 && max > 0));
}

// A range without width (or a log range that is not positive) gets scale 0 instead of a
// division by zero; the conversions then map everything to one end.
void VQGraphCalc::Axis::updateScale() {
    // Linear example: min 20, max 120, canvas 500 gives scale 5, so the value 70 maps to 5 × (70 −
    // 20) = 250.
    if (mapType == linearMap) {
        const double width = max - min;
        offset = min;
        scale = width != 0 ? canvasSize / width : 0;
    } else if (mapType == logarithmicMap) {
        // Log example: min 10, max 1000, canvas 600 gives scale 600 / 2 = 300 and offset 1, so the
        // value 100 maps to 300 × (2 − 1) = 300.
        if (min > 0 && max > 0 && max != min) {
            scale = canvasSize / std::log10(max / min);
            offset = std::log10(min);
        } else {
            scale = 0;
            offset = min > 0 ? std::log10(min) : 0;
        }
    }
}

double VQGraphCalc::Axis::toCanvas(double value) const {
    double base = 0;
    if (mapType == linearMap) {
        base = value;
    } else if (mapType == logarithmicMap) {
        // The log of zero or a negative value is undefined, so such values map to the start
        // position 0.
        if (value <= 0) {
            return 0;
        }
        base = std::log10(value);
    } else {
        return 0;
    }
    const double position = scale * (base - offset);
    // Inverted axes measure from the far end. The y axis is set inverted, so a value at max maps
    // to 0.
    return inverted ? canvasSize - position : position;
}

double VQGraphCalc::Axis::fromCanvas(double position) const {
    const double fromStart = inverted ? canvasSize - position : position;
    // The inverse of toCanvas. With scale 0 every position gives back the offset: min on a linear
    // axis, 10^offset on a log axis.
    const double decades = scale != 0 ? fromStart / scale : 0;
    if (mapType == linearMap) {
        return offset + decades;
    }
    if (mapType == logarithmicMap) {
        return std::pow(10.0, offset + decades);
    }
    return 0;
}

QList<double> VQGraphCalc::Axis::canvasStepValues(double step) const {
    QList<double> values;
    // The step must be at least one pixel; a NaN step fails this test too.
    if (!usable() || !(step >= 1)) {
        return values;
    }
    values.reserve(static_cast<qsizetype>(canvasSize / step) + 1);
    // Positions are truncated to whole pixels after each step. Example: canvas 10 and step 2.5
    // give positions 0, 2, 4, 6, 8 and 10.
    for (double position = 0; position <= canvasSize; position = std::trunc(position + step)) {
        values.append(fromCanvas(position));
    }
    return values;
}

QList<double> VQGraphCalc::Axis::intervalTicks(double interval) const {
    QList<double> ticks;
    // Returns the multiples of the interval that fall within [min, max]. Example: min −15, max 42,
    // interval 10 gives first −10, lastIndex 4 and count 5, so the ticks are −10, 0, 10, 20, 30
    // and 40.
    if (!usable() || !std::isfinite(interval) || interval == 0) {
        return ticks;
    }
    const double first = std::ceil(min / interval) * interval;
    const double lastIndex = std::floor(max / interval);
    const double count = std::trunc((lastIndex * interval - first) / interval);
    // A NaN or negative count, or one at the cap, yields no ticks.
    if (!(count >= 0) || count >= maxIntervalTicks) {
        return ticks;
    }
    const int last = static_cast<int>(count);
    ticks.reserve(last + 1);
    for (int i = 0; i <= last; ++i) {
        ticks.append(first + i * interval);
    }
    return ticks;
}

// Ticks are digit × 10^k for the wanted digits 1 to 9, walking up from min's leading digit to max.
// Example: min 20, max 2000, digits 1, 2, 5 give 20, 50, 100, 200, 500, 1000, 2000; the walk stops
// at 3000.
QList<double> VQGraphCalc::Axis::decadeTicks(const QList<int>& digits) const {
    QList<double> ticks;
    if (!usable()) {
        return ticks;
    }
    std::array<bool, 10> wanted{};
    for (const int digit : digits) {
        if (digit >= 1 && digit <= 9) {
            wanted[digit] = true;
        }
    }
    // A log axis always has min above zero here. A linear axis with min at or below zero starts
    // the decades at 0.01.
    const double start = min > 0 ? min : 0.01;
    // 10^-324 is below the smallest double.
    int exponent = std::max(static_cast<int>(std::floor(std::log10(start))), -323);
    const double leading = start / std::pow(10.0, exponent);
    // If the power underflows and the quotient is not finite, the walk starts at digit 1.
    int digit = std::isfinite(leading) ? std::clamp(static_cast<int>(leading), 1, 9) : 1;
    // The range is finite, so the decades end once 10^exponent passes max (or overflows).
    for (;; digit = 1, ++exponent) {
        const double decade = std::pow(10.0, exponent);
        for (; digit <= 9; ++digit) {
            const double value = digit * decade;
            if (value > max) {
                return ticks;
            }
            if (wanted[digit]) {
                ticks.append(value);
            }
        }
    }
}

VQGraphCalc::VQGraphCalc(QObject* parent)
    : QObject(parent) {}

void VQGraphCalc::setGraphXMin(double value) {
    if (value == graphXMinValue) {
        return;
    }
    graphXMinValue = value;
    // The stored bound is updated and the signals are sent even when the axis refuses the range;
    // the axis then stays unusable until a valid pair is set.
    xAxisValue.setRange(graphXMinValue, graphXMaxValue);
    emit graphXMinChanged();
    emit graphScaleChanged();
}

void VQGraphCalc::setGraphXMax(double value) {
    if (value == graphXMaxValue) {
        return;
    }
    graphXMaxValue = value;
    xAxisValue.setRange(graphXMinValue, graphXMaxValue);
    emit graphXMaxChanged();
    emit graphScaleChanged();
}

void VQGraphCalc::setGraphYMax(double value) {
    if (value == graphYMaxValue) {
        return;
    }
    graphYMaxValue = value;
    yAxisValue.setRange(graphYMinValue, graphYMaxValue);
    emit graphYMaxChanged();
    emit graphScaleChanged();
}

void VQGraphCalc::setGraphYMin(double value) {
    if (value == graphYMinValue) {
        return;
    }
    graphYMinValue = value;
    yAxisValue.setRange(graphYMinValue, graphYMaxValue);
    emit graphYMinChanged();
    emit graphScaleChanged();
}

void VQGraphCalc::setCanvasWidth(double width) {
    // Compared with the size last set, not the axis's: setting the accepted size again after a
    // refused one makes the axis usable again, as the ranges do.
    if (width == canvasWidthValue) {
        return;
    }
    canvasWidthValue = width;
    xAxisValue.setCanvasSize(width);
    emit canvasWidthChanged();
    emit graphScaleChanged();
}

void VQGraphCalc::setCanvasHeight(double height) {
    // Compared with the size last set, not the axis's: setting the accepted size again after a
    // refused one makes the axis usable again, as the ranges do.
    if (height == canvasHeightValue) {
        return;
    }
    canvasHeightValue = height;
    yAxisValue.setCanvasSize(height);
    emit canvasHeightChanged();
    emit graphScaleChanged();
}

void VQGraphCalc::setXMapType(VQGraphCalc::MapType type) {
    // Other types leave the axis unchanged, yet graphScaleChanged is still emitted. The x axis is
    // never inverted.
    if (type == Linear || type == Logarithmic) {
        xAxisValue.setMapType(type, false);
    }
    emit graphScaleChanged();
}

void VQGraphCalc::setYMapType(VQGraphCalc::MapType type) {
    // The y axis is always inverted, so larger values are drawn nearer the top of the canvas.
    if (type == Linear || type == Logarithmic) {
        yAxisValue.setMapType(type, true);
    }
    emit graphScaleChanged();
}

QVariantList VQGraphCalc::xScaleLines(const QVariant& interval, bool dispMinus, bool dispPlus,
                                      bool useUnitPrefix) const {
    return scaleLines(xAxisValue, interval, dispMinus, dispPlus, useUnitPrefix);
}

QVariantList VQGraphCalc::yScaleLines(const QVariant& interval, bool dispMinus, bool dispPlus,
                                      bool useUnitPrefix) const {
    return scaleLines(yAxisValue, interval, dispMinus, dispPlus, useUnitPrefix);
}

// A number interval gives regular ticks. A JavaScript array or a list gives decade ticks from its
// digits. Any other type gives no lines. Each line is a map with pos in canvas pixels and label
// text.
QVariantList VQGraphCalc::scaleLines(const Axis& axis, const QVariant& interval, bool dispMinus,
                                     bool dispPlus, bool useUnitPrefix) {
    QList<double> ticks;
    const int type = interval.typeId();
    if (type == QMetaType::Int || type == QMetaType::Double) {
        ticks = axis.intervalTicks(interval.toDouble());
    } else if (type == qMetaTypeId<QJSValue>() || type == QMetaType::QVariantList) {
        // QML hands a JavaScript array over as a QJSValue or, converted, as a list.
        QList<int> digits;
        if (type == QMetaType::QVariantList) {
            for (const QVariant& element : interval.toList()) {
                digits.append(element.toInt());
            }
        } else if (const QJSValue array = interval.value<QJSValue>(); array.isArray()) {
            const int length = array.property("length").toInt();
            for (int i = 0; i < length; ++i) {
                digits.append(array.property(i).toInt());
            }
        }
        ticks = axis.decadeTicks(digits);
    }

    QVariantList lines;
    lines.reserve(ticks.size());
    for (const double tick : ticks) {
        lines.append(QVariantMap{{"pos", axis.toCanvas(tick)},
                                 {"label", tickLabel(tick, dispMinus, dispPlus, useUnitPrefix)}});
    }
    return lines;
}

QString VQGraphCalc::tickLabel(double value, bool dispMinus, bool dispPlus, bool useUnitPrefix) {
    // Without prefixes, or for magnitudes in [1, 1000), the number is shown with six significant
    // digits. Otherwise it is scaled, truncated and given a prefix. Example: 2500 becomes 2k and
    // 0.0047 becomes 4m.
    const double magnitude = std::abs(value);
    // The quotient truncated towards zero, in decimal, then the prefix.
    const auto prefixed = [](double quotient, const char* prefix) {
        return QString::number(std::trunc(quotient), 'f', 0) + QLatin1String(prefix);
    };
    QString text;
    if (!useUnitPrefix || (magnitude >= 1 && magnitude < 1e3)) {
        text = QString::number(magnitude, 'g', 6);
    } else if (magnitude == 0) {
        text = QStringLiteral("0");
    } else if (magnitude >= 1e6) {
        text = prefixed(magnitude / 1e6, "M");
    } else if (magnitude >= 1e3) {
        text = prefixed(magnitude / 1e3, "k");
    } else if (magnitude >= 1e-3) {
        text = prefixed(magnitude * 1e3, "m");
    } else if (magnitude >= 1e-6) {
        text = prefixed(magnitude * 1e6, "u");
    } else if (magnitude >= 1e-9) {
        text = prefixed(magnitude * 1e9, "n");
    } else {
        text = prefixed(magnitude * 1e12, "p");
    }
    // The sign is shown only when asked for; otherwise −2500 and 2500 both read 2k.
    if (dispMinus && value < 0) {
        text.prepend(QLatin1Char('-'));
    } else if (dispPlus && value > 0) {
        text.prepend(QLatin1Char('+'));
    }
    return text;
}
