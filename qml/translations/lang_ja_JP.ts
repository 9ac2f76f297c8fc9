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
        <source>LINK</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Link Mic 1 and Mic 2</source>
        <translation>マイク 1 とマイク 2 をリンク</translation>
    </message>
    <message>
        <source>%1 mute</source>
        <translation>%1 ミュート</translation>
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
        <translation>MIX</translation>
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
        <translation>AMP</translation>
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
    <message>
        <source>ROUTING ›</source>
        <translation>ルーティング ›</translation>
    </message>
    <message>
        <source>MAXIMIZER ›</source>
        <translation>マキシマイザー ›</translation>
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
        <translation>オフライン: KZ16 が接続されていないため、変更は仮想デバイスに反映されます。本体を接続すると本体の設定が表示されます。この作業を本体に移すにはシーンを保存してください。</translation>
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
        <translation>トリムエディター</translation>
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
        <translation>MIX</translation>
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
        <translation>ディマーのレベル</translation>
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
        <translation>時間</translation>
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
        <translation>モニター出力のレベル</translation>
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
    <name>main</name>
    <message>
        <source>KZ16 Controller</source>
        <translation>KZ16 Controller</translation>
    </message>
</context>
</TS>
