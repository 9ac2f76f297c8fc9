.pragma library

// Breakpoints of the printed meter scale in dB; each gap is 1/51 of a meter's travel, as in
// VQMeterDataAccessor's Normalized reading.
var breakpoints = [
    -60, -56, -52, -50, -48, -46, -44, -42,
    -40.5, -39, -37.5, -36, -34.5, -33, -31.5, -30,
    -28.5, -27, -25.5, -24, -22.5, -21, -19.5, -18,
    -17, -16, -15, -14, -13, -12, -11, -10,
    -9.5, -9, -8.5, -8, -7.5, -7, -6.5, -6, -5.5, -5,
    -4.5, -4, -3.5, -3, -2.5, -2, -1.5, -1, -0.5, 0
];

// The Normalized position (0 to 1) of a level in dB.
function position(decibel) {
    var last = breakpoints.length - 1;
    if (decibel <= breakpoints[0])
        return 0;
    if (decibel > breakpoints[last])
        return 1;
    var k = 1;
    while (breakpoints[k] < decibel)
        ++k;
    var share = (decibel - breakpoints[k - 1]) / (breakpoints[k] - breakpoints[k - 1]);
    return (k - 1 + share) / last;
}

// The legend of a channel meter, top to bottom.
var legend = [0, -3, -6, -10, -18, -30, -42, -60];
