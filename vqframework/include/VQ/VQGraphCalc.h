#pragma once

#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantList>

// Base of the graph calculators drawn on QML canvases: the value ranges, the canvas size and two
// axes that map values to canvas coordinates and back (the y axis mirrored, so larger values lie
// higher). Not registered with QML by itself; its members are reached through the subclasses.
// QML thread only; no locks.
class VQGraphCalc : public QObject {
    Q_OBJECT
    Q_PROPERTY(double canvasWidth READ canvasWidth WRITE setCanvasWidth NOTIFY canvasWidthChanged)
    Q_PROPERTY(
        double canvasHeight READ canvasHeight WRITE setCanvasHeight NOTIFY canvasHeightChanged)

public:
    // Argument of the map-type slots; 2 and above are refused.
    enum MapType { Linear = 0, Logarithmic = 1 };

    // One axis: value <-> canvas coordinate, linear or base-10 logarithmic.
    struct Axis {
        double min = 0;
        double max = 0;
        double canvasSize = 0;
        int mapType = 2; // 0 linear, 1 logarithmic, 2 not set
        bool inverted = false;
        double scale = 0;  // canvas units per value unit (per decade on a log axis)
        double offset = 0; // value (log10 of the value) at canvas coordinate 0
        bool rangeValid = false;
        bool canvasValid = false;
        bool mapValid = false;

        // Each returns false and clears its flag for a refused value (min > max or a value that
        // is not finite; a negative or non-finite size; a type of 2 or more), keeping the
        // stored one. Setting the stored values again only marks them accepted.
        bool setRange(double newMin, double newMax);
        bool setCanvasSize(double size);
        bool setMapType(int type, bool isInverted);

        // A range, a size and a map type accepted, and a positive range on a log axis.
        bool usable() const;

        // The conversions compute with the stored scale whatever the flags; a log axis maps
        // values of 0 and below to 0, and an axis without a map type maps everything to 0.
        double toCanvas(double value) const;
        double fromCanvas(double position) const;

        // The lists are empty on an axis that is not usable.
        // Values at the canvas coordinates 0, step, ... up to canvasSize; a step below 1 gives
        // an empty list.
        QList<double> canvasStepValues(double step) const;
        // The multiples of interval within the range, ascending.
        QList<double> intervalTicks(double interval) const;
        // For each decade from the one holding min, digit * 10^p for the given digits (1 ... 9)
        // up to max, ascending; the first value may lie below min.
        QList<double> decadeTicks(const QList<int>& digits) const;

    private:
        void updateScale();
    };

    explicit VQGraphCalc(QObject* parent = nullptr);

    double canvasWidth() const { return canvasWidthValue; }
    double canvasHeight() const { return canvasHeightValue; }

    // Scale lines of the x or y axis: a list of maps {"pos": canvas coordinate, "label": text}.
    // interval: an int or a double gives the multiples of that interval; a JavaScript array (or
    // a list) of digits 1 ... 9 gives those digits of every decade; anything else nothing.
    // Labels are unsigned unless dispMinus ("-") or dispPlus ("+") asks for the sign;
    // useUnitPrefix writes k, M, m, u, n, p prefixes with the quotient truncated.
    Q_INVOKABLE QVariantList xScaleLines(const QVariant& interval, bool dispMinus, bool dispPlus,
                                         bool useUnitPrefix) const;
    Q_INVOKABLE QVariantList yScaleLines(const QVariant& interval, bool dispMinus, bool dispPlus,
                                         bool useUnitPrefix) const;

    // The label of one tick value.
    static QString tickLabel(double value, bool dispMinus, bool dispPlus, bool useUnitPrefix);

public slots:
    // Each stores the value; a changed value sets the axis range (min, max) of that axis and
    // emits its own signal, then graphScaleChanged.
    void setGraphXMin(double value);
    void setGraphXMax(double value);
    void setGraphYMax(double value);
    void setGraphYMin(double value);
    // A size different from the one last set stores it, sets the axis's (which keeps its size
    // when it refuses the new one) and emits the size signal, then graphScaleChanged.
    void setCanvasWidth(double width);
    void setCanvasHeight(double height);
    // Types 0 and 1 are applied (the y axis inverted); graphScaleChanged is emitted in any case.
    void setXMapType(VQGraphCalc::MapType type);
    void setYMapType(VQGraphCalc::MapType type);

signals:
    void graphScaleChanged();
    void canvasWidthChanged();
    void canvasHeightChanged();
    void graphXMinChanged();
    void graphXMaxChanged();
    void graphYMaxChanged();
    void graphYMinChanged();

protected:
    double graphXMin() const { return graphXMinValue; }
    double graphXMax() const { return graphXMaxValue; }
    double graphYMin() const { return graphYMinValue; }
    double graphYMax() const { return graphYMaxValue; }

    const Axis& xAxis() const { return xAxisValue; }
    const Axis& yAxis() const { return yAxisValue; }

    // The x axis values at the canvas coordinates 0, 1, 2, ...; empty when it is not usable.
    QList<double> canvasXValues() const { return xAxisValue.canvasStepValues(1); }

private:
    static QVariantList scaleLines(const Axis& axis, const QVariant& interval, bool dispMinus,
                                   bool dispPlus, bool useUnitPrefix);

    double graphXMinValue = 0;
    double graphXMaxValue = 0;
    double graphYMinValue = 0;
    double graphYMaxValue = 0;
    double canvasWidthValue = 0;
    double canvasHeightValue = 0;
    Axis xAxisValue;
    Axis yAxisValue;
};
