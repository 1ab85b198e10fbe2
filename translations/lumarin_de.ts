<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutLumarin</name>
    <message>
        <source>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;Lumarin turns an ordered list of photos into an MP4 video in which every photo stays on screen for one second.&lt;/p&gt;&lt;p&gt;Lumarin is free software under the MIT License.&lt;/p&gt;&lt;p&gt;It uses Qt %2, under the GNU Lesser General Public License (LGPL) version 3. The videos are encoded by ffmpeg, a program of its own under its own licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;Lumarin macht aus einer geordneten Liste von Fotos ein MP4-Video, in dem jedes Foto eine Sekunde lang zu sehen ist.&lt;/p&gt;&lt;p&gt;Lumarin ist freie Software unter der MIT-Lizenz.&lt;/p&gt;&lt;p&gt;Es verwendet Qt %2 unter der GNU Lesser General Public License (LGPL) Version 3. Die Videos werden von ffmpeg kodiert, einem eigenständigen Programm mit eigener Lizenz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Lumarin</source>
        <translation>Über Lumarin</translation>
    </message>
</context>
<context>
    <name>AddedFiles</name>
    <message>
        <source>name cannot be read in this system&apos;s encoding</source>
        <translation>Name in der Zeichenkodierung dieses Systems nicht lesbar</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>beschädigt (abgeschnitten)</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>kein Bild</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>%n Bild im Projekt.</numerusform>
            <numerusform>%n Bilder im Projekt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Added 1 image.</source>
        <translation>1 Bild hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n images.</source>
        <translation>
            <numerusform>%n Bild hinzugefügt.</numerusform>
            <numerusform>%n Bilder hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped 1 file: %1.</source>
        <translation>1 Datei übersprungen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files: %1.</source>
        <translation>
            <numerusform>%n Datei übersprungen: %1.</numerusform>
            <numerusform>%n Dateien übersprungen: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildMessages</name>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted.</source>
        <translation>Die Datei ist nicht mehr vorhanden: Sie wurde verschoben, umbenannt oder gelöscht.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Decoded, the image would take more than the %1 of memory a photo may take.</source>
        <translation>Dekodiert würde das Bild mehr als die %1 Speicher belegen, die ein Foto belegen darf.</translation>
    </message>
    <message>
        <source>The file is damaged: it ends before its image does.</source>
        <translation>Die Datei ist beschädigt: Sie endet vor dem Ende ihres Bildes.</translation>
    </message>
    <message>
        <source>The file is not an image, or it is damaged.</source>
        <translation>Die Datei ist kein Bild, oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The video is %1 × %2: MP4 video needs an even width and height, so a black edge was added.</source>
        <translation>Das Video ist %1 × %2: MP4-Video braucht eine gerade Breite und Höhe, daher wurde ein schwarzer Rand hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 of %2 photos cannot be used:</source>
        <translation>%1 von %2 Fotos können nicht verwendet werden:</translation>
    </message>
    <message>
        <source>The photo cannot be used:</source>
        <translation>Das Foto kann nicht verwendet werden:</translation>
    </message>
    <message>
        <source>None of the %1 photos can be used:</source>
        <translation>Keines der %1 Fotos kann verwendet werden:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildPanel</name>
    <message>
        <source>Create &amp;Video</source>
        <translation>&amp;Video erstellen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Anhal&amp;ten</translation>
    </message>
    <message>
        <source>No Images</source>
        <translation>Keine Bilder</translation>
    </message>
    <message>
        <source>Add at least one image first.</source>
        <translation>Fügen Sie zuerst mindestens ein Bild hinzu.</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>Die Erstellung wurde angehalten.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>&amp;Create Video</source>
        <translation>&amp;Video erstellen</translation>
    </message>
    <message>
        <source>Checking the photo...</source>
        <translation>Foto wird geprüft...</translation>
    </message>
    <message numerus="yes">
        <source>Checking %n photos...</source>
        <translation>
            <numerusform>%n Foto wird geprüft...</numerusform>
            <numerusform>%n Fotos werden geprüft...</numerusform>
        </translation>
    </message>
    <message>
        <source>No Photos to Build</source>
        <translation>Keine verwendbaren Fotos</translation>
    </message>
    <message>
        <source>Nothing was built.</source>
        <translation>Es wurde nichts erstellt.</translation>
    </message>
    <message>
        <source>Nothing was built: none of the photos can be used.</source>
        <translation>Es wurde nichts erstellt: Keines der Fotos kann verwendet werden.</translation>
    </message>
</context>
<context>
    <name>BuildProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>noch etwa %1 min</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>noch etwa %1 min %2 s</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>noch etwa %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>BuildStatus</name>
    <message>
        <source>Checking ffmpeg...</source>
        <translation>ffmpeg wird geprüft...</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Making the video: %1 of %2 photos</source>
        <translation>Video wird erstellt: %1 von %2 Fotos</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Select Images</source>
        <translation>Bilder auswählen</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <source>Lumarin List (*.lumarin)</source>
        <translation>Lumarin-Liste (*.lumarin)</translation>
    </message>
    <message>
        <source>Output Video</source>
        <translation>Ausgabevideo</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>MP4-Video (*.mp4)</translation>
    </message>
    <message>
        <source>ffmpeg (ffmpeg.exe);;Programs (*.exe);;All Files (*)</source>
        <translation>ffmpeg (ffmpeg.exe);;Programme (*.exe);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Locate ffmpeg</source>
        <translation>ffmpeg suchen</translation>
    </message>
</context>
<context>
    <name>FramePipes</name>
    <message>
        <source>ffmpeg stopped reading: it took nothing of frame %1 of %2 for %3 seconds.</source>
        <translation>ffmpeg liest nicht mehr: Es hat %3 Sekunden lang nichts von Einzelbild %1 von %2 angenommen.</translation>
    </message>
    <message>
        <source>The frame pipe %1 was replaced by another file; nothing was written to it.</source>
        <translation>Die Bildleitung %1 wurde durch eine andere Datei ersetzt; es wurde nichts hineingeschrieben.</translation>
    </message>
    <message>
        <source>ffmpeg closed frame %1 of %2 before reading it to its end.</source>
        <translation>ffmpeg hat Einzelbild %1 von %2 geschlossen, bevor es zu Ende gelesen war.</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>ffmpeg hat %1 von %2 Bildern geschrieben.</translation>
    </message>
</context>
<context>
    <name>ImageListPanel</name>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>A&amp;dd Images...</source>
        <translation>Bilder hinzu&amp;fügen...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>&amp;Nach unten</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Add Folder with Subfolders</source>
        <translation>Ordner mit Unterordnern hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>1 image is missing: %1.</source>
        <translation>1 Bild fehlt: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n images are missing: %1.</source>
        <translation>
            <numerusform>%n Bild fehlt: %1.</numerusform>
            <numerusform>%n Bilder fehlen: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding images... %L1 of %L2</source>
        <translation>Bilder werden hinzugefügt... %L1 von %L2</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>%n Bild im Projekt.</numerusform>
            <numerusform>%n Bilder im Projekt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared 1 image. Undo with Ctrl+Z.</source>
        <translation>1 Bild entfernt. Rückgängig mit Strg+Z.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n images. Undo with Ctrl+Z.</source>
        <translation>
            <numerusform>%n Bild entfernt. Rückgängig mit Strg+Z.</numerusform>
            <numerusform>%n Bilder entfernt. Rückgängig mit Strg+Z.</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag and drop images onto the list, or use Add Images.</source>
        <translation>Ziehen Sie Bilder auf die Liste, oder verwenden Sie „Bilder hinzufügen“.</translation>
    </message>
    <message>
        <source>Add &amp;Images...</source>
        <translation>B&amp;ilder hinzufügen...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Add Folder with &amp;Subfolders...</source>
        <translation>Ordner mit &amp;Unterordnern hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>&amp;Ganz nach oben</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Ganz nach un&amp;ten</translation>
    </message>
</context>
<context>
    <name>ImageListWidget</name>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 von %3</translation>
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
        <translation>Nach &amp;Namen sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;Date Taken</source>
        <translation>Nach Aufnahme&amp;datum sortieren</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message numerus="yes">
        <source>Remove %n Image(s)</source>
        <translation>
            <numerusform>%n Bild entfernen</numerusform>
            <numerusform>%n Bilder entfernen</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Nach Namen sortieren</translation>
    </message>
    <message>
        <source>Sort by Date Taken</source>
        <translation>Nach Aufnahmedatum sortieren</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Image(s)</source>
        <translation>
            <numerusform>%n Bild hinzufügen</numerusform>
            <numerusform>%n Bilder hinzufügen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>List Not Saved</source>
        <translation>Liste nicht gespeichert</translation>
    </message>
    <message>
        <source>The list could not be saved as %1: %2</source>
        <translation>Die Liste konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Saved the list as %1.</source>
        <translation>Die Liste wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>List Not Opened</source>
        <translation>Liste nicht geöffnet</translation>
    </message>
    <message>
        <source>%1 cannot be opened. %2</source>
        <translation>%1 kann nicht geöffnet werden. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n image(s).</source>
        <translation>
            <numerusform>%1 geöffnet: %n Bild.</numerusform>
            <numerusform>%1 geöffnet: %n Bilder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>The file is not a Lumarin list, or it is damaged.</source>
        <translation>Die Datei ist keine Lumarin-Liste, oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The list was saved by a newer Lumarin (format version %1); this one reads up to version %2.</source>
        <translation>Die Liste wurde mit einem neueren Lumarin gespeichert (Formatversion %1); dieses liest bis Version %2.</translation>
    </message>
    <message>
        <source>The list cannot be read: %1</source>
        <translation>Die Liste kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The list of the last session could not be restored: %1</source>
        <translation>Die Liste der letzten Sitzung konnte nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>The list of the last session could not be restored: %1 It was kept as %2.</source>
        <translation>Die Liste der letzten Sitzung konnte nicht wiederhergestellt werden: %1 Sie wurde als %2 aufbewahrt.</translation>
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
        <translation>1 Bild · %1 bei %L2 fps, %L3 Einzelbilder</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images · %1 at %L2 fps, %L3 frames</source>
        <translation>
            <numerusform>%Ln Bild · %1 bei %L2 fps, %L3 Einzelbilder</numerusform>
            <numerusform>%Ln Bilder · %1 bei %L2 fps, %L3 Einzelbilder</numerusform>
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
        <translation>Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Could Not Open the Video</source>
        <translation>Video konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Kein Programm konnte %1 öffnen.</translation>
    </message>
    <message>
        <source>No program is set to open MP4 files: choose one in your desktop&apos;s settings, or with xdg-mime.</source>
        <translation>Kein Programm ist zum Öffnen von MP4-Dateien eingestellt: Wählen Sie eines in den Einstellungen Ihrer Arbeitsumgebung oder mit xdg-mime.</translation>
    </message>
    <message>
        <source>Could Not Show the Folder</source>
        <translation>Ordner konnte nicht gezeigt werden</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Keine Dateiverwaltung konnte den Ordner %1 zeigen.</translation>
    </message>
    <message>
        <source>Stop the Video?</source>
        <translation>Video anhalten?</translation>
    </message>
    <message>
        <source>A video is being made. Stop it and close Lumarin?</source>
        <translation>Ein Video wird gerade erstellt. Anhalten und Lumarin schließen?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Anhalten und schließen</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>Weiterarbeiten</translation>
    </message>
    <message>
        <source>Save List?</source>
        <translation>Liste speichern?</translation>
    </message>
    <message>
        <source>The list %1 has changes that are not saved.</source>
        <translation>Die Liste %1 hat Änderungen, die nicht gespeichert sind.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Some Photos Cannot Be Used</source>
        <translation>Einige Fotos können nicht verwendet werden</translation>
    </message>
    <message>
        <source>Build the video without them?</source>
        <translation>Das Video ohne sie erstellen?</translation>
    </message>
    <message>
        <source>Build Without Them</source>
        <translation>Ohne sie erstellen</translation>
    </message>
</context>
<context>
    <name>OutputPath</name>
    <message>
        <source>%1 is open in another program. Close it there, or choose another name.</source>
        <translation>%1 ist in einem anderen Programm geöffnet. Schließen Sie die Datei dort, oder wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is a folder. Choose a file name for the video.</source>
        <translation>%1 ist ein Ordner. Wählen Sie einen Dateinamen für das Video.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>PhotoCheck</name>
    <message>
        <source>no longer there</source>
        <translation>nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>beschädigt (abgeschnitten)</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <source>Too large to decode</source>
        <translation>Zu groß zum Dekodieren</translation>
    </message>
    <message>
        <source>Damaged (cut short)</source>
        <translation>Beschädigt (abgeschnitten)</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Aufgenommen %1</translation>
    </message>
    <message>
        <source>Modified %1</source>
        <translation>Geändert %1</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Full HD</source>
        <translation>Full HD</translation>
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
        <translation>hochkant</translation>
    </message>
    <message>
        <source>square</source>
        <translation>quadratisch</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Each image is shown for exactly one second. With fps = 1 an image is a single frame; with fps = 24 an image is repeated 24 times.</source>
        <translation>Jedes Bild wird genau eine Sekunde lang gezeigt. Bei fps = 1 ist ein Bild ein einziges Einzelbild; bei fps = 24 wird ein Bild 24-mal wiederholt.</translation>
    </message>
    <message>
        <source>Common frame rates</source>
        <translation>Übliche Bildraten</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Standard: the encoder&apos;s own balance. High: more detail, larger files. Smaller: smaller files, softer detail.</source>
        <translation>Standard: die eigene Abwägung des Encoders. Hoch: mehr Details, größere Dateien. Kleiner: kleinere Dateien, weichere Details.</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>B&amp;reite:</translation>
    </message>
    <message>
        <source>He&amp;ight:</source>
        <translation>H&amp;öhe:</translation>
    </message>
    <message>
        <source>F&amp;PS:</source>
        <translation>B&amp;ildrate:</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualität:</translation>
    </message>
    <message>
        <source>Stretch &amp;to fill</source>
        <translation>&amp;Strecken</translation>
    </message>
    <message>
        <source>Fit with letterbo&amp;x</source>
        <translation>Mit Bal&amp;ken einpassen</translation>
    </message>
    <message>
        <source>&amp;Crop to fill</source>
        <translation>&amp;Zuschneiden</translation>
    </message>
    <message>
        <source>If aspect ratio doesn&apos;t match:</source>
        <translation>Wenn das Seitenverhältnis nicht passt:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <source>Output &amp;MP4:</source>
        <translation>Ausgabe-&amp;MP4:</translation>
    </message>
    <message>
        <source>ffmpeg (uses system PATH if left as-is)</source>
        <translation>ffmpeg (nutzt den System-PATH, wenn leer gelassen)</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>Dur&amp;chsuchen...</translation>
    </message>
    <message>
        <source>ffmpe&amp;g Path:</source>
        <translation>ffmpeg-&amp;Pfad:</translation>
    </message>
    <message>
        <source>No Output File</source>
        <translation>Keine Ausgabedatei</translation>
    </message>
    <message>
        <source>Choose an output .mp4 file.</source>
        <translation>Wählen Sie eine MP4-Ausgabedatei.</translation>
    </message>
    <message>
        <source>Invalid Output File</source>
        <translation>Ungültige Ausgabedatei</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>VideoBuilder</name>
    <message>
        <source>The temporary folder %1 does not exist.</source>
        <translation>Der temporäre Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not a folder.</source>
        <translation>Der temporäre Ordner %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Could not create a folder in the temporary folder %1: %2</source>
        <translation>Im temporären Ordner %1 konnte kein Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not write in the temporary folder %1.</source>
        <translation>Im temporären Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>Die Erstellung wurde angehalten.</translation>
    </message>
    <message>
        <source>Could not start ffmpeg. Check the ffmpeg path field.</source>
        <translation>ffmpeg konnte nicht gestartet werden. Prüfen Sie das Feld für den ffmpeg-Pfad.</translation>
    </message>
    <message>
        <source>ffmpeg was ended by %1.</source>
        <translation>ffmpeg wurde durch %1 beendet.</translation>
    </message>
    <message>
        <source>ffmpeg stopped unexpectedly (%1).
%2</source>
        <translation>ffmpeg wurde unerwartet beendet (%1).
%2</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal.</source>
        <translation>ffmpeg wurde durch ein Signal beendet.</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1.</source>
        <translation>ffmpeg ist mit dem Exit-Code %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>ffmpeg failed:
%1</source>
        <translation>ffmpeg ist fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>ffmpeg hat %1 von %2 Bildern geschrieben.</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 frames instead of %2.</source>
        <translation>ffmpeg hat %1 Einzelbilder statt %2 geschrieben.</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote cannot be read back:
%1</source>
        <translation>Das von ffmpeg geschriebene Video kann nicht zurückgelesen werden:
%1</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote holds %1 of its %2 frames.</source>
        <translation>Das von ffmpeg geschriebene Video enthält %1 seiner %2 Einzelbilder.</translation>
    </message>
    <message>
        <source>No ffmpeg was found on the PATH.</source>
        <translation>Im PATH wurde kein ffmpeg gefunden.</translation>
    </message>
    <message>
        <source>No program %1 was found on the PATH.</source>
        <translation>Im PATH wurde kein Programm %1 gefunden.</translation>
    </message>
    <message>
        <source>Failed to write temporary frame: %1</source>
        <translation>Temporäres Einzelbild konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Failed to write in the temporary folder %1.</source>
        <translation>Im temporären Ordner %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Failed to write the ffmpeg input list.</source>
        <translation>Die Eingabeliste für ffmpeg konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Not enough space for the temporary frames in %1: they need about %2, and %3 are free.</source>
        <translation>Nicht genug Platz für die temporären Einzelbilder in %1: Sie brauchen etwa %2, und %3 sind frei.</translation>
    </message>
    <message>
        <source>it is open in another program. Close it there, or choose another name.</source>
        <translation>sie ist in einem anderen Programm geöffnet. Schließen Sie sie dort, oder wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>No images to process.</source>
        <translation>Keine Bilder zu verarbeiten.</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Bild konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Image too large to decode: %1</source>
        <translation>Bild zu groß zum Dekodieren: %1</translation>
    </message>
    <message>
        <source>Image cut short (damaged): %1</source>
        <translation>Bild abgeschnitten (beschädigt): %1</translation>
    </message>
    <message>
        <source>Could not save the video as %1: %2</source>
        <translation>Das Video konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Video created: %1</source>
        <translation>Video erstellt: %1</translation>
    </message>
    <message>
        <source>ffmpeg for Windows is free: download a build linked from https://ffmpeg.org/download.html (for example the &quot;essentials&quot; build from gyan.dev), unpack it, and choose its bin\ffmpeg.exe with the Browse… button beside the ffmpeg field.</source>
        <translation>ffmpeg für Windows ist kostenlos: Laden Sie einen auf https://ffmpeg.org/download.html verlinkten Build herunter (zum Beispiel den „essentials“-Build von gyan.dev), entpacken Sie ihn und wählen Sie dessen bin\ffmpeg.exe mit der Schaltfläche „Durchsuchen…“ neben dem ffmpeg-Feld.</translation>
    </message>
    <message>
        <source>Install ffmpeg, or choose the program with the Browse… button beside the ffmpeg field.</source>
        <translation>Installieren Sie ffmpeg, oder wählen Sie das Programm mit der Schaltfläche „Durchsuchen…“ neben dem ffmpeg-Feld.</translation>
    </message>
    <message>
        <source>%1 does not exist. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 existiert nicht. Wählen Sie das ffmpeg-Programm mit der Schaltfläche „Durchsuchen…“ neben dem ffmpeg-Feld.</translation>
    </message>
    <message>
        <source>%1 is not a program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 ist kein Programm. Wählen Sie das ffmpeg-Programm mit der Schaltfläche „Durchsuchen…“ neben dem ffmpeg-Feld.</translation>
    </message>
    <message>
        <source>%1 did not answer in time. Try again, or choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 hat nicht rechtzeitig geantwortet. Versuchen Sie es erneut, oder wählen Sie das ffmpeg-Programm mit der Schaltfläche „Durchsuchen…“ neben dem ffmpeg-Feld.</translation>
    </message>
    <message>
        <source>%1 is not an ffmpeg program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 ist kein ffmpeg-Programm. Wählen Sie das ffmpeg-Programm mit der Schaltfläche „Durchsuchen…“ neben dem ffmpeg-Feld.</translation>
    </message>
    <message>
        <source>%1, included with Lumarin</source>
        <translation>%1, mit Lumarin mitgeliefert</translation>
    </message>
    <message>
        <source>1 photo was left out.</source>
        <translation>1 Foto wurde ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left out.</source>
        <translation>
            <numerusform>%n Foto wurde ausgelassen.</numerusform>
            <numerusform>%n Fotos wurden ausgelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>Liste ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save List...</source>
        <translation>Liste &amp;speichern...</translation>
    </message>
    <message>
        <source>Save List &amp;As...</source>
        <translation>Liste speichern u&amp;nter...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Anordnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Lumarin</source>
        <translation>Ü&amp;ber Lumarin</translation>
    </message>
</context>
</TS>
