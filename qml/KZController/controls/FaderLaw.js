.pragma library

// Legend of the channel and monitor level faders: positions in the 128 entries of their table
// (entry 64 is 0 dB, entry 127 +10 dB, entry 0 -infinity).
var channelLevel = [
    { index: 127, label: "+10" },
    { index: 95.5, label: "+5" },
    { index: 64, label: "0" },
    { index: 52.5, label: "-5" },
    { index: 41, label: "-10" },
    { index: 27, label: "-20" },
    { index: 18, label: "-30" },
    { index: 8, label: "-60" },
    { index: 0, label: "-\u221e" }
];
