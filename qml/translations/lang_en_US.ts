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
    <message>
        <source>UNIT</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>None connected</source>
        <translation>None connected</translation>
    </message>
    <message>
        <source>FIRMWARE</source>
        <translation>FIRMWARE</translation>
    </message>
    <message>
        <source>USB DRIVER</source>
        <translation>USB DRIVER</translation>
    </message>
    <message>
        <source>About KZ16 Controller</source>
        <translation>About KZ16 Controller</translation>
    </message>
    <message>
        <source>MAIN PROGRAM</source>
        <translation>MAIN PROGRAM</translation>
    </message>
    <message>
        <source>BOOT LOADER</source>
        <translation>BOOT LOADER</translation>
    </message>
    <message>
        <source>SOUND PADS</source>
        <translation>SOUND PADS</translation>
    </message>
</context>
<context>
    <name>AgreementDocuments</name>
    <message>
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>KZ16 Controller works on your computer. It reads and changes the settings of the KZ16 units you connect, and keeps your presets, scenes, console files and sound-pad files in your own folders. None of these leave your computer.</source>
        <translation>KZ16 Controller works on your computer. It reads and changes the settings of the KZ16 units you connect, and keeps your presets, scenes, console files and sound-pad files in your own folders. None of these leave your computer.</translation>
    </message>
    <message>
        <source>Usage statistics are sent only when you turn them on. They say which screens are opened, which firmware version a connected unit runs and how the program is set up; they hold no names, no files, no recordings and nothing that identifies you. You can turn them off at any time in Settings.</source>
        <translation>Usage statistics are sent only when you turn them on. They say which screens are opened, which firmware version a connected unit runs and how the program is set up; they hold no names, no files, no recordings and nothing that identifies you. You can turn them off at any time in Settings.</translation>
    </message>
    <message>
        <source>The sound check of the first-use wizard records a few seconds from your microphone into a file on your computer, so that you can listen to it. The recording is not sent anywhere and is replaced by the next one.</source>
        <translation>The sound check of the first-use wizard records a few seconds from your microphone into a file on your computer, so that you can listen to it. The recording is not sent anywhere and is replaced by the next one.</translation>
    </message>
    <message>
        <source>A firmware update sends the firmware that comes with this program to your unit over USB. Nothing is downloaded.</source>
        <translation>A firmware update sends the firmware that comes with this program to your unit over USB. Nothing is downloaded.</translation>
    </message>
    <message>
        <source>Licence agreement</source>
        <translation>Licence agreement</translation>
    </message>
    <message>
        <source>You may install and use KZ16 Controller on any number of computers to control KZ16 units, for yourself or for your organisation.</source>
        <translation>You may install and use KZ16 Controller on any number of computers to control KZ16 units, for yourself or for your organisation.</translation>
    </message>
    <message>
        <source>You may not sell the program, change it and hand it on, or take it apart to use its parts elsewhere. The firmware it carries may only be installed on KZ16 units.</source>
        <translation>You may not sell the program, change it and hand it on, or take it apart to use its parts elsewhere. The firmware it carries may only be installed on KZ16 units.</translation>
    </message>
    <message>
        <source>The program is given as it is. We take care that it works well, but we cannot promise that it is free of faults, and we are not liable for losses that come from using it, as far as the law allows. Keep copies of your files and do not unplug a unit during a firmware update.</source>
        <translation>The program is given as it is. We take care that it works well, but we cannot promise that it is free of faults, and we are not liable for losses that come from using it, as far as the law allows. Keep copies of your files and do not unplug a unit during a firmware update.</translation>
    </message>
    <message>
        <source>The program uses open-source libraries, each under its own licence; their notices come with the program.</source>
        <translation>The program uses open-source libraries, each under its own licence; their notices come with the program.</translation>
    </message>
</context>
<context>
    <name>AgreementViewer</name>
    <message>
        <source>UPDATED</source>
        <translation>UPDATED</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>AmpPage</name>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Amp simulator</source>
        <translation>Amp simulator</translation>
    </message>
    <message>
        <source>CHANNEL</source>
        <translation>CHANNEL</translation>
    </message>
    <message>
        <source>Amp channel</source>
        <translation>Amp channel</translation>
    </message>
    <message>
        <source>GAIN</source>
        <translation>GAIN</translation>
    </message>
    <message>
        <source>Amp gain</source>
        <translation>Amp gain</translation>
    </message>
    <message>
        <source>BASS</source>
        <translation>BASS</translation>
    </message>
    <message>
        <source>Amp bass</source>
        <translation>Amp bass</translation>
    </message>
    <message>
        <source>MIDDLE</source>
        <translation>MIDDLE</translation>
    </message>
    <message>
        <source>Amp middle</source>
        <translation>Amp middle</translation>
    </message>
    <message>
        <source>TREBLE</source>
        <translation>TREBLE</translation>
    </message>
    <message>
        <source>Amp treble</source>
        <translation>Amp treble</translation>
    </message>
    <message>
        <source>PRESENCE</source>
        <translation>PRESENCE</translation>
    </message>
    <message>
        <source>Amp presence</source>
        <translation>Amp presence</translation>
    </message>
    <message>
        <source>MASTER</source>
        <translation>MASTER</translation>
    </message>
    <message>
        <source>Amp master</source>
        <translation>Amp master</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>Amp output level</source>
        <translation>Amp output level</translation>
    </message>
    <message>
        <source>CABINET</source>
        <translation>CABINET</translation>
    </message>
    <message>
        <source>SPEAKER CABINET</source>
        <translation>SPEAKER CABINET</translation>
    </message>
    <message>
        <source>Speaker cabinet</source>
        <translation>Speaker cabinet</translation>
    </message>
    <message>
        <source>NO CABINET</source>
        <translation>NO CABINET</translation>
    </message>
    <message>
        <source>MIC POSITION</source>
        <translation>MIC POSITION</translation>
    </message>
    <message>
        <source>Microphone position</source>
        <translation>Microphone position</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>AIR</translation>
    </message>
    <message>
        <source>Room air around the cabinet</source>
        <translation>Room air around the cabinet</translation>
    </message>
    <message>
        <source>INSTRUMENT INPUT</source>
        <translation>INSTRUMENT INPUT</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>INPUT</translation>
    </message>
    <message>
        <source>Instrument input level</source>
        <translation>Instrument input level</translation>
    </message>
    <message>
        <source>MAX OUT</source>
        <translation>MAX OUT</translation>
    </message>
    <message>
        <source>Instrument input&apos;s highest output</source>
        <translation>Instrument input&apos;s highest output</translation>
    </message>
    <message>
        <source>Pairing the two mics turns the amp simulator off.</source>
        <translation>Pairing the two mics turns the amp simulator off.</translation>
    </message>
</context>
<context>
    <name>AskDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>COMMENT</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <source>%1 mute</source>
        <translation>%1 mute</translation>
    </message>
    <message>
        <source>MIC PAIR</source>
        <translation>MIC PAIR</translation>
    </message>
    <message>
        <source>Pair Mic 1 and Mic 2</source>
        <translation>Pair Mic 1 and Mic 2</translation>
    </message>
</context>
<context>
    <name>CompGraph</name>
    <message>
        <source>INPUT dB</source>
        <translation>INPUT dB</translation>
    </message>
    <message>
        <source>OUTPUT dB</source>
        <translation>OUTPUT dB</translation>
    </message>
</context>
<context>
    <name>ConsoleFilesPage</name>
    <message>
        <source>Saved “%1”.</source>
        <translation>Saved “%1”.</translation>
    </message>
    <message>
        <source>The scenes were loaded, but they could not be stored.</source>
        <translation>The scenes were loaded, but they could not be stored.</translation>
    </message>
    <message>
        <source>“%1” could not be read. The scenes are as they were.</source>
        <translation>“%1” could not be read. The scenes are as they were.</translation>
    </message>
    <message numerus="yes">
        <source>Loaded “%1”: %n scene(s).</source>
        <translation>
            <numerusform>Loaded “%1”: %n scene.</numerusform>
            <numerusform>Loaded “%1”: %n scenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>Deleted “%1”.</translation>
    </message>
    <message>
        <source>“%1” could not be deleted.</source>
        <translation>“%1” could not be deleted.</translation>
    </message>
    <message>
        <source>Replace the console file?</source>
        <translation>Replace the console file?</translation>
    </message>
    <message>
        <source>A console file named “%1” exists already.</source>
        <translation>A console file named “%1” exists already.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Console files</source>
        <translation>Console files</translation>
    </message>
    <message>
        <source>CONSOLE FILES</source>
        <translation>CONSOLE FILES</translation>
    </message>
    <message numerus="yes">
        <source>A console file keeps every scene of the console. The console has %n scene(s) now.</source>
        <translation>
            <numerusform>A console file keeps every scene of the console. The console has %n scene now.</numerusform>
            <numerusform>A console file keeps every scene of the console. The console has %n scenes now.</numerusform>
        </translation>
    </message>
    <message>
        <source>No console files yet. Save the scenes of a show as a console file to keep them for later.</source>
        <translation>No console files yet. Save the scenes of a show as a console file to keep them for later.</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Load…</translation>
    </message>
    <message>
        <source>Replace the scenes?</source>
        <translation>Replace the scenes?</translation>
    </message>
    <message numerus="yes">
        <source>Loading “%1” replaces all %n scene(s) of this console.</source>
        <translation>
            <numerusform>Loading “%1” replaces all %n scene of this console.</numerusform>
            <numerusform>Loading “%1” replaces all %n scenes of this console.</numerusform>
        </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Save a console file</source>
        <translation>Save a console file</translation>
    </message>
    <message numerus="yes">
        <source>Keeps all %n scene(s) of this console under a name.</source>
        <translation>
            <numerusform>Keeps all %n scene of this console under a name.</numerusform>
            <numerusform>Keeps all %n scenes of this console under a name.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>Delete the console file?</source>
        <translation>Delete the console file?</translation>
    </message>
    <message>
        <source>“%1” is deleted for good.</source>
        <translation>“%1” is deleted for good.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>The console file “%1” could not be written. A name may not hold a slash or begin with a dot.</source>
        <translation>The console file “%1” could not be written. A name may not hold a slash or begin with a dot.</translation>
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
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>UPDATE AVAILABLE</translation>
    </message>
    <message>
        <source>Pad transfer %1 %</source>
        <translation>Pad transfer %1 %</translation>
    </message>
</context>
<context>
    <name>DuckersPage</name>
    <message>
        <source>STEREO %1 DUCKER</source>
        <translation>STEREO %1 DUCKER</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Stereo %1 ducker</source>
        <translation>Stereo %1 ducker</translation>
    </message>
    <message>
        <source>DUCKS</source>
        <translation>DUCKS</translation>
    </message>
    <message>
        <source>Input the stereo %1 ducker lowers</source>
        <translation>Input the stereo %1 ducker lowers</translation>
    </message>
    <message>
        <source>BOTH</source>
        <translation>BOTH</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>THRESHOLD</translation>
    </message>
    <message>
        <source>Stereo %1 ducker threshold</source>
        <translation>Stereo %1 ducker threshold</translation>
    </message>
    <message>
        <source>RANGE</source>
        <translation>RANGE</translation>
    </message>
    <message>
        <source>Stereo %1 ducker range</source>
        <translation>Stereo %1 ducker range</translation>
    </message>
    <message>
        <source>ATTACK</source>
        <translation>ATTACK</translation>
    </message>
    <message>
        <source>Stereo %1 ducker attack</source>
        <translation>Stereo %1 ducker attack</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>HOLD</translation>
    </message>
    <message>
        <source>Stereo %1 ducker hold</source>
        <translation>Stereo %1 ducker hold</translation>
    </message>
    <message>
        <source>DECAY</source>
        <translation>DECAY</translation>
    </message>
    <message>
        <source>Stereo %1 ducker decay</source>
        <translation>Stereo %1 ducker decay</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
</context>
<context>
    <name>DynamicsPage</name>
    <message>
        <source>MIC %1 DYNAMICS</source>
        <translation>MIC %1 DYNAMICS</translation>
    </message>
    <message>
        <source>EQ ›</source>
        <translation>EQ ›</translation>
    </message>
    <message>
        <source>Mic %1 EQ</source>
        <translation>Mic %1 EQ</translation>
    </message>
    <message>
        <source>DYNAMICS + EQ</source>
        <translation>DYNAMICS + EQ</translation>
    </message>
    <message>
        <source>Mic %1 dynamics and EQ</source>
        <translation>Mic %1 dynamics and EQ</translation>
    </message>
    <message>
        <source>Mic %1 dynamics and EQ link</source>
        <translation>Mic %1 dynamics and EQ link</translation>
    </message>
    <message>
        <source>Mic 2 is paired with Mic 1: its dynamics follow Mic 1 and are read-only here.</source>
        <translation>Mic 2 is paired with Mic 1: its dynamics follow Mic 1 and are read-only here.</translation>
    </message>
    <message>
        <source>COMPRESSOR</source>
        <translation>COMPRESSOR</translation>
    </message>
    <message>
        <source>COMPANDER H</source>
        <translation>COMPANDER H</translation>
    </message>
    <message>
        <source>COMPANDER S</source>
        <translation>COMPANDER S</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Mic %1 compressor</source>
        <translation>Mic %1 compressor</translation>
    </message>
    <message>
        <source>GR</source>
        <translation>GR</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>Mic %1 dynamics type</source>
        <translation>Mic %1 dynamics type</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>THRESHOLD</translation>
    </message>
    <message>
        <source>Mic %1 compressor threshold</source>
        <translation>Mic %1 compressor threshold</translation>
    </message>
    <message>
        <source>RATIO</source>
        <translation>RATIO</translation>
    </message>
    <message>
        <source>Mic %1 compressor ratio</source>
        <translation>Mic %1 compressor ratio</translation>
    </message>
    <message>
        <source>ATTACK</source>
        <translation>ATTACK</translation>
    </message>
    <message>
        <source>Mic %1 compressor attack</source>
        <translation>Mic %1 compressor attack</translation>
    </message>
    <message>
        <source>RELEASE</source>
        <translation>RELEASE</translation>
    </message>
    <message>
        <source>Mic %1 compressor release</source>
        <translation>Mic %1 compressor release</translation>
    </message>
    <message>
        <source>KNEE</source>
        <translation>KNEE</translation>
    </message>
    <message>
        <source>Mic %1 compressor knee</source>
        <translation>Mic %1 compressor knee</translation>
    </message>
    <message>
        <source>OUT GAIN</source>
        <translation>OUT GAIN</translation>
    </message>
    <message>
        <source>Mic %1 compressor out gain</source>
        <translation>Mic %1 compressor out gain</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>MAKE-UP</source>
        <translation>MAKE-UP</translation>
    </message>
    <message>
        <source>Mic %1 automatic make-up gain</source>
        <translation>Mic %1 automatic make-up gain</translation>
    </message>
    <message>
        <source>Mic %1 compander H threshold</source>
        <translation>Mic %1 compander H threshold</translation>
    </message>
    <message>
        <source>Mic %1 compander H ratio</source>
        <translation>Mic %1 compander H ratio</translation>
    </message>
    <message>
        <source>Mic %1 compander H attack</source>
        <translation>Mic %1 compander H attack</translation>
    </message>
    <message>
        <source>Mic %1 compander H release</source>
        <translation>Mic %1 compander H release</translation>
    </message>
    <message>
        <source>Mic %1 compander H out gain</source>
        <translation>Mic %1 compander H out gain</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>WIDTH</translation>
    </message>
    <message>
        <source>Mic %1 compander H width</source>
        <translation>Mic %1 compander H width</translation>
    </message>
    <message>
        <source>Mic %1 compander S threshold</source>
        <translation>Mic %1 compander S threshold</translation>
    </message>
    <message>
        <source>Mic %1 compander S ratio</source>
        <translation>Mic %1 compander S ratio</translation>
    </message>
    <message>
        <source>Mic %1 compander S attack</source>
        <translation>Mic %1 compander S attack</translation>
    </message>
    <message>
        <source>Mic %1 compander S release</source>
        <translation>Mic %1 compander S release</translation>
    </message>
    <message>
        <source>Mic %1 compander S out gain</source>
        <translation>Mic %1 compander S out gain</translation>
    </message>
    <message>
        <source>Mic %1 compander S width</source>
        <translation>Mic %1 compander S width</translation>
    </message>
    <message>
        <source>GATE</source>
        <translation>GATE</translation>
    </message>
    <message>
        <source>Mic %1 gate</source>
        <translation>Mic %1 gate</translation>
    </message>
    <message>
        <source>Mic %1 gate threshold</source>
        <translation>Mic %1 gate threshold</translation>
    </message>
    <message>
        <source>RANGE</source>
        <translation>RANGE</translation>
    </message>
    <message>
        <source>Mic %1 gate range</source>
        <translation>Mic %1 gate range</translation>
    </message>
    <message>
        <source>Mic %1 gate attack</source>
        <translation>Mic %1 gate attack</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>HOLD</translation>
    </message>
    <message>
        <source>Mic %1 gate hold</source>
        <translation>Mic %1 gate hold</translation>
    </message>
    <message>
        <source>DECAY</source>
        <translation>DECAY</translation>
    </message>
    <message>
        <source>Mic %1 gate decay</source>
        <translation>Mic %1 gate decay</translation>
    </message>
    <message>
        <source>DYN/EQ LINK</source>
        <translation>DYN/EQ LINK</translation>
    </message>
</context>
<context>
    <name>EQGraph</name>
    <message>
        <source>FREQUENCY Hz</source>
        <translation>FREQUENCY Hz</translation>
    </message>
    <message>
        <source>GAIN dB</source>
        <translation>GAIN dB</translation>
    </message>
</context>
<context>
    <name>EchoPage</name>
    <message>
        <source>FX2 ECHO</source>
        <translation>FX2 ECHO</translation>
    </message>
    <message>
        <source>FX1 ECHO</source>
        <translation>FX1 ECHO</translation>
    </message>
    <message>
        <source>STEREO</source>
        <translation>STEREO</translation>
    </message>
    <message>
        <source>Stereo echo</source>
        <translation>Stereo echo</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>FX2 echo</source>
        <translation>FX2 echo</translation>
    </message>
    <message>
        <source>FX1 echo</source>
        <translation>FX1 echo</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>Echo level of the current type</source>
        <translation>Echo level of the current type</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>Echo type</source>
        <translation>Echo type</translation>
    </message>
    <message>
        <source>LEVEL PER TYPE</source>
        <translation>LEVEL PER TYPE</translation>
    </message>
    <message>
        <source>REVERB</source>
        <translation>REVERB</translation>
    </message>
    <message>
        <source>Echo level with the reverb type</source>
        <translation>Echo level with the reverb type</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>DELAY</translation>
    </message>
    <message>
        <source>Echo level with the delay type</source>
        <translation>Echo level with the delay type</translation>
    </message>
    <message>
        <source>DELAY → REVERB</source>
        <translation>DELAY → REVERB</translation>
    </message>
    <message>
        <source>Echo level with the delay into reverb type</source>
        <translation>Echo level with the delay into reverb type</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>Delay time</source>
        <translation>Delay time</translation>
    </message>
    <message>
        <source>FEEDBACK</source>
        <translation>FEEDBACK</translation>
    </message>
    <message>
        <source>Delay feedback</source>
        <translation>Delay feedback</translation>
    </message>
    <message>
        <source>HIGH RATIO</source>
        <translation>HIGH RATIO</translation>
    </message>
    <message>
        <source>Delay high-frequency ratio</source>
        <translation>Delay high-frequency ratio</translation>
    </message>
    <message>
        <source>DELAY LEVEL</source>
        <translation>DELAY LEVEL</translation>
    </message>
    <message>
        <source>Delay level</source>
        <translation>Delay level</translation>
    </message>
    <message>
        <source>Reverb type</source>
        <translation>Reverb type</translation>
    </message>
    <message>
        <source>Reverb time</source>
        <translation>Reverb time</translation>
    </message>
    <message>
        <source>PRE-DELAY</source>
        <translation>PRE-DELAY</translation>
    </message>
    <message>
        <source>Reverb pre-delay</source>
        <translation>Reverb pre-delay</translation>
    </message>
    <message>
        <source>Reverb high-frequency ratio</source>
        <translation>Reverb high-frequency ratio</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>DENSITY</translation>
    </message>
    <message>
        <source>Reverb density</source>
        <translation>Reverb density</translation>
    </message>
    <message>
        <source>DIFFUSION</source>
        <translation>DIFFUSION</translation>
    </message>
    <message>
        <source>Reverb diffusion</source>
        <translation>Reverb diffusion</translation>
    </message>
    <message>
        <source>LOW CUT</source>
        <translation>LOW CUT</translation>
    </message>
    <message>
        <source>Reverb high-pass filter</source>
        <translation>Reverb high-pass filter</translation>
    </message>
    <message>
        <source>HIGH CUT</source>
        <translation>HIGH CUT</translation>
    </message>
    <message>
        <source>Reverb low-pass filter</source>
        <translation>Reverb low-pass filter</translation>
    </message>
    <message>
        <source>REVERB LEVEL</source>
        <translation>REVERB LEVEL</translation>
    </message>
    <message>
        <source>Reverb level</source>
        <translation>Reverb level</translation>
    </message>
    <message>
        <source>METERS</source>
        <translation>METERS</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>MIX</source>
        <translation>MIX</translation>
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
    <name>EqBandPanel</name>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 on</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>%1 type</source>
        <translation>%1 type</translation>
    </message>
    <message>
        <source>FREQ</source>
        <translation>FREQ</translation>
    </message>
    <message>
        <source>%1 frequency</source>
        <translation>%1 frequency</translation>
    </message>
    <message>
        <source>GAIN</source>
        <translation>GAIN</translation>
    </message>
    <message>
        <source>%1 gain</source>
        <translation>%1 gain</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>%1 Q</source>
        <translation>%1 Q</translation>
    </message>
</context>
<context>
    <name>EqPage</name>
    <message>
        <source>MIC %1 EQ</source>
        <translation>MIC %1 EQ</translation>
    </message>
    <message>
        <source>DYNAMICS ›</source>
        <translation>DYNAMICS ›</translation>
    </message>
    <message>
        <source>Mic %1 dynamics</source>
        <translation>Mic %1 dynamics</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Mic %1 EQ</source>
        <translation>Mic %1 EQ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Mic %1 EQ name</source>
        <translation>Mic %1 EQ name</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Mic 2 is paired with Mic 1: its EQ follows Mic 1 and is read-only here.</source>
        <translation>Mic 2 is paired with Mic 1: its EQ follows Mic 1 and is read-only here.</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>RESPONSE</translation>
    </message>
    <message>
        <source>Drag a point for frequency and gain, turn the wheel over it for Q.</source>
        <translation>Drag a point for frequency and gain, turn the wheel over it for Q.</translation>
    </message>
    <message>
        <source>The EQ is off: only the high-pass filter acts.</source>
        <translation>The EQ is off: only the high-pass filter acts.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>LM</source>
        <translation>LM</translation>
    </message>
    <message>
        <source>HM</source>
        <translation>HM</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>HPF</translation>
    </message>
    <message>
        <source>HIGH-PASS</source>
        <translation>HIGH-PASS</translation>
    </message>
    <message>
        <source>Mic %1 high-pass filter</source>
        <translation>Mic %1 high-pass filter</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>LOW</translation>
    </message>
    <message>
        <source>Mic %1 low band</source>
        <translation>Mic %1 low band</translation>
    </message>
    <message>
        <source>LOW-MID</source>
        <translation>LOW-MID</translation>
    </message>
    <message>
        <source>Mic %1 low-mid band</source>
        <translation>Mic %1 low-mid band</translation>
    </message>
    <message>
        <source>HIGH-MID</source>
        <translation>HIGH-MID</translation>
    </message>
    <message>
        <source>Mic %1 high-mid band</source>
        <translation>Mic %1 high-mid band</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>HIGH</translation>
    </message>
    <message>
        <source>Mic %1 high band</source>
        <translation>Mic %1 high band</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePage</name>
    <message>
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Ready.</translation>
    </message>
    <message>
        <source>Executing...</source>
        <translation>Executing...</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Rebooting...</translation>
    </message>
    <message>
        <source>Already updated.</source>
        <translation>Already updated.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Failed.</translation>
    </message>
    <message>
        <source>FIRMWARE</source>
        <translation>FIRMWARE</translation>
    </message>
    <message>
        <source>PART</source>
        <translation>PART</translation>
    </message>
    <message>
        <source>ON THE UNIT</source>
        <translation>ON THE UNIT</translation>
    </message>
    <message>
        <source>OFFERED</source>
        <translation>OFFERED</translation>
    </message>
    <message>
        <source>Main program</source>
        <translation>Main program</translation>
    </message>
    <message>
        <source>Boot loader</source>
        <translation>Boot loader</translation>
    </message>
    <message>
        <source>Sound pads</source>
        <translation>Sound pads</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>UPDATE</translation>
    </message>
    <message>
        <source>The update did not finish. Check the USB cable, then try again.</source>
        <translation>The update did not finish. Check the USB cable, then try again.</translation>
    </message>
    <message>
        <source>The unit runs the new firmware.</source>
        <translation>The unit runs the new firmware.</translation>
    </message>
    <message>
        <source>The unit takes the new firmware.</source>
        <translation>The unit takes the new firmware.</translation>
    </message>
    <message>
        <source>Waiting for the unit. The update goes on when it is back.</source>
        <translation>Waiting for the unit. The update goes on when it is back.</translation>
    </message>
    <message>
        <source>Connect a KZ16 by USB to update its firmware.</source>
        <translation>Connect a KZ16 by USB to update its firmware.</translation>
    </message>
    <message>
        <source>A new firmware is ready for this unit.</source>
        <translation>A new firmware is ready for this unit.</translation>
    </message>
    <message>
        <source>This unit runs the firmware this program carries.</source>
        <translation>This unit runs the firmware this program carries.</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Update progress</translation>
    </message>
    <message>
        <source>Do not unplug the unit or quit the program until the update has finished. The unit restarts twice on the way.</source>
        <translation>Do not unplug the unit or quit the program until the update has finished. The unit restarts twice on the way.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>Update the firmware?</source>
        <translation>Update the firmware?</translation>
    </message>
    <message>
        <source>The unit restarts twice and cannot be used until the update has finished. Keep it plugged in and the program open.</source>
        <translation>The unit restarts twice and cannot be used until the update has finished. Keep it plugged in and the program open.</translation>
    </message>
    <message>
        <source>No unit is connected.</source>
        <translation>No unit is connected.</translation>
    </message>
</context>
<context>
    <name>FirstUseWizard</name>
    <message>
        <source>STEP %1 OF %2</source>
        <translation>STEP %1 OF %2</translation>
    </message>
    <message>
        <source>Welcome to KZ16 Controller</source>
        <translation>Welcome to KZ16 Controller</translation>
    </message>
    <message>
        <source>Privacy policy and licence</source>
        <translation>Privacy policy and licence</translation>
    </message>
    <message>
        <source>Updated terms</source>
        <translation>Updated terms</translation>
    </message>
    <message>
        <source>Usage statistics</source>
        <translation>Usage statistics</translation>
    </message>
    <message>
        <source>Sound check</source>
        <translation>Sound check</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>All set</translation>
    </message>
    <message>
        <source>Choose the language of the program. You can change it later in Settings.</source>
        <translation>Choose the language of the program. You can change it later in Settings.</translation>
    </message>
    <message>
        <source>Please read and accept the privacy policy and the licence agreement of KZ16 Controller.</source>
        <translation>Please read and accept the privacy policy and the licence agreement of KZ16 Controller.</translation>
    </message>
    <message>
        <source>The terms have changed since you last accepted them. Please read and accept the current versions to go on.</source>
        <translation>The terms have changed since you last accepted them. Please read and accept the current versions to go on.</translation>
    </message>
    <message>
        <source>Anonymous usage statistics help us to improve the program. They hold nothing that identifies you.</source>
        <translation>Anonymous usage statistics help us to improve the program. They hold nothing that identifies you.</translation>
    </message>
    <message>
        <source>Speak into your microphone for five seconds, then listen to how you sound.</source>
        <translation>Speak into your microphone for five seconds, then listen to how you sound.</translation>
    </message>
    <message>
        <source>The program is ready. Connect a KZ16 by USB to control it; without one, a virtual unit stands in.</source>
        <translation>The program is ready. Connect a KZ16 by USB to control it; without one, a virtual unit stands in.</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>Share anonymous usage statistics</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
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
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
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
    <name>MaximizerPage</name>
    <message>
        <source>LOW</source>
        <translation>LOW</translation>
    </message>
    <message>
        <source>MID</source>
        <translation>MID</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>HIGH</translation>
    </message>
    <message>
        <source>OUTPUT MAXIMIZER</source>
        <translation>OUTPUT MAXIMIZER</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Output maximizer</source>
        <translation>Output maximizer</translation>
    </message>
    <message>
        <source>ONE KNOB</source>
        <translation>ONE KNOB</translation>
    </message>
    <message>
        <source>One-knob mode</source>
        <translation>One-knob mode</translation>
    </message>
    <message>
        <source>The knob sets the bands.</source>
        <translation>The knob sets the bands.</translation>
    </message>
    <message>
        <source>The bands are set one by one.</source>
        <translation>The bands are set one by one.</translation>
    </message>
    <message>
        <source>MAXIMIZE</source>
        <translation>MAXIMIZE</translation>
    </message>
    <message>
        <source>One-knob amount</source>
        <translation>One-knob amount</translation>
    </message>
    <message>
        <source>RELEASE</source>
        <translation>RELEASE</translation>
    </message>
    <message>
        <source>Maximizer release</source>
        <translation>Maximizer release</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>Maximizer output level</source>
        <translation>Maximizer output level</translation>
    </message>
    <message>
        <source>METERS</source>
        <translation>METERS</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>CROSSOVER</source>
        <translation>CROSSOVER</translation>
    </message>
    <message>
        <source>LOW | MID</source>
        <translation>LOW | MID</translation>
    </message>
    <message>
        <source>Crossover between the low and mid bands</source>
        <translation>Crossover between the low and mid bands</translation>
    </message>
    <message>
        <source>The crossovers stay twelve steps apart.</source>
        <translation>The crossovers stay twelve steps apart.</translation>
    </message>
    <message>
        <source>MID | HIGH</source>
        <translation>MID | HIGH</translation>
    </message>
    <message>
        <source>Crossover between the mid and high bands</source>
        <translation>Crossover between the mid and high bands</translation>
    </message>
    <message>
        <source>BYPASS</source>
        <translation>BYPASS</translation>
    </message>
    <message>
        <source>Bypass the %1 band</source>
        <translation>Bypass the %1 band</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>THRESHOLD</translation>
    </message>
    <message>
        <source>%1 band threshold</source>
        <translation>%1 band threshold</translation>
    </message>
    <message>
        <source>RATIO</source>
        <translation>RATIO</translation>
    </message>
    <message>
        <source>%1 band ratio</source>
        <translation>%1 band ratio</translation>
    </message>
    <message>
        <source>ATTACK</source>
        <translation>ATTACK</translation>
    </message>
    <message>
        <source>%1 band attack</source>
        <translation>%1 band attack</translation>
    </message>
    <message>
        <source>GAIN</source>
        <translation>GAIN</translation>
    </message>
    <message>
        <source>%1 band gain</source>
        <translation>%1 band gain</translation>
    </message>
    <message>
        <source>GR</source>
        <translation>GR</translation>
    </message>
</context>
<context>
    <name>MenuPage</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>OfflineBanner</name>
    <message>
        <source>Offline: no KZ16 is connected, so your changes go to the virtual device. When a unit connects, its own settings and sound pads show; save a scene, or a sound-pad file for the pads, to carry this work over to it.</source>
        <translation>Offline: no KZ16 is connected, so your changes go to the virtual device. When a unit connects, its own settings and sound pads show; save a scene, or a sound-pad file for the pads, to carry this work over to it.</translation>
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
    <name>PadSounds</name>
    <message>
        <source>The pads are busy. Try again when the unit is idle.</source>
        <translation>The pads are busy. Try again when the unit is idle.</translation>
    </message>
    <message>
        <source>The unit did not take the pads back. Try again when it is idle.</source>
        <translation>The unit did not take the pads back. Try again when it is idle.</translation>
    </message>
    <message>
        <source>The sound could not be saved on this computer.</source>
        <translation>The sound could not be saved on this computer.</translation>
    </message>
    <message>
        <source>The unit did not hand its pads over for editing. Try again when it is idle.</source>
        <translation>The unit did not hand its pads over for editing. Try again when it is idle.</translation>
    </message>
    <message>
        <source>Too long for the unit, so not sent: pad %1. The sound stays on this computer.</source>
        <translation>Too long for the unit, so not sent: pad %1. The sound stays on this computer.</translation>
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
    <name>PresetCategories</name>
    <message>
        <source>Mic 1 one-tap voice</source>
        <translation>Mic 1 one-tap voice</translation>
    </message>
    <message>
        <source>Mic 1 voice</source>
        <translation>Mic 1 voice</translation>
    </message>
    <message>
        <source>Mic 1 voice with effects</source>
        <translation>Mic 1 voice with effects</translation>
    </message>
    <message>
        <source>Mic 1 instrument</source>
        <translation>Mic 1 instrument</translation>
    </message>
    <message>
        <source>Mic 2 voice</source>
        <translation>Mic 2 voice</translation>
    </message>
    <message>
        <source>Mic 2 instrument</source>
        <translation>Mic 2 instrument</translation>
    </message>
    <message>
        <source>Mic 2 instrument with amp</source>
        <translation>Mic 2 instrument with amp</translation>
    </message>
    <message>
        <source>FX1 echo</source>
        <translation>FX1 echo</translation>
    </message>
    <message>
        <source>FX2 echo</source>
        <translation>FX2 echo</translation>
    </message>
    <message>
        <source>Pad reverb</source>
        <translation>Pad reverb</translation>
    </message>
</context>
<context>
    <name>PresetLibrary</name>
    <message>
        <source>The preset could not be recalled.</source>
        <translation>The preset could not be recalled.</translation>
    </message>
    <message>
        <source>Recalled “%1”.</source>
        <translation>Recalled “%1”.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>The preset could not be saved.</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>Saved “%1”.</translation>
    </message>
    <message>
        <source>Renamed to “%1”.</source>
        <translation>Renamed to “%1”.</translation>
    </message>
    <message>
        <source>Factory presets cannot be renamed.</source>
        <translation>Factory presets cannot be renamed.</translation>
    </message>
    <message>
        <source>The preset was deleted.</source>
        <translation>The preset was deleted.</translation>
    </message>
    <message>
        <source>Factory presets cannot be deleted.</source>
        <translation>Factory presets cannot be deleted.</translation>
    </message>
    <message>
        <source>The preset file could not be written.</source>
        <translation>The preset file could not be written.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exported to %1.</translation>
    </message>
    <message>
        <source>This file is not a KZ16 preset.</source>
        <translation>This file is not a KZ16 preset.</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>Imported %1.</translation>
    </message>
    <message>
        <source>Presets: %1</source>
        <translation>Presets: %1</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>FACTORY</source>
        <translation>FACTORY</translation>
    </message>
    <message>
        <source>No presets yet.</source>
        <translation>No presets yet.</translation>
    </message>
    <message>
        <source>Factory presets cannot be renamed or deleted.</source>
        <translation>Factory presets cannot be renamed or deleted.</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Recall</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Save a preset</source>
        <translation>Save a preset</translation>
    </message>
    <message>
        <source>Keeps the unit&apos;s settings of %1 as a new preset.</source>
        <translation>Keeps the unit&apos;s settings of %1 as a new preset.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Rename the preset</source>
        <translation>Rename the preset</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>Delete the preset?</source>
        <translation>Delete the preset?</translation>
    </message>
    <message>
        <source>“%1” is deleted for good.</source>
        <translation>“%1” is deleted for good.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Export the preset</source>
        <translation>Export the preset</translation>
    </message>
    <message>
        <source>KZ16 presets (*.kz16preset)</source>
        <translation>KZ16 presets (*.kz16preset)</translation>
    </message>
    <message>
        <source>Import a preset</source>
        <translation>Import a preset</translation>
    </message>
</context>
<context>
    <name>PresetsButton</name>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Presets of this page</source>
        <translation>Presets of this page</translation>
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
    <name>ScaleKeyboard</name>
    <message>
        <source>Note %1</source>
        <translation>Note %1</translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>The scene was taken, but the scenes could not be stored.</source>
        <translation>The scene was taken, but the scenes could not be stored.</translation>
    </message>
    <message>
        <source>The scene could not be taken: the same scene was saved a moment ago, or no unit answers.</source>
        <translation>The scene could not be taken: the same scene was saved a moment ago, or no unit answers.</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>Saved “%1”.</translation>
    </message>
    <message>
        <source>The scene could not be recalled.</source>
        <translation>The scene could not be recalled.</translation>
    </message>
    <message>
        <source>Recalled “%1”.</source>
        <translation>Recalled “%1”.</translation>
    </message>
    <message>
        <source>Changed “%1”.</source>
        <translation>Changed “%1”.</translation>
    </message>
    <message>
        <source>The scene could not be changed.</source>
        <translation>The scene could not be changed.</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>Deleted “%1”.</translation>
    </message>
    <message>
        <source>The scene could not be deleted.</source>
        <translation>The scene could not be deleted.</translation>
    </message>
    <message>
        <source>The console file could not be written.</source>
        <translation>The console file could not be written.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n scene(s).</source>
        <translation>
            <numerusform>Exported %n scene.</numerusform>
            <numerusform>Exported %n scenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The scenes were imported, but they could not be stored.</source>
        <translation>The scenes were imported, but they could not be stored.</translation>
    </message>
    <message>
        <source>This file is not a KZ16 console file. The scenes are as they were.</source>
        <translation>This file is not a KZ16 console file. The scenes are as they were.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n scene(s).</source>
        <translation>
            <numerusform>Imported %n scene.</numerusform>
            <numerusform>Imported %n scenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the scenes?</source>
        <translation>Replace the scenes?</translation>
    </message>
    <message numerus="yes">
        <source>Importing a console file replaces all %n scene(s) of this console.</source>
        <translation>
            <numerusform>Importing a console file replaces all %n scene of this console.</numerusform>
            <numerusform>Importing a console file replaces all %n scenes of this console.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scenes</translation>
    </message>
    <message>
        <source>SCENES</source>
        <translation>SCENES</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>No scenes yet. Set the console up for a part of your show, then save it as a scene.</source>
        <translation>No scenes yet. Set the console up for a part of your show, then save it as a scene.</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Recall</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Save a scene</source>
        <translation>Save a scene</translation>
    </message>
    <message>
        <source>Takes the console&apos;s settings from the unit as a new scene.</source>
        <translation>Takes the console&apos;s settings from the unit as a new scene.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Rename the scene</source>
        <translation>Rename the scene</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>Delete the scene?</source>
        <translation>Delete the scene?</translation>
    </message>
    <message>
        <source>“%1” is deleted for good.</source>
        <translation>“%1” is deleted for good.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>WHAT A SCENE HOLDS</source>
        <translation>WHAT A SCENE HOLDS</translation>
    </message>
    <message>
        <source>RECALLED</source>
        <translation>RECALLED</translation>
    </message>
    <message>
        <source>Pan and mic link, dynamics and EQ of both mics, voice transformer, amp simulator, both echoes, duckers, output maximizer, output delay, routing, mix-minus, monitor mixes and the unit settings.</source>
        <translation>Pan and mic link, dynamics and EQ of both mics, voice transformer, amp simulator, both echoes, duckers, output maximizer, output delay, routing, mix-minus, monitor mixes and the unit settings.</translation>
    </message>
    <message>
        <source>LEFT AS THEY ARE</source>
        <translation>LEFT AS THEY ARE</translation>
    </message>
    <message>
        <source>Levels, channel mutes, phantom power, input selects, the preset buttons, the sound pads and their reverb: a recall never changes them, so no fader jumps in the middle of a show.</source>
        <translation>Levels, channel mutes, phantom power, input selects, the preset buttons, the sound pads and their reverb: a recall never changes them, so no fader jumps in the middle of a show.</translation>
    </message>
    <message>
        <source>Export the scenes</source>
        <translation>Export the scenes</translation>
    </message>
    <message>
        <source>KZ16 console files (*.kz16)</source>
        <translation>KZ16 console files (*.kz16)</translation>
    </message>
    <message>
        <source>Import scenes</source>
        <translation>Import scenes</translation>
    </message>
    <message>
        <source>Deleted “%1”, but the scenes could not be stored.</source>
        <translation>Deleted “%1”, but the scenes could not be stored.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>USAGE STATISTICS</source>
        <translation>USAGE STATISTICS</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>Share anonymous usage statistics</translation>
    </message>
    <message>
        <source>They say which screens are used and which firmware a unit runs, never who you are.</source>
        <translation>They say which screens are used and which firmware a unit runs, never who you are.</translation>
    </message>
    <message>
        <source>PRIVACY POLICY AND LICENCE</source>
        <translation>PRIVACY POLICY AND LICENCE</translation>
    </message>
    <message>
        <source>FIRST-USE WIZARD</source>
        <translation>FIRST-USE WIZARD</translation>
    </message>
    <message>
        <source>Go through the language, the agreements, the usage statistics and the sound check once more.</source>
        <translation>Go through the language, the agreements, the usage statistics and the sound check once more.</translation>
    </message>
    <message>
        <source>Run again</source>
        <translation>Run again</translation>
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
    <message>
        <source>ONE-TAP VOICE</source>
        <translation>ONE-TAP VOICE</translation>
    </message>
    <message>
        <source>Mic 1 voice: %1</source>
        <translation>Mic 1 voice: %1</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>No audio input was found, so the sound check cannot record. Connect a microphone or the KZ16 and come back here, or skip this step.</source>
        <translation>No audio input was found, so the sound check cannot record. Connect a microphone or the KZ16 and come back here, or skip this step.</translation>
    </message>
    <message>
        <source>Recording... speak now.</source>
        <translation>Recording... speak now.</translation>
    </message>
    <message>
        <source>Playing back your recording.</source>
        <translation>Playing back your recording.</translation>
    </message>
    <message>
        <source>Listen to your recording, or record again.</source>
        <translation>Listen to your recording, or record again.</translation>
    </message>
    <message>
        <source>Press Record and speak for five seconds.</source>
        <translation>Press Record and speak for five seconds.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>MIC 1 INPUT</source>
        <translation>MIC 1 INPUT</translation>
    </message>
    <message>
        <source>Mic 1 input</source>
        <translation>Mic 1 input</translation>
    </message>
    <message>
        <source>Mic 1 phantom power</source>
        <translation>Mic 1 phantom power</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>Mic 1 level</source>
        <translation>Mic 1 level</translation>
    </message>
</context>
<context>
    <name>SoundPadFilesPage</name>
    <message>
        <source>Sound-pad files</source>
        <translation>Sound-pad files</translation>
    </message>
    <message>
        <source>Nine sound-pad files are kept at most. Delete one to save the pads again.</source>
        <translation>Nine sound-pad files are kept at most. Delete one to save the pads again.</translation>
    </message>
    <message>
        <source>Saved the pads as “%1”.</source>
        <translation>Saved the pads as “%1”.</translation>
    </message>
    <message>
        <source>The pads could not be saved as “%1”.</source>
        <translation>The pads could not be saved as “%1”.</translation>
    </message>
    <message>
        <source>Renamed “%1” to “%2”.</source>
        <translation>Renamed “%1” to “%2”.</translation>
    </message>
    <message>
        <source>“%1” could not be renamed.</source>
        <translation>“%1” could not be renamed.</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>Deleted “%1”.</translation>
    </message>
    <message>
        <source>“%1” could not be deleted.</source>
        <translation>“%1” could not be deleted.</translation>
    </message>
    <message>
        <source>Recalling “%1”…</source>
        <translation>Recalling “%1”…</translation>
    </message>
    <message>
        <source>The unit&apos;s pads are busy, so “%1” was not recalled. Try again when they are idle.</source>
        <translation>The unit&apos;s pads are busy, so “%1” was not recalled. Try again when they are idle.</translation>
    </message>
    <message>
        <source>“%1” could not be recalled.</source>
        <translation>“%1” could not be recalled.</translation>
    </message>
    <message>
        <source>Not every sound of “%1” could be put on its pad.</source>
        <translation>Not every sound of “%1” could be put on its pad.</translation>
    </message>
    <message>
        <source>Recalled “%1”.</source>
        <translation>Recalled “%1”.</translation>
    </message>
    <message>
        <source>Recalled “%1”, but the unit did not take its sounds.</source>
        <translation>Recalled “%1”, but the unit did not take its sounds.</translation>
    </message>
    <message>
        <source>Exported the sound-pad files to “%1”.</source>
        <translation>Exported the sound-pad files to “%1”.</translation>
    </message>
    <message>
        <source>The sound-pad files could not be exported to “%1”.</source>
        <translation>The sound-pad files could not be exported to “%1”.</translation>
    </message>
    <message>
        <source>Imported the sound-pad files of “%1”.</source>
        <translation>Imported the sound-pad files of “%1”.</translation>
    </message>
    <message>
        <source>“%1” is not an export of sound-pad files, or could not be read.</source>
        <translation>“%1” is not an export of sound-pad files, or could not be read.</translation>
    </message>
    <message>
        <source>Pad set %1</source>
        <translation>Pad set %1</translation>
    </message>
    <message>
        <source>Recall sound-pad file?</source>
        <translation>Recall sound-pad file?</translation>
    </message>
    <message>
        <source>The six pads&apos; names, colours, settings and sounds, and the pad reverb, are replaced with those of “%1”.</source>
        <translation>The six pads&apos; names, colours, settings and sounds, and the pad reverb, are replaced with those of “%1”.</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Recall</translation>
    </message>
    <message>
        <source>Delete sound-pad file?</source>
        <translation>Delete sound-pad file?</translation>
    </message>
    <message>
        <source>“%1” is deleted from this computer. This cannot be undone.</source>
        <translation>“%1” is deleted from this computer. This cannot be undone.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Import sound-pad files?</source>
        <translation>Import sound-pad files?</translation>
    </message>
    <message>
        <source>The %1 sound-pad files listed here are deleted and replaced with those in “%2”.</source>
        <translation>The %1 sound-pad files listed here are deleted and replaced with those in “%2”.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Whole pad sets for your shows: the six pads&apos; names, colours, settings and sounds, with the pad reverb.</source>
        <translation>Whole pad sets for your shows: the six pads&apos; names, colours, settings and sounds, with the pad reverb.</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FILES</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 sound-pad files</source>
        <translation>%1 of %2 sound-pad files</translation>
    </message>
    <message>
        <source>Offline, a recall changes the pads on this computer only: when a KZ16 connects, its own pads replace any that differ. Recall the file again once the unit is connected.</source>
        <translation>Offline, a recall changes the pads on this computer only: when a KZ16 connects, its own pads replace any that differ. Recall the file again once the unit is connected.</translation>
    </message>
    <message>
        <source>Save current pads…</source>
        <translation>Save current pads…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>No sound-pad files yet. Save the current pads to keep them for another show.</source>
        <translation>No sound-pad files yet. Save the current pads to keep them for another show.</translation>
    </message>
    <message>
        <source>Recall…</source>
        <translation>Recall…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>Sound-pad files (*.kz16pad)</source>
        <translation>Sound-pad files (*.kz16pad)</translation>
    </message>
    <message>
        <source>Export sound-pad files</source>
        <translation>Export sound-pad files</translation>
    </message>
    <message>
        <source>Import sound-pad files</source>
        <translation>Import sound-pad files</translation>
    </message>
    <message>
        <source>Save the pads</source>
        <translation>Save the pads</translation>
    </message>
    <message>
        <source>Rename sound-pad file</source>
        <translation>Rename sound-pad file</translation>
    </message>
    <message>
        <source>The six pads&apos; names, colours, settings and sounds, and the pad reverb, are kept under this title.</source>
        <translation>The six pads&apos; names, colours, settings and sounds, and the pad reverb, are kept under this title.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITLE</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Recalled “%1”. %2</source>
        <translation>Recalled “%1”. %2</translation>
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
    <message>
        <source>NO SOUND</source>
        <translation>NO SOUND</translation>
    </message>
    <message>
        <source>EDIT SOUND</source>
        <translation>EDIT SOUND</translation>
    </message>
    <message>
        <source>Edit the sound of pad %1</source>
        <translation>Edit the sound of pad %1</translation>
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
    <name>TrimEditor</name>
    <message>
        <source>This file is too long</source>
        <translation>This file is too long</translation>
    </message>
    <message>
        <source>%1 lasts 31 minutes or longer. Choose a shorter file: a pad holds a few seconds.</source>
        <translation>%1 lasts 31 minutes or longer. Choose a shorter file: a pad holds a few seconds.</translation>
    </message>
    <message>
        <source>This file cannot be used</source>
        <translation>This file cannot be used</translation>
    </message>
    <message>
        <source>%1 is not a WAV, FLAC or MP3 sound that the editor can read, or it is damaged.</source>
        <translation>%1 is not a WAV, FLAC or MP3 sound that the editor can read, or it is damaged.</translation>
    </message>
    <message>
        <source>Sound of pad %1</source>
        <translation>Sound of pad %1</translation>
    </message>
    <message>
        <source>The sound was not put on the pad</source>
        <translation>The sound was not put on the pad</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>No audio input</source>
        <translation>No audio input</translation>
    </message>
    <message>
        <source>Nothing can be recorded: this computer has no working audio input. Connect a microphone or choose an input in the system&apos;s sound settings, then try again.</source>
        <translation>Nothing can be recorded: this computer has no working audio input. Connect a microphone or choose an input in the system&apos;s sound settings, then try again.</translation>
    </message>
    <message>
        <source>The waveform cannot be drawn</source>
        <translation>The waveform cannot be drawn</translation>
    </message>
    <message>
        <source>Import a sound</source>
        <translation>Import a sound</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.mp3)</source>
        <translation>Sound files (*.wav *.flac *.mp3)</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>WAV files (*.wav)</translation>
    </message>
    <message>
        <source>FLAC files (*.flac)</source>
        <translation>FLAC files (*.flac)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 files (*.mp3)</translation>
    </message>
    <message>
        <source>Trim editor</source>
        <translation>Trim editor</translation>
    </message>
    <message>
        <source>PAD</source>
        <translation>PAD</translation>
    </message>
    <message>
        <source>Edit pad %1</source>
        <translation>Edit pad %1</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>Import file…</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Record 5 s</source>
        <translation>Record 5 s</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>ZOOM</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>The pads are busy: a transfer runs or the unit is using them.</source>
        <translation>The pads are busy: a transfer runs or the unit is using them.</translation>
    </message>
    <message>
        <source>A pad holds at most %1 s: move the handles closer.</source>
        <translation>A pad holds at most %1 s: move the handles closer.</translation>
    </message>
    <message>
        <source>Apply to pad %1</source>
        <translation>Apply to pad %1</translation>
    </message>
    <message>
        <source>Recording… %1 s</source>
        <translation>Recording… %1 s</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importing %1…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PAD %1</source>
        <translation>PAD %1</translation>
    </message>
    <message>
        <source>Pad %1 has no sound yet. Import a WAV, FLAC or MP3 file, or record up to 5 seconds.</source>
        <translation>Pad %1 has no sound yet. Import a WAV, FLAC or MP3 file, or record up to 5 seconds.</translation>
    </message>
    <message>
        <source>End of the sound kept</source>
        <translation>End of the sound kept</translation>
    </message>
    <message>
        <source>Start of the sound kept</source>
        <translation>Start of the sound kept</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>END</source>
        <translation>END</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>LENGTH</translation>
    </message>
    <message>
        <source>Saved. The unit takes it when it connects.</source>
        <translation>Saved. The unit takes it when it connects.</translation>
    </message>
    <message>
        <source>Sent to pad %1.</source>
        <translation>Sent to pad %1.</translation>
    </message>
    <message>
        <source>Asking the unit for its pads…</source>
        <translation>Asking the unit for its pads…</translation>
    </message>
    <message>
        <source>Sending to pad %1…</source>
        <translation>Sending to pad %1…</translation>
    </message>
    <message>
        <source>Transfer to the unit</source>
        <translation>Transfer to the unit</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Input level</translation>
    </message>
    <message>
        <source>No audio output</source>
        <translation>No audio output</translation>
    </message>
    <message>
        <source>Nothing can be played: this computer has no working audio output. Connect speakers or headphones or choose an output in the system&apos;s sound settings, then try again.</source>
        <translation>Nothing can be played: this computer has no working audio output. Connect speakers or headphones or choose an output in the system&apos;s sound settings, then try again.</translation>
    </message>
    <message>
        <source>The sound cannot be played</source>
        <translation>The sound cannot be played</translation>
    </message>
    <message>
        <source>The part kept could not be written to this computer&apos;s cache folder.</source>
        <translation>The part kept could not be written to this computer&apos;s cache folder.</translation>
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
    <name>VoicePage</name>
    <message>
        <source>VOICE TRANSFORMER</source>
        <translation>VOICE TRANSFORMER</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Voice transformer</source>
        <translation>Voice transformer</translation>
    </message>
    <message>
        <source>Harmony and the voice effect act on Mic 1 while this is on. Pairing the two mics turns it off.</source>
        <translation>Harmony and the voice effect act on Mic 1 while this is on. Pairing the two mics turns it off.</translation>
    </message>
    <message>
        <source>HARMONY</source>
        <translation>HARMONY</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Harmony</translation>
    </message>
    <message>
        <source>TRANSPOSE</source>
        <translation>TRANSPOSE</translation>
    </message>
    <message>
        <source>Harmony transpose, in cents</source>
        <translation>Harmony transpose, in cents</translation>
    </message>
    <message>
        <source>FORMANT</source>
        <translation>FORMANT</translation>
    </message>
    <message>
        <source>Harmony formant</source>
        <translation>Harmony formant</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>Harmony level</source>
        <translation>Harmony level</translation>
    </message>
    <message>
        <source>CORRECTION</source>
        <translation>CORRECTION</translation>
    </message>
    <message>
        <source>Harmony pitch correction</source>
        <translation>Harmony pitch correction</translation>
    </message>
    <message>
        <source>Transpose in cents: 1200 is one octave.</source>
        <translation>Transpose in cents: 1200 is one octave.</translation>
    </message>
    <message>
        <source>VOICE EFFECT</source>
        <translation>VOICE EFFECT</translation>
    </message>
    <message>
        <source>Voice effect</source>
        <translation>Voice effect</translation>
    </message>
    <message>
        <source>Voice effect type</source>
        <translation>Voice effect type</translation>
    </message>
    <message>
        <source>PITCH 1</source>
        <translation>PITCH 1</translation>
    </message>
    <message>
        <source>Pitch of voice 1, in semitones</source>
        <translation>Pitch of voice 1, in semitones</translation>
    </message>
    <message>
        <source>FINE 1</source>
        <translation>FINE 1</translation>
    </message>
    <message>
        <source>Fine pitch of voice 1</source>
        <translation>Fine pitch of voice 1</translation>
    </message>
    <message>
        <source>LEVEL 1</source>
        <translation>LEVEL 1</translation>
    </message>
    <message>
        <source>Level of voice 1</source>
        <translation>Level of voice 1</translation>
    </message>
    <message>
        <source>PITCH 2</source>
        <translation>PITCH 2</translation>
    </message>
    <message>
        <source>Pitch of voice 2, in semitones</source>
        <translation>Pitch of voice 2, in semitones</translation>
    </message>
    <message>
        <source>FINE 2</source>
        <translation>FINE 2</translation>
    </message>
    <message>
        <source>Fine pitch of voice 2</source>
        <translation>Fine pitch of voice 2</translation>
    </message>
    <message>
        <source>LEVEL 2</source>
        <translation>LEVEL 2</translation>
    </message>
    <message>
        <source>Level of voice 2</source>
        <translation>Level of voice 2</translation>
    </message>
    <message>
        <source>CUT-OFF</source>
        <translation>CUT-OFF</translation>
    </message>
    <message>
        <source>Radio voice cut-off</source>
        <translation>Radio voice cut-off</translation>
    </message>
    <message>
        <source>DRIVE</source>
        <translation>DRIVE</translation>
    </message>
    <message>
        <source>Radio voice drive</source>
        <translation>Radio voice drive</translation>
    </message>
    <message>
        <source>LOW-PASS</source>
        <translation>LOW-PASS</translation>
    </message>
    <message>
        <source>Radio voice low-pass cut-off</source>
        <translation>Radio voice low-pass cut-off</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>SPEED</translation>
    </message>
    <message>
        <source>Tremolo speed</source>
        <translation>Tremolo speed</translation>
    </message>
    <message>
        <source>DEPTH</source>
        <translation>DEPTH</translation>
    </message>
    <message>
        <source>Tremolo depth</source>
        <translation>Tremolo depth</translation>
    </message>
    <message>
        <source>MIX</source>
        <translation>MIX</translation>
    </message>
    <message>
        <source>Pitch fix mix level</source>
        <translation>Pitch fix mix level</translation>
    </message>
    <message>
        <source>Pitch fix correction</source>
        <translation>Pitch fix correction</translation>
    </message>
    <message>
        <source>Corrects to the notes lit on the keyboard below.</source>
        <translation>Corrects to the notes lit on the keyboard below.</translation>
    </message>
    <message>
        <source>KEY AND SCALE</source>
        <translation>KEY AND SCALE</translation>
    </message>
    <message>
        <source>IN USE</source>
        <translation>IN USE</translation>
    </message>
    <message>
        <source>USED BY HARMONY AND PITCH FIX</source>
        <translation>USED BY HARMONY AND PITCH FIX</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>KEY</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>SCALE</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTES</translation>
    </message>
    <message>
        <source>A key and scale light their notes. Switching a note by hand makes the scale Custom.</source>
        <translation>A key and scale light their notes. Switching a note by hand makes the scale Custom.</translation>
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
