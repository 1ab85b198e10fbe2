<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutLumarin</name>
    <message>
        <source>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;Lumarin turns an ordered list of photos into an MP4 video in which every photo stays on screen for one second.&lt;/p&gt;&lt;p&gt;Lumarin is free software under the MIT License.&lt;/p&gt;&lt;p&gt;It uses Qt %2, under the GNU Lesser General Public License (LGPL) version 3. The videos are encoded by ffmpeg, a program of its own under its own licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;Lumarin 将一个有序的照片列表制作成 MP4 视频，视频中每张照片在屏幕上停留一秒。&lt;/p&gt;&lt;p&gt;Lumarin 是基于 MIT 许可证的自由软件。&lt;/p&gt;&lt;p&gt;它使用 Qt %2，遵循 GNU 宽通用公共许可证（LGPL）第 3 版。视频由 ffmpeg 编码，ffmpeg 是一个独立的程序，有其自己的许可证。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Lumarin</source>
        <translation>关于 Lumarin</translation>
    </message>
</context>
<context>
    <name>AddedFiles</name>
    <message>
        <source>name cannot be read in this system&apos;s encoding</source>
        <translation>无法以本系统的编码读取文件名</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>已不存在</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>是一个文件夹</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>太大</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>已损坏（被截断）</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>已损坏</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>不是图像</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>项目中有 %n 张图像。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Added 1 image.</source>
        <translation>已添加 1 张图像。</translation>
    </message>
    <message numerus="yes">
        <source>Added %n images.</source>
        <translation>
            <numerusform>已添加 %n 张图像。</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped 1 file: %1.</source>
        <translation>已跳过 1 个文件：%1。</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files: %1.</source>
        <translation>
            <numerusform>已跳过 %n 个文件：%1。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildMessages</name>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted.</source>
        <translation>文件已不存在：它已被移动、重命名或删除。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>Decoded, the image would take more than the %1 of memory a photo may take.</source>
        <translation>解码后，该图像将占用超过单张照片允许的 %1 内存。</translation>
    </message>
    <message>
        <source>The file is damaged: it ends before its image does.</source>
        <translation>文件已损坏：它在图像结束之前就结束了。</translation>
    </message>
    <message>
        <source>The file is not an image, or it is damaged.</source>
        <translation>该文件不是图像，或已损坏。</translation>
    </message>
    <message>
        <source>The video is %1 × %2: MP4 video needs an even width and height, so a black edge was added.</source>
        <translation>视频尺寸为 %1 × %2：MP4 视频需要偶数的宽度和高度，因此添加了黑边。</translation>
    </message>
    <message>
        <source>%1 of %2 photos cannot be used:</source>
        <translation>%2 张照片中有 %1 张无法使用：</translation>
    </message>
    <message>
        <source>The photo cannot be used:</source>
        <translation>该照片无法使用：</translation>
    </message>
    <message>
        <source>None of the %1 photos can be used:</source>
        <translation>全部 %1 张照片都无法使用：</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>及另外 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildPanel</name>
    <message>
        <source>Create &amp;Video</source>
        <translation>创建视频(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>No Images</source>
        <translation>没有图像</translation>
    </message>
    <message>
        <source>Add at least one image first.</source>
        <translation>请先至少添加一张图像。</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>已停止创建。</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>&amp;Create Video</source>
        <translation>创建视频(&amp;C)</translation>
    </message>
    <message>
        <source>Checking the photo...</source>
        <translation>正在检查照片...</translation>
    </message>
    <message numerus="yes">
        <source>Checking %n photos...</source>
        <translation>
            <numerusform>正在检查 %n 张照片...</numerusform>
        </translation>
    </message>
    <message>
        <source>No Photos to Build</source>
        <translation>没有可用的照片</translation>
    </message>
    <message>
        <source>Nothing was built.</source>
        <translation>未创建视频。</translation>
    </message>
    <message>
        <source>Nothing was built: none of the photos can be used.</source>
        <translation>未创建视频：所有照片都无法使用。</translation>
    </message>
</context>
<context>
    <name>BuildProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>大约还剩 %1 秒</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>大约还剩 %1 分钟</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>大约还剩 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>大约还剩 %1 小时 %2 分</translation>
    </message>
</context>
<context>
    <name>BuildStatus</name>
    <message>
        <source>Checking ffmpeg...</source>
        <translation>正在检查 ffmpeg...</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Making the video: %1 of %2 photos</source>
        <translation>正在创建视频：%1 / %2 张照片</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Select Images</source>
        <translation>选择图像</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>图像 (%1)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>保存列表</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>打开列表</translation>
    </message>
    <message>
        <source>Lumarin List (*.lumarin)</source>
        <translation>Lumarin 列表 (*.lumarin)</translation>
    </message>
    <message>
        <source>Output Video</source>
        <translation>输出视频</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>MP4 视频 (*.mp4)</translation>
    </message>
    <message>
        <source>ffmpeg (ffmpeg.exe);;Programs (*.exe);;All Files (*)</source>
        <translation>ffmpeg (ffmpeg.exe);;程序 (*.exe);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Locate ffmpeg</source>
        <translation>查找 ffmpeg</translation>
    </message>
</context>
<context>
    <name>FramePipes</name>
    <message>
        <source>ffmpeg stopped reading: it took nothing of frame %1 of %2 for %3 seconds.</source>
        <translation>ffmpeg 停止了读取：它在 %3 秒内没有接收第 %1 帧（共 %2 帧）的任何内容。</translation>
    </message>
    <message>
        <source>The frame pipe %1 was replaced by another file; nothing was written to it.</source>
        <translation>帧管道 %1 已被另一个文件替换；没有向其写入任何内容。</translation>
    </message>
    <message>
        <source>ffmpeg closed frame %1 of %2 before reading it to its end.</source>
        <translation>ffmpeg 在读完第 %1 帧（共 %2 帧）之前就关闭了它。</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>ffmpeg 写入了 %2 张图像中的 %1 张。</translation>
    </message>
</context>
<context>
    <name>ImageListPanel</name>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>A&amp;dd Images...</source>
        <translation>添加图像(&amp;D)...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>添加文件夹...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>移到顶部</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>下移(&amp;N)</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>移到底部</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清空(&amp;L)</translation>
    </message>
    <message>
        <source>Add Folder with Subfolders</source>
        <translation>添加文件夹及其子文件夹</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>1 image is missing: %1.</source>
        <translation>缺少 1 张图像：%1。</translation>
    </message>
    <message numerus="yes">
        <source>%n images are missing: %1.</source>
        <translation>
            <numerusform>缺少 %n 张图像：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding images... %L1 of %L2</source>
        <translation>正在添加图像... %L1 / %L2</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>项目中有 %n 张图像。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared 1 image. Undo with Ctrl+Z.</source>
        <translation>已清除 1 张图像。按 Ctrl+Z 撤销。</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n images. Undo with Ctrl+Z.</source>
        <translation>
            <numerusform>已清除 %n 张图像。按 Ctrl+Z 撤销。</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag and drop images onto the list, or use Add Images.</source>
        <translation>将图像拖放到列表中，或使用“添加图像”。</translation>
    </message>
    <message>
        <source>Add &amp;Images...</source>
        <translation>添加图像(&amp;I)...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>添加文件夹(&amp;F)...</translation>
    </message>
    <message>
        <source>Add Folder with &amp;Subfolders...</source>
        <translation>添加文件夹及子文件夹(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清空(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>移到顶部(&amp;T)</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>移到底部(&amp;B)</translation>
    </message>
</context>
<context>
    <name>ImageListWidget</name>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1，第 %2 项，共 %3 项</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>按名称排序(&amp;N)</translation>
    </message>
    <message>
        <source>Sort by &amp;Date Taken</source>
        <translation>按拍摄日期排序(&amp;E)</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message numerus="yes">
        <source>Remove %n Image(s)</source>
        <translation>
            <numerusform>移除 %n 张图像</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>Sort by Date Taken</source>
        <translation>按拍摄日期排序</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>打开 %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Image(s)</source>
        <translation>
            <numerusform>添加 %n 张图像</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>List Not Saved</source>
        <translation>列表未保存</translation>
    </message>
    <message>
        <source>The list could not be saved as %1: %2</source>
        <translation>无法将列表保存为 %1：%2</translation>
    </message>
    <message>
        <source>Saved the list as %1.</source>
        <translation>已将列表保存为 %1。</translation>
    </message>
    <message>
        <source>List Not Opened</source>
        <translation>列表未打开</translation>
    </message>
    <message>
        <source>%1 cannot be opened. %2</source>
        <translation>无法打开 %1。%2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n image(s).</source>
        <translation>
            <numerusform>已打开 %1：%n 张图像。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>The file is not a Lumarin list, or it is damaged.</source>
        <translation>该文件不是 Lumarin 列表，或已损坏。</translation>
    </message>
    <message>
        <source>The list was saved by a newer Lumarin (format version %1); this one reads up to version %2.</source>
        <translation>该列表由较新版本的 Lumarin 保存（格式版本 %1）；此版本最多读取版本 %2。</translation>
    </message>
    <message>
        <source>The list cannot be read: %1</source>
        <translation>无法读取该列表：%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The list of the last session could not be restored: %1</source>
        <translation>无法恢复上次会话的列表：%1</translation>
    </message>
    <message>
        <source>The list of the last session could not be restored: %1 It was kept as %2.</source>
        <translation>无法恢复上次会话的列表：%1 已将其保留为 %2。</translation>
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
        <translation>1 张图像 · %1，%L2 fps，%L3 帧</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images · %1 at %L2 fps, %L3 frames</source>
        <translation>
            <numerusform>%Ln 张图像 · %1，%L2 fps，%L3 帧</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % — %2</source>
        <translation>%1% — %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Replace File?</source>
        <translation>替换文件？</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Could Not Open the Video</source>
        <translation>无法打开视频</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>没有程序能打开 %1。</translation>
    </message>
    <message>
        <source>No program is set to open MP4 files: choose one in your desktop&apos;s settings, or with xdg-mime.</source>
        <translation>没有设置用于打开 MP4 文件的程序：请在桌面设置中选择一个，或使用 xdg-mime。</translation>
    </message>
    <message>
        <source>Could Not Show the Folder</source>
        <translation>无法显示文件夹</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>没有文件管理器能显示文件夹 %1。</translation>
    </message>
    <message>
        <source>Stop the Video?</source>
        <translation>停止视频？</translation>
    </message>
    <message>
        <source>A video is being made. Stop it and close Lumarin?</source>
        <translation>正在创建视频。要停止并关闭 Lumarin 吗？</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>停止并关闭</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>继续工作</translation>
    </message>
    <message>
        <source>Save List?</source>
        <translation>保存列表？</translation>
    </message>
    <message>
        <source>The list %1 has changes that are not saved.</source>
        <translation>列表 %1 有未保存的更改。</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>关闭前保存吗？</translation>
    </message>
    <message>
        <source>Some Photos Cannot Be Used</source>
        <translation>部分照片无法使用</translation>
    </message>
    <message>
        <source>Build the video without them?</source>
        <translation>要跳过这些照片创建视频吗？</translation>
    </message>
    <message>
        <source>Build Without Them</source>
        <translation>跳过并创建</translation>
    </message>
</context>
<context>
    <name>OutputPath</name>
    <message>
        <source>%1 is open in another program. Close it there, or choose another name.</source>
        <translation>%1 已在另一个程序中打开。请在那里关闭它，或选择其他名称。</translation>
    </message>
    <message>
        <source>%1 is a folder. Choose a file name for the video.</source>
        <translation>%1 是一个文件夹。请为视频选择一个文件名。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>无法写入文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>PhotoCheck</name>
    <message>
        <source>no longer there</source>
        <translation>已不存在</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>是一个文件夹</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>太大</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>不是图像</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>已损坏</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>已损坏（被截断）</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <source>Too large to decode</source>
        <translation>太大，无法解码</translation>
    </message>
    <message>
        <source>Damaged (cut short)</source>
        <translation>已损坏（被截断）</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 像素</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>拍摄于 %1</translation>
    </message>
    <message>
        <source>Modified %1</source>
        <translation>修改于 %1</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Full HD</source>
        <translation>全高清</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>高清</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>竖屏</translation>
    </message>
    <message>
        <source>square</source>
        <translation>方形</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Each image is shown for exactly one second. With fps = 1 an image is a single frame; with fps = 24 an image is repeated 24 times.</source>
        <translation>每张图像正好显示一秒。fps = 1 时一张图像就是一帧；fps = 24 时一张图像重复 24 次。</translation>
    </message>
    <message>
        <source>Common frame rates</source>
        <translation>常用帧率</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>较小</translation>
    </message>
    <message>
        <source>Standard: the encoder&apos;s own balance. High: more detail, larger files. Smaller: smaller files, softer detail.</source>
        <translation>标准：编码器自身的平衡。高：细节更多，文件更大。较小：文件更小，细节更柔和。</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>尺寸(&amp;Z)：</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>宽度(&amp;W)：</translation>
    </message>
    <message>
        <source>He&amp;ight:</source>
        <translation>高度(&amp;I)：</translation>
    </message>
    <message>
        <source>F&amp;PS:</source>
        <translation>帧率(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>质量(&amp;Q)：</translation>
    </message>
    <message>
        <source>Stretch &amp;to fill</source>
        <translation>拉伸填充(&amp;T)</translation>
    </message>
    <message>
        <source>Fit with letterbo&amp;x</source>
        <translation>加黑边适应(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Crop to fill</source>
        <translation>裁剪填充(&amp;C)</translation>
    </message>
    <message>
        <source>If aspect ratio doesn&apos;t match:</source>
        <translation>宽高比不匹配时：</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>视频设置</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Output &amp;MP4:</source>
        <translation>输出 MP4(&amp;M)：</translation>
    </message>
    <message>
        <source>ffmpeg (uses system PATH if left as-is)</source>
        <translation>ffmpeg（留空则使用系统 PATH）</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>浏览(&amp;O)...</translation>
    </message>
    <message>
        <source>ffmpe&amp;g Path:</source>
        <translation>ffmpeg 路径(&amp;G)：</translation>
    </message>
    <message>
        <source>No Output File</source>
        <translation>没有输出文件</translation>
    </message>
    <message>
        <source>Choose an output .mp4 file.</source>
        <translation>请选择一个输出 .mp4 文件。</translation>
    </message>
    <message>
        <source>Invalid Output File</source>
        <translation>输出文件无效</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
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
        <translation>临时文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not a folder.</source>
        <translation>临时文件夹 %1 不是文件夹。</translation>
    </message>
    <message>
        <source>Could not create a folder in the temporary folder %1: %2</source>
        <translation>无法在临时文件夹 %1 中创建文件夹：%2</translation>
    </message>
    <message>
        <source>Could not write in the temporary folder %1.</source>
        <translation>无法写入临时文件夹 %1。</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>已停止创建。</translation>
    </message>
    <message>
        <source>Could not start ffmpeg. Check the ffmpeg path field.</source>
        <translation>无法启动 ffmpeg。请检查 ffmpeg 路径字段。</translation>
    </message>
    <message>
        <source>ffmpeg was ended by %1.</source>
        <translation>ffmpeg 被 %1 终止。</translation>
    </message>
    <message>
        <source>ffmpeg stopped unexpectedly (%1).
%2</source>
        <translation>ffmpeg 意外停止（%1）。
%2</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal.</source>
        <translation>ffmpeg 被一个信号终止。</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1.</source>
        <translation>ffmpeg 失败，退出代码为 %1。</translation>
    </message>
    <message>
        <source>ffmpeg failed:
%1</source>
        <translation>ffmpeg 失败：
%1</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>ffmpeg 写入了 %2 张图像中的 %1 张。</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 frames instead of %2.</source>
        <translation>ffmpeg 写入了 %1 帧，而不是 %2 帧。</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote cannot be read back:
%1</source>
        <translation>无法读回 ffmpeg 写入的视频：
%1</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote holds %1 of its %2 frames.</source>
        <translation>ffmpeg 写入的视频只有其 %2 帧中的 %1 帧。</translation>
    </message>
    <message>
        <source>No ffmpeg was found on the PATH.</source>
        <translation>在 PATH 中找不到 ffmpeg。</translation>
    </message>
    <message>
        <source>No program %1 was found on the PATH.</source>
        <translation>在 PATH 中找不到程序 %1。</translation>
    </message>
    <message>
        <source>Failed to write temporary frame: %1</source>
        <translation>无法写入临时帧：%1</translation>
    </message>
    <message>
        <source>Failed to write in the temporary folder %1.</source>
        <translation>无法写入临时文件夹 %1。</translation>
    </message>
    <message>
        <source>Failed to write the ffmpeg input list.</source>
        <translation>无法写入 ffmpeg 的输入列表。</translation>
    </message>
    <message>
        <source>Not enough space for the temporary frames in %1: they need about %2, and %3 are free.</source>
        <translation>%1 中没有足够的空间存放临时帧：大约需要 %2，而只有 %3 可用。</translation>
    </message>
    <message>
        <source>it is open in another program. Close it there, or choose another name.</source>
        <translation>它已在另一个程序中打开。请在那里关闭它，或选择其他名称。</translation>
    </message>
    <message>
        <source>No images to process.</source>
        <translation>没有要处理的图像。</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>无法加载图像：%1</translation>
    </message>
    <message>
        <source>Image too large to decode: %1</source>
        <translation>图像太大，无法解码：%1</translation>
    </message>
    <message>
        <source>Image cut short (damaged): %1</source>
        <translation>图像被截断（已损坏）：%1</translation>
    </message>
    <message>
        <source>Could not save the video as %1: %2</source>
        <translation>无法将视频保存为 %1：%2</translation>
    </message>
    <message>
        <source>Video created: %1</source>
        <translation>视频已创建：%1</translation>
    </message>
    <message>
        <source>ffmpeg for Windows is free: download a build linked from https://ffmpeg.org/download.html (for example the &quot;essentials&quot; build from gyan.dev), unpack it, and choose its bin\ffmpeg.exe with the Browse… button beside the ffmpeg field.</source>
        <translation>Windows 版 ffmpeg 是免费的：从 https://ffmpeg.org/download.html 链接的构建中下载一个（例如 gyan.dev 的“essentials”构建），解压后用 ffmpeg 路径字段旁的“浏览…”按钮选择其中的 bin\ffmpeg.exe。</translation>
    </message>
    <message>
        <source>Install ffmpeg, or choose the program with the Browse… button beside the ffmpeg field.</source>
        <translation>请安装 ffmpeg，或用 ffmpeg 路径字段旁的“浏览…”按钮选择该程序。</translation>
    </message>
    <message>
        <source>%1 does not exist. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 不存在。请用 ffmpeg 路径字段旁的“浏览…”按钮选择 ffmpeg 程序。</translation>
    </message>
    <message>
        <source>%1 is not a program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 不是程序。请用 ffmpeg 路径字段旁的“浏览…”按钮选择 ffmpeg 程序。</translation>
    </message>
    <message>
        <source>%1 did not answer in time. Try again, or choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 没有及时响应。请重试，或用 ffmpeg 路径字段旁的“浏览…”按钮选择 ffmpeg 程序。</translation>
    </message>
    <message>
        <source>%1 is not an ffmpeg program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 不是 ffmpeg 程序。请用 ffmpeg 路径字段旁的“浏览…”按钮选择 ffmpeg 程序。</translation>
    </message>
    <message>
        <source>%1, included with Lumarin</source>
        <translation>%1，Lumarin 自带</translation>
    </message>
    <message>
        <source>1 photo was left out.</source>
        <translation>已略过 1 张照片。</translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left out.</source>
        <translation>
            <numerusform>已略过 %n 张照片。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>打开列表(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save List...</source>
        <translation>保存列表(&amp;S)...</translation>
    </message>
    <message>
        <source>Save List &amp;As...</source>
        <translation>列表另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;D)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>排列(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>键盘快捷键(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About Lumarin</source>
        <translation>关于 Lumarin(&amp;A)</translation>
    </message>
</context>
</TS>
