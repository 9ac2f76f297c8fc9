import QtQuick
import AudioKit 1.0
import QuickGadget 1.0
import QuickToolkit 1.0

// A pad's small waveform: samples (a PackedRealArray of values in [-1, 1], channelCount of
// them a frame, as SampleView.getSamples gives them) reduced to one peak per bar that fits the
// width, with the peak extractor on this thread, and painted as bars.
WaveformPainted {
    id: root

    // The values to draw; null draws nothing. A new array redraws by itself; one repacked in
    // place needs refresh(), as its length is a constant property.
    property PackedRealArray samples: null
    property int channelCount: 1
    // One bar every barStep pixels.
    readonly property int peakCount: barStep > 0 ? Math.max(0, Math.floor(width / barStep)) : 0

    function refresh() {
        if (!samples || peakCount <= 0) {
            setSamples([])
            return
        }
        PeakExtractor.extractFromPackedArray(samples, 0, samples.length, channelCount, peakCount, peaks)
        setSamples(peaks.unpack())
    }

    onSamplesChanged: refresh()
    onPeakCountChanged: refresh()
    onChannelCountChanged: refresh()

    // Reused by every refresh.
    PackedRealArray {
        id: peaks
    }
}
