/*
 * Looks a parameter ID up in the KZ16 parameter table and answers from that row alone: options
 * walks the row's scale index by index to build its texts, and reads checks typed text through the
 * scale, or by the row's storage kind when it has no scale.
 */
#include "ParameterTexts.h"

#include "VQ/KZ16ParamIDTable.h"

namespace KZController {

namespace {

// Both ends are checked before indexing, so NumberOfIDs itself or any negative ID gives null
// rather than a read past the table.
const KZ16ParamIDEntry* entry(int paramID) {
    if (paramID < 0 || paramID >= VQParamID::NumberOfIDs)
        return nullptr;
    return &KZ16ParamIDTable[static_cast<std::size_t>(paramID)];
}

} // namespace

QStringList ParameterTexts::options(int paramID) const {
    const KZ16ParamIDEntry* row = entry(paramID);
    QStringList texts;
    if (!row || !row->expression)
        return texts;
    const Tavo::IParameterExpression& scale = *row->expression;
    texts.reserve(scale.count());
    for (int i = 0; i < scale.count(); ++i)
        texts.append(QString::fromStdString(scale.toText(scale.valueAt(i))));
    return texts;
}

bool ParameterTexts::reads(int paramID, const QString& text) const {
    const KZ16ParamIDEntry* row = entry(paramID);
    if (!row)
        return false;
    if (row->expression)
        return row->expression->fromText(text.toStdString()).isValid();
    // Names take any text; raw numbers only a number.
    if (row->storageKind == KZ16ParamIDEntry::StoresValue)
        return true;
    // QString::toFloat parses in the C locale, so "1.5" reads but "1,5" does not; only its success
    // flag is used.
    bool isNumber = false;
    text.toFloat(&isNumber);
    return isNumber;
}

} // namespace KZController
