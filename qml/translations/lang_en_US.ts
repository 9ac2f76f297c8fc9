<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AboutPopup</name>
    <message>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>PRIVACY POLICY</source>
        <translation>PRIVACY POLICY</translation>
    </message>
    <message>
        <source>LICENCE AGREEMENT</source>
        <translation>LICENCE AGREEMENT</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>USAGE DATA</source>
        <translation>USAGE DATA</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>Share anonymous usage statistics</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Simplified Chinese</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>Welcome to KZ16 Controller</source>
        <translation>Welcome to KZ16 Controller</translation>
    </message>
    <message>
        <source>Updated terms</source>
        <translation>Updated terms</translation>
    </message>
    <message>
        <source>Before you start, please accept the privacy policy and the licence agreement of KZ16 Controller.</source>
        <translation>Before you start, please accept the privacy policy and the licence agreement of KZ16 Controller.</translation>
    </message>
    <message>
        <source>The terms have changed since you last accepted them. Please accept the current versions to go on.</source>
        <translation>The terms have changed since you last accepted them. Please accept the current versions to go on.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>Licence agreement</source>
        <translation>Licence agreement</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>UPDATED</source>
        <translation>UPDATED</translation>
    </message>
</context>
<context>
    <name>ChannelStrip</name>
    <message>
        <source>PAN</source>
        <translation>PAN</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>MUTE</translation>
    </message>
    <message>
        <source>STEREO %1</source>
        <translation>STEREO %1</translation>
    </message>
    <message>
        <source>MIC %1</source>
        <translation>MIC %1</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 level</translation>
    </message>
    <message>
        <source>%1 input</source>
        <translation>%1 input</translation>
    </message>
    <message>
        <source>%1 phantom power</source>
        <translation>%1 phantom power</translation>
    </message>
    <message>
        <source>TO STREAM</source>
        <translation>TO STREAM</translation>
    </message>
    <message>
        <source>%1 to the streaming mix</source>
        <translation>%1 to the streaming mix</translation>
    </message>
    <message>
        <source>HEADSET GAIN</source>
        <translation>HEADSET GAIN</translation>
    </message>
    <message>
        <source>Headset gain</source>
        <translation>Headset gain</translation>
    </message>
    <message>
        <source>%1 pan</source>
        <translation>%1 pan</translation>
    </message>
    <message>
        <source>LINK</source>
        <translation>LINK</translation>
    </message>
    <message>
        <source>Link Mic 1 and Mic 2</source>
        <translation>Link Mic 1 and Mic 2</translation>
    </message>
    <message>
        <source>%1 mute</source>
        <translation>%1 mute</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>‹ BACK</source>
        <translation>‹ BACK</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Back to %1</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>METERS</source>
        <translation>METERS</translation>
    </message>
    <message>
        <source>PRE</source>
        <translation>PRE</translation>
    </message>
    <message>
        <source>Input meters, before the fader</source>
        <translation>Input meters, before the fader</translation>
    </message>
    <message>
        <source>POST</source>
        <translation>POST</translation>
    </message>
    <message>
        <source>Meters after the fader</source>
        <translation>Meters after the fader</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsPage</name>
    <message>
        <source>FOOT SWITCH</source>
        <translation>FOOT SWITCH</translation>
    </message>
    <message>
        <source>A PRESS OF THE FOOT SWITCH</source>
        <translation>A PRESS OF THE FOOT SWITCH</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>Foot switch</translation>
    </message>
    <message>
        <source>LAMPS</source>
        <translation>LAMPS</translation>
    </message>
    <message>
        <source>BRIGHTNESS OF THE UNIT&apos;S LAMPS</source>
        <translation>BRIGHTNESS OF THE UNIT&apos;S LAMPS</translation>
    </message>
    <message>
        <source>Lamp brightness</source>
        <translation>Lamp brightness</translation>
    </message>
    <message>
        <source>MUTE SAFE</source>
        <translation>MUTE SAFE</translation>
    </message>
    <message>
        <source>The channels lit here keep sounding while MASTER MUTE is on.</source>
        <translation>The channels lit here keep sounding while MASTER MUTE is on.</translation>
    </message>
    <message>
        <source>MIC 1</source>
        <translation>MIC 1</translation>
    </message>
    <message>
        <source>MIC 2</source>
        <translation>MIC 2</translation>
    </message>
    <message>
        <source>STEREO 1</source>
        <translation>STEREO 1</translation>
    </message>
    <message>
        <source>STEREO 2</source>
        <translation>STEREO 2</translation>
    </message>
    <message>
        <source>STEREO 3</source>
        <translation>STEREO 3</translation>
    </message>
    <message>
        <source>FX1</source>
        <translation>FX1</translation>
    </message>
    <message>
        <source>FX2</source>
        <translation>FX2</translation>
    </message>
    <message>
        <source>%1 mute safe</source>
        <translation>%1 mute safe</translation>
    </message>
</context>
<context>
    <name>DeviceStatusBar</name>
    <message>
        <source>No device</source>
        <translation>No device</translation>
    </message>
    <message>
        <source>Virtual device</source>
        <translation>Virtual device</translation>
    </message>
    <message>
        <source>KZ16 connected</source>
        <translation>KZ16 connected</translation>
    </message>
    <message>
        <source>KZ16 lost</source>
        <translation>KZ16 lost</translation>
    </message>
    <message>
        <source>KZ16 not ready</source>
        <translation>KZ16 not ready</translation>
    </message>
    <message>
        <source>Waiting for a device</source>
        <translation>Waiting for a device</translation>
    </message>
    <message>
        <source>CONTROLLER</source>
        <translation>CONTROLLER</translation>
    </message>
    <message>
        <source>FIRMWARE</source>
        <translation>FIRMWARE</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>DEVICE</translation>
    </message>
    <message>
        <source>KZ16 #%1</source>
        <translation>KZ16 #%1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>Scenes, files, firmware update, settings and about (F10)</source>
        <translation>Scenes, files, firmware update, settings and about (F10)</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>MODEL</translation>
    </message>
</context>
<context>
    <name>EffectsSection</name>
    <message>
        <source>EFFECTS</source>
        <translation>EFFECTS</translation>
    </message>
    <message>
        <source>FX1</source>
        <translation>FX1</translation>
    </message>
    <message>
        <source>FX2</source>
        <translation>FX2</translation>
    </message>
    <message>
        <source>%1 ECHO</source>
        <translation>%1 ECHO</translation>
    </message>
    <message>
        <source>%1 echo</source>
        <translation>%1 echo</translation>
    </message>
    <message>
        <source>FX1 ›</source>
        <translation>FX1 ›</translation>
    </message>
    <message>
        <source>FX2 ›</source>
        <translation>FX2 ›</translation>
    </message>
    <message>
        <source>MIX</source>
        <translation>MIX</translation>
    </message>
    <message>
        <source>PADS</source>
        <translation>PADS</translation>
    </message>
    <message>
        <source>Sound pad master level</source>
        <translation>Sound pad master level</translation>
    </message>
</context>
<context>
    <name>Indicator</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>InputChannels</name>
    <message>
        <source>DYN</source>
        <translation>DYN</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>VOICE</source>
        <translation>VOICE</translation>
    </message>
    <message>
        <source>FX1</source>
        <translation>FX1</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>FX2</source>
        <translation>FX2</translation>
    </message>
    <message>
        <source>DUCKER</source>
        <translation>DUCKER</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>coming later</source>
        <translation>coming later</translation>
    </message>
</context>
<context>
    <name>MasterSection</name>
    <message>
        <source>MAIN OUT</source>
        <translation>MAIN OUT</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>DIM</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>Dimmer level</source>
        <translation>Dimmer level</translation>
    </message>
    <message>
        <source>MONITOR OUT</source>
        <translation>MONITOR OUT</translation>
    </message>
    <message>
        <source>Monitor output level</source>
        <translation>Monitor output level</translation>
    </message>
    <message>
        <source>MASTER MUTE</source>
        <translation>MASTER MUTE</translation>
    </message>
    <message>
        <source>Master mute</source>
        <translation>Master mute</translation>
    </message>
    <message>
        <source>ROUTING ›</source>
        <translation>ROUTING ›</translation>
    </message>
    <message>
        <source>MAXIMIZER ›</source>
        <translation>MAXIMIZER ›</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
</context>
<context>
    <name>OfflineBanner</name>
    <message>
        <source>Offline: no KZ16 is connected, so your changes go to the virtual device. When a unit connects, its own settings show; save a scene to carry this work over to it.</source>
        <translation>Offline: no KZ16 is connected, so your changes go to the virtual device. When a unit connects, its own settings show; save a scene to carry this work over to it.</translation>
    </message>
</context>
<context>
    <name>PadReverbPanel</name>
    <message>
        <source>PAD REVERB</source>
        <translation>PAD REVERB</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Pad reverb</source>
        <translation>Pad reverb</translation>
    </message>
    <message>
        <source>Pad reverb type</source>
        <translation>Pad reverb type</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>Pad reverb level</source>
        <translation>Pad reverb level</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>Pad reverb time</source>
        <translation>Pad reverb time</translation>
    </message>
    <message>
        <source>PRE-DELAY</source>
        <translation>PRE-DELAY</translation>
    </message>
    <message>
        <source>Pad reverb pre-delay</source>
        <translation>Pad reverb pre-delay</translation>
    </message>
    <message>
        <source>HI RATIO</source>
        <translation>HI RATIO</translation>
    </message>
    <message>
        <source>Pad reverb high ratio</source>
        <translation>Pad reverb high ratio</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>DENSITY</translation>
    </message>
    <message>
        <source>Pad reverb density</source>
        <translation>Pad reverb density</translation>
    </message>
    <message>
        <source>DIFFUSION</source>
        <translation>DIFFUSION</translation>
    </message>
    <message>
        <source>Pad reverb diffusion</source>
        <translation>Pad reverb diffusion</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>HPF</translation>
    </message>
    <message>
        <source>Pad reverb high-pass filter</source>
        <translation>Pad reverb high-pass filter</translation>
    </message>
    <message>
        <source>LPF</source>
        <translation>LPF</translation>
    </message>
    <message>
        <source>Pad reverb low-pass filter</source>
        <translation>Pad reverb low-pass filter</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Sound pads</source>
        <translation>Sound pads</translation>
    </message>
    <message>
        <source>The six sound pads with their names, colours, waveforms and levels, and the state of every transfer to the unit.</source>
        <translation>The six sound pads with their names, colours, waveforms and levels, and the state of every transfer to the unit.</translation>
    </message>
    <message>
        <source>Trim editor</source>
        <translation>Trim editor</translation>
    </message>
    <message>
        <source>Import a sound file, trim it, listen to it and send it to a sound pad.</source>
        <translation>Import a sound file, trim it, listen to it and send it to a sound pad.</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Routing</translation>
    </message>
    <message>
        <source>Unit settings</source>
        <translation>Unit settings</translation>
    </message>
    <message>
        <source>Mic 1 dynamics</source>
        <translation>Mic 1 dynamics</translation>
    </message>
    <message>
        <source>Compressor or compander and gate of Mic 1, with their curve and gain-reduction meters.</source>
        <translation>Compressor or compander and gate of Mic 1, with their curve and gain-reduction meters.</translation>
    </message>
    <message>
        <source>Mic 1 EQ</source>
        <translation>Mic 1 EQ</translation>
    </message>
    <message>
        <source>The high-pass filter and four-band EQ of Mic 1, with its response curve.</source>
        <translation>The high-pass filter and four-band EQ of Mic 1, with its response curve.</translation>
    </message>
    <message>
        <source>Voice transformer</source>
        <translation>Voice transformer</translation>
    </message>
    <message>
        <source>Harmony, voice effects and pitch correction of Mic 1.</source>
        <translation>Harmony, voice effects and pitch correction of Mic 1.</translation>
    </message>
    <message>
        <source>FX1 echo</source>
        <translation>FX1 echo</translation>
    </message>
    <message>
        <source>The reverb and delay of FX1, fed by Mic 1, with its send and return meters.</source>
        <translation>The reverb and delay of FX1, fed by Mic 1, with its send and return meters.</translation>
    </message>
    <message>
        <source>Mic 2 dynamics</source>
        <translation>Mic 2 dynamics</translation>
    </message>
    <message>
        <source>Compressor or compander and gate of Mic 2, with their curve and gain-reduction meters.</source>
        <translation>Compressor or compander and gate of Mic 2, with their curve and gain-reduction meters.</translation>
    </message>
    <message>
        <source>Mic 2 EQ</source>
        <translation>Mic 2 EQ</translation>
    </message>
    <message>
        <source>The high-pass filter and four-band EQ of Mic 2, with its response curve.</source>
        <translation>The high-pass filter and four-band EQ of Mic 2, with its response curve.</translation>
    </message>
    <message>
        <source>Amp simulator</source>
        <translation>Amp simulator</translation>
    </message>
    <message>
        <source>The guitar amp and cabinet simulation of Mic 2.</source>
        <translation>The guitar amp and cabinet simulation of Mic 2.</translation>
    </message>
    <message>
        <source>FX2 echo</source>
        <translation>FX2 echo</translation>
    </message>
    <message>
        <source>The reverb and delay of FX2, fed by Mic 2, with its send and return meters.</source>
        <translation>The reverb and delay of FX2, fed by Mic 2, with its send and return meters.</translation>
    </message>
    <message>
        <source>Duckers</source>
        <translation>Duckers</translation>
    </message>
    <message>
        <source>The duckers of the three stereo inputs, which lower the music under the voice.</source>
        <translation>The duckers of the three stereo inputs, which lower the music under the voice.</translation>
    </message>
    <message>
        <source>Output maximizer</source>
        <translation>Output maximizer</translation>
    </message>
    <message>
        <source>The three-band compressor of the main output, with its gain-reduction meters.</source>
        <translation>The three-band compressor of the main output, with its gain-reduction meters.</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scenes</translation>
    </message>
    <message>
        <source>Console files</source>
        <translation>Console files</translation>
    </message>
    <message>
        <source>Sound-pad files</source>
        <translation>Sound-pad files</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This page comes with a later version of KZ16 Controller.</source>
        <translation>This page comes with a later version of KZ16 Controller.</translation>
    </message>
</context>
<context>
    <name>PresetBank</name>
    <message>
        <source>PRESETS</source>
        <translation>PRESETS</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>Preset %1 colour</source>
        <translation>Preset %1 colour</translation>
    </message>
    <message>
        <source>NO PRESET</source>
        <translation>NO PRESET</translation>
    </message>
    <message>
        <source>No preset on</source>
        <translation>No preset on</translation>
    </message>
    <message>
        <source>EDITED</source>
        <translation>EDITED</translation>
    </message>
    <message>
        <source>Preset edited since it was loaded</source>
        <translation>Preset edited since it was loaded</translation>
    </message>
</context>
<context>
    <name>RoutingMixMinus</name>
    <message>
        <source>A mix-minus feed carries the whole mix except the channels taken out of it, so that a caller on the line does not hear their own voice back.</source>
        <translation>A mix-minus feed carries the whole mix except the channels taken out of it, so that a caller on the line does not hear their own voice back.</translation>
    </message>
    <message>
        <source>MIX-MINUS %1</source>
        <translation>MIX-MINUS %1</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 on</translation>
    </message>
    <message>
        <source>TAKEN OUT OF THE FEED</source>
        <translation>TAKEN OUT OF THE FEED</translation>
    </message>
    <message>
        <source>MIC 1</source>
        <translation>MIC 1</translation>
    </message>
    <message>
        <source>MIC 2</source>
        <translation>MIC 2</translation>
    </message>
    <message>
        <source>STEREO 1</source>
        <translation>STEREO 1</translation>
    </message>
    <message>
        <source>STEREO 2</source>
        <translation>STEREO 2</translation>
    </message>
    <message>
        <source>STEREO 3</source>
        <translation>STEREO 3</translation>
    </message>
    <message>
        <source>%1 taken out of %2</source>
        <translation>%1 taken out of %2</translation>
    </message>
</context>
<context>
    <name>RoutingMonitors</name>
    <message>
        <source>MONITOR %1</source>
        <translation>MONITOR %1</translation>
    </message>
    <message>
        <source>MIC 1</source>
        <translation>MIC 1</translation>
    </message>
    <message>
        <source>MIC 2</source>
        <translation>MIC 2</translation>
    </message>
    <message>
        <source>ST 1</source>
        <translation>ST 1</translation>
    </message>
    <message>
        <source>ST 2</source>
        <translation>ST 2</translation>
    </message>
    <message>
        <source>ST 3</source>
        <translation>ST 3</translation>
    </message>
    <message>
        <source>PADS</source>
        <translation>PADS</translation>
    </message>
    <message>
        <source>Mic 1</source>
        <translation>Mic 1</translation>
    </message>
    <message>
        <source>Mic 2</source>
        <translation>Mic 2</translation>
    </message>
    <message>
        <source>Stereo 1</source>
        <translation>Stereo 1</translation>
    </message>
    <message>
        <source>Stereo 2</source>
        <translation>Stereo 2</translation>
    </message>
    <message>
        <source>Stereo 3</source>
        <translation>Stereo 3</translation>
    </message>
    <message>
        <source>Sound pads</source>
        <translation>Sound pads</translation>
    </message>
    <message>
        <source>PRE</source>
        <translation>PRE</translation>
    </message>
    <message>
        <source>%1 send to %2 before the fader</source>
        <translation>%1 send to %2 before the fader</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>MUTE</translation>
    </message>
    <message>
        <source>%1 muted in %2</source>
        <translation>%1 muted in %2</translation>
    </message>
    <message>
        <source>%1 send to %2</source>
        <translation>%1 send to %2</translation>
    </message>
    <message>
        <source>MIX</source>
        <translation>MIX</translation>
    </message>
</context>
<context>
    <name>RoutingOutputs</name>
    <message>
        <source>MAIN OUT</source>
        <translation>MAIN OUT</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SOURCE</translation>
    </message>
    <message>
        <source>SET BY MONITOR OUT</source>
        <translation>SET BY MONITOR OUT</translation>
    </message>
    <message>
        <source>Main out source</source>
        <translation>Main out source</translation>
    </message>
    <message>
        <source>FOLLOW MONITOR OUT</source>
        <translation>FOLLOW MONITOR OUT</translation>
    </message>
    <message>
        <source>Main out follows monitor out</source>
        <translation>Main out follows monitor out</translation>
    </message>
    <message>
        <source>DIMMED</source>
        <translation>DIMMED</translation>
    </message>
    <message>
        <source>The dimmer acts on main out</source>
        <translation>The dimmer acts on main out</translation>
    </message>
    <message>
        <source>MASTER MUTE</source>
        <translation>MASTER MUTE</translation>
    </message>
    <message>
        <source>Master mute</source>
        <translation>Master mute</translation>
    </message>
    <message>
        <source>MONITOR OUT</source>
        <translation>MONITOR OUT</translation>
    </message>
    <message>
        <source>Monitor out source</source>
        <translation>Monitor out source</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>Monitor out level</source>
        <translation>Monitor out level</translation>
    </message>
    <message>
        <source>The dimmer acts on monitor out</source>
        <translation>The dimmer acts on monitor out</translation>
    </message>
    <message>
        <source>AUX OUT</source>
        <translation>AUX OUT</translation>
    </message>
    <message>
        <source>Aux out source</source>
        <translation>Aux out source</translation>
    </message>
    <message>
        <source>The dimmer acts on aux out</source>
        <translation>The dimmer acts on aux out</translation>
    </message>
    <message>
        <source>DIMMER</source>
        <translation>DIMMER</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>DIM</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>DIMMED BY</source>
        <translation>DIMMED BY</translation>
    </message>
    <message>
        <source>Dimmer level</source>
        <translation>Dimmer level</translation>
    </message>
    <message>
        <source>Lowers the outputs marked DIMMED by this much while it is on.</source>
        <translation>Lowers the outputs marked DIMMED by this much while it is on.</translation>
    </message>
    <message>
        <source>PHONES</source>
        <translation>PHONES</translation>
    </message>
    <message>
        <source>OUTPUT SELECT</source>
        <translation>OUTPUT SELECT</translation>
    </message>
    <message>
        <source>PHONES 1</source>
        <translation>PHONES 1</translation>
    </message>
    <message>
        <source>Phones 1 output select</source>
        <translation>Phones 1 output select</translation>
    </message>
    <message>
        <source>PHONES 2</source>
        <translation>PHONES 2</translation>
    </message>
    <message>
        <source>Phones 2 output select</source>
        <translation>Phones 2 output select</translation>
    </message>
    <message>
        <source>OUTPUT DELAY</source>
        <translation>OUTPUT DELAY</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Output delay</source>
        <translation>Output delay</translation>
    </message>
    <message>
        <source>FRAME RATE (FPS)</source>
        <translation>FRAME RATE (FPS)</translation>
    </message>
    <message>
        <source>Frame rate in frames per second</source>
        <translation>Frame rate in frames per second</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>Output delay time</source>
        <translation>Output delay time</translation>
    </message>
    <message>
        <source>FRAMES</source>
        <translation>FRAMES</translation>
    </message>
    <message>
        <source>Output delay in frames</source>
        <translation>Output delay in frames</translation>
    </message>
</context>
<context>
    <name>RoutingPage</name>
    <message>
        <source>OUTPUTS</source>
        <translation>OUTPUTS</translation>
    </message>
    <message>
        <source>MIX-MINUS</source>
        <translation>MIX-MINUS</translation>
    </message>
    <message>
        <source>MONITORS</source>
        <translation>MONITORS</translation>
    </message>
</context>
<context>
    <name>SimpleView</name>
    <message>
        <source>VOICE</source>
        <translation>VOICE</translation>
    </message>
    <message>
        <source>PRESET %1</source>
        <translation>PRESET %1</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>VOICE EFFECT</source>
        <translation>VOICE EFFECT</translation>
    </message>
    <message>
        <source>Voice transformer</source>
        <translation>Voice transformer</translation>
    </message>
    <message>
        <source>MIC 1 ECHO</source>
        <translation>MIC 1 ECHO</translation>
    </message>
    <message>
        <source>Mic 1 echo</source>
        <translation>Mic 1 echo</translation>
    </message>
    <message>
        <source>MIC 2 ECHO</source>
        <translation>MIC 2 ECHO</translation>
    </message>
    <message>
        <source>Mic 2 echo</source>
        <translation>Mic 2 echo</translation>
    </message>
    <message>
        <source>STEREO %1</source>
        <translation>STEREO %1</translation>
    </message>
    <message>
        <source>MIC %1</source>
        <translation>MIC %1</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>MUTE</translation>
    </message>
    <message>
        <source>%1 mute</source>
        <translation>%1 mute</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 level</translation>
    </message>
    <message>
        <source>MAIN OUT</source>
        <translation>MAIN OUT</translation>
    </message>
    <message>
        <source>MASTER MUTE</source>
        <translation>MASTER MUTE</translation>
    </message>
    <message>
        <source>Master mute</source>
        <translation>Master mute</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>DIM</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>MONITOR</source>
        <translation>MONITOR</translation>
    </message>
    <message>
        <source>Monitor output level</source>
        <translation>Monitor output level</translation>
    </message>
    <message>
        <source>PADS</source>
        <translation>PADS</translation>
    </message>
    <message>
        <source>Sound pad master level</source>
        <translation>Sound pad master level</translation>
    </message>
</context>
<context>
    <name>SoundPadStrip</name>
    <message>
        <source>PAD %1</source>
        <translation>PAD %1</translation>
    </message>
    <message>
        <source>Pad %1 colour</source>
        <translation>Pad %1 colour</translation>
    </message>
    <message>
        <source>Pad %1 name</source>
        <translation>Pad %1 name</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>HOLD</translation>
    </message>
    <message>
        <source>Pad %1 hold</source>
        <translation>Pad %1 hold</translation>
    </message>
    <message>
        <source>Pad %1 play mode</source>
        <translation>Pad %1 play mode</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>Pad %1 level</source>
        <translation>Pad %1 level</translation>
    </message>
    <message>
        <source>REVERB</source>
        <translation>REVERB</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>SEND</translation>
    </message>
    <message>
        <source>Pad %1 reverb send</source>
        <translation>Pad %1 reverb send</translation>
    </message>
    <message>
        <source>Pad %1 reverb send level</source>
        <translation>Pad %1 reverb send level</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>Pad %1 status</source>
        <translation>Pad %1 status</translation>
    </message>
    <message>
        <source>HASH</source>
        <translation>HASH</translation>
    </message>
    <message>
        <source>Pad %1 checksum</source>
        <translation>Pad %1 checksum</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Pad %1 start address</source>
        <translation>Pad %1 start address</translation>
    </message>
    <message>
        <source>END</source>
        <translation>END</translation>
    </message>
    <message>
        <source>Pad %1 end address</source>
        <translation>Pad %1 end address</translation>
    </message>
</context>
<context>
    <name>SoundPadsScreen</name>
    <message>
        <source>Sound pads</source>
        <translation>Sound pads</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>TRANSFER</translation>
    </message>
    <message>
        <source>Pad transfer</source>
        <translation>Pad transfer</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>PAD STATE</source>
        <translation>PAD STATE</translation>
    </message>
    <message>
        <source>Pad state of the unit</source>
        <translation>Pad state of the unit</translation>
    </message>
    <message>
        <source>Pad edits made offline stay on this computer. When a KZ16 connects, its own pads replace any that differ.</source>
        <translation>Pad edits made offline stay on this computer. When a KZ16 connects, its own pads replace any that differ.</translation>
    </message>
    <message>
        <source>PADS</source>
        <translation>PADS</translation>
    </message>
    <message>
        <source>Pad master level</source>
        <translation>Pad master level</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>Sending a pad</source>
        <translation>Sending a pad</translation>
    </message>
    <message>
        <source>Taking a pad</source>
        <translation>Taking a pad</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Armed to record</source>
        <translation>Armed to record</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>Previewing</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Reloading</source>
        <translation>Reloading</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Editing</translation>
    </message>
</context>
<context>
    <name>TypedEntry</name>
    <message>
        <source>“%1” not taken</source>
        <translation>“%1” not taken</translation>
    </message>
</context>
<context>
    <name>ViewSwitch</name>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>KZ16 Controller</source>
        <translation>KZ16 Controller</translation>
    </message>
</context>
</TS>
