<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AboutPopup</name>
    <message>
        <source>VERSION</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>PRIVACY POLICY</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>LICENCE AGREEMENT</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>USAGE DATA</source>
        <translation>利用状況データ</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>匿名の利用状況データを送信する</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>中国語（簡体字）</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>Welcome to KZ16 Controller</source>
        <translation>KZ16 Controller へようこそ</translation>
    </message>
    <message>
        <source>Updated terms</source>
        <translation>規約が更新されました</translation>
    </message>
    <message>
        <source>Before you start, please accept the privacy policy and the licence agreement of KZ16 Controller.</source>
        <translation>ご利用の前に、KZ16 Controller のプライバシーポリシーと使用許諾契約に同意してください。</translation>
    </message>
    <message>
        <source>The terms have changed since you last accepted them. Please accept the current versions to go on.</source>
        <translation>前回の同意以降に規約が変更されました。引き続きご利用いただくには、最新の内容に同意してください。</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Licence agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>同意する</translation>
    </message>
    <message>
        <source>UPDATED</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>ChannelStrip</name>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Phantom power</source>
        <translation>ファンタム電源</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>PAN</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>MUTE</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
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
        <translation>%1 レベル</translation>
    </message>
</context>
<context>
    <name>DeviceStatusBar</name>
    <message>
        <source>No device</source>
        <translation>デバイスなし</translation>
    </message>
    <message>
        <source>Virtual device</source>
        <translation>仮想デバイス</translation>
    </message>
    <message>
        <source>KZ16 connected</source>
        <translation>KZ16 接続中</translation>
    </message>
    <message>
        <source>KZ16 lost</source>
        <translation>KZ16 切断</translation>
    </message>
    <message>
        <source>KZ16 not ready</source>
        <translation>KZ16 準備中</translation>
    </message>
    <message>
        <source>Waiting for a device</source>
        <translation>デバイスの接続を待っています</translation>
    </message>
    <message>
        <source>Offline — no KZ16 on USB</source>
        <translation>オフライン — USB に KZ16 が接続されていません</translation>
    </message>
    <message>
        <source>CONTROLLER</source>
        <translation>CONTROLLER</translation>
    </message>
    <message>
        <source>FIRMWARE</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>METERS</source>
        <translation>メーター</translation>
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
        <translation>情報</translation>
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
        <translation>ディマー</translation>
    </message>
    <message>
        <source>Dimmer level</source>
        <translation>ディマーレベル</translation>
    </message>
    <message>
        <source>MONITOR OUT</source>
        <translation>MONITOR OUT</translation>
    </message>
    <message>
        <source>Monitor output level</source>
        <translation>モニター出力レベル</translation>
    </message>
    <message>
        <source>MASTER MUTE</source>
        <translation>MASTER MUTE</translation>
    </message>
    <message>
        <source>Master mute</source>
        <translation>マスターミュート</translation>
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
