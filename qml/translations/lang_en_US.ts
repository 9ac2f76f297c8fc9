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
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Phantom power</source>
        <translation>Phantom power</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>PAN</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>MUTE</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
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
        <source>Offline — no KZ16 on USB</source>
        <translation>Offline — no KZ16 on USB</translation>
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
        <source>METERS</source>
        <translation>METERS</translation>
    </message>
    <message>
        <source>PRE</source>
        <translation>PRE</translation>
    </message>
    <message>
        <source>POST</source>
        <translation>POST</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>KZ16 #%1</source>
        <translation>KZ16 #%1</translation>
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
</context>
<context>
    <name>main</name>
    <message>
        <source>KZ16 Controller</source>
        <translation>KZ16 Controller</translation>
    </message>
</context>
</TS>
