#pragma once

#include "VQ/KZ16ParamIDTable.h"
#include "VQ/VQParameterAccessorAbstractImpl.h"

#include "Tavo/IParameterDB.h"
#include "Tavo/IParameterDBObserver.h"

#include <memory>

// One VQParamID of a KZ16 (live or virtual) over the device's parameter database: the row of
// KZ16ParamIDTable gives the address {parameter number, instance}, what the database stores
// there (an index or the value) and the expression that converts it. The channel argument of
// every operation is ignored: each instance of a parameter has its own VQParamID.
//
// Observes the database from construction to destruction and emits currentChanged(0) on the
// GUI thread for every change of its parameter number, whichever instance changed, in the order
// the database reported them, and never with a lock of the database held: the changes of its
// own writes (and of other accessors' writes) before setCurrent or incDec returns, so that QML
// reads back what it wrote; those of other writers on the GUI thread and of other threads from
// the event loop. Never writes an index that a value does not map to; values the database
// cannot store change nothing. Reads and writes on the GUI thread; the database serialises
// them.
class VQParameterAccessorImpl_KZ16 final : public VQParameterAccessorAbstractImpl,
                                           public Tavo::IParameterDBObserver {
    Q_OBJECT

public:
    // paramID is a row of KZ16ParamIDTable (0 ... VQParamID::NumberOfIDs - 1). db shares the
    // ownership of the device that holds it, keeping the device alive.
    VQParameterAccessorImpl_KZ16(QString deviceID, int paramID,
                                 std::shared_ptr<Tavo::IParameterDB> db);
    ~VQParameterAccessorImpl_KZ16() override;

    // True for a non-empty device id.
    bool available(int channel) const override;
    int channelMax() const override { return 0; }
    QVariant current(VQParameterAccessor::ExpressionType type, int channel) const override;
    QVariant initial(VQParameterAccessor::ExpressionType type, int channel) const override;
    QVariant minimum(VQParameterAccessor::ExpressionType type, int channel) const override;
    QVariant maximum(VQParameterAccessor::ExpressionType type, int channel) const override;
    void setCurrent(QVariant value, VQParameterAccessor::ExpressionType type, int channel,
                    bool fineMode) override;
    void incDec(int count, int channel, bool fineMode) override;

    void onParameterChanged(const Tavo::ParameterAddress* address, const VVariant& value,
                            const Tavo::ChangeSource* source) override;

private slots:
    // Tells the facades of a change made on another thread.
    void reportChange() { emit currentChanged(0); }

private:
    using Read = VVariant (Tavo::IParameterDB::*)(const Tavo::ParameterAddress*) const;

    QVariant read(Read read, VQParameterAccessor::ExpressionType type) const;
    QString displayText(const VVariant& value) const;
    // What the database is to store for value, given the kind it stores at the address;
    // Invalid when nothing is to be written.
    VVariant stepValue(const QVariant& value, VVariant::Type storedType, bool fineMode) const;
    // Writes Int index unless index is negative.
    void writeIndex(int index);
    void write(const VVariant& value);

    std::shared_ptr<Tavo::IParameterDB> m_db; // released from the event loop at the end
    const KZ16ParamIDEntry& m_row;
    const Tavo::ParameterAddress m_address;
};
