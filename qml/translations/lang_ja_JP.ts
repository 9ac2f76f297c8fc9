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
    <message>
        <source>UNIT</source>
        <translation>本体</translation>
    </message>
    <message>
        <source>None connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>FIRMWARE</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>USB DRIVER</source>
        <translation>USB ドライバー</translation>
    </message>
    <message>
        <source>About KZ16 Controller</source>
        <translation>KZ16 Controller について</translation>
    </message>
    <message>
        <source>MAIN PROGRAM</source>
        <translation>メインプログラム</translation>
    </message>
    <message>
        <source>BOOT LOADER</source>
        <translation>ブートローダー</translation>
    </message>
    <message>
        <source>SOUND PADS</source>
        <translation>サウンドパッド</translation>
    </message>
</context>
<context>
    <name>AgreementDocuments</name>
    <message>
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>KZ16 Controller works on your computer. It reads and changes the settings of the KZ16 units you connect, and keeps your presets, scenes, console files and sound-pad files in your own folders. None of these leave your computer.</source>
        <translation>KZ16 Controller はお使いのコンピューター上で動作します。接続した KZ16 の設定を読み取って変更し、プリセット、シーン、コンソールファイル、サウンドパッドファイルをあなたのフォルダーに保存します。これらがコンピューターの外に出ることはありません。</translation>
    </message>
    <message>
        <source>Usage statistics are sent only when you turn them on. They say which screens are opened, which firmware version a connected unit runs and how the program is set up; they hold no names, no files, no recordings and nothing that identifies you. You can turn them off at any time in Settings.</source>
        <translation>利用状況データは、あなたがオンにした場合にのみ送信されます。開いた画面、接続した本体のファームウェアのバージョン、プログラムの設定内容を伝えるもので、名前、ファイル、録音、あなたを特定できる情報は一切含みません。設定でいつでもオフにできます。</translation>
    </message>
    <message>
        <source>The sound check of the first-use wizard records a few seconds from your microphone into a file on your computer, so that you can listen to it. The recording is not sent anywhere and is replaced by the next one.</source>
        <translation>初回設定のサウンドチェックでは、聞き返せるようにマイクから数秒間をコンピューター上のファイルに録音します。録音はどこにも送信されず、次の録音で置き換えられます。</translation>
    </message>
    <message>
        <source>A firmware update sends the firmware that comes with this program to your unit over USB. Nothing is downloaded.</source>
        <translation>ファームウェア更新では、このプログラムに含まれるファームウェアを USB で本体に送ります。何もダウンロードしません。</translation>
    </message>
    <message>
        <source>Licence agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>You may install and use KZ16 Controller on any number of computers to control KZ16 units, for yourself or for your organisation.</source>
        <translation>KZ16 Controller は、ご自身または所属する組織のために、KZ16 を操作する目的で何台のコンピューターにもインストールして使用できます。</translation>
    </message>
    <message>
        <source>You may not sell the program, change it and hand it on, or take it apart to use its parts elsewhere. The firmware it carries may only be installed on KZ16 units.</source>
        <translation>本プログラムを販売すること、改変して配布すること、分解してその一部を他で使用することはできません。同梱のファームウェアは KZ16 にのみインストールできます。</translation>
    </message>
    <message>
        <source>The program is given as it is. We take care that it works well, but we cannot promise that it is free of faults, and we are not liable for losses that come from using it, as far as the law allows. Keep copies of your files and do not unplug a unit during a firmware update.</source>
        <translation>本プログラムは現状のまま提供されます。正しく動作するよう努めていますが、不具合がないことは保証できず、法律で認められる範囲で、使用によって生じた損失について責任を負いません。ファイルの控えを保管し、ファームウェア更新中は本体を取り外さないでください。</translation>
    </message>
    <message>
        <source>The program uses open-source libraries, each under its own licence; their notices come with the program.</source>
        <translation>本プログラムはオープンソースのライブラリを使用しており、それぞれ独自のライセンスに従います。その告知はプログラムに同梱されています。</translation>
    </message>
</context>
<context>
    <name>AgreementViewer</name>
    <message>
        <source>UPDATED</source>
        <translation>更新あり</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>AmpPage</name>
    <message>
        <source>AMP</source>
        <translation>アンプ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Amp simulator</source>
        <translation>アンプシミュレーター</translation>
    </message>
    <message>
        <source>CHANNEL</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Amp channel</source>
        <translation>アンプのチャンネル</translation>
    </message>
    <message>
        <source>GAIN</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Amp gain</source>
        <translation>アンプのゲイン</translation>
    </message>
    <message>
        <source>BASS</source>
        <translation>ベース</translation>
    </message>
    <message>
        <source>Amp bass</source>
        <translation>アンプのベース</translation>
    </message>
    <message>
        <source>MIDDLE</source>
        <translation>ミドル</translation>
    </message>
    <message>
        <source>Amp middle</source>
        <translation>アンプのミドル</translation>
    </message>
    <message>
        <source>TREBLE</source>
        <translation>トレブル</translation>
    </message>
    <message>
        <source>Amp treble</source>
        <translation>アンプのトレブル</translation>
    </message>
    <message>
        <source>PRESENCE</source>
        <translation>プレゼンス</translation>
    </message>
    <message>
        <source>Amp presence</source>
        <translation>アンプのプレゼンス</translation>
    </message>
    <message>
        <source>MASTER</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>Amp master</source>
        <translation>アンプのマスター</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Amp output level</source>
        <translation>アンプの出力レベル</translation>
    </message>
    <message>
        <source>CABINET</source>
        <translation>キャビネット</translation>
    </message>
    <message>
        <source>SPEAKER CABINET</source>
        <translation>スピーカーキャビネット</translation>
    </message>
    <message>
        <source>Speaker cabinet</source>
        <translation>スピーカーキャビネット</translation>
    </message>
    <message>
        <source>NO CABINET</source>
        <translation>キャビネットなし</translation>
    </message>
    <message>
        <source>MIC POSITION</source>
        <translation>マイク位置</translation>
    </message>
    <message>
        <source>Microphone position</source>
        <translation>マイクの位置</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>エア</translation>
    </message>
    <message>
        <source>Room air around the cabinet</source>
        <translation>キャビネット周りの空気感</translation>
    </message>
    <message>
        <source>INSTRUMENT INPUT</source>
        <translation>楽器入力</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Instrument input level</source>
        <translation>楽器入力のレベル</translation>
    </message>
    <message>
        <source>MAX OUT</source>
        <translation>最大出力</translation>
    </message>
    <message>
        <source>Instrument input&apos;s highest output</source>
        <translation>楽器入力の最大出力</translation>
    </message>
    <message>
        <source>Pairing the two mics turns the amp simulator off.</source>
        <translation>2 本のマイクをペアにするとアンプシミュレーターはオフになります。</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ChannelStrip</name>
    <message>
        <source>PAN</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>STEREO %1</source>
        <translation>ステレオ %1</translation>
    </message>
    <message>
        <source>MIC %1</source>
        <translation>マイク %1</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 レベル</translation>
    </message>
    <message>
        <source>%1 input</source>
        <translation>%1 入力</translation>
    </message>
    <message>
        <source>%1 phantom power</source>
        <translation>%1 ファンタム電源</translation>
    </message>
    <message>
        <source>TO STREAM</source>
        <translation>配信へ</translation>
    </message>
    <message>
        <source>%1 to the streaming mix</source>
        <translation>%1 を配信ミックスへ</translation>
    </message>
    <message>
        <source>HEADSET GAIN</source>
        <translation>ヘッドセットゲイン</translation>
    </message>
    <message>
        <source>Headset gain</source>
        <translation>ヘッドセットゲイン</translation>
    </message>
    <message>
        <source>%1 pan</source>
        <translation>%1 パン</translation>
    </message>
    <message>
        <source>%1 mute</source>
        <translation>%1 ミュート</translation>
    </message>
    <message>
        <source>MIC PAIR</source>
        <translation>マイクペア</translation>
    </message>
    <message>
        <source>Pair Mic 1 and Mic 2</source>
        <translation>マイク 1 とマイク 2 をペアにする</translation>
    </message>
</context>
<context>
    <name>CompGraph</name>
    <message>
        <source>INPUT dB</source>
        <translation>入力 dB</translation>
    </message>
    <message>
        <source>OUTPUT dB</source>
        <translation>出力 dB</translation>
    </message>
</context>
<context>
    <name>ConsoleFilesPage</name>
    <message>
        <source>Saved “%1”.</source>
        <translation>「%1」を保存しました。</translation>
    </message>
    <message>
        <source>The scenes were loaded, but they could not be stored.</source>
        <translation>シーンは読み込みましたが、保存できませんでした。</translation>
    </message>
    <message>
        <source>“%1” could not be read. The scenes are as they were.</source>
        <translation>「%1」を読み込めませんでした。シーンは変更されていません。</translation>
    </message>
    <message numerus="yes">
        <source>Loaded “%1”: %n scene(s).</source>
        <translation>
            <numerusform>「%1」を読み込みました: %n 個のシーン。</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>「%1」を削除しました。</translation>
    </message>
    <message>
        <source>“%1” could not be deleted.</source>
        <translation>「%1」を削除できませんでした。</translation>
    </message>
    <message>
        <source>Replace the console file?</source>
        <translation>コンソールファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>A console file named “%1” exists already.</source>
        <translation>「%1」という名前のコンソールファイルがすでにあります。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Console files</source>
        <translation>コンソールファイル</translation>
    </message>
    <message>
        <source>CONSOLE FILES</source>
        <translation>コンソールファイル</translation>
    </message>
    <message numerus="yes">
        <source>A console file keeps every scene of the console. The console has %n scene(s) now.</source>
        <translation>
            <numerusform>コンソールファイルにはコンソールのすべてのシーンが保存されます。現在のシーン数は %n です。</numerusform>
        </translation>
    </message>
    <message>
        <source>No console files yet. Save the scenes of a show as a console file to keep them for later.</source>
        <translation>コンソールファイルはまだありません。ショーのシーンをコンソールファイルとして保存すると、後で使えます。</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>読み込み…</translation>
    </message>
    <message>
        <source>Replace the scenes?</source>
        <translation>シーンを置き換えますか?</translation>
    </message>
    <message numerus="yes">
        <source>Loading “%1” replaces all %n scene(s) of this console.</source>
        <translation>
            <numerusform>「%1」を読み込むと、このコンソールの %n 個のシーンがすべて置き換わります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Save a console file</source>
        <translation>コンソールファイルを保存</translation>
    </message>
    <message numerus="yes">
        <source>Keeps all %n scene(s) of this console under a name.</source>
        <translation>
            <numerusform>このコンソールの %n 個のシーンすべてを名前を付けて保存します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Delete the console file?</source>
        <translation>コンソールファイルを削除しますか?</translation>
    </message>
    <message>
        <source>“%1” is deleted for good.</source>
        <translation>「%1」は完全に削除されます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>The console file “%1” could not be written. A name may not hold a slash or begin with a dot.</source>
        <translation>コンソールファイル「%1」を書き込めませんでした。名前にスラッシュを含めたり、ドットで始めたりすることはできません。</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>‹ BACK</source>
        <translation>‹ 戻る</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>%1 に戻る</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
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
        <source>Input meters, before the fader</source>
        <translation>フェーダー前の入力メーター</translation>
    </message>
    <message>
        <source>POST</source>
        <translation>POST</translation>
    </message>
    <message>
        <source>Meters after the fader</source>
        <translation>フェーダー後のメーター</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsPage</name>
    <message>
        <source>FOOT SWITCH</source>
        <translation>フットスイッチ</translation>
    </message>
    <message>
        <source>A PRESS OF THE FOOT SWITCH</source>
        <translation>フットスイッチを押したとき</translation>
    </message>
    <message>
        <source>Foot switch</source>
        <translation>フットスイッチ</translation>
    </message>
    <message>
        <source>LAMPS</source>
        <translation>ランプ</translation>
    </message>
    <message>
        <source>BRIGHTNESS OF THE UNIT&apos;S LAMPS</source>
        <translation>本体ランプの明るさ</translation>
    </message>
    <message>
        <source>Lamp brightness</source>
        <translation>ランプの明るさ</translation>
    </message>
    <message>
        <source>MUTE SAFE</source>
        <translation>ミュートセーフ</translation>
    </message>
    <message>
        <source>The channels lit here keep sounding while MASTER MUTE is on.</source>
        <translation>ここで点灯したチャンネルは MASTER MUTE 中も音が出続けます。</translation>
    </message>
    <message>
        <source>MIC 1</source>
        <translation>マイク 1</translation>
    </message>
    <message>
        <source>MIC 2</source>
        <translation>マイク 2</translation>
    </message>
    <message>
        <source>STEREO 1</source>
        <translation>ステレオ 1</translation>
    </message>
    <message>
        <source>STEREO 2</source>
        <translation>ステレオ 2</translation>
    </message>
    <message>
        <source>STEREO 3</source>
        <translation>ステレオ 3</translation>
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
        <translation>%1 ミュートセーフ</translation>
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
        <source>KZ16 #%1</source>
        <translation>KZ16 #%1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Scenes, files, firmware update, settings and about (F10)</source>
        <translation>シーン、ファイル、ファームウェア更新、設定、情報 (F10)</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>更新あり</translation>
    </message>
    <message>
        <source>Pad transfer %1 %</source>
        <translation>パッドの転送 %1 %</translation>
    </message>
</context>
<context>
    <name>DuckersPage</name>
    <message>
        <source>STEREO %1 DUCKER</source>
        <translation>ステレオ %1 ダッカー</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Stereo %1 ducker</source>
        <translation>ステレオ %1 ダッカー</translation>
    </message>
    <message>
        <source>DUCKS</source>
        <translation>下げる入力</translation>
    </message>
    <message>
        <source>Input the stereo %1 ducker lowers</source>
        <translation>ステレオ %1 ダッカーが下げる入力</translation>
    </message>
    <message>
        <source>BOTH</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>スレッショルド</translation>
    </message>
    <message>
        <source>Stereo %1 ducker threshold</source>
        <translation>ステレオ %1 ダッカーのスレッショルド</translation>
    </message>
    <message>
        <source>RANGE</source>
        <translation>レンジ</translation>
    </message>
    <message>
        <source>Stereo %1 ducker range</source>
        <translation>ステレオ %1 ダッカーのレンジ</translation>
    </message>
    <message>
        <source>ATTACK</source>
        <translation>アタック</translation>
    </message>
    <message>
        <source>Stereo %1 ducker attack</source>
        <translation>ステレオ %1 ダッカーのアタック</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>ホールド</translation>
    </message>
    <message>
        <source>Stereo %1 ducker hold</source>
        <translation>ステレオ %1 ダッカーのホールド</translation>
    </message>
    <message>
        <source>DECAY</source>
        <translation>ディケイ</translation>
    </message>
    <message>
        <source>Stereo %1 ducker decay</source>
        <translation>ステレオ %1 ダッカーのディケイ</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>出力</translation>
    </message>
</context>
<context>
    <name>DynamicsPage</name>
    <message>
        <source>MIC %1 DYNAMICS</source>
        <translation>マイク %1 ダイナミクス</translation>
    </message>
    <message>
        <source>EQ ›</source>
        <translation>EQ ›</translation>
    </message>
    <message>
        <source>Mic %1 EQ</source>
        <translation>マイク %1 EQ</translation>
    </message>
    <message>
        <source>DYNAMICS + EQ</source>
        <translation>ダイナミクス + EQ</translation>
    </message>
    <message>
        <source>Mic %1 dynamics and EQ</source>
        <translation>マイク %1 ダイナミクスと EQ</translation>
    </message>
    <message>
        <source>Mic %1 dynamics and EQ link</source>
        <translation>マイク %1 ダイナミクスと EQ のリンク</translation>
    </message>
    <message>
        <source>Mic 2 is paired with Mic 1: its dynamics follow Mic 1 and are read-only here.</source>
        <translation>マイク 2 はマイク 1 とペアです。ダイナミクスはマイク 1 に従い、ここでは変更できません。</translation>
    </message>
    <message>
        <source>COMPRESSOR</source>
        <translation>コンプレッサー</translation>
    </message>
    <message>
        <source>COMPANDER H</source>
        <translation>コンパンダー H</translation>
    </message>
    <message>
        <source>COMPANDER S</source>
        <translation>コンパンダー S</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Mic %1 compressor</source>
        <translation>マイク %1 コンプレッサー</translation>
    </message>
    <message>
        <source>GR</source>
        <translation>GR</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Mic %1 dynamics type</source>
        <translation>マイク %1 ダイナミクスのタイプ</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>スレッショルド</translation>
    </message>
    <message>
        <source>Mic %1 compressor threshold</source>
        <translation>マイク %1 コンプレッサー スレッショルド</translation>
    </message>
    <message>
        <source>RATIO</source>
        <translation>レシオ</translation>
    </message>
    <message>
        <source>Mic %1 compressor ratio</source>
        <translation>マイク %1 コンプレッサー レシオ</translation>
    </message>
    <message>
        <source>ATTACK</source>
        <translation>アタック</translation>
    </message>
    <message>
        <source>Mic %1 compressor attack</source>
        <translation>マイク %1 コンプレッサー アタック</translation>
    </message>
    <message>
        <source>RELEASE</source>
        <translation>リリース</translation>
    </message>
    <message>
        <source>Mic %1 compressor release</source>
        <translation>マイク %1 コンプレッサー リリース</translation>
    </message>
    <message>
        <source>KNEE</source>
        <translation>ニー</translation>
    </message>
    <message>
        <source>Mic %1 compressor knee</source>
        <translation>マイク %1 コンプレッサー ニー</translation>
    </message>
    <message>
        <source>OUT GAIN</source>
        <translation>出力ゲイン</translation>
    </message>
    <message>
        <source>Mic %1 compressor out gain</source>
        <translation>マイク %1 コンプレッサー 出力ゲイン</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>MAKE-UP</source>
        <translation>メイクアップ</translation>
    </message>
    <message>
        <source>Mic %1 automatic make-up gain</source>
        <translation>マイク %1 自動メイクアップゲイン</translation>
    </message>
    <message>
        <source>Mic %1 compander H threshold</source>
        <translation>マイク %1 コンパンダー H スレッショルド</translation>
    </message>
    <message>
        <source>Mic %1 compander H ratio</source>
        <translation>マイク %1 コンパンダー H レシオ</translation>
    </message>
    <message>
        <source>Mic %1 compander H attack</source>
        <translation>マイク %1 コンパンダー H アタック</translation>
    </message>
    <message>
        <source>Mic %1 compander H release</source>
        <translation>マイク %1 コンパンダー H リリース</translation>
    </message>
    <message>
        <source>Mic %1 compander H out gain</source>
        <translation>マイク %1 コンパンダー H 出力ゲイン</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Mic %1 compander H width</source>
        <translation>マイク %1 コンパンダー H 幅</translation>
    </message>
    <message>
        <source>Mic %1 compander S threshold</source>
        <translation>マイク %1 コンパンダー S スレッショルド</translation>
    </message>
    <message>
        <source>Mic %1 compander S ratio</source>
        <translation>マイク %1 コンパンダー S レシオ</translation>
    </message>
    <message>
        <source>Mic %1 compander S attack</source>
        <translation>マイク %1 コンパンダー S アタック</translation>
    </message>
    <message>
        <source>Mic %1 compander S release</source>
        <translation>マイク %1 コンパンダー S リリース</translation>
    </message>
    <message>
        <source>Mic %1 compander S out gain</source>
        <translation>マイク %1 コンパンダー S 出力ゲイン</translation>
    </message>
    <message>
        <source>Mic %1 compander S width</source>
        <translation>マイク %1 コンパンダー S 幅</translation>
    </message>
    <message>
        <source>GATE</source>
        <translation>ゲート</translation>
    </message>
    <message>
        <source>Mic %1 gate</source>
        <translation>マイク %1 ゲート</translation>
    </message>
    <message>
        <source>Mic %1 gate threshold</source>
        <translation>マイク %1 ゲート スレッショルド</translation>
    </message>
    <message>
        <source>RANGE</source>
        <translation>レンジ</translation>
    </message>
    <message>
        <source>Mic %1 gate range</source>
        <translation>マイク %1 ゲート レンジ</translation>
    </message>
    <message>
        <source>Mic %1 gate attack</source>
        <translation>マイク %1 ゲート アタック</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>ホールド</translation>
    </message>
    <message>
        <source>Mic %1 gate hold</source>
        <translation>マイク %1 ゲート ホールド</translation>
    </message>
    <message>
        <source>DECAY</source>
        <translation>ディケイ</translation>
    </message>
    <message>
        <source>Mic %1 gate decay</source>
        <translation>マイク %1 ゲート ディケイ</translation>
    </message>
    <message>
        <source>DYN/EQ LINK</source>
        <translation>DYN/EQ リンク</translation>
    </message>
</context>
<context>
    <name>EQGraph</name>
    <message>
        <source>FREQUENCY Hz</source>
        <translation>周波数 Hz</translation>
    </message>
    <message>
        <source>GAIN dB</source>
        <translation>ゲイン dB</translation>
    </message>
</context>
<context>
    <name>EchoPage</name>
    <message>
        <source>FX2 ECHO</source>
        <translation>FX2 エコー</translation>
    </message>
    <message>
        <source>FX1 ECHO</source>
        <translation>FX1 エコー</translation>
    </message>
    <message>
        <source>STEREO</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Stereo echo</source>
        <translation>ステレオエコー</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>FX2 echo</source>
        <translation>FX2 エコー</translation>
    </message>
    <message>
        <source>FX1 echo</source>
        <translation>FX1 エコー</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Echo level of the current type</source>
        <translation>現在のタイプのエコーレベル</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Echo type</source>
        <translation>エコーのタイプ</translation>
    </message>
    <message>
        <source>LEVEL PER TYPE</source>
        <translation>タイプ別レベル</translation>
    </message>
    <message>
        <source>REVERB</source>
        <translation>リバーブ</translation>
    </message>
    <message>
        <source>Echo level with the reverb type</source>
        <translation>リバーブタイプのエコーレベル</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>ディレイ</translation>
    </message>
    <message>
        <source>Echo level with the delay type</source>
        <translation>ディレイタイプのエコーレベル</translation>
    </message>
    <message>
        <source>DELAY → REVERB</source>
        <translation>ディレイ → リバーブ</translation>
    </message>
    <message>
        <source>Echo level with the delay into reverb type</source>
        <translation>ディレイ→リバーブ タイプのエコーレベル</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>タイム</translation>
    </message>
    <message>
        <source>Delay time</source>
        <translation>ディレイタイム</translation>
    </message>
    <message>
        <source>FEEDBACK</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Delay feedback</source>
        <translation>ディレイのフィードバック</translation>
    </message>
    <message>
        <source>HIGH RATIO</source>
        <translation>高域比率</translation>
    </message>
    <message>
        <source>Delay high-frequency ratio</source>
        <translation>ディレイの高域比率</translation>
    </message>
    <message>
        <source>DELAY LEVEL</source>
        <translation>ディレイレベル</translation>
    </message>
    <message>
        <source>Delay level</source>
        <translation>ディレイレベル</translation>
    </message>
    <message>
        <source>Reverb type</source>
        <translation>リバーブのタイプ</translation>
    </message>
    <message>
        <source>Reverb time</source>
        <translation>リバーブタイム</translation>
    </message>
    <message>
        <source>PRE-DELAY</source>
        <translation>プリディレイ</translation>
    </message>
    <message>
        <source>Reverb pre-delay</source>
        <translation>リバーブのプリディレイ</translation>
    </message>
    <message>
        <source>Reverb high-frequency ratio</source>
        <translation>リバーブの高域比率</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Reverb density</source>
        <translation>リバーブの密度</translation>
    </message>
    <message>
        <source>DIFFUSION</source>
        <translation>拡散</translation>
    </message>
    <message>
        <source>Reverb diffusion</source>
        <translation>リバーブの拡散</translation>
    </message>
    <message>
        <source>LOW CUT</source>
        <translation>ローカット</translation>
    </message>
    <message>
        <source>Reverb high-pass filter</source>
        <translation>リバーブのハイパスフィルター</translation>
    </message>
    <message>
        <source>HIGH CUT</source>
        <translation>ハイカット</translation>
    </message>
    <message>
        <source>Reverb low-pass filter</source>
        <translation>リバーブのローパスフィルター</translation>
    </message>
    <message>
        <source>REVERB LEVEL</source>
        <translation>リバーブレベル</translation>
    </message>
    <message>
        <source>Reverb level</source>
        <translation>リバーブレベル</translation>
    </message>
    <message>
        <source>METERS</source>
        <translation>メーター</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>MIX</source>
        <translation>ミックス</translation>
    </message>
</context>
<context>
    <name>EffectsSection</name>
    <message>
        <source>EFFECTS</source>
        <translation>エフェクト</translation>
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
        <translation>%1 エコー</translation>
    </message>
    <message>
        <source>%1 echo</source>
        <translation>%1 エコー</translation>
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
        <translation>ミックス</translation>
    </message>
    <message>
        <source>PADS</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>Sound pad master level</source>
        <translation>サウンドパッドのマスターレベル</translation>
    </message>
</context>
<context>
    <name>EqBandPanel</name>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 オン</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>%1 type</source>
        <translation>%1 タイプ</translation>
    </message>
    <message>
        <source>FREQ</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>%1 frequency</source>
        <translation>%1 周波数</translation>
    </message>
    <message>
        <source>GAIN</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>%1 gain</source>
        <translation>%1 ゲイン</translation>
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
        <translation>マイク %1 EQ</translation>
    </message>
    <message>
        <source>DYNAMICS ›</source>
        <translation>ダイナミクス ›</translation>
    </message>
    <message>
        <source>Mic %1 dynamics</source>
        <translation>マイク %1 ダイナミクス</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Mic %1 EQ</source>
        <translation>マイク %1 EQ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Mic %1 EQ name</source>
        <translation>マイク %1 EQ の名前</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>名前なし</translation>
    </message>
    <message>
        <source>Mic 2 is paired with Mic 1: its EQ follows Mic 1 and is read-only here.</source>
        <translation>マイク 2 はマイク 1 とペアです。EQ はマイク 1 に従い、ここでは変更できません。</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>周波数特性</translation>
    </message>
    <message>
        <source>Drag a point for frequency and gain, turn the wheel over it for Q.</source>
        <translation>点をドラッグで周波数とゲイン、点の上でホイールを回すと Q。</translation>
    </message>
    <message>
        <source>The EQ is off: only the high-pass filter acts.</source>
        <translation>EQ はオフです。ハイパスフィルターのみ働きます。</translation>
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
        <translation>ハイパス</translation>
    </message>
    <message>
        <source>Mic %1 high-pass filter</source>
        <translation>マイク %1 ハイパスフィルター</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>低域</translation>
    </message>
    <message>
        <source>Mic %1 low band</source>
        <translation>マイク %1 低域バンド</translation>
    </message>
    <message>
        <source>LOW-MID</source>
        <translation>中低域</translation>
    </message>
    <message>
        <source>Mic %1 low-mid band</source>
        <translation>マイク %1 中低域バンド</translation>
    </message>
    <message>
        <source>HIGH-MID</source>
        <translation>中高域</translation>
    </message>
    <message>
        <source>Mic %1 high-mid band</source>
        <translation>マイク %1 中高域バンド</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>高域</translation>
    </message>
    <message>
        <source>Mic %1 high band</source>
        <translation>マイク %1 高域バンド</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePage</name>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>準備完了。</translation>
    </message>
    <message>
        <source>Executing...</source>
        <translation>実行中...</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>再起動中...</translation>
    </message>
    <message>
        <source>Already updated.</source>
        <translation>更新済みです。</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>失敗しました。</translation>
    </message>
    <message>
        <source>FIRMWARE</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>PART</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>ON THE UNIT</source>
        <translation>本体</translation>
    </message>
    <message>
        <source>OFFERED</source>
        <translation>提供版</translation>
    </message>
    <message>
        <source>Main program</source>
        <translation>メインプログラム</translation>
    </message>
    <message>
        <source>Boot loader</source>
        <translation>ブートローダー</translation>
    </message>
    <message>
        <source>Sound pads</source>
        <translation>サウンドパッド</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The update did not finish. Check the USB cable, then try again.</source>
        <translation>更新が完了しませんでした。USB ケーブルを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The unit runs the new firmware.</source>
        <translation>本体は新しいファームウェアで動作しています。</translation>
    </message>
    <message>
        <source>The unit takes the new firmware.</source>
        <translation>本体に新しいファームウェアを書き込んでいます。</translation>
    </message>
    <message>
        <source>Waiting for the unit. The update goes on when it is back.</source>
        <translation>本体を待っています。本体が戻ると更新が続きます。</translation>
    </message>
    <message>
        <source>Connect a KZ16 by USB to update its firmware.</source>
        <translation>ファームウェアを更新するには KZ16 を USB で接続してください。</translation>
    </message>
    <message>
        <source>A new firmware is ready for this unit.</source>
        <translation>この本体用の新しいファームウェアがあります。</translation>
    </message>
    <message>
        <source>This unit runs the firmware this program carries.</source>
        <translation>この本体はこのプログラムに含まれるファームウェアで動作しています。</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>更新の進行状況</translation>
    </message>
    <message>
        <source>Do not unplug the unit or quit the program until the update has finished. The unit restarts twice on the way.</source>
        <translation>更新が終わるまで本体を取り外したり、プログラムを終了したりしないでください。更新中に本体は 2 回再起動します。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Update the firmware?</source>
        <translation>ファームウェアを更新しますか?</translation>
    </message>
    <message>
        <source>The unit restarts twice and cannot be used until the update has finished. Keep it plugged in and the program open.</source>
        <translation>本体は 2 回再起動し、更新が終わるまで使えません。本体を接続したまま、プログラムを開いたままにしてください。</translation>
    </message>
    <message>
        <source>No unit is connected.</source>
        <translation>本体が接続されていません。</translation>
    </message>
</context>
<context>
    <name>FirstUseWizard</name>
    <message>
        <source>STEP %1 OF %2</source>
        <translation>ステップ %1 / %2</translation>
    </message>
    <message>
        <source>Welcome to KZ16 Controller</source>
        <translation>KZ16 Controller へようこそ</translation>
    </message>
    <message>
        <source>Privacy policy and licence</source>
        <translation>プライバシーポリシーと使用許諾</translation>
    </message>
    <message>
        <source>Updated terms</source>
        <translation>規約の更新</translation>
    </message>
    <message>
        <source>Usage statistics</source>
        <translation>利用状況データ</translation>
    </message>
    <message>
        <source>Sound check</source>
        <translation>サウンドチェック</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Choose the language of the program. You can change it later in Settings.</source>
        <translation>プログラムの言語を選んでください。後から設定で変更できます。</translation>
    </message>
    <message>
        <source>Please read and accept the privacy policy and the licence agreement of KZ16 Controller.</source>
        <translation>KZ16 Controller のプライバシーポリシーと使用許諾契約をお読みのうえ、同意してください。</translation>
    </message>
    <message>
        <source>The terms have changed since you last accepted them. Please read and accept the current versions to go on.</source>
        <translation>前回の同意以降に規約が変更されました。続けるには現在の版をお読みのうえ、同意してください。</translation>
    </message>
    <message>
        <source>Anonymous usage statistics help us to improve the program. They hold nothing that identifies you.</source>
        <translation>匿名の利用状況データはプログラムの改善に役立ちます。あなたを特定できる情報は含まれません。</translation>
    </message>
    <message>
        <source>Speak into your microphone for five seconds, then listen to how you sound.</source>
        <translation>マイクに向かって 5 秒間話し、どのように聞こえるか確かめてください。</translation>
    </message>
    <message>
        <source>The program is ready. Connect a KZ16 by USB to control it; without one, a virtual unit stands in.</source>
        <translation>準備ができました。KZ16 を USB で接続すると操作できます。接続していない間は仮想の本体が代わりに動作します。</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>匿名の利用状況データを送信する</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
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
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>Indicator</name>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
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
        <translation>ボイス</translation>
    </message>
    <message>
        <source>FX1</source>
        <translation>FX1</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>アンプ</translation>
    </message>
    <message>
        <source>FX2</source>
        <translation>FX2</translation>
    </message>
    <message>
        <source>DUCKER</source>
        <translation>ダッカー</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>coming later</source>
        <translation>今後対応</translation>
    </message>
</context>
<context>
    <name>MasterSection</name>
    <message>
        <source>MAIN OUT</source>
        <translation>メイン出力</translation>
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
        <translation>モニター出力</translation>
    </message>
    <message>
        <source>Monitor output level</source>
        <translation>モニター出力レベル</translation>
    </message>
    <message>
        <source>MASTER MUTE</source>
        <translation>マスターミュート</translation>
    </message>
    <message>
        <source>Master mute</source>
        <translation>マスターミュート</translation>
    </message>
    <message>
        <source>ROUTING ›</source>
        <translation>経路 ›</translation>
    </message>
    <message>
        <source>MAXIMIZER ›</source>
        <translation>マキシマイザ ›</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>出力</translation>
    </message>
</context>
<context>
    <name>MaximizerPage</name>
    <message>
        <source>LOW</source>
        <translation>低域</translation>
    </message>
    <message>
        <source>MID</source>
        <translation>中域</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>高域</translation>
    </message>
    <message>
        <source>OUTPUT MAXIMIZER</source>
        <translation>出力マキシマイザー</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Output maximizer</source>
        <translation>出力マキシマイザー</translation>
    </message>
    <message>
        <source>ONE KNOB</source>
        <translation>ワンノブ</translation>
    </message>
    <message>
        <source>One-knob mode</source>
        <translation>ワンノブモード</translation>
    </message>
    <message>
        <source>The knob sets the bands.</source>
        <translation>ノブが各バンドを設定します。</translation>
    </message>
    <message>
        <source>The bands are set one by one.</source>
        <translation>各バンドを個別に設定します。</translation>
    </message>
    <message>
        <source>MAXIMIZE</source>
        <translation>マキシマイズ</translation>
    </message>
    <message>
        <source>One-knob amount</source>
        <translation>ワンノブの量</translation>
    </message>
    <message>
        <source>RELEASE</source>
        <translation>リリース</translation>
    </message>
    <message>
        <source>Maximizer release</source>
        <translation>マキシマイザーのリリース</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Maximizer output level</source>
        <translation>マキシマイザーの出力レベル</translation>
    </message>
    <message>
        <source>METERS</source>
        <translation>メーター</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>CROSSOVER</source>
        <translation>クロスオーバー</translation>
    </message>
    <message>
        <source>LOW | MID</source>
        <translation>低域 | 中域</translation>
    </message>
    <message>
        <source>Crossover between the low and mid bands</source>
        <translation>低域と中域のクロスオーバー</translation>
    </message>
    <message>
        <source>The crossovers stay twelve steps apart.</source>
        <translation>クロスオーバーは 12 ステップ以上離れます。</translation>
    </message>
    <message>
        <source>MID | HIGH</source>
        <translation>中域 | 高域</translation>
    </message>
    <message>
        <source>Crossover between the mid and high bands</source>
        <translation>中域と高域のクロスオーバー</translation>
    </message>
    <message>
        <source>BYPASS</source>
        <translation>バイパス</translation>
    </message>
    <message>
        <source>Bypass the %1 band</source>
        <translation>%1 バンドをバイパス</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>スレッショルド</translation>
    </message>
    <message>
        <source>%1 band threshold</source>
        <translation>%1 バンドのスレッショルド</translation>
    </message>
    <message>
        <source>RATIO</source>
        <translation>レシオ</translation>
    </message>
    <message>
        <source>%1 band ratio</source>
        <translation>%1 バンドのレシオ</translation>
    </message>
    <message>
        <source>ATTACK</source>
        <translation>アタック</translation>
    </message>
    <message>
        <source>%1 band attack</source>
        <translation>%1 バンドのアタック</translation>
    </message>
    <message>
        <source>GAIN</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>%1 band gain</source>
        <translation>%1 バンドのゲイン</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>OfflineBanner</name>
    <message>
        <source>Offline: no KZ16 is connected, so your changes go to the virtual device. When a unit connects, its own settings and sound pads show; save a scene, or a sound-pad file for the pads, to carry this work over to it.</source>
        <translation>オフライン: KZ16 が接続されていないため、変更は仮想デバイスに反映されます。本体を接続すると本体の設定とサウンドパッドが表示されます。この作業を本体に移すにはシーンを、パッドはサウンドパッドファイルを保存してください。</translation>
    </message>
</context>
<context>
    <name>PadReverbPanel</name>
    <message>
        <source>PAD REVERB</source>
        <translation>パッドリバーブ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Pad reverb</source>
        <translation>パッドリバーブ</translation>
    </message>
    <message>
        <source>Pad reverb type</source>
        <translation>パッドリバーブのタイプ</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Pad reverb level</source>
        <translation>パッドリバーブのレベル</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>タイム</translation>
    </message>
    <message>
        <source>Pad reverb time</source>
        <translation>パッドリバーブのタイム</translation>
    </message>
    <message>
        <source>PRE-DELAY</source>
        <translation>プリディレイ</translation>
    </message>
    <message>
        <source>Pad reverb pre-delay</source>
        <translation>パッドリバーブのプリディレイ</translation>
    </message>
    <message>
        <source>HI RATIO</source>
        <translation>高域比</translation>
    </message>
    <message>
        <source>Pad reverb high ratio</source>
        <translation>パッドリバーブの高域比</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Pad reverb density</source>
        <translation>パッドリバーブの密度</translation>
    </message>
    <message>
        <source>DIFFUSION</source>
        <translation>拡散</translation>
    </message>
    <message>
        <source>Pad reverb diffusion</source>
        <translation>パッドリバーブの拡散</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>HPF</translation>
    </message>
    <message>
        <source>Pad reverb high-pass filter</source>
        <translation>パッドリバーブのハイパスフィルター</translation>
    </message>
    <message>
        <source>LPF</source>
        <translation>LPF</translation>
    </message>
    <message>
        <source>Pad reverb low-pass filter</source>
        <translation>パッドリバーブのローパスフィルター</translation>
    </message>
</context>
<context>
    <name>PadSounds</name>
    <message>
        <source>The pads are busy. Try again when the unit is idle.</source>
        <translation>パッドは使用中です。ユニットが待機状態になってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The unit did not take the pads back. Try again when it is idle.</source>
        <translation>ユニットがパッドを受け取りませんでした。待機状態になってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The sound could not be saved on this computer.</source>
        <translation>サウンドをこのコンピューターに保存できませんでした。</translation>
    </message>
    <message>
        <source>The unit did not hand its pads over for editing. Try again when it is idle.</source>
        <translation>ユニットがパッドの編集を許可しませんでした。待機状態になってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Too long for the unit, so not sent: pad %1. The sound stays on this computer.</source>
        <translation>本体には長すぎるため送っていません: パッド %1。サウンドはこのコンピューターに残っています。</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Simple</source>
        <translation>シンプル</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
    <message>
        <source>Sound pads</source>
        <translation>サウンドパッド</translation>
    </message>
    <message>
        <source>The six sound pads with their names, colours, waveforms and levels, and the state of every transfer to the unit.</source>
        <translation>6 つのサウンドパッドの名前、色、波形、レベルと、本体への各転送の状態。</translation>
    </message>
    <message>
        <source>Trim editor</source>
        <translation>トリム編集</translation>
    </message>
    <message>
        <source>Import a sound file, trim it, listen to it and send it to a sound pad.</source>
        <translation>サウンドファイルを読み込み、トリムして試聴し、サウンドパッドに送ります。</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>ルーティング</translation>
    </message>
    <message>
        <source>Unit settings</source>
        <translation>本体設定</translation>
    </message>
    <message>
        <source>Mic 1 dynamics</source>
        <translation>マイク 1 ダイナミクス</translation>
    </message>
    <message>
        <source>Compressor or compander and gate of Mic 1, with their curve and gain-reduction meters.</source>
        <translation>マイク 1 のコンプレッサーまたはコンパンダーとゲート、カーブとゲインリダクションメーター。</translation>
    </message>
    <message>
        <source>Mic 1 EQ</source>
        <translation>マイク 1 EQ</translation>
    </message>
    <message>
        <source>The high-pass filter and four-band EQ of Mic 1, with its response curve.</source>
        <translation>マイク 1 のハイパスフィルターと 4 バンド EQ、周波数特性カーブ。</translation>
    </message>
    <message>
        <source>Voice transformer</source>
        <translation>ボイストランスフォーマー</translation>
    </message>
    <message>
        <source>Harmony, voice effects and pitch correction of Mic 1.</source>
        <translation>マイク 1 のハーモニー、ボイスエフェクト、ピッチ補正。</translation>
    </message>
    <message>
        <source>FX1 echo</source>
        <translation>FX1 エコー</translation>
    </message>
    <message>
        <source>The reverb and delay of FX1, fed by Mic 1, with its send and return meters.</source>
        <translation>マイク 1 から送られる FX1 のリバーブとディレイ、センドとリターンのメーター。</translation>
    </message>
    <message>
        <source>Mic 2 dynamics</source>
        <translation>マイク 2 ダイナミクス</translation>
    </message>
    <message>
        <source>Compressor or compander and gate of Mic 2, with their curve and gain-reduction meters.</source>
        <translation>マイク 2 のコンプレッサーまたはコンパンダーとゲート、カーブとゲインリダクションメーター。</translation>
    </message>
    <message>
        <source>Mic 2 EQ</source>
        <translation>マイク 2 EQ</translation>
    </message>
    <message>
        <source>The high-pass filter and four-band EQ of Mic 2, with its response curve.</source>
        <translation>マイク 2 のハイパスフィルターと 4 バンド EQ、周波数特性カーブ。</translation>
    </message>
    <message>
        <source>Amp simulator</source>
        <translation>アンプシミュレーター</translation>
    </message>
    <message>
        <source>The guitar amp and cabinet simulation of Mic 2.</source>
        <translation>マイク 2 のギターアンプとキャビネットのシミュレーション。</translation>
    </message>
    <message>
        <source>FX2 echo</source>
        <translation>FX2 エコー</translation>
    </message>
    <message>
        <source>The reverb and delay of FX2, fed by Mic 2, with its send and return meters.</source>
        <translation>マイク 2 から送られる FX2 のリバーブとディレイ、センドとリターンのメーター。</translation>
    </message>
    <message>
        <source>Duckers</source>
        <translation>ダッカー</translation>
    </message>
    <message>
        <source>The duckers of the three stereo inputs, which lower the music under the voice.</source>
        <translation>声の下で音楽を下げる、3 つのステレオ入力のダッカー。</translation>
    </message>
    <message>
        <source>Output maximizer</source>
        <translation>出力マキシマイザー</translation>
    </message>
    <message>
        <source>The three-band compressor of the main output, with its gain-reduction meters.</source>
        <translation>メイン出力の 3 バンドコンプレッサーとゲインリダクションメーター。</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Console files</source>
        <translation>コンソールファイル</translation>
    </message>
    <message>
        <source>Sound-pad files</source>
        <translation>サウンドパッドファイル</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This page comes with a later version of KZ16 Controller.</source>
        <translation>このページは KZ16 Controller の今後のバージョンで追加されます。</translation>
    </message>
</context>
<context>
    <name>PresetBank</name>
    <message>
        <source>PRESETS</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>プリセット %1</translation>
    </message>
    <message>
        <source>Preset %1 colour</source>
        <translation>プリセット %1 の色</translation>
    </message>
    <message>
        <source>NO PRESET</source>
        <translation>プリセットなし</translation>
    </message>
    <message>
        <source>No preset on</source>
        <translation>オンのプリセットなし</translation>
    </message>
    <message>
        <source>EDITED</source>
        <translation>編集済み</translation>
    </message>
    <message>
        <source>Preset edited since it was loaded</source>
        <translation>読み込み後にプリセットが編集されています</translation>
    </message>
</context>
<context>
    <name>PresetCategories</name>
    <message>
        <source>Mic 1 one-tap voice</source>
        <translation>マイク 1 ワンタッチボイス</translation>
    </message>
    <message>
        <source>Mic 1 voice</source>
        <translation>マイク 1 ボイス</translation>
    </message>
    <message>
        <source>Mic 1 voice with effects</source>
        <translation>マイク 1 ボイス(エフェクト付き)</translation>
    </message>
    <message>
        <source>Mic 1 instrument</source>
        <translation>マイク 1 楽器</translation>
    </message>
    <message>
        <source>Mic 2 voice</source>
        <translation>マイク 2 ボイス</translation>
    </message>
    <message>
        <source>Mic 2 instrument</source>
        <translation>マイク 2 楽器</translation>
    </message>
    <message>
        <source>Mic 2 instrument with amp</source>
        <translation>マイク 2 楽器(アンプ付き)</translation>
    </message>
    <message>
        <source>FX1 echo</source>
        <translation>FX1 エコー</translation>
    </message>
    <message>
        <source>FX2 echo</source>
        <translation>FX2 エコー</translation>
    </message>
    <message>
        <source>Pad reverb</source>
        <translation>パッドリバーブ</translation>
    </message>
</context>
<context>
    <name>PresetLibrary</name>
    <message>
        <source>The preset could not be recalled.</source>
        <translation>プリセットを呼び出せませんでした。</translation>
    </message>
    <message>
        <source>Recalled “%1”.</source>
        <translation>「%1」を呼び出しました。</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>プリセットを保存できませんでした。</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>「%1」を保存しました。</translation>
    </message>
    <message>
        <source>Renamed to “%1”.</source>
        <translation>「%1」に名前を変更しました。</translation>
    </message>
    <message>
        <source>Factory presets cannot be renamed.</source>
        <translation>工場出荷時のプリセットは名前を変更できません。</translation>
    </message>
    <message>
        <source>The preset was deleted.</source>
        <translation>プリセットを削除しました。</translation>
    </message>
    <message>
        <source>Factory presets cannot be deleted.</source>
        <translation>工場出荷時のプリセットは削除できません。</translation>
    </message>
    <message>
        <source>The preset file could not be written.</source>
        <translation>プリセットファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>%1 に書き出しました。</translation>
    </message>
    <message>
        <source>This file is not a KZ16 preset.</source>
        <translation>このファイルは KZ16 のプリセットではありません。</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>%1 を読み込みました。</translation>
    </message>
    <message>
        <source>Presets: %1</source>
        <translation>プリセット: %1</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>FACTORY</source>
        <translation>工場出荷</translation>
    </message>
    <message>
        <source>No presets yet.</source>
        <translation>プリセットはまだありません。</translation>
    </message>
    <message>
        <source>Factory presets cannot be renamed or deleted.</source>
        <translation>工場出荷時のプリセットは名前の変更も削除もできません。</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>呼び出す</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Save a preset</source>
        <translation>プリセットを保存</translation>
    </message>
    <message>
        <source>Keeps the unit&apos;s settings of %1 as a new preset.</source>
        <translation>本体の「%1」の設定を新しいプリセットとして保存します。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Rename the preset</source>
        <translation>プリセットの名前を変更</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Delete the preset?</source>
        <translation>プリセットを削除しますか?</translation>
    </message>
    <message>
        <source>“%1” is deleted for good.</source>
        <translation>「%1」は完全に削除されます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出し…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>読み込み…</translation>
    </message>
    <message>
        <source>Export the preset</source>
        <translation>プリセットを書き出す</translation>
    </message>
    <message>
        <source>KZ16 presets (*.kz16preset)</source>
        <translation>KZ16 プリセット (*.kz16preset)</translation>
    </message>
    <message>
        <source>Import a preset</source>
        <translation>プリセットを読み込む</translation>
    </message>
</context>
<context>
    <name>PresetsButton</name>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Presets of this page</source>
        <translation>このページのプリセット</translation>
    </message>
</context>
<context>
    <name>RoutingMixMinus</name>
    <message>
        <source>A mix-minus feed carries the whole mix except the channels taken out of it, so that a caller on the line does not hear their own voice back.</source>
        <translation>マイナスワンの送りは、外したチャンネル以外のミックス全体を運ぶので、通話相手に自分の声が返りません。</translation>
    </message>
    <message>
        <source>MIX-MINUS %1</source>
        <translation>マイナスワン %1</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 オン</translation>
    </message>
    <message>
        <source>TAKEN OUT OF THE FEED</source>
        <translation>送りから外す</translation>
    </message>
    <message>
        <source>MIC 1</source>
        <translation>マイク 1</translation>
    </message>
    <message>
        <source>MIC 2</source>
        <translation>マイク 2</translation>
    </message>
    <message>
        <source>STEREO 1</source>
        <translation>ステレオ 1</translation>
    </message>
    <message>
        <source>STEREO 2</source>
        <translation>ステレオ 2</translation>
    </message>
    <message>
        <source>STEREO 3</source>
        <translation>ステレオ 3</translation>
    </message>
    <message>
        <source>%1 taken out of %2</source>
        <translation>%1 を %2 から外す</translation>
    </message>
</context>
<context>
    <name>RoutingMonitors</name>
    <message>
        <source>MONITOR %1</source>
        <translation>モニター %1</translation>
    </message>
    <message>
        <source>MIC 1</source>
        <translation>マイク 1</translation>
    </message>
    <message>
        <source>MIC 2</source>
        <translation>マイク 2</translation>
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
        <translation>パッド</translation>
    </message>
    <message>
        <source>Mic 1</source>
        <translation>マイク 1</translation>
    </message>
    <message>
        <source>Mic 2</source>
        <translation>マイク 2</translation>
    </message>
    <message>
        <source>Stereo 1</source>
        <translation>ステレオ 1</translation>
    </message>
    <message>
        <source>Stereo 2</source>
        <translation>ステレオ 2</translation>
    </message>
    <message>
        <source>Stereo 3</source>
        <translation>ステレオ 3</translation>
    </message>
    <message>
        <source>Sound pads</source>
        <translation>サウンドパッド</translation>
    </message>
    <message>
        <source>PRE</source>
        <translation>PRE</translation>
    </message>
    <message>
        <source>%1 send to %2 before the fader</source>
        <translation>%1 を %2 へフェーダー前で送る</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>%1 muted in %2</source>
        <translation>%2 で %1 をミュート</translation>
    </message>
    <message>
        <source>%1 send to %2</source>
        <translation>%1 の %2 への送り</translation>
    </message>
    <message>
        <source>MIX</source>
        <translation>ミックス</translation>
    </message>
</context>
<context>
    <name>RoutingOutputs</name>
    <message>
        <source>MAIN OUT</source>
        <translation>メイン出力</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>SET BY MONITOR OUT</source>
        <translation>モニター出力で設定</translation>
    </message>
    <message>
        <source>Main out source</source>
        <translation>メイン出力のソース</translation>
    </message>
    <message>
        <source>FOLLOW MONITOR OUT</source>
        <translation>モニター出力に連動</translation>
    </message>
    <message>
        <source>Main out follows monitor out</source>
        <translation>メイン出力をモニター出力に連動</translation>
    </message>
    <message>
        <source>DIMMED</source>
        <translation>ディム対象</translation>
    </message>
    <message>
        <source>The dimmer acts on main out</source>
        <translation>ディマーをメイン出力に適用</translation>
    </message>
    <message>
        <source>MASTER MUTE</source>
        <translation>マスターミュート</translation>
    </message>
    <message>
        <source>Master mute</source>
        <translation>マスターミュート</translation>
    </message>
    <message>
        <source>MONITOR OUT</source>
        <translation>モニター出力</translation>
    </message>
    <message>
        <source>Monitor out source</source>
        <translation>モニター出力のソース</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Monitor out level</source>
        <translation>モニター出力のレベル</translation>
    </message>
    <message>
        <source>The dimmer acts on monitor out</source>
        <translation>ディマーをモニター出力に適用</translation>
    </message>
    <message>
        <source>AUX OUT</source>
        <translation>AUX 出力</translation>
    </message>
    <message>
        <source>Aux out source</source>
        <translation>AUX 出力のソース</translation>
    </message>
    <message>
        <source>The dimmer acts on aux out</source>
        <translation>ディマーを AUX 出力に適用</translation>
    </message>
    <message>
        <source>DIMMER</source>
        <translation>ディマー</translation>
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
        <source>DIMMED BY</source>
        <translation>ディム量</translation>
    </message>
    <message>
        <source>Dimmer level</source>
        <translation>ディマーレベル</translation>
    </message>
    <message>
        <source>Lowers the outputs marked DIMMED by this much while it is on.</source>
        <translation>オンの間、ディム対象の出力をこの量だけ下げます。</translation>
    </message>
    <message>
        <source>PHONES</source>
        <translation>ヘッドホン</translation>
    </message>
    <message>
        <source>OUTPUT SELECT</source>
        <translation>出力選択</translation>
    </message>
    <message>
        <source>PHONES 1</source>
        <translation>ヘッドホン 1</translation>
    </message>
    <message>
        <source>Phones 1 output select</source>
        <translation>ヘッドホン 1 の出力選択</translation>
    </message>
    <message>
        <source>PHONES 2</source>
        <translation>ヘッドホン 2</translation>
    </message>
    <message>
        <source>Phones 2 output select</source>
        <translation>ヘッドホン 2 の出力選択</translation>
    </message>
    <message>
        <source>OUTPUT DELAY</source>
        <translation>出力ディレイ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Output delay</source>
        <translation>出力ディレイ</translation>
    </message>
    <message>
        <source>FRAME RATE (FPS)</source>
        <translation>フレームレート (fps)</translation>
    </message>
    <message>
        <source>Frame rate in frames per second</source>
        <translation>フレームレート (1 秒あたりのフレーム数)</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>タイム</translation>
    </message>
    <message>
        <source>Output delay time</source>
        <translation>出力ディレイの時間</translation>
    </message>
    <message>
        <source>FRAMES</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Output delay in frames</source>
        <translation>出力ディレイのフレーム数</translation>
    </message>
</context>
<context>
    <name>RoutingPage</name>
    <message>
        <source>OUTPUTS</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>MIX-MINUS</source>
        <translation>マイナスワン</translation>
    </message>
    <message>
        <source>MONITORS</source>
        <translation>モニター</translation>
    </message>
</context>
<context>
    <name>ScaleKeyboard</name>
    <message>
        <source>Note %1</source>
        <translation>音 %1</translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>The scene was taken, but the scenes could not be stored.</source>
        <translation>シーンは取り込みましたが、シーンを保存できませんでした。</translation>
    </message>
    <message>
        <source>The scene could not be taken: the same scene was saved a moment ago, or no unit answers.</source>
        <translation>シーンを取り込めませんでした。同じシーンを直前に保存したか、本体が応答していません。</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>「%1」を保存しました。</translation>
    </message>
    <message>
        <source>The scene could not be recalled.</source>
        <translation>シーンを呼び出せませんでした。</translation>
    </message>
    <message>
        <source>Recalled “%1”.</source>
        <translation>「%1」を呼び出しました。</translation>
    </message>
    <message>
        <source>Changed “%1”.</source>
        <translation>「%1」を変更しました。</translation>
    </message>
    <message>
        <source>The scene could not be changed.</source>
        <translation>シーンを変更できませんでした。</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>「%1」を削除しました。</translation>
    </message>
    <message>
        <source>The scene could not be deleted.</source>
        <translation>シーンを削除できませんでした。</translation>
    </message>
    <message>
        <source>The console file could not be written.</source>
        <translation>コンソールファイルを書き込めませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n scene(s).</source>
        <translation>
            <numerusform>%n 個のシーンを書き出しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The scenes were imported, but they could not be stored.</source>
        <translation>シーンは読み込みましたが、保存できませんでした。</translation>
    </message>
    <message>
        <source>This file is not a KZ16 console file. The scenes are as they were.</source>
        <translation>このファイルは KZ16 のコンソールファイルではありません。シーンは変更されていません。</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n scene(s).</source>
        <translation>
            <numerusform>%n 個のシーンを読み込みました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the scenes?</source>
        <translation>シーンを置き換えますか?</translation>
    </message>
    <message numerus="yes">
        <source>Importing a console file replaces all %n scene(s) of this console.</source>
        <translation>
            <numerusform>コンソールファイルを読み込むと、このコンソールの %n 個のシーンがすべて置き換わります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>SCENES</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(名前なし)</translation>
    </message>
    <message>
        <source>No scenes yet. Set the console up for a part of your show, then save it as a scene.</source>
        <translation>シーンはまだありません。ショーの場面に合わせてコンソールを設定し、シーンとして保存してください。</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>呼び出す</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Save a scene</source>
        <translation>シーンを保存</translation>
    </message>
    <message>
        <source>Takes the console&apos;s settings from the unit as a new scene.</source>
        <translation>本体からコンソールの設定を取り込み、新しいシーンにします。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Rename the scene</source>
        <translation>シーンの名前を変更</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Delete the scene?</source>
        <translation>シーンを削除しますか?</translation>
    </message>
    <message>
        <source>“%1” is deleted for good.</source>
        <translation>「%1」は完全に削除されます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出し…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>読み込み…</translation>
    </message>
    <message>
        <source>WHAT A SCENE HOLDS</source>
        <translation>シーンに含まれるもの</translation>
    </message>
    <message>
        <source>RECALLED</source>
        <translation>呼び出されるもの</translation>
    </message>
    <message>
        <source>Pan and mic link, dynamics and EQ of both mics, voice transformer, amp simulator, both echoes, duckers, output maximizer, output delay, routing, mix-minus, monitor mixes and the unit settings.</source>
        <translation>パンとマイクのリンク、両マイクのダイナミクスと EQ、ボイストランスフォーマー、アンプシミュレーター、両エコー、ダッカー、出力マキシマイザー、出力ディレイ、ルーティング、マイナスワン、モニターミックス、本体の設定。</translation>
    </message>
    <message>
        <source>LEFT AS THEY ARE</source>
        <translation>変更されないもの</translation>
    </message>
    <message>
        <source>Levels, channel mutes, phantom power, input selects, the preset buttons, the sound pads and their reverb: a recall never changes them, so no fader jumps in the middle of a show.</source>
        <translation>レベル、チャンネルのミュート、ファンタム電源、入力切り替え、プリセットボタン、サウンドパッドとそのリバーブ。呼び出してもこれらは変わらないので、本番中にフェーダーが跳ぶことはありません。</translation>
    </message>
    <message>
        <source>Export the scenes</source>
        <translation>シーンを書き出す</translation>
    </message>
    <message>
        <source>KZ16 console files (*.kz16)</source>
        <translation>KZ16 コンソールファイル (*.kz16)</translation>
    </message>
    <message>
        <source>Import scenes</source>
        <translation>シーンを読み込む</translation>
    </message>
    <message>
        <source>Deleted “%1”, but the scenes could not be stored.</source>
        <translation>「%1」を削除しましたが、シーンを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>USAGE STATISTICS</source>
        <translation>利用状況データ</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>匿名の利用状況データを送信する</translation>
    </message>
    <message>
        <source>They say which screens are used and which firmware a unit runs, never who you are.</source>
        <translation>使われた画面や本体のファームウェアを伝えるもので、あなたが誰かは伝えません。</translation>
    </message>
    <message>
        <source>PRIVACY POLICY AND LICENCE</source>
        <translation>プライバシーポリシーと使用許諾</translation>
    </message>
    <message>
        <source>FIRST-USE WIZARD</source>
        <translation>初回設定ウィザード</translation>
    </message>
    <message>
        <source>Go through the language, the agreements, the usage statistics and the sound check once more.</source>
        <translation>言語、規約、利用状況データ、サウンドチェックをもう一度設定します。</translation>
    </message>
    <message>
        <source>Run again</source>
        <translation>もう一度実行</translation>
    </message>
</context>
<context>
    <name>SimpleView</name>
    <message>
        <source>VOICE</source>
        <translation>ボイス</translation>
    </message>
    <message>
        <source>PRESET %1</source>
        <translation>プリセット %1</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>プリセット %1</translation>
    </message>
    <message>
        <source>VOICE EFFECT</source>
        <translation>ボイスエフェクト</translation>
    </message>
    <message>
        <source>Voice transformer</source>
        <translation>ボイストランスフォーマー</translation>
    </message>
    <message>
        <source>MIC 1 ECHO</source>
        <translation>マイク 1 エコー</translation>
    </message>
    <message>
        <source>Mic 1 echo</source>
        <translation>マイク 1 エコー</translation>
    </message>
    <message>
        <source>MIC 2 ECHO</source>
        <translation>マイク 2 エコー</translation>
    </message>
    <message>
        <source>Mic 2 echo</source>
        <translation>マイク 2 エコー</translation>
    </message>
    <message>
        <source>STEREO %1</source>
        <translation>ステレオ %1</translation>
    </message>
    <message>
        <source>MIC %1</source>
        <translation>マイク %1</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>%1 mute</source>
        <translation>%1 ミュート</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 レベル</translation>
    </message>
    <message>
        <source>MAIN OUT</source>
        <translation>メイン出力</translation>
    </message>
    <message>
        <source>MASTER MUTE</source>
        <translation>マスターミュート</translation>
    </message>
    <message>
        <source>Master mute</source>
        <translation>マスターミュート</translation>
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
        <source>MONITOR</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Monitor output level</source>
        <translation>モニター出力レベル</translation>
    </message>
    <message>
        <source>PADS</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>Sound pad master level</source>
        <translation>サウンドパッドのマスターレベル</translation>
    </message>
    <message>
        <source>ONE-TAP VOICE</source>
        <translation>ワンタッチボイス</translation>
    </message>
    <message>
        <source>Mic 1 voice: %1</source>
        <translation>マイク 1 ボイス: %1</translation>
    </message>
</context>
<context>
    <name>SoundCheck</name>
    <message>
        <source>No audio input was found, so the sound check cannot record. Connect a microphone or the KZ16 and come back here, or skip this step.</source>
        <translation>オーディオ入力が見つからないため、サウンドチェックで録音できません。マイクまたは KZ16 を接続してからここに戻るか、このステップを飛ばしてください。</translation>
    </message>
    <message>
        <source>Recording... speak now.</source>
        <translation>録音中… 話してください。</translation>
    </message>
    <message>
        <source>Playing back your recording.</source>
        <translation>録音を再生しています。</translation>
    </message>
    <message>
        <source>Listen to your recording, or record again.</source>
        <translation>録音を聞くか、もう一度録音してください。</translation>
    </message>
    <message>
        <source>Press Record and speak for five seconds.</source>
        <translation>「録音」を押して 5 秒間話してください。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>MIC 1 INPUT</source>
        <translation>マイク 1 入力</translation>
    </message>
    <message>
        <source>Mic 1 input</source>
        <translation>マイク 1 入力</translation>
    </message>
    <message>
        <source>Mic 1 phantom power</source>
        <translation>マイク 1 ファンタム電源</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Mic 1 level</source>
        <translation>マイク 1 レベル</translation>
    </message>
</context>
<context>
    <name>SoundPadFilesPage</name>
    <message>
        <source>Sound-pad files</source>
        <translation>サウンドパッドファイル</translation>
    </message>
    <message>
        <source>Nine sound-pad files are kept at most. Delete one to save the pads again.</source>
        <translation>サウンドパッドファイルは最大 9 個までです。パッドを保存するには、どれかを削除してください。</translation>
    </message>
    <message>
        <source>Saved the pads as “%1”.</source>
        <translation>パッドを「%1」として保存しました。</translation>
    </message>
    <message>
        <source>The pads could not be saved as “%1”.</source>
        <translation>パッドを「%1」として保存できませんでした。</translation>
    </message>
    <message>
        <source>Renamed “%1” to “%2”.</source>
        <translation>「%1」の名前を「%2」に変更しました。</translation>
    </message>
    <message>
        <source>“%1” could not be renamed.</source>
        <translation>「%1」の名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>「%1」を削除しました。</translation>
    </message>
    <message>
        <source>“%1” could not be deleted.</source>
        <translation>「%1」を削除できませんでした。</translation>
    </message>
    <message>
        <source>Recalling “%1”…</source>
        <translation>「%1」を呼び出しています…</translation>
    </message>
    <message>
        <source>The unit&apos;s pads are busy, so “%1” was not recalled. Try again when they are idle.</source>
        <translation>本体のパッドが処理中のため、「%1」は呼び出されませんでした。パッドがアイドルになってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>“%1” could not be recalled.</source>
        <translation>「%1」を呼び出せませんでした。</translation>
    </message>
    <message>
        <source>Not every sound of “%1” could be put on its pad.</source>
        <translation>「%1」のサウンドの一部をパッドに割り当てられませんでした。</translation>
    </message>
    <message>
        <source>Recalled “%1”.</source>
        <translation>「%1」を呼び出しました。</translation>
    </message>
    <message>
        <source>Recalled “%1”, but the unit did not take its sounds.</source>
        <translation>「%1」を呼び出しましたが、本体がサウンドを受け取りませんでした。</translation>
    </message>
    <message>
        <source>Exported the sound-pad files to “%1”.</source>
        <translation>サウンドパッドファイルを「%1」に書き出しました。</translation>
    </message>
    <message>
        <source>The sound-pad files could not be exported to “%1”.</source>
        <translation>サウンドパッドファイルを「%1」に書き出せませんでした。</translation>
    </message>
    <message>
        <source>Imported the sound-pad files of “%1”.</source>
        <translation>「%1」のサウンドパッドファイルを読み込みました。</translation>
    </message>
    <message>
        <source>“%1” is not an export of sound-pad files, or could not be read.</source>
        <translation>「%1」はサウンドパッドファイルの書き出しファイルではないか、読み込めませんでした。</translation>
    </message>
    <message>
        <source>Pad set %1</source>
        <translation>パッドセット %1</translation>
    </message>
    <message>
        <source>Recall sound-pad file?</source>
        <translation>サウンドパッドファイルを呼び出しますか?</translation>
    </message>
    <message>
        <source>The six pads&apos; names, colours, settings and sounds, and the pad reverb, are replaced with those of “%1”.</source>
        <translation>6 つのパッドの名前、色、設定、サウンドとパッドリバーブが「%1」の内容に置き換わります。</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>呼び出す</translation>
    </message>
    <message>
        <source>Delete sound-pad file?</source>
        <translation>サウンドパッドファイルを削除しますか?</translation>
    </message>
    <message>
        <source>“%1” is deleted from this computer. This cannot be undone.</source>
        <translation>「%1」をこのコンピューターから削除します。元に戻すことはできません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Import sound-pad files?</source>
        <translation>サウンドパッドファイルを読み込みますか?</translation>
    </message>
    <message>
        <source>The %1 sound-pad files listed here are deleted and replaced with those in “%2”.</source>
        <translation>ここにある %1 個のサウンドパッドファイルは削除され、「%2」の内容に置き換わります。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Whole pad sets for your shows: the six pads&apos; names, colours, settings and sounds, with the pad reverb.</source>
        <translation>ショーごとのパッドセット: 6 つのパッドの名前、色、設定、サウンドとパッドリバーブをまとめて保存します。</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 sound-pad files</source>
        <translation>サウンドパッドファイル %1 / %2 個</translation>
    </message>
    <message>
        <source>Offline, a recall changes the pads on this computer only: when a KZ16 connects, its own pads replace any that differ. Recall the file again once the unit is connected.</source>
        <translation>オフラインでの呼び出しは、このコンピューター上のパッドだけを変更します。KZ16 を接続すると、内容の異なるパッドは本体のパッドに置き換わります。本体を接続してから、もう一度ファイルを呼び出してください。</translation>
    </message>
    <message>
        <source>Save current pads…</source>
        <translation>現在のパッドを保存…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>読み込み…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出し…</translation>
    </message>
    <message>
        <source>No sound-pad files yet. Save the current pads to keep them for another show.</source>
        <translation>サウンドパッドファイルはまだありません。現在のパッドを保存して、別のショーで使えるようにしましょう。</translation>
    </message>
    <message>
        <source>Recall…</source>
        <translation>呼び出し…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Sound-pad files (*.kz16pad)</source>
        <translation>サウンドパッドファイル (*.kz16pad)</translation>
    </message>
    <message>
        <source>Export sound-pad files</source>
        <translation>サウンドパッドファイルの書き出し</translation>
    </message>
    <message>
        <source>Import sound-pad files</source>
        <translation>サウンドパッドファイルの読み込み</translation>
    </message>
    <message>
        <source>Save the pads</source>
        <translation>パッドを保存</translation>
    </message>
    <message>
        <source>Rename sound-pad file</source>
        <translation>サウンドパッドファイルの名前を変更</translation>
    </message>
    <message>
        <source>The six pads&apos; names, colours, settings and sounds, and the pad reverb, are kept under this title.</source>
        <translation>6 つのパッドの名前、色、設定、サウンドとパッドリバーブをこのタイトルで保存します。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Recalled “%1”. %2</source>
        <translation>「%1」を呼び出しました。%2</translation>
    </message>
</context>
<context>
    <name>SoundPadStrip</name>
    <message>
        <source>PAD %1</source>
        <translation>パッド %1</translation>
    </message>
    <message>
        <source>Pad %1 colour</source>
        <translation>パッド %1 の色</translation>
    </message>
    <message>
        <source>Pad %1 name</source>
        <translation>パッド %1 の名前</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>ホールド</translation>
    </message>
    <message>
        <source>Pad %1 hold</source>
        <translation>パッド %1 ホールド</translation>
    </message>
    <message>
        <source>Pad %1 play mode</source>
        <translation>パッド %1 再生モード</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Pad %1 level</source>
        <translation>パッド %1 レベル</translation>
    </message>
    <message>
        <source>REVERB</source>
        <translation>リバーブ</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>センド</translation>
    </message>
    <message>
        <source>Pad %1 reverb send</source>
        <translation>パッド %1 リバーブセンド</translation>
    </message>
    <message>
        <source>Pad %1 reverb send level</source>
        <translation>パッド %1 リバーブセンドレベル</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Pad %1 status</source>
        <translation>パッド %1 の状態</translation>
    </message>
    <message>
        <source>HASH</source>
        <translation>ハッシュ</translation>
    </message>
    <message>
        <source>Pad %1 checksum</source>
        <translation>パッド %1 のチェックサム</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Pad %1 start address</source>
        <translation>パッド %1 開始アドレス</translation>
    </message>
    <message>
        <source>END</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Pad %1 end address</source>
        <translation>パッド %1 終了アドレス</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>サウンドなし</translation>
    </message>
    <message>
        <source>EDIT SOUND</source>
        <translation>サウンド編集</translation>
    </message>
    <message>
        <source>Edit the sound of pad %1</source>
        <translation>パッド %1 のサウンドを編集</translation>
    </message>
</context>
<context>
    <name>SoundPadsScreen</name>
    <message>
        <source>Sound pads</source>
        <translation>サウンドパッド</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Pad transfer</source>
        <translation>パッドの転送</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>PAD STATE</source>
        <translation>パッドの状態</translation>
    </message>
    <message>
        <source>Pad state of the unit</source>
        <translation>本体のパッドの状態</translation>
    </message>
    <message>
        <source>Pad edits made offline stay on this computer. When a KZ16 connects, its own pads replace any that differ.</source>
        <translation>オフラインでのパッドの編集はこのコンピューターに保存されます。KZ16 を接続すると、内容の異なるパッドは本体のパッドに置き換わります。</translation>
    </message>
    <message>
        <source>PADS</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>Pad master level</source>
        <translation>パッドのマスターレベル</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>起動中</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>Sending a pad</source>
        <translation>パッドを送信中</translation>
    </message>
    <message>
        <source>Taking a pad</source>
        <translation>パッドを受信中</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message>
        <source>Armed to record</source>
        <translation>録音待機</translation>
    </message>
    <message>
        <source>Previewing</source>
        <translation>試聴中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>Reloading</source>
        <translation>再読み込み中</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>更新中</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>編集中</translation>
    </message>
</context>
<context>
    <name>TrimEditor</name>
    <message>
        <source>This file is too long</source>
        <translation>ファイルが長すぎます</translation>
    </message>
    <message>
        <source>%1 lasts 31 minutes or longer. Choose a shorter file: a pad holds a few seconds.</source>
        <translation>%1 は 31 分以上あります。短いファイルを選んでください。パッドに入るのは数秒です。</translation>
    </message>
    <message>
        <source>This file cannot be used</source>
        <translation>このファイルは使用できません</translation>
    </message>
    <message>
        <source>%1 is not a WAV, FLAC or MP3 sound that the editor can read, or it is damaged.</source>
        <translation>%1 はエディターで読み込める WAV、FLAC、MP3 のサウンドではないか、破損しています。</translation>
    </message>
    <message>
        <source>Sound of pad %1</source>
        <translation>パッド %1 のサウンド</translation>
    </message>
    <message>
        <source>The sound was not put on the pad</source>
        <translation>サウンドをパッドに設定できませんでした</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>No audio input</source>
        <translation>オーディオ入力がありません</translation>
    </message>
    <message>
        <source>Nothing can be recorded: this computer has no working audio input. Connect a microphone or choose an input in the system&apos;s sound settings, then try again.</source>
        <translation>録音できません。このコンピューターに使用できるオーディオ入力がありません。マイクを接続するか、システムのサウンド設定で入力を選んでから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The waveform cannot be drawn</source>
        <translation>波形を表示できません</translation>
    </message>
    <message>
        <source>Import a sound</source>
        <translation>サウンドを読み込む</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.mp3)</source>
        <translation>サウンドファイル (*.wav *.flac *.mp3)</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>WAV ファイル (*.wav)</translation>
    </message>
    <message>
        <source>FLAC files (*.flac)</source>
        <translation>FLAC ファイル (*.flac)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 ファイル (*.mp3)</translation>
    </message>
    <message>
        <source>Trim editor</source>
        <translation>トリム編集</translation>
    </message>
    <message>
        <source>PAD</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>Edit pad %1</source>
        <translation>パッド %1 を編集</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>ファイルを読み込む…</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>録音を停止</translation>
    </message>
    <message>
        <source>Record 5 s</source>
        <translation>5 秒録音</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>試聴</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>The pads are busy: a transfer runs or the unit is using them.</source>
        <translation>パッドは使用中です。転送中か、ユニットが使用しています。</translation>
    </message>
    <message>
        <source>A pad holds at most %1 s: move the handles closer.</source>
        <translation>パッドに入るのは最大 %1 秒です。ハンドルを近づけてください。</translation>
    </message>
    <message>
        <source>Apply to pad %1</source>
        <translation>パッド %1 に適用</translation>
    </message>
    <message>
        <source>Recording… %1 s</source>
        <translation>録音中… %1 秒</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>%1 を読み込み中…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>PAD %1</source>
        <translation>パッド %1</translation>
    </message>
    <message>
        <source>Pad %1 has no sound yet. Import a WAV, FLAC or MP3 file, or record up to 5 seconds.</source>
        <translation>パッド %1 にはまだサウンドがありません。WAV、FLAC、MP3 ファイルを読み込むか、最大 5 秒まで録音してください。</translation>
    </message>
    <message>
        <source>End of the sound kept</source>
        <translation>残すサウンドの終わり</translation>
    </message>
    <message>
        <source>Start of the sound kept</source>
        <translation>残すサウンドの始まり</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>END</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Saved. The unit takes it when it connects.</source>
        <translation>保存しました。ユニットの接続時に送られます。</translation>
    </message>
    <message>
        <source>Sent to pad %1.</source>
        <translation>パッド %1 に送りました。</translation>
    </message>
    <message>
        <source>Asking the unit for its pads…</source>
        <translation>ユニットにパッドの編集を要求中…</translation>
    </message>
    <message>
        <source>Sending to pad %1…</source>
        <translation>パッド %1 に送信中…</translation>
    </message>
    <message>
        <source>Transfer to the unit</source>
        <translation>ユニットへの転送</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>入力レベル</translation>
    </message>
    <message>
        <source>No audio output</source>
        <translation>オーディオ出力がありません</translation>
    </message>
    <message>
        <source>Nothing can be played: this computer has no working audio output. Connect speakers or headphones or choose an output in the system&apos;s sound settings, then try again.</source>
        <translation>再生できません。このコンピューターに使用できるオーディオ出力がありません。スピーカーかヘッドホンを接続するか、システムのサウンド設定で出力を選んでから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The sound cannot be played</source>
        <translation>サウンドを再生できません</translation>
    </message>
    <message>
        <source>The part kept could not be written to this computer&apos;s cache folder.</source>
        <translation>残す部分をこのコンピューターのキャッシュフォルダーに書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>TypedEntry</name>
    <message>
        <source>“%1” not taken</source>
        <translation>「%1」は受け付けられません</translation>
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
        <translation>ボイストランスフォーマー</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Voice transformer</source>
        <translation>ボイストランスフォーマー</translation>
    </message>
    <message>
        <source>Harmony and the voice effect act on Mic 1 while this is on. Pairing the two mics turns it off.</source>
        <translation>オンの間、ハーモニーとボイスエフェクトがマイク 1 にかかります。2 本のマイクをペアにするとオフになります。</translation>
    </message>
    <message>
        <source>HARMONY</source>
        <translation>ハーモニー</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>ハーモニー</translation>
    </message>
    <message>
        <source>TRANSPOSE</source>
        <translation>トランスポーズ</translation>
    </message>
    <message>
        <source>Harmony transpose, in cents</source>
        <translation>ハーモニーのトランスポーズ（セント）</translation>
    </message>
    <message>
        <source>FORMANT</source>
        <translation>フォルマント</translation>
    </message>
    <message>
        <source>Harmony formant</source>
        <translation>ハーモニーのフォルマント</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Harmony level</source>
        <translation>ハーモニーのレベル</translation>
    </message>
    <message>
        <source>CORRECTION</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Harmony pitch correction</source>
        <translation>ハーモニーのピッチ補正</translation>
    </message>
    <message>
        <source>Transpose in cents: 1200 is one octave.</source>
        <translation>トランスポーズはセント単位：1200 で 1 オクターブです。</translation>
    </message>
    <message>
        <source>VOICE EFFECT</source>
        <translation>ボイスエフェクト</translation>
    </message>
    <message>
        <source>Voice effect</source>
        <translation>ボイスエフェクト</translation>
    </message>
    <message>
        <source>Voice effect type</source>
        <translation>ボイスエフェクトのタイプ</translation>
    </message>
    <message>
        <source>PITCH 1</source>
        <translation>ピッチ 1</translation>
    </message>
    <message>
        <source>Pitch of voice 1, in semitones</source>
        <translation>ボイス 1 のピッチ（半音）</translation>
    </message>
    <message>
        <source>FINE 1</source>
        <translation>微調整 1</translation>
    </message>
    <message>
        <source>Fine pitch of voice 1</source>
        <translation>ボイス 1 のピッチ微調整</translation>
    </message>
    <message>
        <source>LEVEL 1</source>
        <translation>レベル 1</translation>
    </message>
    <message>
        <source>Level of voice 1</source>
        <translation>ボイス 1 のレベル</translation>
    </message>
    <message>
        <source>PITCH 2</source>
        <translation>ピッチ 2</translation>
    </message>
    <message>
        <source>Pitch of voice 2, in semitones</source>
        <translation>ボイス 2 のピッチ（半音）</translation>
    </message>
    <message>
        <source>FINE 2</source>
        <translation>微調整 2</translation>
    </message>
    <message>
        <source>Fine pitch of voice 2</source>
        <translation>ボイス 2 のピッチ微調整</translation>
    </message>
    <message>
        <source>LEVEL 2</source>
        <translation>レベル 2</translation>
    </message>
    <message>
        <source>Level of voice 2</source>
        <translation>ボイス 2 のレベル</translation>
    </message>
    <message>
        <source>CUT-OFF</source>
        <translation>カットオフ</translation>
    </message>
    <message>
        <source>Radio voice cut-off</source>
        <translation>ラジオボイスのカットオフ</translation>
    </message>
    <message>
        <source>DRIVE</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Radio voice drive</source>
        <translation>ラジオボイスのドライブ</translation>
    </message>
    <message>
        <source>LOW-PASS</source>
        <translation>ローパス</translation>
    </message>
    <message>
        <source>Radio voice low-pass cut-off</source>
        <translation>ラジオボイスのローパス</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>スピード</translation>
    </message>
    <message>
        <source>Tremolo speed</source>
        <translation>トレモロのスピード</translation>
    </message>
    <message>
        <source>DEPTH</source>
        <translation>深さ</translation>
    </message>
    <message>
        <source>Tremolo depth</source>
        <translation>トレモロの深さ</translation>
    </message>
    <message>
        <source>MIX</source>
        <translation>ミックス</translation>
    </message>
    <message>
        <source>Pitch fix mix level</source>
        <translation>ピッチフィックスのミックスレベル</translation>
    </message>
    <message>
        <source>Pitch fix correction</source>
        <translation>ピッチフィックスの補正</translation>
    </message>
    <message>
        <source>Corrects to the notes lit on the keyboard below.</source>
        <translation>下の鍵盤で点灯している音に補正します。</translation>
    </message>
    <message>
        <source>KEY AND SCALE</source>
        <translation>キーとスケール</translation>
    </message>
    <message>
        <source>IN USE</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>USED BY HARMONY AND PITCH FIX</source>
        <translation>ハーモニーとピッチフィックスで使用</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>音</translation>
    </message>
    <message>
        <source>A key and scale light their notes. Switching a note by hand makes the scale Custom.</source>
        <translation>キーとスケールを選ぶとその音が点灯します。音を手で切り替えるとスケールは Custom になります。</translation>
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
