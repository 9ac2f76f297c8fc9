.pragma library

// Value forms of VQParameterAccessor.ExpressionType.
var Index = 0;
var Text = 1;
var Value = 2;

// Reading forms of VQMeterDataAccessor.ExpressionType.
var Normalized = 0;
var LinearNormalizedWithDecibel = 1;
var RawData = 2;
var MeterText = 3;
