<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Quivane</name>
    <message>
        <source>Error: quivane.funがオープンできない</source>
        <translation>Error: quivane.fun cannot be opened</translation>
    </message>
    <message>
        <source>Error: フォーマットが違います</source>
        <translation>Error: quivane.fun is not in the right format</translation>
    </message>
    <message>
        <source>MULFUNCTION! NEGATIVE CONTROL...
セルヴァリス立方天体データの異常が検出されました。
６面を完成することは理論的に不可能な状態です。あり得ない手動シャッフルが原因と思われます。</source>
        <translation>MALFUNCTION! NEGATIVE CONTROL...
The data of the Selvaris cube are corrupt.
The six faces cannot possibly be completed from this state. An impossible manual shuffle is the likely cause.</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Quivane Option Color Custmize</source>
        <translation>Quivane Option Color Customize</translation>
    </message>
    <message>
        <source>センターキューブは変更できません。
センターキューブの色が合うように持ち変えて下さい。
それでも合わない場合は最初から色の相対位置関係が違う
ので、OptionのColorのメニューで色そのもののカスタマイ
ズを先にしてください。</source>
        <translation>The center pieces cannot be changed.
Turn the cube in your hands until the centers match.
If they still do not match, the colors are in a different
order from the start: customize the colors themselves
first, with Option &gt; Color.</translation>
    </message>
    <message>
        <source>回転解像度 [度]</source>
        <translation>Turn resolution [degrees]</translation>
    </message>
    <message>
        <source>セルヴァリス宙域の背景あり</source>
        <translation>Selvaris space background</translation>
    </message>
    <message>
        <source>確認ダイアログあり</source>
        <translation>Ask before commands</translation>
    </message>
    <message>
        <source>セルヴァリス立方天体</source>
        <translation>The Selvaris Cube</translation>
    </message>
    <message>
        <source>本当にリセットしますか。</source>
        <translation>Do you really want to reset the cube?</translation>
    </message>
    <message>
        <source>本当にバラバラにしてもいいですね。</source>
        <translation>Are you sure you want to scramble the cube?</translation>
    </message>
    <message>
        <source>自動解法ルーチンを起動します。</source>
        <translation>The automatic solver will start.</translation>
    </message>
    <message>
        <source>デモンストレーションを開始します。</source>
        <translation>The demonstration will start.</translation>
    </message>
    <message>
        <source>ありえない設定になっています。
もう一度、設定し直してください。</source>
        <translation>No cube can look like this.
Please paint the stickers again.</translation>
    </message>
    <message>
        <source>状態 ﾌｧｲﾙ (*.DAT)</source>
        <translation>State file (*.DAT)</translation>
    </message>
    <message>
        <source>フォーマット異常です。
</source>
        <translation>The file is not in the right format.
</translation>
    </message>
    <message>
        <source>ファイルを読み込めません。
%1
%2</source>
        <translation>The file cannot be read.
%1
%2</translation>
    </message>
    <message>
        <source>ファイルを保存できませんでした。
%1
%2</source>
        <translation>The file could not be saved.
%1
%2</translation>
    </message>
    <message>
        <source>
元のファイルは変更されていません。</source>
        <translation>
The original file has not been changed.</translation>
    </message>
    <message>
        <source>Quivaneを終了します。</source>
        <translation>Quivane will quit.</translation>
    </message>
    <message>
        <source>ファンクションボタンが更新されています。
本当に終了しますか。</source>
        <translation>The function buttons have changed.
Do you really want to quit?</translation>
    </message>
    <message>
        <source>目次(&amp;I)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>ヘルプの使い方(&amp;U)</source>
        <translation>&amp;Using Help</translation>
    </message>
    <message>
        <source>Quivane について(&amp;A)</source>
        <translation>&amp;About Quivane</translation>
    </message>
    <message>
        <source>回転操作を最大３０手を記録します。
回転操作終了後、１５個あるファンクションのうち
どれかをクリックするとそのファンクションにその
分が憶え込まされます。</source>
        <translation>Up to 30 turns will be recorded.
When you have finished turning, click one of the
15 function buttons, and it learns the turns.</translation>
    </message>
    <message>
        <source>記録途中で破棄します。</source>
        <translation>The recording so far will be discarded.</translation>
    </message>
    <message>
        <source>すでに登録されています。
上書きしてもいいですか。</source>
        <translation>This button already holds turns.
Do you want to replace them?</translation>
    </message>
    <message>
        <source>ファンクションに登録しました</source>
        <translation>The turns are now stored in that function button.</translation>
    </message>
    <message>
        <source>設定ファイルを読み込めません。
%1
%2
既定の設定で起動します。終了時にもこのファイルには書き込みません。</source>
        <translation>The settings file cannot be read.
%1
%2
Quivane starts with the default settings and will not write to this file when it quits.</translation>
    </message>
    <message>
        <source>設定ファイルの置き場所がありません。
HOME が設定されておらず、アカウントのホームフォルダーも分かりません。
既定の設定で起動します。設定は保存されません。</source>
        <translation>There is no place for the settings file.
HOME is not set, and the account&apos;s home folder is not known either.
Quivane starts with the default settings, and they will not be saved.</translation>
    </message>
    <message>
        <source>設定ファイルを保存できませんでした。
%1
%2</source>
        <translation>The settings file could not be saved.
%1
%2</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>キャラクターデバイス</source>
        <translation>a character device</translation>
    </message>
    <message>
        <source>ブロックデバイス</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>名前付きパイプ（FIFO）</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>特殊なファイル</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません</source>
        <translation>There is not enough free space on the disk</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <source>書き込みが許可されていません</source>
        <translation>Writing is not permitted</translation>
    </message>
    <message>
        <source>読み取りが許可されていません</source>
        <translation>Reading is not permitted</translation>
    </message>
    <message>
        <source>入出力エラーが起きました</source>
        <translation>An input/output error occurred</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環しているか、多すぎます</source>
        <translation>The symbolic links go round in a loop, or there are too many of them</translation>
    </message>
    <message>
        <source>パスが長すぎます</source>
        <translation>The path is too long</translation>
    </message>
    <message>
        <source>パスの途中にフォルダーではないものがあります</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>Too many files are open</translation>
    </message>
    <message>
        <source>書き込めませんでした</source>
        <translation>It could not be written</translation>
    </message>
    <message>
        <source>読み込めませんでした</source>
        <translation>It could not be read</translation>
    </message>
    <message>
        <source>%1（%2）。</source>
        <translation>%1 (%2).</translation>
    </message>
    <message>
        <source>通常のファイルではなく、%1です。</source>
        <translation>This is %1, not a regular file.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（%1 バイト。上限は %2 バイトです）。</source>
        <translation>The file is too large (%1 bytes; the limit is %2 bytes).</translation>
    </message>
    <message>
        <source>
（リンク先: %1）</source>
        <translation>
(a link to %1)</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>進む</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>ボタンの説明</source>
        <translation>Button tips</translation>
    </message>
    <message>
        <source>手前の層</source>
        <translation>front layer</translation>
    </message>
    <message>
        <source>右の層</source>
        <translation>right layer</translation>
    </message>
    <message>
        <source>下の層</source>
        <translation>bottom layer</translation>
    </message>
    <message>
        <source>左の層</source>
        <translation>left layer</translation>
    </message>
    <message>
        <source>上の層</source>
        <translation>top layer</translation>
    </message>
    <message>
        <source>奥の層</source>
        <translation>back layer</translation>
    </message>
    <message>
        <source>左右の間の層</source>
        <translation>middle layer between left and right</translation>
    </message>
    <message>
        <source>手前と奥の間の層</source>
        <translation>middle layer between front and back</translation>
    </message>
    <message>
        <source>上下の間の層</source>
        <translation>middle layer between top and bottom</translation>
    </message>
    <message>
        <source>手前の面が右へ動く</source>
        <translation>the front moves to the right</translation>
    </message>
    <message>
        <source>手前の面が下へ動く</source>
        <translation>the front moves down</translation>
    </message>
    <message>
        <source>手前の面が左へ動く</source>
        <translation>the front moves to the left</translation>
    </message>
    <message>
        <source>手前の面が上へ動く</source>
        <translation>the front moves up</translation>
    </message>
    <message>
        <source>手前から見て時計回り</source>
        <translation>clockwise as seen from the front</translation>
    </message>
    <message>
        <source>手前から見て反時計回り</source>
        <translation>counter-clockwise as seen from the front</translation>
    </message>
    <message>
        <source>手前の面の色</source>
        <translation>the front face&apos;s colour</translation>
    </message>
    <message>
        <source>右の面の色</source>
        <translation>the right face&apos;s colour</translation>
    </message>
    <message>
        <source>下の面の色</source>
        <translation>the bottom face&apos;s colour</translation>
    </message>
    <message>
        <source>左の面の色</source>
        <translation>the left face&apos;s colour</translation>
    </message>
    <message>
        <source>上の面の色</source>
        <translation>the top face&apos;s colour</translation>
    </message>
    <message>
        <source>奥の面の色</source>
        <translation>the back face&apos;s colour</translation>
    </message>
    <message>
        <source>空</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>ファンクション %1：%2</source>
        <translation>Function %1: %2</translation>
    </message>
    <message>
        <source>
押すと、記録した手順をここに登録します</source>
        <translation>
Press to store the recorded turns here</translation>
    </message>
    <message>
        <source>
押すと、この手順を再生します</source>
        <translation>
Press to play these turns</translation>
    </message>
    <message>
        <source>記録：押すと、これから回す手順を30手まで記録します</source>
        <translation>Record: press to record up to 30 of the turns you make next</translation>
    </message>
    <message>
        <source>記録中（押された状態、いま%1手）：ファンクションボタンを押すとそこに登録し、もう一度押すと破棄します</source>
        <translation>Recording (shown pressed; turns so far: %1): press a function button to store them there, or press this button again to discard them</translation>
    </message>
    <message>
        <source>カラーフィルター（オン、押された状態）：押すとオフにし、すべての色を塗ります</source>
        <translation>Colour filter (on, shown pressed): press to switch it off and fill every colour again</translation>
    </message>
    <message>
        <source>カラーフィルター（オフ）：押すとオンにし、色のボタンが上がっている色だけを塗ります</source>
        <translation>Colour filter (off): press to switch it on, so that only the colours whose buttons stand raised are filled</translation>
    </message>
    <message>
        <source>%1のボタン（上がっている）：フィルターがオンのとき、この色を塗ります。押すと輪郭だけにします</source>
        <translation>Button for %1 (raised): with the filter on, this colour is filled; press to show it as outlines only</translation>
    </message>
    <message>
        <source>%1のボタン（押された状態）：フィルターがオンのとき、この色は輪郭だけです。押すと塗ります</source>
        <translation>Button for %1 (pressed): with the filter on, this colour shows as outlines only; press to fill it</translation>
    </message>
    <message>
        <source>進行メーター：自動解法とデモの進み具合</source>
        <translation>Progress meter: how far Auto or Demo has come</translation>
    </message>
    <message>
        <source>進行メーター：自動解法とデモの進み具合（%1 / %2）</source>
        <translation>Progress meter: how far Auto or Demo has come (step %1 of %2)</translation>
    </message>
    <message>
        <source>キューブ全体</source>
        <translation>whole cube</translation>
    </message>
    <message>
        <source>%1：%2、%3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>リセット：キューブを完成した状態に戻します</source>
        <translation>Reset: brings back the solved cube</translation>
    </message>
    <message>
        <source>近づく：押している間、キューブに近づきます</source>
        <translation>Nearer: moves you closer to the cube while you hold it down</translation>
    </message>
    <message>
        <source>遠ざかる：押している間、キューブから離れます</source>
        <translation>Farther: moves you away from the cube while you hold it down</translation>
    </message>
    <message>
        <source>色見本：%1（下のボタンで切り替えます）</source>
        <translation>Colour swatch: %1 (the button below switches it)</translation>
    </message>
    <message>
        <source>展開図：いまの54枚のステッカーの色</source>
        <translation>Net: the colours of all 54 stickers as they are now</translation>
    </message>
    <message>
        <source>速度メーター：キューブを描く速さ（%1 %）</source>
        <translation>Speed meter: how fast the cube is drawn (%1 %)</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>手数 %1</source>
        <translation>Turns: %1</translation>
    </message>
    <message>
        <source>時間 %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>（補助あり）</source>
        <translation>(assisted)</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>完成を知らせる(&amp;S)</source>
        <translation>&amp;Show when solved</translation>
    </message>
    <message>
        <source>記録メーター：記録した手数（%1 / 30）</source>
        <translation>Record meter: turns recorded (%1 of 30)</translation>
    </message>
    <message>
        <source>色のないシールが%1枚あります。六色のどれかで塗ってください。</source>
        <translation>%1 stickers have no colour. Paint each in one of the six colours.</translation>
    </message>
    <message>
        <source>この色のシールが%1枚あります。どの色も9枚ずつにしてください。</source>
        <translation>This colour is on %1 stickers. Every colour must be on nine.</translation>
    </message>
    <message>
        <source>この色のシールが%1枚しかありません。どの色も9枚ずつにしてください。</source>
        <translation>This colour is on only %1 stickers. Every colour must be on nine.</translation>
    </message>
    <message>
        <source>この角のキューブは色の並びが鏡に映したように逆です。二枚のシールを入れ替えてください。</source>
        <translation>This corner&apos;s colours run the wrong way round, as in a mirror. Exchange two of its stickers.</translation>
    </message>
    <message>
        <source>このキューブには向かい合う面の色が二つあります。そういうキューブはありません。塗り直してください。</source>
        <translation>This piece shows the colours of two opposite faces. No piece has them: repaint it.</translation>
    </message>
    <message>
        <source>このキューブには同じ色が二つあります。そういうキューブはありません。塗り直してください。</source>
        <translation>This piece shows one colour twice. No piece has that: repaint it.</translation>
    </message>
    <message>
        <source>このキューブには色のないシールがあります。</source>
        <translation>This piece has a sticker with no colour.</translation>
    </message>
    <message>
        <source>同じ色のキューブが二つあります。どちらかを足りないキューブの色に塗り直してください。</source>
        <translation>Two pieces have the same colours. Repaint one of them as the missing piece.</translation>
    </message>
    <message>
        <source>どこにもないキューブがあります。印のキューブのどれかがその色になるはずです。</source>
        <translation>One piece is nowhere on the cube. One of the marked pieces should show its colours.</translation>
    </message>
    <message>
        <source>角のキューブが一つねじれています。どの角をねじっても直せます。印の角をねじって直すか、「直す」を選んでください。</source>
        <translation>One corner is twisted. Twisting any corner mends it: twist the marked one, or choose Fix.</translation>
    </message>
    <message>
        <source>辺のキューブが一つ裏返っています。どの辺を裏返しても直せます。印の辺を裏返すか、「直す」を選んでください。</source>
        <translation>One edge is flipped. Flipping any edge mends it: flip the marked one, or choose Fix.</translation>
    </message>
    <message>
        <source>二つのキューブが入れ替わっています。同じ種類のどの二つを入れ替えても直せます。印のキューブを入れ替えるか、「直す」を選んでください。</source>
        <translation>Two pieces are exchanged. Exchanging any two corners or any two edges mends it: move the marked one, or choose Fix.</translation>
    </message>
    <message>
        <source>センターキューブの色の並びが鏡に映したように逆です。ありえない配置です。</source>
        <translation>The centres&apos; colours are a mirror image of the cube&apos;s. No cube has them so.</translation>
    </message>
    <message>
        <source>向かい合うセンターキューブの色が違います。ありえない配置です。</source>
        <translation>Opposite centres do not have opposite colours. No cube has them so.</translation>
    </message>
    <message>
        <source>ヒント %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>もう一度 Ctrl+H でこの手を回します</source>
        <translation>Ctrl+H again makes this turn</translation>
    </message>
    <message>
        <source>もう完成しています</source>
        <translation>Already solved</translation>
    </message>
    <message>
        <source>このキューブはそろえられません。</source>
        <translation>This cube cannot be solved.</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>時計</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>成績の記録の置き場所がありません。
HOME が設定されておらず、アカウントのホームフォルダーも分かりません。
今回の成績は記録されません。</source>
        <translation>There is no place to keep the solve history.
HOME is not set, and the account&apos;s home folder is not known either.
Solves are not recorded in this session.</translation>
    </message>
    <message>
        <source>成績の記録 %1 に書き込めません。
%2
今回の成績は記録されません。</source>
        <translation>The solve history %1 cannot be written.
%2
Solves are not recorded in this session.</translation>
    </message>
    <message>
        <source>成績の記録 %1 は、このバージョンより新しい Quivane で作られています。
このファイルは変更しません。今回の成績は記録されません。</source>
        <translation>The solve history %1 was made by a newer version of Quivane.
The file is left unchanged. Solves are not recorded in this session.</translation>
    </message>
    <message>
        <source>成績の記録 %1 は、Quivane の成績の記録ではありません。
このファイルは変更しません。今回の成績は記録されません。</source>
        <translation>The file %1 is not a Quivane solve history.
The file is left unchanged. Solves are not recorded in this session.</translation>
    </message>
    <message>
        <source>成績の記録 %1 は、ほかのプログラムが使い続けているため書き込めませんでした。
この成績は記録されていません。</source>
        <translation>The solve history %1 is held by another program, so this solve could not be written.
This solve was not recorded.</translation>
    </message>
    <message>
        <source>成績の記録 %1 は壊れていたため、%2 に移して新しい記録を始めました。</source>
        <translation>The solve history %1 was damaged; it was moved to %2 and a new history was started.</translation>
    </message>
    <message>
        <source>何がおかしい?</source>
        <translation>What&apos;s wrong?</translation>
    </message>
    <message>
        <source>直す</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>最短 %1手</source>
        <translation>Fewest: %1 moves</translation>
    </message>
    <message>
        <source>このキューブはありえない状態なので、最短手順では解けません。</source>
        <translation>No cube can be like this, so it cannot be solved in fewest moves.</translation>
    </message>
    <message>
        <source>最短手順で解く(&amp;F)</source>
        <translation>Solve in &amp;fewest moves</translation>
    </message>
    <message>
        <source>止める</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>%1 の記録 (%2) を削除しますか。</source>
        <translation>Delete the solve of %1 (%2)?</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>成績の画面を開けません。部品が見つからないか、読み込めません。
%1</source>
        <translation>The statistics window cannot be opened: its module is missing or cannot be loaded.
%1</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>タイム</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>手数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>備考</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>補助あり</source>
        <translation>assisted</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>abandoned</translation>
    </message>
    <message>
        <source>補助あり・中断</source>
        <translation>assisted, abandoned</translation>
    </message>
    <message>
        <source>最速</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>現在の5回平均</source>
        <translation>Current average of 5</translation>
    </message>
    <message>
        <source>最高の5回平均</source>
        <translation>Best average of 5</translation>
    </message>
    <message>
        <source>現在の12回平均</source>
        <translation>Current average of 12</translation>
    </message>
    <message>
        <source>最高の12回平均</source>
        <translation>Best average of 12</translation>
    </message>
    <message>
        <source>全体の平均</source>
        <translation>Mean of all</translation>
    </message>
    <message>
        <source>記録数</source>
        <translation>Solves</translation>
    </message>
    <message>
        <source>5回平均</source>
        <translation>Average of 5</translation>
    </message>
    <message>
        <source>12回平均</source>
        <translation>Average of 12</translation>
    </message>
    <message>
        <source>もう一度</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>CSVで保存</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
</context>
</TS>
