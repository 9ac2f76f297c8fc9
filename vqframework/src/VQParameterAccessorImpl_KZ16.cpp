#include "VQ/VQParameterAccessorImpl_KZ16.h"

#include "ReleaseLater.h"

#include <QByteArray>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>

namespace {

using ExpressionType = VQParameterAccessor::ExpressionType;

QVariant toQVariant(const VVariant& value) {
    switch (value.type()) {
    case VVariant::Int:
        return QVariant(value.toInt());
    case VVariant::UInt:
        return QVariant(static_cast<uint>(value.toInt()));
    case VVariant::String:
        return QVariant(QString::fromUtf8(value.toCString()));
    case VVariant::Float:
        return QVariant(value.toFloat());
    case VVariant::Binary:
        return QVariant(QByteArray(reinterpret_cast<const char*>(value.toBinary()),
                                   static_cast<qsizetype>(value.binarySize())));
    default:
        return {};
    }
}

// A text VVariant of at most the longest text a VVariant holds (longer ones would become an
// error text); the database cuts it further to the parameter's length.
VVariant toStringVVariant(const QString& text) {
    const std::string bytes = text.toStdString();
    const auto length = static_cast<std::uint32_t>(
        std::min<std::size_t>(bytes.size(), VVariant::MaxStringBytes - 1));
    return VVariant(bytes.c_str(), length);
}

// value as a VVariant of kind type; Invalid when it does not convert or for another kind.
VVariant toVVariant(const QVariant& value, VVariant::Type type) {
    bool ok = false;
    switch (type) {
    case VVariant::Int: {
        const int number = value.toInt(&ok);
        return ok ? VVariant(static_cast<std::int32_t>(number)) : VVariant();
    }
    case VVariant::UInt: {
        const uint number = value.toUInt(&ok);
        return ok ? VVariant(static_cast<std::uint32_t>(number)) : VVariant();
    }
    case VVariant::Float: {
        const float number = value.toFloat(&ok);
        return ok ? VVariant(number) : VVariant();
    }
    case VVariant::String:
        return toStringVVariant(value.toString());
    default:
        return {};
    }
}

bool isNumber(VVariant::Type type) {
    return type == VVariant::Int || type == VVariant::UInt || type == VVariant::Float;
}

// The changes this thread's database writes reported to the implementations living on it,
// in report order, held until no lock of the database or of its observer list is held.
thread_local std::deque<QPointer<VQParameterAccessorImpl_KZ16>> heldReports;

// Tells the facades of every held report, oldest first. A handler's own writes join the
// queue and are told in their turn; an implementation destroyed meanwhile is skipped.
void deliverHeldReports() {
    while (!heldReports.empty()) {
        const QPointer<VQParameterAccessorImpl_KZ16> impl = heldReports.front();
        heldReports.pop_front();
        if (impl) {
            emit impl->currentChanged(0);
        }
    }
}

} // namespace

VQParameterAccessorImpl_KZ16::VQParameterAccessorImpl_KZ16(QString deviceID, int paramID,
                                                           std::shared_ptr<Tavo::IParameterDB> db)
    : VQParameterAccessorAbstractImpl(std::move(deviceID), paramID)
    , m_db(std::move(db))
    , m_row(KZ16ParamIDTable[static_cast<std::size_t>(paramID)])
    , m_address{static_cast<std::uint16_t>(m_row.parameterNumber),
                static_cast<std::uint16_t>(m_row.instance)} {
    m_db->addObserver(this);
}

VQParameterAccessorImpl_KZ16::~VQParameterAccessorImpl_KZ16() {
    m_db->removeObserver(this);
    releaseLater(std::move(m_db));
}

bool VQParameterAccessorImpl_KZ16::available(int) const {
    return !deviceID().isEmpty();
}

QVariant VQParameterAccessorImpl_KZ16::current(ExpressionType type, int) const {
    return read(&Tavo::IParameterDB::getValue, type);
}

QVariant VQParameterAccessorImpl_KZ16::initial(ExpressionType type, int) const {
    return read(&Tavo::IParameterDB::initialValue, type);
}

QVariant VQParameterAccessorImpl_KZ16::minimum(ExpressionType type, int) const {
    return read(&Tavo::IParameterDB::minimumValue, type);
}

QVariant VQParameterAccessorImpl_KZ16::maximum(ExpressionType type, int) const {
    return read(&Tavo::IParameterDB::maximumValue, type);
}

QVariant VQParameterAccessorImpl_KZ16::read(Read read, ExpressionType type) const {
    const VVariant value = (m_db.get()->*read)(&m_address);
    const Tavo::IParameterExpression* expression = m_row.expression;
    const bool storesIndex = m_row.storageKind == KZ16ParamIDEntry::StoresIndex;
    switch (type) {
    case VQParameterAccessor::Index:
        if (storesIndex) {
            const bool integer = value.type() == VVariant::Int || value.type() == VVariant::UInt;
            return QVariant(integer ? value.toInt() : -1);
        }
        return QVariant(expression ? expression->indexOf(value) : -1);
    case VQParameterAccessor::Text:
        return QVariant(displayText(value));
    case VQParameterAccessor::Value:
        if (storesIndex) {
            bool ok = false;
            const int index = value.toInt(&ok);
            return ok && expression ? toQVariant(expression->valueAt(index)) : QVariant();
        }
        return toQVariant(value);
    default:
        return {};
    }
}

QString VQParameterAccessorImpl_KZ16::displayText(const VVariant& value) const {
    const Tavo::IParameterExpression* expression = m_row.expression;
    if (m_row.storageKind == KZ16ParamIDEntry::StoresIndex) {
        bool ok = false;
        const int index = value.toInt(&ok);
        if (!ok) {
            return {};
        }
        return expression ? QString::fromStdString(expression->toText(expression->valueAt(index)))
                          : QString::number(index);
    }
    if (value.type() == VVariant::String) {
        return QString::fromUtf8(value.toCString());
    }
    return expression ? QString::fromStdString(expression->toText(value)) : QString();
}

VVariant VQParameterAccessorImpl_KZ16::stepValue(const QVariant& value, VVariant::Type storedType,
                                                 bool fineMode) const {
    const Tavo::IParameterExpression* expression = m_row.expression;
    const int table = fineMode ? 0 : 1;
    if (m_row.storageKind == KZ16ParamIDEntry::StoresValue) {
        const VVariant typed = toVVariant(value, storedType);
        if (!expression) {
            return fineMode ? typed : VVariant();
        }
        return expression->step(typed, 0, table);
    }
    if (!expression) {
        return {};
    }
    const VVariant snapped = expression->step(toVVariant(value, expression->valueType()), 0, table);
    const int index = expression->indexOf(snapped);
    return index < 0 ? VVariant() : VVariant(static_cast<std::int32_t>(index));
}

void VQParameterAccessorImpl_KZ16::setCurrent(QVariant value, ExpressionType type, int,
                                              bool fineMode) {
    const Tavo::IParameterExpression* expression = m_row.expression;
    const bool storesIndex = m_row.storageKind == KZ16ParamIDEntry::StoresIndex;
    switch (type) {
    case VQParameterAccessor::Index: {
        bool ok = false;
        const int index = value.toInt(&ok);
        if (!ok) {
            return;
        }
        if (storesIndex) {
            if (fineMode || !expression) {
                write(VVariant(static_cast<std::int32_t>(index)));
            } else {
                writeIndex(expression->indexOf(expression->step(expression->valueAt(index), 0, 1)));
            }
        } else if (expression) {
            const VVariant entry = expression->valueAt(index);
            write(fineMode ? entry : expression->step(entry, 0, 1));
        }
        return;
    }
    case VQParameterAccessor::Text: {
        const VVariant::Type storedType = m_db->valueType(&m_address);
        if (storedType == VVariant::String) {
            write(toStringVVariant(value.toString()));
        } else if (isNumber(storedType) && !expression) {
            bool ok = false;
            const double number = std::round(static_cast<double>(value.toString().toFloat(&ok)));
            if (!ok || !std::isfinite(number)) {
                return;
            }
            // Halves away from zero, held within int; unsigned values stop at 0.
            constexpr double lowest = std::numeric_limits<int>::min();
            constexpr double highest = std::numeric_limits<int>::max();
            int whole = static_cast<int>(std::clamp(number, lowest, highest));
            if (storedType == VVariant::UInt && whole < 0) {
                whole = 0;
            }
            write(toVVariant(QVariant(whole), storedType));
        } else if (isNumber(storedType)) {
            const VVariant parsed = expression->fromText(value.toString().toStdString());
            if (!parsed.isValid()) {
                return;
            }
            const VVariant typed = toVVariant(toQVariant(parsed), expression->valueType());
            write(stepValue(toQVariant(typed), storedType, fineMode));
        }
        return;
    }
    case VQParameterAccessor::Value:
        write(stepValue(value, m_db->valueType(&m_address), fineMode));
        return;
    default:
        return;
    }
}

void VQParameterAccessorImpl_KZ16::incDec(int count, int, bool fineMode) {
    const Tavo::IParameterExpression* expression = m_row.expression;
    const VVariant current = m_db->getValue(&m_address);
    if (m_row.storageKind == KZ16ParamIDEntry::StoresValue) {
        if (expression) {
            write(expression->step(current, count, fineMode ? 0 : 1));
        }
    } else if (fineMode || !expression) {
        const std::int64_t target = std::int64_t{current.toInt()} + count;
        const std::int64_t lowest = m_db->minimumValue(&m_address).toInt();
        const std::int64_t highest = m_db->maximumValue(&m_address).toInt();
        // When lowest exceeds highest, lowest wins.
        write(VVariant(static_cast<std::int32_t>(std::max(lowest, std::min(target, highest)))));
    } else {
        writeIndex(
            expression->indexOf(expression->step(expression->valueAt(current.toInt()), count, 1)));
    }
}

void VQParameterAccessorImpl_KZ16::writeIndex(int index) {
    if (index >= 0) {
        write(VVariant(static_cast<std::int32_t>(index)));
    }
}

void VQParameterAccessorImpl_KZ16::write(const VVariant& value) {
    if (value.isValid()) {
        m_db->setValue(&m_address, value, true, nullptr);
    }
    // The database is unlocked again: QML hears of the write before it reads back.
    deliverHeldReports();
}

// Runs on the thread that changed the database, with the database's lock and its observer
// list's held, so it must not run QML: a handler that posts to a session would wait for the
// session's mutex while the session's worker waits for the database. A change made on this
// object's thread is held and told once the writer has let the locks go (write above) or, for
// other writers, from the event loop; a change from another thread is told from the event loop.
void VQParameterAccessorImpl_KZ16::onParameterChanged(const Tavo::ParameterAddress* address,
                                                      const VVariant&, const Tavo::ChangeSource*) {
    if (address->index != m_address.index) {
        return;
    }
    if (QThread::currentThread() == thread()) {
        heldReports.emplace_back(this);
        QMetaObject::invokeMethod(this, &deliverHeldReports, Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(this, "reportChange", Qt::QueuedConnection);
    }
}
