#pragma once

#include "Tavo/IParameterExpression.h"
#include "VQ/VQParamID.h"

#include <array>

// Where the value of one VQParamID lives in the KZ16 parameter database and how it converts.
// The database address is {parameterNumber, instance as the channel}.
struct KZ16ParamIDEntry {
    // What the database holds at the address.
    static constexpr int StoresIndex = 0; // an index into the expression's fine table, or a
                                          // plain integer when there is no expression
    static constexpr int StoresValue = 1; // the value itself: a number, or the text of a name

    int parameterNumber;
    int instance;
    int storageKind;                              // StoresIndex or StoresValue
    const Tavo::IParameterExpression* expression; // a static scale instance, or null
};

// Row i belongs to the key of value i, 0 <= i < VQParamID::NumberOfIDs; InvalidID and
// NumberOfIDs have no row, so callers check the id first. Constant data, safe on any thread.
extern const std::array<KZ16ParamIDEntry, VQParamID::NumberOfIDs> KZ16ParamIDTable;
