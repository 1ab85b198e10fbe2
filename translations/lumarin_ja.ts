<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutLumarin</name>
    <message>
        <source>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;Lumarin turns an ordered list of photos into an MP4 video in which every photo stays on screen for one second.&lt;/p&gt;&lt;p&gt;Lumarin is free software under the MIT License.&lt;/p&gt;&lt;p&gt;It uses Qt %2, under the GNU Lesser General Public License (LGPL) version 3. The videos are encoded by ffmpeg, a program of its own under its own licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;Lumarin は、順番に並べた写真のリストから、各写真が 1 秒ずつ表示される MP4 動画を作成します。&lt;/p&gt;&lt;p&gt;Lumarin は MIT ライセンスのもとで提供されるフリーソフトウェアです。&lt;/p&gt;&lt;p&gt;Lumarin は Qt %2 を GNU Lesser General Public License (LGPL) バージョン 3 のもとで使用しています。動画のエンコードは ffmpeg が行います。ffmpeg は独自のライセンスで提供される独立したプログラムです。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Lumarin</source>
        <translation>Lumarin について</translation>
    </message>
</context>
<context>
    <name>AddedFiles</name>
    <message>
        <source>name cannot be read in this system&apos;s encoding</source>
        <translation>このシステムの文字コードでは名前を読み取れません</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>もう存在しません</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>破損しています（途中で切れています）</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>破損しています</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>画像ではありません</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>プロジェクトの画像は %n 枚です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Added 1 image.</source>
        <translation>1 枚の画像を追加しました。</translation>
    </message>
    <message numerus="yes">
        <source>Added %n images.</source>
        <translation>
            <numerusform>%n 枚の画像を追加しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped 1 file: %1.</source>
        <translation>1 個のファイルをスキップしました: %1。</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files: %1.</source>
        <translation>
            <numerusform>%n 個のファイルをスキップしました: %1。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildMessages</name>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted.</source>
        <translation>ファイルがもう存在しません。移動、名前の変更、または削除されました。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み取れません。</translation>
    </message>
    <message>
        <source>Decoded, the image would take more than the %1 of memory a photo may take.</source>
        <translation>デコードすると、この画像は写真 1 枚に許される %1 のメモリを超えてしまいます。</translation>
    </message>
    <message>
        <source>The file is damaged: it ends before its image does.</source>
        <translation>ファイルが破損しています。画像の途中で終わっています。</translation>
    </message>
    <message>
        <source>The file is not an image, or it is damaged.</source>
        <translation>ファイルが画像でないか、破損しています。</translation>
    </message>
    <message>
        <source>The video is %1 × %2: MP4 video needs an even width and height, so a black edge was added.</source>
        <translation>動画のサイズは %1 × %2 です。MP4 動画には偶数の幅と高さが必要なため、黒い縁を追加しました。</translation>
    </message>
    <message>
        <source>%1 of %2 photos cannot be used:</source>
        <translation>写真 %2 枚のうち %1 枚は使用できません:</translation>
    </message>
    <message>
        <source>The photo cannot be used:</source>
        <translation>この写真は使用できません:</translation>
    </message>
    <message>
        <source>None of the %1 photos can be used:</source>
        <translation>%1 枚の写真はどれも使用できません:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildPanel</name>
    <message>
        <source>Create &amp;Video</source>
        <translation>動画を作成(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>No Images</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>Add at least one image first.</source>
        <translation>まず画像を 1 枚以上追加してください。</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>作成を停止しました。</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>停止しています...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>&amp;Create Video</source>
        <translation>動画を作成(&amp;C)</translation>
    </message>
    <message>
        <source>Checking the photo...</source>
        <translation>写真を確認しています...</translation>
    </message>
    <message numerus="yes">
        <source>Checking %n photos...</source>
        <translation>
            <numerusform>%n 枚の写真を確認しています...</numerusform>
        </translation>
    </message>
    <message>
        <source>No Photos to Build</source>
        <translation>動画にできる写真がありません</translation>
    </message>
    <message>
        <source>Nothing was built.</source>
        <translation>動画は作成されませんでした。</translation>
    </message>
    <message>
        <source>Nothing was built: none of the photos can be used.</source>
        <translation>動画は作成されませんでした: 使用できる写真がありません。</translation>
    </message>
</context>
<context>
    <name>BuildProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>残り約 %1 秒</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>残り約 %1 分</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>残り約 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>残り約 %1 時間 %2 分</translation>
    </message>
</context>
<context>
    <name>BuildStatus</name>
    <message>
        <source>Checking ffmpeg...</source>
        <translation>ffmpeg を確認しています...</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Making the video: %1 of %2 photos</source>
        <translation>動画を作成しています: 写真 %1 / %2 枚</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Select Images</source>
        <translation>画像の選択</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>リストの保存</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>リストを開く</translation>
    </message>
    <message>
        <source>Lumarin List (*.lumarin)</source>
        <translation>Lumarin リスト (*.lumarin)</translation>
    </message>
    <message>
        <source>Output Video</source>
        <translation>出力する動画</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>MP4 動画 (*.mp4)</translation>
    </message>
    <message>
        <source>ffmpeg (ffmpeg.exe);;Programs (*.exe);;All Files (*)</source>
        <translation>ffmpeg (ffmpeg.exe);;プログラム (*.exe);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Locate ffmpeg</source>
        <translation>ffmpeg の場所</translation>
    </message>
</context>
<context>
    <name>FramePipes</name>
    <message>
        <source>ffmpeg stopped reading: it took nothing of frame %1 of %2 for %3 seconds.</source>
        <translation>ffmpeg が読み込みを止めました: フレーム %1 / %2 を %3 秒間まったく受け取っていません。</translation>
    </message>
    <message>
        <source>The frame pipe %1 was replaced by another file; nothing was written to it.</source>
        <translation>フレームのパイプ %1 が別のファイルに置き換えられていたため、何も書き込みませんでした。</translation>
    </message>
    <message>
        <source>ffmpeg closed frame %1 of %2 before reading it to its end.</source>
        <translation>ffmpeg がフレーム %1 / %2 を最後まで読まずに閉じました。</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>ffmpeg が書き込んだ画像は %2 枚中 %1 枚です。</translation>
    </message>
</context>
<context>
    <name>ImageListPanel</name>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>A&amp;dd Images...</source>
        <translation>画像を追加(&amp;D)...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>フォルダーを追加...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>下へ移動(&amp;N)</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>すべて削除(&amp;L)</translation>
    </message>
    <message>
        <source>Add Folder with Subfolders</source>
        <translation>フォルダーをサブフォルダーごと追加</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>1 image is missing: %1.</source>
        <translation>1 枚の画像が見つかりません: %1。</translation>
    </message>
    <message numerus="yes">
        <source>%n images are missing: %1.</source>
        <translation>
            <numerusform>%n 枚の画像が見つかりません: %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding images... %L1 of %L2</source>
        <translation>画像を追加しています... %L1 / %L2</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>プロジェクトの画像は %n 枚です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared 1 image. Undo with Ctrl+Z.</source>
        <translation>1 枚の画像を削除しました。Ctrl+Z で元に戻せます。</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n images. Undo with Ctrl+Z.</source>
        <translation>
            <numerusform>%n 枚の画像を削除しました。Ctrl+Z で元に戻せます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag and drop images onto the list, or use Add Images.</source>
        <translation>画像をリストにドラッグ＆ドロップするか、「画像を追加」を使ってください。</translation>
    </message>
    <message>
        <source>Add &amp;Images...</source>
        <translation>画像を追加(&amp;I)...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>フォルダーを追加(&amp;F)...</translation>
    </message>
    <message>
        <source>Add Folder with &amp;Subfolders...</source>
        <translation>フォルダーをサブフォルダーごと追加(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>すべて削除(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ移動(&amp;D)</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>先頭へ移動(&amp;T)</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>末尾へ移動(&amp;B)</translation>
    </message>
</context>
<context>
    <name>ImageListWidget</name>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1、%2 / %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>名前で並べ替え(&amp;N)</translation>
    </message>
    <message>
        <source>Sort by &amp;Date Taken</source>
        <translation>撮影日で並べ替え(&amp;E)</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message numerus="yes">
        <source>Remove %n Image(s)</source>
        <translation>
            <numerusform>%n 枚の画像を削除</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>名前で並べ替え</translation>
    </message>
    <message>
        <source>Sort by Date Taken</source>
        <translation>撮影日で並べ替え</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 を開く</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Image(s)</source>
        <translation>
            <numerusform>%n 枚の画像を追加</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>List Not Saved</source>
        <translation>リストを保存できませんでした</translation>
    </message>
    <message>
        <source>The list could not be saved as %1: %2</source>
        <translation>リストを %1 として保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Saved the list as %1.</source>
        <translation>リストを %1 として保存しました。</translation>
    </message>
    <message>
        <source>List Not Opened</source>
        <translation>リストを開けませんでした</translation>
    </message>
    <message>
        <source>%1 cannot be opened. %2</source>
        <translation>%1 を開けません。%2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n image(s).</source>
        <translation>
            <numerusform>%1 を開きました: 画像 %n 枚。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>The file is not a Lumarin list, or it is damaged.</source>
        <translation>このファイルは Lumarin のリストではないか、破損しています。</translation>
    </message>
    <message>
        <source>The list was saved by a newer Lumarin (format version %1); this one reads up to version %2.</source>
        <translation>このリストは新しい Lumarin で保存されています (形式バージョン %1)。この Lumarin が読めるのはバージョン %2 までです。</translation>
    </message>
    <message>
        <source>The list cannot be read: %1</source>
        <translation>リストを読み取れません: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The list of the last session could not be restored: %1</source>
        <translation>前回のセッションのリストを復元できませんでした: %1</translation>
    </message>
    <message>
        <source>The list of the last session could not be restored: %1 It was kept as %2.</source>
        <translation>前回のセッションのリストを復元できませんでした: %1 %2 として保管しました。</translation>
    </message>
    <message>
        <source>Lumarin</source>
        <translation>Lumarin</translation>
    </message>
    <message>
        <source>%1[*] - Lumarin</source>
        <translation>%1[*] - Lumarin</translation>
    </message>
    <message>
        <source>1 image · %1 at %L2 fps, %L3 frames</source>
        <translation>画像 1 枚 · %1 (%L2 fps、%L3 フレーム)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images · %1 at %L2 fps, %L3 frames</source>
        <translation>
            <numerusform>画像 %Ln 枚 · %1 (%L2 fps、%L3 フレーム)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % — %2</source>
        <translation>%1 % — %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Replace File?</source>
        <translation>ファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 はすでに存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>動画を開く</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Could Not Open the Video</source>
        <translation>動画を開けませんでした</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>%1 を開けるプログラムがありませんでした。</translation>
    </message>
    <message>
        <source>No program is set to open MP4 files: choose one in your desktop&apos;s settings, or with xdg-mime.</source>
        <translation>MP4 ファイルを開くプログラムが設定されていません。デスクトップの設定か xdg-mime で選んでください。</translation>
    </message>
    <message>
        <source>Could Not Show the Folder</source>
        <translation>フォルダーを表示できませんでした</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>フォルダー %1 を表示できるファイルマネージャーがありませんでした。</translation>
    </message>
    <message>
        <source>Stop the Video?</source>
        <translation>動画の作成を停止しますか?</translation>
    </message>
    <message>
        <source>A video is being made. Stop it and close Lumarin?</source>
        <translation>動画を作成中です。停止して Lumarin を閉じますか?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>停止して閉じる</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>作業を続ける</translation>
    </message>
    <message>
        <source>Save List?</source>
        <translation>リストを保存しますか?</translation>
    </message>
    <message>
        <source>The list %1 has changes that are not saved.</source>
        <translation>リスト %1 には保存されていない変更があります。</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>閉じる前に保存しますか?</translation>
    </message>
    <message>
        <source>Some Photos Cannot Be Used</source>
        <translation>使用できない写真があります</translation>
    </message>
    <message>
        <source>Build the video without them?</source>
        <translation>それらの写真を除いて動画を作成しますか?</translation>
    </message>
    <message>
        <source>Build Without Them</source>
        <translation>除いて作成</translation>
    </message>
</context>
<context>
    <name>OutputPath</name>
    <message>
        <source>%1 is open in another program. Close it there, or choose another name.</source>
        <translation>%1 は別のプログラムで開かれています。そちらで閉じるか、別の名前を選んでください。</translation>
    </message>
    <message>
        <source>%1 is a folder. Choose a file name for the video.</source>
        <translation>%1 はフォルダーです。動画のファイル名を選んでください。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>フォルダー %1 に書き込めません。</translation>
    </message>
</context>
<context>
    <name>PhotoCheck</name>
    <message>
        <source>no longer there</source>
        <translation>もう存在しません</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>画像ではありません</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>破損しています</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>破損しています（途中で切れています）</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <source>Too large to decode</source>
        <translation>大きすぎてデコードできません</translation>
    </message>
    <message>
        <source>Damaged (cut short)</source>
        <translation>破損しています（途中で切れています）</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 ピクセル</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>撮影日時 %1</translation>
    </message>
    <message>
        <source>Modified %1</source>
        <translation>更新日時 %1</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Full HD</source>
        <translation>フル HD</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>縦長</translation>
    </message>
    <message>
        <source>square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Each image is shown for exactly one second. With fps = 1 an image is a single frame; with fps = 24 an image is repeated 24 times.</source>
        <translation>各画像はちょうど 1 秒間表示されます。fps = 1 では 1 枚の画像が 1 フレームに、fps = 24 では 1 枚の画像が 24 回繰り返されます。</translation>
    </message>
    <message>
        <source>Common frame rates</source>
        <translation>よく使うフレームレート</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高画質</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>小さめ</translation>
    </message>
    <message>
        <source>Standard: the encoder&apos;s own balance. High: more detail, larger files. Smaller: smaller files, softer detail.</source>
        <translation>標準: エンコーダー自身のバランス。高画質: 細部が多く、ファイルが大きくなります。小さめ: ファイルが小さく、細部が柔らかくなります。</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>サイズ(&amp;Z):</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>幅(&amp;W):</translation>
    </message>
    <message>
        <source>He&amp;ight:</source>
        <translation>高さ(&amp;I):</translation>
    </message>
    <message>
        <source>F&amp;PS:</source>
        <translation>FPS(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>画質(&amp;Q):</translation>
    </message>
    <message>
        <source>Stretch &amp;to fill</source>
        <translation>引き伸ばして全体に表示(&amp;T)</translation>
    </message>
    <message>
        <source>Fit with letterbo&amp;x</source>
        <translation>レターボックスで収める(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Crop to fill</source>
        <translation>切り抜いて全体に表示(&amp;C)</translation>
    </message>
    <message>
        <source>If aspect ratio doesn&apos;t match:</source>
        <translation>縦横比が合わないとき:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>動画の設定</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>Output &amp;MP4:</source>
        <translation>出力 MP4(&amp;M):</translation>
    </message>
    <message>
        <source>ffmpeg (uses system PATH if left as-is)</source>
        <translation>ffmpeg (空のままならシステムの PATH を使います)</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>参照(&amp;O)...</translation>
    </message>
    <message>
        <source>ffmpe&amp;g Path:</source>
        <translation>ffmpeg のパス(&amp;G):</translation>
    </message>
    <message>
        <source>No Output File</source>
        <translation>出力ファイルがありません</translation>
    </message>
    <message>
        <source>Choose an output .mp4 file.</source>
        <translation>出力する .mp4 ファイルを選んでください。</translation>
    </message>
    <message>
        <source>Invalid Output File</source>
        <translation>出力ファイルが正しくありません</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>VideoBuilder</name>
    <message>
        <source>The temporary folder %1 does not exist.</source>
        <translation>一時フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not a folder.</source>
        <translation>一時フォルダー %1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>Could not create a folder in the temporary folder %1: %2</source>
        <translation>一時フォルダー %1 にフォルダーを作成できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not write in the temporary folder %1.</source>
        <translation>一時フォルダー %1 に書き込めません。</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>作成を停止しました。</translation>
    </message>
    <message>
        <source>Could not start ffmpeg. Check the ffmpeg path field.</source>
        <translation>ffmpeg を起動できませんでした。ffmpeg のパスの欄を確認してください。</translation>
    </message>
    <message>
        <source>ffmpeg was ended by %1.</source>
        <translation>ffmpeg は %1 によって終了されました。</translation>
    </message>
    <message>
        <source>ffmpeg stopped unexpectedly (%1).
%2</source>
        <translation>ffmpeg が予期せず停止しました (%1)。
%2</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal.</source>
        <translation>ffmpeg はシグナルによって終了されました。</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1.</source>
        <translation>ffmpeg が終了コード %1 で失敗しました。</translation>
    </message>
    <message>
        <source>ffmpeg failed:
%1</source>
        <translation>ffmpeg が失敗しました:
%1</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>ffmpeg が書き込んだ画像は %2 枚中 %1 枚です。</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 frames instead of %2.</source>
        <translation>ffmpeg が書き込んだのは %2 フレームではなく %1 フレームでした。</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote cannot be read back:
%1</source>
        <translation>ffmpeg が書き込んだ動画を読み戻せません:
%1</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote holds %1 of its %2 frames.</source>
        <translation>ffmpeg が書き込んだ動画には %2 フレーム中 %1 フレームしかありません。</translation>
    </message>
    <message>
        <source>No ffmpeg was found on the PATH.</source>
        <translation>PATH に ffmpeg が見つかりませんでした。</translation>
    </message>
    <message>
        <source>No program %1 was found on the PATH.</source>
        <translation>PATH にプログラム %1 が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Failed to write temporary frame: %1</source>
        <translation>一時フレームを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to write in the temporary folder %1.</source>
        <translation>一時フォルダー %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to write the ffmpeg input list.</source>
        <translation>ffmpeg の入力リストを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Not enough space for the temporary frames in %1: they need about %2, and %3 are free.</source>
        <translation>%1 に一時フレームを置く空きが足りません。約 %2 必要ですが、空きは %3 です。</translation>
    </message>
    <message>
        <source>it is open in another program. Close it there, or choose another name.</source>
        <translation>別のプログラムで開かれています。そちらで閉じるか、別の名前を選んでください。</translation>
    </message>
    <message>
        <source>No images to process.</source>
        <translation>処理する画像がありません。</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>画像を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Image too large to decode: %1</source>
        <translation>画像が大きすぎてデコードできません: %1</translation>
    </message>
    <message>
        <source>Image cut short (damaged): %1</source>
        <translation>画像が途中で切れています (破損): %1</translation>
    </message>
    <message>
        <source>Could not save the video as %1: %2</source>
        <translation>動画を %1 として保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Video created: %1</source>
        <translation>動画を作成しました: %1</translation>
    </message>
    <message>
        <source>ffmpeg for Windows is free: download a build linked from https://ffmpeg.org/download.html (for example the &quot;essentials&quot; build from gyan.dev), unpack it, and choose its bin\ffmpeg.exe with the Browse… button beside the ffmpeg field.</source>
        <translation>Windows 用の ffmpeg は無料です。https://ffmpeg.org/download.html からリンクされているビルド (たとえば gyan.dev の「essentials」ビルド) をダウンロードして展開し、その bin\ffmpeg.exe を ffmpeg のパスの欄の横にある「参照…」ボタンで選んでください。</translation>
    </message>
    <message>
        <source>Install ffmpeg, or choose the program with the Browse… button beside the ffmpeg field.</source>
        <translation>ffmpeg をインストールするか、ffmpeg のパスの欄の横にある「参照…」ボタンでプログラムを選んでください。</translation>
    </message>
    <message>
        <source>%1 does not exist. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 は存在しません。ffmpeg のパスの欄の横にある「参照…」ボタンで ffmpeg プログラムを選んでください。</translation>
    </message>
    <message>
        <source>%1 is not a program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 はプログラムではありません。ffmpeg のパスの欄の横にある「参照…」ボタンで ffmpeg プログラムを選んでください。</translation>
    </message>
    <message>
        <source>%1 did not answer in time. Try again, or choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 が時間内に応答しませんでした。もう一度試すか、ffmpeg のパスの欄の横にある「参照…」ボタンで ffmpeg プログラムを選んでください。</translation>
    </message>
    <message>
        <source>%1 is not an ffmpeg program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 は ffmpeg プログラムではありません。ffmpeg のパスの欄の横にある「参照…」ボタンで ffmpeg プログラムを選んでください。</translation>
    </message>
    <message>
        <source>%1, included with Lumarin</source>
        <translation>%1 (Lumarin に同梱)</translation>
    </message>
    <message>
        <source>1 photo was left out.</source>
        <translation>1 枚の写真を除外しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left out.</source>
        <translation>
            <numerusform>%n 枚の写真を除外しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>リストを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save List...</source>
        <translation>リストを保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Save List &amp;As...</source>
        <translation>名前を付けてリストを保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;D)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>並べ替え(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>キーボードショートカット(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About Lumarin</source>
        <translation>Lumarin について(&amp;A)</translation>
    </message>
</context>
</TS>
