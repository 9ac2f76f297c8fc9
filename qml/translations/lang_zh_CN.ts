<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AboutPopup</name>
    <message>
        <source>VERSION</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>PRIVACY POLICY</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>LICENCE AGREEMENT</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>USAGE DATA</source>
        <translation>使用数据</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>发送匿名使用统计信息</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>Welcome to KZ16 Controller</source>
        <translation>欢迎使用 KZ16 Controller</translation>
    </message>
    <message>
        <source>Updated terms</source>
        <translation>条款已更新</translation>
    </message>
    <message>
        <source>Before you start, please accept the privacy policy and the licence agreement of KZ16 Controller.</source>
        <translation>开始使用前，请接受 KZ16 Controller 的隐私政策和许可协议。</translation>
    </message>
    <message>
        <source>The terms have changed since you last accepted them. Please accept the current versions to go on.</source>
        <translation>自您上次接受以来，条款已有变更。请接受最新版本以继续使用。</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Licence agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>UPDATED</source>
        <translation>已更新</translation>
    </message>
</context>
<context>
    <name>ChannelStrip</name>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Phantom power</source>
        <translation>幻象电源</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>PAN</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>声像</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>MUTE</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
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
        <translation>%1 电平</translation>
    </message>
</context>
<context>
    <name>DeviceStatusBar</name>
    <message>
        <source>No device</source>
        <translation>无设备</translation>
    </message>
    <message>
        <source>Virtual device</source>
        <translation>虚拟设备</translation>
    </message>
    <message>
        <source>KZ16 connected</source>
        <translation>KZ16 已连接</translation>
    </message>
    <message>
        <source>KZ16 lost</source>
        <translation>KZ16 连接中断</translation>
    </message>
    <message>
        <source>KZ16 not ready</source>
        <translation>KZ16 未就绪</translation>
    </message>
    <message>
        <source>Waiting for a device</source>
        <translation>正在等待设备连接</translation>
    </message>
    <message>
        <source>Offline — no KZ16 on USB</source>
        <translation>离线 — 未通过 USB 连接 KZ16</translation>
    </message>
    <message>
        <source>CONTROLLER</source>
        <translation>CONTROLLER</translation>
    </message>
    <message>
        <source>FIRMWARE</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>METERS</source>
        <translation>电平表</translation>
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
        <translation>关于</translation>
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
        <translation>衰减</translation>
    </message>
    <message>
        <source>Dimmer level</source>
        <translation>衰减电平</translation>
    </message>
    <message>
        <source>MONITOR OUT</source>
        <translation>MONITOR OUT</translation>
    </message>
    <message>
        <source>Monitor output level</source>
        <translation>监听输出电平</translation>
    </message>
    <message>
        <source>MASTER MUTE</source>
        <translation>MASTER MUTE</translation>
    </message>
    <message>
        <source>Master mute</source>
        <translation>主静音</translation>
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
