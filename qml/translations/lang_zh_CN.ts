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
        <translation>发送匿名使用统计</translation>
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
    <message>
        <source>UNIT</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>None connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>FIRMWARE</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>USB DRIVER</source>
        <translation>USB 驱动程序</translation>
    </message>
    <message>
        <source>About KZ16 Controller</source>
        <translation>关于 KZ16 Controller</translation>
    </message>
    <message>
        <source>MAIN PROGRAM</source>
        <translation>主程序</translation>
    </message>
    <message>
        <source>BOOT LOADER</source>
        <translation>引导程序</translation>
    </message>
    <message>
        <source>SOUND PADS</source>
        <translation>打击垫</translation>
    </message>
</context>
<context>
    <name>AgreementDocuments</name>
    <message>
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>KZ16 Controller works on your computer. It reads and changes the settings of the KZ16 units you connect, and keeps your presets, scenes, console files and sound-pad files in your own folders. None of these leave your computer.</source>
        <translation>KZ16 Controller 在您的计算机上运行。它读取并更改您所连接的 KZ16 的设置，并将您的预设、场景、调音台文件和打击垫文件保存在您自己的文件夹中。这些内容都不会离开您的计算机。</translation>
    </message>
    <message>
        <source>Usage statistics are sent only when you turn them on. They say which screens are opened, which firmware version a connected unit runs and how the program is set up; they hold no names, no files, no recordings and nothing that identifies you. You can turn them off at any time in Settings.</source>
        <translation>仅当您开启时才会发送使用统计。其中包括打开了哪些界面、所连接设备的固件版本以及程序的设置方式；不包含姓名、文件、录音或任何可识别您身份的信息。您可以随时在设置中关闭。</translation>
    </message>
    <message>
        <source>The sound check of the first-use wizard records a few seconds from your microphone into a file on your computer, so that you can listen to it. The recording is not sent anywhere and is replaced by the next one.</source>
        <translation>首次使用向导中的声音检查会将麦克风的几秒钟声音录制到您计算机上的文件中，以便您回放。录音不会发送到任何地方，并会被下一次录音替换。</translation>
    </message>
    <message>
        <source>A firmware update sends the firmware that comes with this program to your unit over USB. Nothing is downloaded.</source>
        <translation>固件更新会通过 USB 将本程序附带的固件发送到您的设备，不会下载任何内容。</translation>
    </message>
    <message>
        <source>Licence agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>You may install and use KZ16 Controller on any number of computers to control KZ16 units, for yourself or for your organisation.</source>
        <translation>您可以为自己或您的组织在任意数量的计算机上安装和使用 KZ16 Controller 来控制 KZ16。</translation>
    </message>
    <message>
        <source>You may not sell the program, change it and hand it on, or take it apart to use its parts elsewhere. The firmware it carries may only be installed on KZ16 units.</source>
        <translation>您不得出售本程序、修改后转发，或拆解后将其部分用于其他用途。其附带的固件只能安装在 KZ16 上。</translation>
    </message>
    <message>
        <source>The program is given as it is. We take care that it works well, but we cannot promise that it is free of faults, and we are not liable for losses that come from using it, as far as the law allows. Keep copies of your files and do not unplug a unit during a firmware update.</source>
        <translation>本程序按原样提供。我们尽力确保其良好运行，但无法保证没有缺陷；在法律允许的范围内，我们不对使用本程序造成的损失承担责任。请保留文件副本，并且不要在固件更新期间拔下设备。</translation>
    </message>
    <message>
        <source>The program uses open-source libraries, each under its own licence; their notices come with the program.</source>
        <translation>本程序使用了开源库，各自遵循其许可证；相关声明随程序一同提供。</translation>
    </message>
</context>
<context>
    <name>AgreementViewer</name>
    <message>
        <source>UPDATED</source>
        <translation>已更新</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>AmpPage</name>
    <message>
        <source>AMP</source>
        <translation>音箱头</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Amp simulator</source>
        <translation>音箱模拟器</translation>
    </message>
    <message>
        <source>CHANNEL</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Amp channel</source>
        <translation>音箱通道</translation>
    </message>
    <message>
        <source>GAIN</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Amp gain</source>
        <translation>音箱增益</translation>
    </message>
    <message>
        <source>BASS</source>
        <translation>低音</translation>
    </message>
    <message>
        <source>Amp bass</source>
        <translation>音箱低音</translation>
    </message>
    <message>
        <source>MIDDLE</source>
        <translation>中音</translation>
    </message>
    <message>
        <source>Amp middle</source>
        <translation>音箱中音</translation>
    </message>
    <message>
        <source>TREBLE</source>
        <translation>高音</translation>
    </message>
    <message>
        <source>Amp treble</source>
        <translation>音箱高音</translation>
    </message>
    <message>
        <source>PRESENCE</source>
        <translation>临场感</translation>
    </message>
    <message>
        <source>Amp presence</source>
        <translation>音箱临场感</translation>
    </message>
    <message>
        <source>MASTER</source>
        <translation>总音量</translation>
    </message>
    <message>
        <source>Amp master</source>
        <translation>音箱总音量</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Amp output level</source>
        <translation>音箱输出电平</translation>
    </message>
    <message>
        <source>CABINET</source>
        <translation>箱体</translation>
    </message>
    <message>
        <source>SPEAKER CABINET</source>
        <translation>扬声器箱体</translation>
    </message>
    <message>
        <source>Speaker cabinet</source>
        <translation>扬声器箱体</translation>
    </message>
    <message>
        <source>NO CABINET</source>
        <translation>无箱体</translation>
    </message>
    <message>
        <source>MIC POSITION</source>
        <translation>话筒位置</translation>
    </message>
    <message>
        <source>Microphone position</source>
        <translation>话筒位置</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>空气感</translation>
    </message>
    <message>
        <source>Room air around the cabinet</source>
        <translation>箱体周围的空气感</translation>
    </message>
    <message>
        <source>INSTRUMENT INPUT</source>
        <translation>乐器输入</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Instrument input level</source>
        <translation>乐器输入电平</translation>
    </message>
    <message>
        <source>MAX OUT</source>
        <translation>最大输出</translation>
    </message>
    <message>
        <source>Instrument input&apos;s highest output</source>
        <translation>乐器输入的最大输出</translation>
    </message>
    <message>
        <source>Pairing the two mics turns the amp simulator off.</source>
        <translation>将两支麦克风配对会关闭音箱模拟器。</translation>
    </message>
</context>
<context>
    <name>AskDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ChannelStrip</name>
    <message>
        <source>PAN</source>
        <translation>声像</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>STEREO %1</source>
        <translation>立体声 %1</translation>
    </message>
    <message>
        <source>MIC %1</source>
        <translation>麦克风 %1</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 电平</translation>
    </message>
    <message>
        <source>%1 input</source>
        <translation>%1 输入</translation>
    </message>
    <message>
        <source>%1 phantom power</source>
        <translation>%1 幻象电源</translation>
    </message>
    <message>
        <source>TO STREAM</source>
        <translation>推流</translation>
    </message>
    <message>
        <source>%1 to the streaming mix</source>
        <translation>%1 送往推流混音</translation>
    </message>
    <message>
        <source>HEADSET GAIN</source>
        <translation>耳麦增益</translation>
    </message>
    <message>
        <source>Headset gain</source>
        <translation>耳麦增益</translation>
    </message>
    <message>
        <source>%1 pan</source>
        <translation>%1 声像</translation>
    </message>
    <message>
        <source>%1 mute</source>
        <translation>%1 静音</translation>
    </message>
    <message>
        <source>MIC PAIR</source>
        <translation>麦克风配对</translation>
    </message>
    <message>
        <source>Pair Mic 1 and Mic 2</source>
        <translation>将麦克风 1 与麦克风 2 配对</translation>
    </message>
</context>
<context>
    <name>CompGraph</name>
    <message>
        <source>INPUT dB</source>
        <translation>输入 dB</translation>
    </message>
    <message>
        <source>OUTPUT dB</source>
        <translation>输出 dB</translation>
    </message>
</context>
<context>
    <name>ConsoleFilesPage</name>
    <message>
        <source>Saved “%1”.</source>
        <translation>已保存“%1”。</translation>
    </message>
    <message>
        <source>The scenes were loaded, but they could not be stored.</source>
        <translation>场景已载入,但无法存储。</translation>
    </message>
    <message>
        <source>“%1” could not be read. The scenes are as they were.</source>
        <translation>无法读取“%1”。场景保持不变。</translation>
    </message>
    <message numerus="yes">
        <source>Loaded “%1”: %n scene(s).</source>
        <translation>
            <numerusform>已载入“%1”:%n 个场景。</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>已删除“%1”。</translation>
    </message>
    <message>
        <source>“%1” could not be deleted.</source>
        <translation>无法删除“%1”。</translation>
    </message>
    <message>
        <source>Replace the console file?</source>
        <translation>替换此调音台文件?</translation>
    </message>
    <message>
        <source>A console file named “%1” exists already.</source>
        <translation>已有名为“%1”的调音台文件。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Console files</source>
        <translation>调音台文件</translation>
    </message>
    <message>
        <source>CONSOLE FILES</source>
        <translation>调音台文件</translation>
    </message>
    <message numerus="yes">
        <source>A console file keeps every scene of the console. The console has %n scene(s) now.</source>
        <translation>
            <numerusform>调音台文件保存调音台的全部场景。当前共有 %n 个场景。</numerusform>
        </translation>
    </message>
    <message>
        <source>No console files yet. Save the scenes of a show as a console file to keep them for later.</source>
        <translation>还没有调音台文件。将演出的场景保存为调音台文件,以便日后使用。</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>载入…</translation>
    </message>
    <message>
        <source>Replace the scenes?</source>
        <translation>替换场景?</translation>
    </message>
    <message numerus="yes">
        <source>Loading “%1” replaces all %n scene(s) of this console.</source>
        <translation>
            <numerusform>载入“%1”将替换此调音台的全部 %n 个场景。</numerusform>
        </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>载入</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Save a console file</source>
        <translation>保存调音台文件</translation>
    </message>
    <message numerus="yes">
        <source>Keeps all %n scene(s) of this console under a name.</source>
        <translation>
            <numerusform>以一个名称保存此调音台的全部 %n 个场景。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>删除…</translation>
    </message>
    <message>
        <source>Delete the console file?</source>
        <translation>删除此调音台文件?</translation>
    </message>
    <message>
        <source>“%1” is deleted for good.</source>
        <translation>“%1”将被永久删除。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The console file “%1” could not be written. A name may not hold a slash or begin with a dot.</source>
        <translation>无法写入调音台文件“%1”。名称不能包含斜杠,也不能以点开头。</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>‹ BACK</source>
        <translation>‹ 返回</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>返回%1</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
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
        <source>Input meters, before the fader</source>
        <translation>推子前的输入电平</translation>
    </message>
    <message>
        <source>POST</source>
        <translation>POST</translation>
    </message>
    <message>
        <source>Meters after the fader</source>
        <translation>推子后的电平</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsPage</name>
    <message>
        <source>FOOT SWITCH</source>
        <translation>脚踏开关</translation>
    </message>
    <message>
        <source>A PRESS OF THE FOOT SWITCH</source>
        <translation>踩下脚踏开关时</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>脚踏开关</translation>
    </message>
    <message>
        <source>LAMPS</source>
        <translation>指示灯</translation>
    </message>
    <message>
        <source>BRIGHTNESS OF THE UNIT&apos;S LAMPS</source>
        <translation>本机指示灯亮度</translation>
    </message>
    <message>
        <source>Lamp brightness</source>
        <translation>指示灯亮度</translation>
    </message>
    <message>
        <source>MUTE SAFE</source>
        <translation>静音保护</translation>
    </message>
    <message>
        <source>The channels lit here keep sounding while MASTER MUTE is on.</source>
        <translation>此处点亮的通道在 MASTER MUTE 开启时仍继续发声。</translation>
    </message>
    <message>
        <source>MIC 1</source>
        <translation>麦克风 1</translation>
    </message>
    <message>
        <source>MIC 2</source>
        <translation>麦克风 2</translation>
    </message>
    <message>
        <source>STEREO 1</source>
        <translation>立体声 1</translation>
    </message>
    <message>
        <source>STEREO 2</source>
        <translation>立体声 2</translation>
    </message>
    <message>
        <source>STEREO 3</source>
        <translation>立体声 3</translation>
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
        <translation>%1 静音保护</translation>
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
        <source>KZ16 #%1</source>
        <translation>KZ16 #%1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Scenes, files, firmware update, settings and about (F10)</source>
        <translation>场景、文件、固件更新、设置和关于 (F10)</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Pad transfer %1 %</source>
        <translation>打击垫传输 %1 %</translation>
    </message>
</context>
<context>
    <name>DuckersPage</name>
    <message>
        <source>STEREO %1 DUCKER</source>
        <translation>立体声 %1 闪避器</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Stereo %1 ducker</source>
        <translation>立体声 %1 闪避器</translation>
    </message>
    <message>
        <source>DUCKS</source>
        <translation>压低的输入</translation>
    </message>
    <message>
        <source>Input the stereo %1 ducker lowers</source>
        <translation>立体声 %1 闪避器压低的输入</translation>
    </message>
    <message>
        <source>BOTH</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Stereo %1 ducker threshold</source>
        <translation>立体声 %1 闪避器阈值</translation>
    </message>
    <message>
        <source>RANGE</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Stereo %1 ducker range</source>
        <translation>立体声 %1 闪避器范围</translation>
    </message>
    <message>
        <source>ATTACK</source>
        <translation>起音</translation>
    </message>
    <message>
        <source>Stereo %1 ducker attack</source>
        <translation>立体声 %1 闪避器起音</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Stereo %1 ducker hold</source>
        <translation>立体声 %1 闪避器保持</translation>
    </message>
    <message>
        <source>DECAY</source>
        <translation>衰减</translation>
    </message>
    <message>
        <source>Stereo %1 ducker decay</source>
        <translation>立体声 %1 闪避器衰减</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>输出</translation>
    </message>
</context>
<context>
    <name>DynamicsPage</name>
    <message>
        <source>MIC %1 DYNAMICS</source>
        <translation>麦克风 %1 动态</translation>
    </message>
    <message>
        <source>EQ ›</source>
        <translation>EQ ›</translation>
    </message>
    <message>
        <source>Mic %1 EQ</source>
        <translation>麦克风 %1 EQ</translation>
    </message>
    <message>
        <source>DYNAMICS + EQ</source>
        <translation>动态 + EQ</translation>
    </message>
    <message>
        <source>Mic %1 dynamics and EQ</source>
        <translation>麦克风 %1 动态与 EQ</translation>
    </message>
    <message>
        <source>Mic %1 dynamics and EQ link</source>
        <translation>麦克风 %1 动态与 EQ 联动</translation>
    </message>
    <message>
        <source>Mic 2 is paired with Mic 1: its dynamics follow Mic 1 and are read-only here.</source>
        <translation>麦克风 2 已与麦克风 1 配对：其动态跟随麦克风 1，此处只读。</translation>
    </message>
    <message>
        <source>COMPRESSOR</source>
        <translation>压缩器</translation>
    </message>
    <message>
        <source>COMPANDER H</source>
        <translation>压扩器 H</translation>
    </message>
    <message>
        <source>COMPANDER S</source>
        <translation>压扩器 S</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Mic %1 compressor</source>
        <translation>麦克风 %1 压缩器</translation>
    </message>
    <message>
        <source>GR</source>
        <translation>GR</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Mic %1 dynamics type</source>
        <translation>麦克风 %1 动态类型</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Mic %1 compressor threshold</source>
        <translation>麦克风 %1 压缩器 阈值</translation>
    </message>
    <message>
        <source>RATIO</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>Mic %1 compressor ratio</source>
        <translation>麦克风 %1 压缩器 比率</translation>
    </message>
    <message>
        <source>ATTACK</source>
        <translation>起音</translation>
    </message>
    <message>
        <source>Mic %1 compressor attack</source>
        <translation>麦克风 %1 压缩器 起音</translation>
    </message>
    <message>
        <source>RELEASE</source>
        <translation>释放</translation>
    </message>
    <message>
        <source>Mic %1 compressor release</source>
        <translation>麦克风 %1 压缩器 释放</translation>
    </message>
    <message>
        <source>KNEE</source>
        <translation>拐点</translation>
    </message>
    <message>
        <source>Mic %1 compressor knee</source>
        <translation>麦克风 %1 压缩器 拐点</translation>
    </message>
    <message>
        <source>OUT GAIN</source>
        <translation>输出增益</translation>
    </message>
    <message>
        <source>Mic %1 compressor out gain</source>
        <translation>麦克风 %1 压缩器 输出增益</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>MAKE-UP</source>
        <translation>补偿</translation>
    </message>
    <message>
        <source>Mic %1 automatic make-up gain</source>
        <translation>麦克风 %1 自动补偿增益</translation>
    </message>
    <message>
        <source>Mic %1 compander H threshold</source>
        <translation>麦克风 %1 压扩器 H 阈值</translation>
    </message>
    <message>
        <source>Mic %1 compander H ratio</source>
        <translation>麦克风 %1 压扩器 H 比率</translation>
    </message>
    <message>
        <source>Mic %1 compander H attack</source>
        <translation>麦克风 %1 压扩器 H 起音</translation>
    </message>
    <message>
        <source>Mic %1 compander H release</source>
        <translation>麦克风 %1 压扩器 H 释放</translation>
    </message>
    <message>
        <source>Mic %1 compander H out gain</source>
        <translation>麦克风 %1 压扩器 H 输出增益</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Mic %1 compander H width</source>
        <translation>麦克风 %1 压扩器 H 宽度</translation>
    </message>
    <message>
        <source>Mic %1 compander S threshold</source>
        <translation>麦克风 %1 压扩器 S 阈值</translation>
    </message>
    <message>
        <source>Mic %1 compander S ratio</source>
        <translation>麦克风 %1 压扩器 S 比率</translation>
    </message>
    <message>
        <source>Mic %1 compander S attack</source>
        <translation>麦克风 %1 压扩器 S 起音</translation>
    </message>
    <message>
        <source>Mic %1 compander S release</source>
        <translation>麦克风 %1 压扩器 S 释放</translation>
    </message>
    <message>
        <source>Mic %1 compander S out gain</source>
        <translation>麦克风 %1 压扩器 S 输出增益</translation>
    </message>
    <message>
        <source>Mic %1 compander S width</source>
        <translation>麦克风 %1 压扩器 S 宽度</translation>
    </message>
    <message>
        <source>GATE</source>
        <translation>噪声门</translation>
    </message>
    <message>
        <source>Mic %1 gate</source>
        <translation>麦克风 %1 噪声门</translation>
    </message>
    <message>
        <source>Mic %1 gate threshold</source>
        <translation>麦克风 %1 噪声门 阈值</translation>
    </message>
    <message>
        <source>RANGE</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Mic %1 gate range</source>
        <translation>麦克风 %1 噪声门 范围</translation>
    </message>
    <message>
        <source>Mic %1 gate attack</source>
        <translation>麦克风 %1 噪声门 起音</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Mic %1 gate hold</source>
        <translation>麦克风 %1 噪声门 保持</translation>
    </message>
    <message>
        <source>DECAY</source>
        <translation>衰减</translation>
    </message>
    <message>
        <source>Mic %1 gate decay</source>
        <translation>麦克风 %1 噪声门 衰减</translation>
    </message>
    <message>
        <source>DYN/EQ LINK</source>
        <translation>动态/EQ 联动</translation>
    </message>
</context>
<context>
    <name>EQGraph</name>
    <message>
        <source>FREQUENCY Hz</source>
        <translation>频率 Hz</translation>
    </message>
    <message>
        <source>GAIN dB</source>
        <translation>增益 dB</translation>
    </message>
</context>
<context>
    <name>EchoPage</name>
    <message>
        <source>FX2 ECHO</source>
        <translation>FX2 回声</translation>
    </message>
    <message>
        <source>FX1 ECHO</source>
        <translation>FX1 回声</translation>
    </message>
    <message>
        <source>STEREO</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>Stereo echo</source>
        <translation>立体声回声</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>FX2 echo</source>
        <translation>FX2 回声</translation>
    </message>
    <message>
        <source>FX1 echo</source>
        <translation>FX1 回声</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>Echo level of the current type</source>
        <translation>当前类型的回声电平</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Echo type</source>
        <translation>回声类型</translation>
    </message>
    <message>
        <source>LEVEL PER TYPE</source>
        <translation>各类型电平</translation>
    </message>
    <message>
        <source>REVERB</source>
        <translation>混响</translation>
    </message>
    <message>
        <source>Echo level with the reverb type</source>
        <translation>混响类型的回声电平</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Echo level with the delay type</source>
        <translation>延迟类型的回声电平</translation>
    </message>
    <message>
        <source>DELAY → REVERB</source>
        <translation>延迟 → 混响</translation>
    </message>
    <message>
        <source>Echo level with the delay into reverb type</source>
        <translation>延迟→混响类型的回声电平</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Delay time</source>
        <translation>延迟时间</translation>
    </message>
    <message>
        <source>FEEDBACK</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Delay feedback</source>
        <translation>延迟反馈</translation>
    </message>
    <message>
        <source>HIGH RATIO</source>
        <translation>高频比</translation>
    </message>
    <message>
        <source>Delay high-frequency ratio</source>
        <translation>延迟高频比</translation>
    </message>
    <message>
        <source>DELAY LEVEL</source>
        <translation>延迟电平</translation>
    </message>
    <message>
        <source>Delay level</source>
        <translation>延迟电平</translation>
    </message>
    <message>
        <source>Reverb type</source>
        <translation>混响类型</translation>
    </message>
    <message>
        <source>Reverb time</source>
        <translation>混响时间</translation>
    </message>
    <message>
        <source>PRE-DELAY</source>
        <translation>预延迟</translation>
    </message>
    <message>
        <source>Reverb pre-delay</source>
        <translation>混响预延迟</translation>
    </message>
    <message>
        <source>Reverb high-frequency ratio</source>
        <translation>混响高频比</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Reverb density</source>
        <translation>混响密度</translation>
    </message>
    <message>
        <source>DIFFUSION</source>
        <translation>扩散</translation>
    </message>
    <message>
        <source>Reverb diffusion</source>
        <translation>混响扩散</translation>
    </message>
    <message>
        <source>LOW CUT</source>
        <translation>低切</translation>
    </message>
    <message>
        <source>Reverb high-pass filter</source>
        <translation>混响高通滤波器</translation>
    </message>
    <message>
        <source>HIGH CUT</source>
        <translation>高切</translation>
    </message>
    <message>
        <source>Reverb low-pass filter</source>
        <translation>混响低通滤波器</translation>
    </message>
    <message>
        <source>REVERB LEVEL</source>
        <translation>混响电平</translation>
    </message>
    <message>
        <source>Reverb level</source>
        <translation>混响电平</translation>
    </message>
    <message>
        <source>METERS</source>
        <translation>电平表</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>MIX</source>
        <translation>混合</translation>
    </message>
</context>
<context>
    <name>EffectsSection</name>
    <message>
        <source>EFFECTS</source>
        <translation>效果</translation>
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
        <translation>%1 回声</translation>
    </message>
    <message>
        <source>%1 echo</source>
        <translation>%1 回声</translation>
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
        <translation>混合</translation>
    </message>
    <message>
        <source>PADS</source>
        <translation>打击垫</translation>
    </message>
    <message>
        <source>Sound pad master level</source>
        <translation>打击垫总电平</translation>
    </message>
</context>
<context>
    <name>EqBandPanel</name>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 开启</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>%1 type</source>
        <translation>%1 类型</translation>
    </message>
    <message>
        <source>FREQ</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>%1 frequency</source>
        <translation>%1 频率</translation>
    </message>
    <message>
        <source>GAIN</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>%1 gain</source>
        <translation>%1 增益</translation>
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
        <translation>麦克风 %1 EQ</translation>
    </message>
    <message>
        <source>DYNAMICS ›</source>
        <translation>动态 ›</translation>
    </message>
    <message>
        <source>Mic %1 dynamics</source>
        <translation>麦克风 %1 动态</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Mic %1 EQ</source>
        <translation>麦克风 %1 EQ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Mic %1 EQ name</source>
        <translation>麦克风 %1 EQ 名称</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Mic 2 is paired with Mic 1: its EQ follows Mic 1 and is read-only here.</source>
        <translation>麦克风 2 已与麦克风 1 配对：其 EQ 跟随麦克风 1，此处只读。</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>频率响应</translation>
    </message>
    <message>
        <source>Drag a point for frequency and gain, turn the wheel over it for Q.</source>
        <translation>拖动圆点调整频率和增益，在圆点上滚动滚轮调整 Q。</translation>
    </message>
    <message>
        <source>The EQ is off: only the high-pass filter acts.</source>
        <translation>EQ 已关闭：仅高通滤波器生效。</translation>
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
        <translation>高通</translation>
    </message>
    <message>
        <source>Mic %1 high-pass filter</source>
        <translation>麦克风 %1 高通滤波器</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>低频</translation>
    </message>
    <message>
        <source>Mic %1 low band</source>
        <translation>麦克风 %1 低频段</translation>
    </message>
    <message>
        <source>LOW-MID</source>
        <translation>中低频</translation>
    </message>
    <message>
        <source>Mic %1 low-mid band</source>
        <translation>麦克风 %1 中低频段</translation>
    </message>
    <message>
        <source>HIGH-MID</source>
        <translation>中高频</translation>
    </message>
    <message>
        <source>Mic %1 high-mid band</source>
        <translation>麦克风 %1 中高频段</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>高频</translation>
    </message>
    <message>
        <source>Mic %1 high band</source>
        <translation>麦克风 %1 高频段</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePage</name>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>准备就绪。</translation>
    </message>
    <message>
        <source>Executing...</source>
        <translation>正在执行...</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>正在重启...</translation>
    </message>
    <message>
        <source>Already updated.</source>
        <translation>已是最新。</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>失败。</translation>
    </message>
    <message>
        <source>FIRMWARE</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>PART</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>ON THE UNIT</source>
        <translation>设备上</translation>
    </message>
    <message>
        <source>OFFERED</source>
        <translation>可用版本</translation>
    </message>
    <message>
        <source>Main program</source>
        <translation>主程序</translation>
    </message>
    <message>
        <source>Boot loader</source>
        <translation>引导程序</translation>
    </message>
    <message>
        <source>Sound pads</source>
        <translation>打击垫</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The update did not finish. Check the USB cable, then try again.</source>
        <translation>更新未完成。请检查 USB 线缆，然后重试。</translation>
    </message>
    <message>
        <source>The unit runs the new firmware.</source>
        <translation>设备已在运行新固件。</translation>
    </message>
    <message>
        <source>The unit takes the new firmware.</source>
        <translation>正在向设备写入新固件。</translation>
    </message>
    <message>
        <source>Waiting for the unit. The update goes on when it is back.</source>
        <translation>正在等待设备。设备恢复连接后更新将继续。</translation>
    </message>
    <message>
        <source>Connect a KZ16 by USB to update its firmware.</source>
        <translation>请通过 USB 连接 KZ16 以更新其固件。</translation>
    </message>
    <message>
        <source>A new firmware is ready for this unit.</source>
        <translation>有适用于此设备的新固件。</translation>
    </message>
    <message>
        <source>This unit runs the firmware this program carries.</source>
        <translation>此设备已在运行本程序附带的固件。</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>更新进度</translation>
    </message>
    <message>
        <source>Do not unplug the unit or quit the program until the update has finished. The unit restarts twice on the way.</source>
        <translation>更新完成前请勿拔下设备或退出程序。更新过程中设备会重启两次。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Update the firmware?</source>
        <translation>要更新固件吗?</translation>
    </message>
    <message>
        <source>The unit restarts twice and cannot be used until the update has finished. Keep it plugged in and the program open.</source>
        <translation>设备会重启两次，更新完成前无法使用。请保持设备连接并保持程序打开。</translation>
    </message>
    <message>
        <source>No unit is connected.</source>
        <translation>未连接设备。</translation>
    </message>
</context>
<context>
    <name>FirstUseWizard</name>
    <message>
        <source>STEP %1 OF %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Welcome to KZ16 Controller</source>
        <translation>欢迎使用 KZ16 Controller</translation>
    </message>
    <message>
        <source>Privacy policy and licence</source>
        <translation>隐私政策和许可</translation>
    </message>
    <message>
        <source>Updated terms</source>
        <translation>条款已更新</translation>
    </message>
    <message>
        <source>Usage statistics</source>
        <translation>使用统计</translation>
    </message>
    <message>
        <source>Sound check</source>
        <translation>声音检查</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>准备就绪</translation>
    </message>
    <message>
        <source>Choose the language of the program. You can change it later in Settings.</source>
        <translation>请选择程序的语言。之后可在设置中更改。</translation>
    </message>
    <message>
        <source>Please read and accept the privacy policy and the licence agreement of KZ16 Controller.</source>
        <translation>请阅读并同意 KZ16 Controller 的隐私政策和许可协议。</translation>
    </message>
    <message>
        <source>The terms have changed since you last accepted them. Please read and accept the current versions to go on.</source>
        <translation>自您上次同意以来，条款已有变更。请阅读并同意当前版本以继续。</translation>
    </message>
    <message>
        <source>Anonymous usage statistics help us to improve the program. They hold nothing that identifies you.</source>
        <translation>匿名使用统计有助于我们改进程序，其中不含任何可识别您身份的信息。</translation>
    </message>
    <message>
        <source>Speak into your microphone for five seconds, then listen to how you sound.</source>
        <translation>对着麦克风说话五秒钟，然后听听效果。</translation>
    </message>
    <message>
        <source>The program is ready. Connect a KZ16 by USB to control it; without one, a virtual unit stands in.</source>
        <translation>程序已准备就绪。通过 USB 连接 KZ16 即可控制；未连接时由虚拟设备代替。</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>发送匿名使用统计</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Indicator</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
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
        <translation>人声</translation>
    </message>
    <message>
        <source>FX1</source>
        <translation>FX1</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>音箱头</translation>
    </message>
    <message>
        <source>FX2</source>
        <translation>FX2</translation>
    </message>
    <message>
        <source>DUCKER</source>
        <translation>闪避</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>coming later</source>
        <translation>即将推出</translation>
    </message>
</context>
<context>
    <name>MasterSection</name>
    <message>
        <source>MAIN OUT</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>DIM</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>衰减器</translation>
    </message>
    <message>
        <source>Dimmer level</source>
        <translation>衰减器电平</translation>
    </message>
    <message>
        <source>MONITOR OUT</source>
        <translation>监听输出</translation>
    </message>
    <message>
        <source>Monitor output level</source>
        <translation>监听输出电平</translation>
    </message>
    <message>
        <source>MASTER MUTE</source>
        <translation>总静音</translation>
    </message>
    <message>
        <source>Master mute</source>
        <translation>总静音</translation>
    </message>
    <message>
        <source>ROUTING ›</source>
        <translation>路由 ›</translation>
    </message>
    <message>
        <source>MAXIMIZER ›</source>
        <translation>最大化器 ›</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>输出</translation>
    </message>
</context>
<context>
    <name>MaximizerPage</name>
    <message>
        <source>LOW</source>
        <translation>低频</translation>
    </message>
    <message>
        <source>MID</source>
        <translation>中频</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>高频</translation>
    </message>
    <message>
        <source>OUTPUT MAXIMIZER</source>
        <translation>输出最大化器</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Output maximizer</source>
        <translation>输出最大化器</translation>
    </message>
    <message>
        <source>ONE KNOB</source>
        <translation>单旋钮</translation>
    </message>
    <message>
        <source>One-knob mode</source>
        <translation>单旋钮模式</translation>
    </message>
    <message>
        <source>The knob sets the bands.</source>
        <translation>由旋钮设置各频段。</translation>
    </message>
    <message>
        <source>The bands are set one by one.</source>
        <translation>逐个设置各频段。</translation>
    </message>
    <message>
        <source>MAXIMIZE</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>One-knob amount</source>
        <translation>单旋钮量</translation>
    </message>
    <message>
        <source>RELEASE</source>
        <translation>释放</translation>
    </message>
    <message>
        <source>Maximizer release</source>
        <translation>最大化器释放</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Maximizer output level</source>
        <translation>最大化器输出电平</translation>
    </message>
    <message>
        <source>METERS</source>
        <translation>电平表</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>CROSSOVER</source>
        <translation>分频点</translation>
    </message>
    <message>
        <source>LOW | MID</source>
        <translation>低频 | 中频</translation>
    </message>
    <message>
        <source>Crossover between the low and mid bands</source>
        <translation>低频段与中频段的分频点</translation>
    </message>
    <message>
        <source>The crossovers stay twelve steps apart.</source>
        <translation>两个分频点至少相隔 12 级。</translation>
    </message>
    <message>
        <source>MID | HIGH</source>
        <translation>中频 | 高频</translation>
    </message>
    <message>
        <source>Crossover between the mid and high bands</source>
        <translation>中频段与高频段的分频点</translation>
    </message>
    <message>
        <source>BYPASS</source>
        <translation>旁通</translation>
    </message>
    <message>
        <source>Bypass the %1 band</source>
        <translation>旁通 %1 频段</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>%1 band threshold</source>
        <translation>%1 频段阈值</translation>
    </message>
    <message>
        <source>RATIO</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>%1 band ratio</source>
        <translation>%1 频段压缩比</translation>
    </message>
    <message>
        <source>ATTACK</source>
        <translation>起音</translation>
    </message>
    <message>
        <source>%1 band attack</source>
        <translation>%1 频段起音</translation>
    </message>
    <message>
        <source>GAIN</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>%1 band gain</source>
        <translation>%1 频段增益</translation>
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
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>OfflineBanner</name>
    <message>
        <source>Offline: no KZ16 is connected, so your changes go to the virtual device. When a unit connects, its own settings and sound pads show; save a scene, or a sound-pad file for the pads, to carry this work over to it.</source>
        <translation>离线：未连接 KZ16，您的更改将应用到虚拟设备。连接设备后将显示设备自身的设置和打击垫；要把这些工作带到设备上，请保存场景，打击垫请保存打击垫文件。</translation>
    </message>
</context>
<context>
    <name>PadReverbPanel</name>
    <message>
        <source>PAD REVERB</source>
        <translation>打击垫混响</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Pad reverb</source>
        <translation>打击垫混响</translation>
    </message>
    <message>
        <source>Pad reverb type</source>
        <translation>打击垫混响类型</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>Pad reverb level</source>
        <translation>打击垫混响电平</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Pad reverb time</source>
        <translation>打击垫混响时间</translation>
    </message>
    <message>
        <source>PRE-DELAY</source>
        <translation>预延迟</translation>
    </message>
    <message>
        <source>Pad reverb pre-delay</source>
        <translation>打击垫混响预延迟</translation>
    </message>
    <message>
        <source>HI RATIO</source>
        <translation>高频比</translation>
    </message>
    <message>
        <source>Pad reverb high ratio</source>
        <translation>打击垫混响高频比</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Pad reverb density</source>
        <translation>打击垫混响密度</translation>
    </message>
    <message>
        <source>DIFFUSION</source>
        <translation>扩散</translation>
    </message>
    <message>
        <source>Pad reverb diffusion</source>
        <translation>打击垫混响扩散</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>HPF</translation>
    </message>
    <message>
        <source>Pad reverb high-pass filter</source>
        <translation>打击垫混响高通滤波器</translation>
    </message>
    <message>
        <source>LPF</source>
        <translation>LPF</translation>
    </message>
    <message>
        <source>Pad reverb low-pass filter</source>
        <translation>打击垫混响低通滤波器</translation>
    </message>
</context>
<context>
    <name>PadSounds</name>
    <message>
        <source>The pads are busy. Try again when the unit is idle.</source>
        <translation>打击垫正忙。请在设备空闲时重试。</translation>
    </message>
    <message>
        <source>The unit did not take the pads back. Try again when it is idle.</source>
        <translation>设备未收回打击垫。请在设备空闲时重试。</translation>
    </message>
    <message>
        <source>The sound could not be saved on this computer.</source>
        <translation>无法将声音保存到这台电脑。</translation>
    </message>
    <message>
        <source>The unit did not hand its pads over for editing. Try again when it is idle.</source>
        <translation>设备未允许编辑打击垫。请在设备空闲时重试。</translation>
    </message>
    <message>
        <source>Too long for the unit, so not sent: pad %1. The sound stays on this computer.</source>
        <translation>对设备来说太长，未发送：打击垫 %1。声音保留在这台电脑上。</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Simple</source>
        <translation>简易</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>调音台</translation>
    </message>
    <message>
        <source>Sound pads</source>
        <translation>打击垫</translation>
    </message>
    <message>
        <source>The six sound pads with their names, colours, waveforms and levels, and the state of every transfer to the unit.</source>
        <translation>六个打击垫的名称、颜色、波形和电平，以及每次传输到本机的状态。</translation>
    </message>
    <message>
        <source>Trim editor</source>
        <translation>剪辑编辑器</translation>
    </message>
    <message>
        <source>Import a sound file, trim it, listen to it and send it to a sound pad.</source>
        <translation>导入声音文件，剪辑、试听并发送到打击垫。</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>Unit settings</source>
        <translation>本机设置</translation>
    </message>
    <message>
        <source>Mic 1 dynamics</source>
        <translation>麦克风 1 动态</translation>
    </message>
    <message>
        <source>Compressor or compander and gate of Mic 1, with their curve and gain-reduction meters.</source>
        <translation>麦克风 1 的压缩器或压扩器与噪声门，以及曲线和增益衰减电平表。</translation>
    </message>
    <message>
        <source>Mic 1 EQ</source>
        <translation>麦克风 1 EQ</translation>
    </message>
    <message>
        <source>The high-pass filter and four-band EQ of Mic 1, with its response curve.</source>
        <translation>麦克风 1 的高通滤波器和四段 EQ，以及频响曲线。</translation>
    </message>
    <message>
        <source>Voice transformer</source>
        <translation>变声器</translation>
    </message>
    <message>
        <source>Harmony, voice effects and pitch correction of Mic 1.</source>
        <translation>麦克风 1 的和声、人声效果和音高校正。</translation>
    </message>
    <message>
        <source>FX1 echo</source>
        <translation>FX1 回声</translation>
    </message>
    <message>
        <source>The reverb and delay of FX1, fed by Mic 1, with its send and return meters.</source>
        <translation>由麦克风 1 送入的 FX1 混响和延迟，以及发送和返回电平表。</translation>
    </message>
    <message>
        <source>Mic 2 dynamics</source>
        <translation>麦克风 2 动态</translation>
    </message>
    <message>
        <source>Compressor or compander and gate of Mic 2, with their curve and gain-reduction meters.</source>
        <translation>麦克风 2 的压缩器或压扩器与噪声门，以及曲线和增益衰减电平表。</translation>
    </message>
    <message>
        <source>Mic 2 EQ</source>
        <translation>麦克风 2 EQ</translation>
    </message>
    <message>
        <source>The high-pass filter and four-band EQ of Mic 2, with its response curve.</source>
        <translation>麦克风 2 的高通滤波器和四段 EQ，以及频响曲线。</translation>
    </message>
    <message>
        <source>Amp simulator</source>
        <translation>音箱模拟器</translation>
    </message>
    <message>
        <source>The guitar amp and cabinet simulation of Mic 2.</source>
        <translation>麦克风 2 的吉他音箱和箱体模拟。</translation>
    </message>
    <message>
        <source>FX2 echo</source>
        <translation>FX2 回声</translation>
    </message>
    <message>
        <source>The reverb and delay of FX2, fed by Mic 2, with its send and return meters.</source>
        <translation>由麦克风 2 送入的 FX2 混响和延迟，以及发送和返回电平表。</translation>
    </message>
    <message>
        <source>Duckers</source>
        <translation>闪避器</translation>
    </message>
    <message>
        <source>The duckers of the three stereo inputs, which lower the music under the voice.</source>
        <translation>三个立体声输入的闪避器，在人声下压低音乐。</translation>
    </message>
    <message>
        <source>Output maximizer</source>
        <translation>输出最大化器</translation>
    </message>
    <message>
        <source>The three-band compressor of the main output, with its gain-reduction meters.</source>
        <translation>主输出的三段压缩器及其增益衰减电平表。</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Console files</source>
        <translation>调音台文件</translation>
    </message>
    <message>
        <source>Sound-pad files</source>
        <translation>打击垫文件</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This page comes with a later version of KZ16 Controller.</source>
        <translation>此页面将在 KZ16 Controller 的后续版本中提供。</translation>
    </message>
</context>
<context>
    <name>PresetBank</name>
    <message>
        <source>PRESETS</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>预设 %1</translation>
    </message>
    <message>
        <source>Preset %1 colour</source>
        <translation>预设 %1 颜色</translation>
    </message>
    <message>
        <source>NO PRESET</source>
        <translation>无预设</translation>
    </message>
    <message>
        <source>No preset on</source>
        <translation>未开启预设</translation>
    </message>
    <message>
        <source>EDITED</source>
        <translation>已编辑</translation>
    </message>
    <message>
        <source>Preset edited since it was loaded</source>
        <translation>预设载入后已被编辑</translation>
    </message>
</context>
<context>
    <name>PresetCategories</name>
    <message>
        <source>Mic 1 one-tap voice</source>
        <translation>麦克风 1 一键人声</translation>
    </message>
    <message>
        <source>Mic 1 voice</source>
        <translation>麦克风 1 人声</translation>
    </message>
    <message>
        <source>Mic 1 voice with effects</source>
        <translation>麦克风 1 人声(含效果)</translation>
    </message>
    <message>
        <source>Mic 1 instrument</source>
        <translation>麦克风 1 乐器</translation>
    </message>
    <message>
        <source>Mic 2 voice</source>
        <translation>麦克风 2 人声</translation>
    </message>
    <message>
        <source>Mic 2 instrument</source>
        <translation>麦克风 2 乐器</translation>
    </message>
    <message>
        <source>Mic 2 instrument with amp</source>
        <translation>麦克风 2 乐器(含音箱模拟)</translation>
    </message>
    <message>
        <source>FX1 echo</source>
        <translation>FX1 回声</translation>
    </message>
    <message>
        <source>FX2 echo</source>
        <translation>FX2 回声</translation>
    </message>
    <message>
        <source>Pad reverb</source>
        <translation>打击垫混响</translation>
    </message>
</context>
<context>
    <name>PresetLibrary</name>
    <message>
        <source>The preset could not be recalled.</source>
        <translation>无法调用预设。</translation>
    </message>
    <message>
        <source>Recalled “%1”.</source>
        <translation>已调用“%1”。</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>无法保存预设。</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>已保存“%1”。</translation>
    </message>
    <message>
        <source>Renamed to “%1”.</source>
        <translation>已重命名为“%1”。</translation>
    </message>
    <message>
        <source>Factory presets cannot be renamed.</source>
        <translation>出厂预设无法重命名。</translation>
    </message>
    <message>
        <source>The preset was deleted.</source>
        <translation>预设已删除。</translation>
    </message>
    <message>
        <source>Factory presets cannot be deleted.</source>
        <translation>出厂预设无法删除。</translation>
    </message>
    <message>
        <source>The preset file could not be written.</source>
        <translation>无法写入预设文件。</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>已导出到 %1。</translation>
    </message>
    <message>
        <source>This file is not a KZ16 preset.</source>
        <translation>此文件不是 KZ16 预设。</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>已导入 %1。</translation>
    </message>
    <message>
        <source>Presets: %1</source>
        <translation>预设:%1</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>FACTORY</source>
        <translation>出厂</translation>
    </message>
    <message>
        <source>No presets yet.</source>
        <translation>还没有预设。</translation>
    </message>
    <message>
        <source>Factory presets cannot be renamed or deleted.</source>
        <translation>出厂预设无法重命名或删除。</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Save a preset</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>Keeps the unit&apos;s settings of %1 as a new preset.</source>
        <translation>将设备上“%1”的设置保存为新预设。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Rename the preset</source>
        <translation>重命名预设</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>删除…</translation>
    </message>
    <message>
        <source>Delete the preset?</source>
        <translation>删除此预设?</translation>
    </message>
    <message>
        <source>“%1” is deleted for good.</source>
        <translation>“%1”将被永久删除。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>Export the preset</source>
        <translation>导出预设</translation>
    </message>
    <message>
        <source>KZ16 presets (*.kz16preset)</source>
        <translation>KZ16 预设 (*.kz16preset)</translation>
    </message>
    <message>
        <source>Import a preset</source>
        <translation>导入预设</translation>
    </message>
</context>
<context>
    <name>PresetsButton</name>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Presets of this page</source>
        <translation>本页的预设</translation>
    </message>
</context>
<context>
    <name>RoutingMixMinus</name>
    <message>
        <source>A mix-minus feed carries the whole mix except the channels taken out of it, so that a caller on the line does not hear their own voice back.</source>
        <translation>减一混音输出包含除被去除通道外的全部混音，使通话对方听不到自己的声音回传。</translation>
    </message>
    <message>
        <source>MIX-MINUS %1</source>
        <translation>减一混音 %1</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 开启</translation>
    </message>
    <message>
        <source>TAKEN OUT OF THE FEED</source>
        <translation>从输出中去除</translation>
    </message>
    <message>
        <source>MIC 1</source>
        <translation>麦克风 1</translation>
    </message>
    <message>
        <source>MIC 2</source>
        <translation>麦克风 2</translation>
    </message>
    <message>
        <source>STEREO 1</source>
        <translation>立体声 1</translation>
    </message>
    <message>
        <source>STEREO 2</source>
        <translation>立体声 2</translation>
    </message>
    <message>
        <source>STEREO 3</source>
        <translation>立体声 3</translation>
    </message>
    <message>
        <source>%1 taken out of %2</source>
        <translation>从 %2 中去除 %1</translation>
    </message>
</context>
<context>
    <name>RoutingMonitors</name>
    <message>
        <source>MONITOR %1</source>
        <translation>监听 %1</translation>
    </message>
    <message>
        <source>MIC 1</source>
        <translation>麦克风 1</translation>
    </message>
    <message>
        <source>MIC 2</source>
        <translation>麦克风 2</translation>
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
        <translation>打击垫</translation>
    </message>
    <message>
        <source>Mic 1</source>
        <translation>麦克风 1</translation>
    </message>
    <message>
        <source>Mic 2</source>
        <translation>麦克风 2</translation>
    </message>
    <message>
        <source>Stereo 1</source>
        <translation>立体声 1</translation>
    </message>
    <message>
        <source>Stereo 2</source>
        <translation>立体声 2</translation>
    </message>
    <message>
        <source>Stereo 3</source>
        <translation>立体声 3</translation>
    </message>
    <message>
        <source>Sound pads</source>
        <translation>打击垫</translation>
    </message>
    <message>
        <source>PRE</source>
        <translation>PRE</translation>
    </message>
    <message>
        <source>%1 send to %2 before the fader</source>
        <translation>%1 以推子前方式送往 %2</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>%1 muted in %2</source>
        <translation>在 %2 中静音 %1</translation>
    </message>
    <message>
        <source>%1 send to %2</source>
        <translation>%1 送往 %2</translation>
    </message>
    <message>
        <source>MIX</source>
        <translation>混合</translation>
    </message>
</context>
<context>
    <name>RoutingOutputs</name>
    <message>
        <source>MAIN OUT</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>SET BY MONITOR OUT</source>
        <translation>由监听输出设定</translation>
    </message>
    <message>
        <source>Main out source</source>
        <translation>主输出信号源</translation>
    </message>
    <message>
        <source>FOLLOW MONITOR OUT</source>
        <translation>跟随监听输出</translation>
    </message>
    <message>
        <source>Main out follows monitor out</source>
        <translation>主输出跟随监听输出</translation>
    </message>
    <message>
        <source>DIMMED</source>
        <translation>受衰减</translation>
    </message>
    <message>
        <source>The dimmer acts on main out</source>
        <translation>衰减器作用于主输出</translation>
    </message>
    <message>
        <source>MASTER MUTE</source>
        <translation>总静音</translation>
    </message>
    <message>
        <source>Master mute</source>
        <translation>总静音</translation>
    </message>
    <message>
        <source>MONITOR OUT</source>
        <translation>监听输出</translation>
    </message>
    <message>
        <source>Monitor out source</source>
        <translation>监听输出信号源</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>Monitor out level</source>
        <translation>监听输出电平</translation>
    </message>
    <message>
        <source>The dimmer acts on monitor out</source>
        <translation>衰减器作用于监听输出</translation>
    </message>
    <message>
        <source>AUX OUT</source>
        <translation>AUX 输出</translation>
    </message>
    <message>
        <source>Aux out source</source>
        <translation>AUX 输出信号源</translation>
    </message>
    <message>
        <source>The dimmer acts on aux out</source>
        <translation>衰减器作用于 AUX 输出</translation>
    </message>
    <message>
        <source>DIMMER</source>
        <translation>衰减器</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>DIM</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>衰减器</translation>
    </message>
    <message>
        <source>DIMMED BY</source>
        <translation>衰减量</translation>
    </message>
    <message>
        <source>Dimmer level</source>
        <translation>衰减器电平</translation>
    </message>
    <message>
        <source>Lowers the outputs marked DIMMED by this much while it is on.</source>
        <translation>开启时，将标为受衰减的输出降低此量。</translation>
    </message>
    <message>
        <source>PHONES</source>
        <translation>耳机</translation>
    </message>
    <message>
        <source>OUTPUT SELECT</source>
        <translation>输出选择</translation>
    </message>
    <message>
        <source>PHONES 1</source>
        <translation>耳机 1</translation>
    </message>
    <message>
        <source>Phones 1 output select</source>
        <translation>耳机 1 输出选择</translation>
    </message>
    <message>
        <source>PHONES 2</source>
        <translation>耳机 2</translation>
    </message>
    <message>
        <source>Phones 2 output select</source>
        <translation>耳机 2 输出选择</translation>
    </message>
    <message>
        <source>OUTPUT DELAY</source>
        <translation>输出延迟</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Output delay</source>
        <translation>输出延迟</translation>
    </message>
    <message>
        <source>FRAME RATE (FPS)</source>
        <translation>帧率 (fps)</translation>
    </message>
    <message>
        <source>Frame rate in frames per second</source>
        <translation>帧率（每秒帧数）</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Output delay time</source>
        <translation>输出延迟时间</translation>
    </message>
    <message>
        <source>FRAMES</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Output delay in frames</source>
        <translation>以帧计的输出延迟</translation>
    </message>
</context>
<context>
    <name>RoutingPage</name>
    <message>
        <source>OUTPUTS</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>MIX-MINUS</source>
        <translation>减一混音</translation>
    </message>
    <message>
        <source>MONITORS</source>
        <translation>监听</translation>
    </message>
</context>
<context>
    <name>ScaleKeyboard</name>
    <message>
        <source>Note %1</source>
        <translation>音符 %1</translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>The scene was taken, but the scenes could not be stored.</source>
        <translation>场景已读取,但无法存储场景。</translation>
    </message>
    <message>
        <source>The scene could not be taken: the same scene was saved a moment ago, or no unit answers.</source>
        <translation>无法保存场景:刚刚已保存过相同的场景,或设备没有响应。</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>已保存“%1”。</translation>
    </message>
    <message>
        <source>The scene could not be recalled.</source>
        <translation>无法调用场景。</translation>
    </message>
    <message>
        <source>Recalled “%1”.</source>
        <translation>已调用“%1”。</translation>
    </message>
    <message>
        <source>Changed “%1”.</source>
        <translation>已修改“%1”。</translation>
    </message>
    <message>
        <source>The scene could not be changed.</source>
        <translation>无法修改场景。</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>已删除“%1”。</translation>
    </message>
    <message>
        <source>The scene could not be deleted.</source>
        <translation>无法删除场景。</translation>
    </message>
    <message>
        <source>The console file could not be written.</source>
        <translation>无法写入调音台文件。</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n scene(s).</source>
        <translation>
            <numerusform>已导出 %n 个场景。</numerusform>
        </translation>
    </message>
    <message>
        <source>The scenes were imported, but they could not be stored.</source>
        <translation>场景已导入,但无法存储。</translation>
    </message>
    <message>
        <source>This file is not a KZ16 console file. The scenes are as they were.</source>
        <translation>此文件不是 KZ16 调音台文件。场景保持不变。</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n scene(s).</source>
        <translation>
            <numerusform>已导入 %n 个场景。</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the scenes?</source>
        <translation>替换场景?</translation>
    </message>
    <message numerus="yes">
        <source>Importing a console file replaces all %n scene(s) of this console.</source>
        <translation>
            <numerusform>导入调音台文件将替换此调音台的全部 %n 个场景。</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>SCENES</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(无名称)</translation>
    </message>
    <message>
        <source>No scenes yet. Set the console up for a part of your show, then save it as a scene.</source>
        <translation>还没有场景。为演出的某一段设置好调音台,然后将其保存为场景。</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Save a scene</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <source>Takes the console&apos;s settings from the unit as a new scene.</source>
        <translation>从设备读取调音台设置,保存为新场景。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Rename the scene</source>
        <translation>重命名场景</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>删除…</translation>
    </message>
    <message>
        <source>Delete the scene?</source>
        <translation>删除此场景?</translation>
    </message>
    <message>
        <source>“%1” is deleted for good.</source>
        <translation>“%1”将被永久删除。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>WHAT A SCENE HOLDS</source>
        <translation>场景包含的内容</translation>
    </message>
    <message>
        <source>RECALLED</source>
        <translation>调用的内容</translation>
    </message>
    <message>
        <source>Pan and mic link, dynamics and EQ of both mics, voice transformer, amp simulator, both echoes, duckers, output maximizer, output delay, routing, mix-minus, monitor mixes and the unit settings.</source>
        <translation>声像与麦克风联动、两路麦克风的动态与均衡、变声器、音箱模拟、两路回声、闪避器、输出最大化器、输出延迟、路由、混音减一、监听混音以及设备设置。</translation>
    </message>
    <message>
        <source>LEFT AS THEY ARE</source>
        <translation>保持不变</translation>
    </message>
    <message>
        <source>Levels, channel mutes, phantom power, input selects, the preset buttons, the sound pads and their reverb: a recall never changes them, so no fader jumps in the middle of a show.</source>
        <translation>电平、通道静音、幻象电源、输入选择、预设按钮、打击垫及其混响:调用场景不会改变它们,演出中推子不会突然跳变。</translation>
    </message>
    <message>
        <source>Export the scenes</source>
        <translation>导出场景</translation>
    </message>
    <message>
        <source>KZ16 console files (*.kz16)</source>
        <translation>KZ16 调音台文件 (*.kz16)</translation>
    </message>
    <message>
        <source>Import scenes</source>
        <translation>导入场景</translation>
    </message>
    <message>
        <source>Deleted “%1”, but the scenes could not be stored.</source>
        <translation>已删除“%1”,但无法存储场景。</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>USAGE STATISTICS</source>
        <translation>使用统计</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>发送匿名使用统计</translation>
    </message>
    <message>
        <source>They say which screens are used and which firmware a unit runs, never who you are.</source>
        <translation>其中包括使用了哪些界面和设备运行的固件，绝不包含您的身份。</translation>
    </message>
    <message>
        <source>PRIVACY POLICY AND LICENCE</source>
        <translation>隐私政策和许可</translation>
    </message>
    <message>
        <source>FIRST-USE WIZARD</source>
        <translation>首次使用向导</translation>
    </message>
    <message>
        <source>Go through the language, the agreements, the usage statistics and the sound check once more.</source>
        <translation>重新设置语言、协议、使用统计和声音检查。</translation>
    </message>
    <message>
        <source>Run again</source>
        <translation>再次运行</translation>
    </message>
</context>
<context>
    <name>SimpleView</name>
    <message>
        <source>VOICE</source>
        <translation>人声</translation>
    </message>
    <message>
        <source>PRESET %1</source>
        <translation>预设 %1</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>预设 %1</translation>
    </message>
    <message>
        <source>VOICE EFFECT</source>
        <translation>人声效果</translation>
    </message>
    <message>
        <source>Voice transformer</source>
        <translation>变声器</translation>
    </message>
    <message>
        <source>MIC 1 ECHO</source>
        <translation>麦克风 1 回声</translation>
    </message>
    <message>
        <source>Mic 1 echo</source>
        <translation>麦克风 1 回声</translation>
    </message>
    <message>
        <source>MIC 2 ECHO</source>
        <translation>麦克风 2 回声</translation>
    </message>
    <message>
        <source>Mic 2 echo</source>
        <translation>麦克风 2 回声</translation>
    </message>
    <message>
        <source>STEREO %1</source>
        <translation>立体声 %1</translation>
    </message>
    <message>
        <source>MIC %1</source>
        <translation>麦克风 %1</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>%1 mute</source>
        <translation>%1 静音</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 电平</translation>
    </message>
    <message>
        <source>MAIN OUT</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>MASTER MUTE</source>
        <translation>总静音</translation>
    </message>
    <message>
        <source>Master mute</source>
        <translation>总静音</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>DIM</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>衰减器</translation>
    </message>
    <message>
        <source>MONITOR</source>
        <translation>监听</translation>
    </message>
    <message>
        <source>Monitor output level</source>
        <translation>监听输出电平</translation>
    </message>
    <message>
        <source>PADS</source>
        <translation>打击垫</translation>
    </message>
    <message>
        <source>Sound pad master level</source>
        <translation>打击垫总电平</translation>
    </message>
    <message>
        <source>ONE-TAP VOICE</source>
        <translation>一键人声</translation>
    </message>
    <message>
        <source>Mic 1 voice: %1</source>
        <translation>麦克风 1 人声:%1</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>No audio input was found, so the sound check cannot record. Connect a microphone or the KZ16 and come back here, or skip this step.</source>
        <translation>未找到音频输入，因此声音检查无法录音。请连接麦克风或 KZ16 后返回此处，或跳过此步骤。</translation>
    </message>
    <message>
        <source>Recording... speak now.</source>
        <translation>正在录音…请说话。</translation>
    </message>
    <message>
        <source>Playing back your recording.</source>
        <translation>正在播放您的录音。</translation>
    </message>
    <message>
        <source>Listen to your recording, or record again.</source>
        <translation>收听您的录音，或重新录音。</translation>
    </message>
    <message>
        <source>Press Record and speak for five seconds.</source>
        <translation>按“录音”并说话五秒钟。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>MIC 1 INPUT</source>
        <translation>麦克风 1 输入</translation>
    </message>
    <message>
        <source>Mic 1 input</source>
        <translation>麦克风 1 输入</translation>
    </message>
    <message>
        <source>Mic 1 phantom power</source>
        <translation>麦克风 1 幻象电源</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>Mic 1 level</source>
        <translation>麦克风 1 电平</translation>
    </message>
</context>
<context>
    <name>SoundPadFilesPage</name>
    <message>
        <source>Sound-pad files</source>
        <translation>打击垫文件</translation>
    </message>
    <message>
        <source>Nine sound-pad files are kept at most. Delete one to save the pads again.</source>
        <translation>最多保存 9 个打击垫文件。请先删除一个，再保存打击垫。</translation>
    </message>
    <message>
        <source>Saved the pads as “%1”.</source>
        <translation>已将打击垫保存为“%1”。</translation>
    </message>
    <message>
        <source>The pads could not be saved as “%1”.</source>
        <translation>无法将打击垫保存为“%1”。</translation>
    </message>
    <message>
        <source>Renamed “%1” to “%2”.</source>
        <translation>已将“%1”重命名为“%2”。</translation>
    </message>
    <message>
        <source>“%1” could not be renamed.</source>
        <translation>无法重命名“%1”。</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>已删除“%1”。</translation>
    </message>
    <message>
        <source>“%1” could not be deleted.</source>
        <translation>无法删除“%1”。</translation>
    </message>
    <message>
        <source>Recalling “%1”…</source>
        <translation>正在调用“%1”…</translation>
    </message>
    <message>
        <source>The unit&apos;s pads are busy, so “%1” was not recalled. Try again when they are idle.</source>
        <translation>设备的打击垫正忙，未调用“%1”。请在打击垫空闲后重试。</translation>
    </message>
    <message>
        <source>“%1” could not be recalled.</source>
        <translation>无法调用“%1”。</translation>
    </message>
    <message>
        <source>Not every sound of “%1” could be put on its pad.</source>
        <translation>“%1”的部分声音未能放到对应的打击垫上。</translation>
    </message>
    <message>
        <source>Recalled “%1”.</source>
        <translation>已调用“%1”。</translation>
    </message>
    <message>
        <source>Recalled “%1”, but the unit did not take its sounds.</source>
        <translation>已调用“%1”，但设备未接收其声音。</translation>
    </message>
    <message>
        <source>Exported the sound-pad files to “%1”.</source>
        <translation>已将打击垫文件导出到“%1”。</translation>
    </message>
    <message>
        <source>The sound-pad files could not be exported to “%1”.</source>
        <translation>无法将打击垫文件导出到“%1”。</translation>
    </message>
    <message>
        <source>Imported the sound-pad files of “%1”.</source>
        <translation>已导入“%1”中的打击垫文件。</translation>
    </message>
    <message>
        <source>“%1” is not an export of sound-pad files, or could not be read.</source>
        <translation>“%1”不是导出的打击垫文件，或无法读取。</translation>
    </message>
    <message>
        <source>Pad set %1</source>
        <translation>打击垫组 %1</translation>
    </message>
    <message>
        <source>Recall sound-pad file?</source>
        <translation>调用打击垫文件？</translation>
    </message>
    <message>
        <source>The six pads&apos; names, colours, settings and sounds, and the pad reverb, are replaced with those of “%1”.</source>
        <translation>六个打击垫的名称、颜色、设置和声音以及打击垫混响将被替换为“%1”中的内容。</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>Delete sound-pad file?</source>
        <translation>删除打击垫文件？</translation>
    </message>
    <message>
        <source>“%1” is deleted from this computer. This cannot be undone.</source>
        <translation>将从本机删除“%1”。此操作无法撤消。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Import sound-pad files?</source>
        <translation>导入打击垫文件？</translation>
    </message>
    <message>
        <source>The %1 sound-pad files listed here are deleted and replaced with those in “%2”.</source>
        <translation>此处列出的 %1 个打击垫文件将被删除，并替换为“%2”中的文件。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Whole pad sets for your shows: the six pads&apos; names, colours, settings and sounds, with the pad reverb.</source>
        <translation>为每场演出保存整套打击垫：六个打击垫的名称、颜色、设置和声音，以及打击垫混响。</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 sound-pad files</source>
        <translation>打击垫文件 %1 / %2 个</translation>
    </message>
    <message>
        <source>Offline, a recall changes the pads on this computer only: when a KZ16 connects, its own pads replace any that differ. Recall the file again once the unit is connected.</source>
        <translation>离线时调用只更改本机上的打击垫：连接 KZ16 后，内容不同的打击垫将被设备上的打击垫替换。请在连接设备后再次调用该文件。</translation>
    </message>
    <message>
        <source>Save current pads…</source>
        <translation>保存当前打击垫…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>No sound-pad files yet. Save the current pads to keep them for another show.</source>
        <translation>还没有打击垫文件。保存当前打击垫，以便在其他演出中使用。</translation>
    </message>
    <message>
        <source>Recall…</source>
        <translation>调用…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>删除…</translation>
    </message>
    <message>
        <source>Sound-pad files (*.kz16pad)</source>
        <translation>打击垫文件 (*.kz16pad)</translation>
    </message>
    <message>
        <source>Export sound-pad files</source>
        <translation>导出打击垫文件</translation>
    </message>
    <message>
        <source>Import sound-pad files</source>
        <translation>导入打击垫文件</translation>
    </message>
    <message>
        <source>Save the pads</source>
        <translation>保存打击垫</translation>
    </message>
    <message>
        <source>Rename sound-pad file</source>
        <translation>重命名打击垫文件</translation>
    </message>
    <message>
        <source>The six pads&apos; names, colours, settings and sounds, and the pad reverb, are kept under this title.</source>
        <translation>六个打击垫的名称、颜色、设置和声音以及打击垫混响将以此标题保存。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Recalled “%1”. %2</source>
        <translation>已调用“%1”。%2</translation>
    </message>
</context>
<context>
    <name>SoundPadStrip</name>
    <message>
        <source>PAD %1</source>
        <translation>打击垫 %1</translation>
    </message>
    <message>
        <source>Pad %1 colour</source>
        <translation>打击垫 %1 颜色</translation>
    </message>
    <message>
        <source>Pad %1 name</source>
        <translation>打击垫 %1 名称</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Pad %1 hold</source>
        <translation>打击垫 %1 保持</translation>
    </message>
    <message>
        <source>Pad %1 play mode</source>
        <translation>打击垫 %1 播放模式</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>Pad %1 level</source>
        <translation>打击垫 %1 电平</translation>
    </message>
    <message>
        <source>REVERB</source>
        <translation>混响</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Pad %1 reverb send</source>
        <translation>打击垫 %1 混响发送</translation>
    </message>
    <message>
        <source>Pad %1 reverb send level</source>
        <translation>打击垫 %1 混响发送电平</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Pad %1 status</source>
        <translation>打击垫 %1 状态</translation>
    </message>
    <message>
        <source>HASH</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Pad %1 checksum</source>
        <translation>打击垫 %1 校验和</translation>
    </message>
    <message>
        <source>START</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>Pad %1 start address</source>
        <translation>打击垫 %1 起始地址</translation>
    </message>
    <message>
        <source>END</source>
        <translation>终点</translation>
    </message>
    <message>
        <source>Pad %1 end address</source>
        <translation>打击垫 %1 结束地址</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>无声音</translation>
    </message>
    <message>
        <source>EDIT SOUND</source>
        <translation>编辑声音</translation>
    </message>
    <message>
        <source>Edit the sound of pad %1</source>
        <translation>编辑打击垫 %1 的声音</translation>
    </message>
</context>
<context>
    <name>SoundPadsScreen</name>
    <message>
        <source>Sound pads</source>
        <translation>打击垫</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>Pad transfer</source>
        <translation>打击垫传输</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>PAD STATE</source>
        <translation>打击垫状态</translation>
    </message>
    <message>
        <source>Pad state of the unit</source>
        <translation>设备的打击垫状态</translation>
    </message>
    <message>
        <source>Pad edits made offline stay on this computer. When a KZ16 connects, its own pads replace any that differ.</source>
        <translation>离线时对打击垫的编辑保存在本机。连接 KZ16 后，内容不同的打击垫将被设备上的打击垫替换。</translation>
    </message>
    <message>
        <source>PADS</source>
        <translation>打击垫</translation>
    </message>
    <message>
        <source>Pad master level</source>
        <translation>打击垫总电平</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>起音中</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>播放中</translation>
    </message>
    <message>
        <source>Sending a pad</source>
        <translation>正在发送打击垫</translation>
    </message>
    <message>
        <source>Taking a pad</source>
        <translation>正在接收打击垫</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>载入中</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message>
        <source>Armed to record</source>
        <translation>录音待命</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>试听中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录音中</translation>
    </message>
    <message>
        <source>Reloading</source>
        <translation>重新载入中</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>更新中</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>编辑中</translation>
    </message>
</context>
<context>
    <name>TrimEditor</name>
    <message>
        <source>This file is too long</source>
        <translation>文件太长</translation>
    </message>
    <message>
        <source>%1 lasts 31 minutes or longer. Choose a shorter file: a pad holds a few seconds.</source>
        <translation>%1 长达 31 分钟或更长。请选择更短的文件：打击垫只能容纳几秒钟。</translation>
    </message>
    <message>
        <source>This file cannot be used</source>
        <translation>无法使用此文件</translation>
    </message>
    <message>
        <source>%1 is not a WAV, FLAC or MP3 sound that the editor can read, or it is damaged.</source>
        <translation>%1 不是编辑器可读取的 WAV、FLAC 或 MP3 声音，或者文件已损坏。</translation>
    </message>
    <message>
        <source>Sound of pad %1</source>
        <translation>打击垫 %1 的声音</translation>
    </message>
    <message>
        <source>The sound was not put on the pad</source>
        <translation>未能将声音放到打击垫上</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>No audio input</source>
        <translation>没有音频输入</translation>
    </message>
    <message>
        <source>Nothing can be recorded: this computer has no working audio input. Connect a microphone or choose an input in the system&apos;s sound settings, then try again.</source>
        <translation>无法录音：这台电脑没有可用的音频输入。请连接麦克风或在系统的声音设置中选择输入，然后重试。</translation>
    </message>
    <message>
        <source>The waveform cannot be drawn</source>
        <translation>无法绘制波形</translation>
    </message>
    <message>
        <source>Import a sound</source>
        <translation>导入声音</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.mp3)</source>
        <translation>声音文件 (*.wav *.flac *.mp3)</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>WAV 文件 (*.wav)</translation>
    </message>
    <message>
        <source>FLAC files (*.flac)</source>
        <translation>FLAC 文件 (*.flac)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 文件 (*.mp3)</translation>
    </message>
    <message>
        <source>Trim editor</source>
        <translation>剪辑编辑器</translation>
    </message>
    <message>
        <source>PAD</source>
        <translation>打击垫</translation>
    </message>
    <message>
        <source>Edit pad %1</source>
        <translation>编辑打击垫 %1</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>导入文件…</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录音</translation>
    </message>
    <message>
        <source>Record 5 s</source>
        <translation>录音 5 秒</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>试听</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>The pads are busy: a transfer runs or the unit is using them.</source>
        <translation>打击垫正忙：正在传输或设备正在使用。</translation>
    </message>
    <message>
        <source>A pad holds at most %1 s: move the handles closer.</source>
        <translation>打击垫最多容纳 %1 秒：请将手柄移近。</translation>
    </message>
    <message>
        <source>Apply to pad %1</source>
        <translation>应用到打击垫 %1</translation>
    </message>
    <message>
        <source>Recording… %1 s</source>
        <translation>录音中… %1 秒</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>正在导入 %1…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>PAD %1</source>
        <translation>打击垫 %1</translation>
    </message>
    <message>
        <source>Pad %1 has no sound yet. Import a WAV, FLAC or MP3 file, or record up to 5 seconds.</source>
        <translation>打击垫 %1 还没有声音。请导入 WAV、FLAC 或 MP3 文件，或录制最长 5 秒的声音。</translation>
    </message>
    <message>
        <source>End of the sound kept</source>
        <translation>保留声音的结尾</translation>
    </message>
    <message>
        <source>Start of the sound kept</source>
        <translation>保留声音的开头</translation>
    </message>
    <message>
        <source>START</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>END</source>
        <translation>终点</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Saved. The unit takes it when it connects.</source>
        <translation>已保存。设备连接时会接收。</translation>
    </message>
    <message>
        <source>Sent to pad %1.</source>
        <translation>已发送到打击垫 %1。</translation>
    </message>
    <message>
        <source>Asking the unit for its pads…</source>
        <translation>正在向设备请求打击垫…</translation>
    </message>
    <message>
        <source>Sending to pad %1…</source>
        <translation>正在发送到打击垫 %1…</translation>
    </message>
    <message>
        <source>Transfer to the unit</source>
        <translation>传输到设备</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>输入电平</translation>
    </message>
    <message>
        <source>No audio output</source>
        <translation>没有音频输出</translation>
    </message>
    <message>
        <source>Nothing can be played: this computer has no working audio output. Connect speakers or headphones or choose an output in the system&apos;s sound settings, then try again.</source>
        <translation>无法播放：这台电脑没有可用的音频输出。请连接扬声器或耳机，或在系统的声音设置中选择输出，然后重试。</translation>
    </message>
    <message>
        <source>The sound cannot be played</source>
        <translation>无法播放声音</translation>
    </message>
    <message>
        <source>The part kept could not be written to this computer&apos;s cache folder.</source>
        <translation>保留的部分无法写入这台电脑的缓存文件夹。</translation>
    </message>
</context>
<context>
    <name>TypedEntry</name>
    <message>
        <source>“%1” not taken</source>
        <translation>不接受“%1”</translation>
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
        <translation>变声器</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Voice transformer</source>
        <translation>变声器</translation>
    </message>
    <message>
        <source>Harmony and the voice effect act on Mic 1 while this is on. Pairing the two mics turns it off.</source>
        <translation>开启时，和声与人声效果作用于麦克风 1。将两支麦克风配对会将其关闭。</translation>
    </message>
    <message>
        <source>HARMONY</source>
        <translation>和声</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>和声</translation>
    </message>
    <message>
        <source>TRANSPOSE</source>
        <translation>移调</translation>
    </message>
    <message>
        <source>Harmony transpose, in cents</source>
        <translation>和声移调（音分）</translation>
    </message>
    <message>
        <source>FORMANT</source>
        <translation>共振峰</translation>
    </message>
    <message>
        <source>Harmony formant</source>
        <translation>和声共振峰</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>Harmony level</source>
        <translation>和声电平</translation>
    </message>
    <message>
        <source>CORRECTION</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Harmony pitch correction</source>
        <translation>和声音高校正</translation>
    </message>
    <message>
        <source>Transpose in cents: 1200 is one octave.</source>
        <translation>移调以音分为单位：1200 为一个八度。</translation>
    </message>
    <message>
        <source>VOICE EFFECT</source>
        <translation>人声效果</translation>
    </message>
    <message>
        <source>Voice effect</source>
        <translation>人声效果</translation>
    </message>
    <message>
        <source>Voice effect type</source>
        <translation>人声效果类型</translation>
    </message>
    <message>
        <source>PITCH 1</source>
        <translation>音高 1</translation>
    </message>
    <message>
        <source>Pitch of voice 1, in semitones</source>
        <translation>声部 1 的音高（半音）</translation>
    </message>
    <message>
        <source>FINE 1</source>
        <translation>微调 1</translation>
    </message>
    <message>
        <source>Fine pitch of voice 1</source>
        <translation>声部 1 的音高微调</translation>
    </message>
    <message>
        <source>LEVEL 1</source>
        <translation>电平 1</translation>
    </message>
    <message>
        <source>Level of voice 1</source>
        <translation>声部 1 的电平</translation>
    </message>
    <message>
        <source>PITCH 2</source>
        <translation>音高 2</translation>
    </message>
    <message>
        <source>Pitch of voice 2, in semitones</source>
        <translation>声部 2 的音高（半音）</translation>
    </message>
    <message>
        <source>FINE 2</source>
        <translation>微调 2</translation>
    </message>
    <message>
        <source>Fine pitch of voice 2</source>
        <translation>声部 2 的音高微调</translation>
    </message>
    <message>
        <source>LEVEL 2</source>
        <translation>电平 2</translation>
    </message>
    <message>
        <source>Level of voice 2</source>
        <translation>声部 2 的电平</translation>
    </message>
    <message>
        <source>CUT-OFF</source>
        <translation>截止</translation>
    </message>
    <message>
        <source>Radio voice cut-off</source>
        <translation>收音机声截止</translation>
    </message>
    <message>
        <source>DRIVE</source>
        <translation>驱动</translation>
    </message>
    <message>
        <source>Radio voice drive</source>
        <translation>收音机声驱动</translation>
    </message>
    <message>
        <source>LOW-PASS</source>
        <translation>低通</translation>
    </message>
    <message>
        <source>Radio voice low-pass cut-off</source>
        <translation>收音机声低通截止</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Tremolo speed</source>
        <translation>颤音速度</translation>
    </message>
    <message>
        <source>DEPTH</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Tremolo depth</source>
        <translation>颤音深度</translation>
    </message>
    <message>
        <source>MIX</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>Pitch fix mix level</source>
        <translation>音高修正混合电平</translation>
    </message>
    <message>
        <source>Pitch fix correction</source>
        <translation>音高修正的校正方式</translation>
    </message>
    <message>
        <source>Corrects to the notes lit on the keyboard below.</source>
        <translation>校正到下方键盘上点亮的音符。</translation>
    </message>
    <message>
        <source>KEY AND SCALE</source>
        <translation>调与音阶</translation>
    </message>
    <message>
        <source>IN USE</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>USED BY HARMONY AND PITCH FIX</source>
        <translation>用于和声与音高修正</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>调</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>调</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>音阶</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>音阶</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>A key and scale light their notes. Switching a note by hand makes the scale Custom.</source>
        <translation>选择调和音阶会点亮其音符。手动切换音符会使音阶变为 Custom。</translation>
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
