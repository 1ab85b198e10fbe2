<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutLumarin</name>
    <message>
        <source>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;Lumarin turns an ordered list of photos into an MP4 video in which every photo stays on screen for one second.&lt;/p&gt;&lt;p&gt;Lumarin is free software under the MIT License.&lt;/p&gt;&lt;p&gt;It uses Qt %2, under the GNU Lesser General Public License (LGPL) version 3. The videos are encoded by ffmpeg, a program of its own under its own licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;Lumarin trasforma un elenco ordinato di foto in un video MP4 in cui ogni foto resta sullo schermo per un secondo.&lt;/p&gt;&lt;p&gt;Lumarin è software libero, distribuito con licenza MIT.&lt;/p&gt;&lt;p&gt;Usa Qt %2, distribuito con la GNU Lesser General Public License (LGPL) versione 3. I video sono codificati da ffmpeg, un programma a sé stante con una propria licenza.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Lumarin</source>
        <translation>Informazioni su Lumarin</translation>
    </message>
</context>
<context>
    <name>AddedFiles</name>
    <message>
        <source>name cannot be read in this system&apos;s encoding</source>
        <translation>nome non leggibile nella codifica di questo sistema</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non leggibile</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>non esiste più</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>danneggiata (troncata)</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danneggiata</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>non è un’immagine</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>%n immagine nel progetto.</numerusform>
            <numerusform>%n immagini nel progetto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altra</numerusform>
            <numerusform>e altre %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Added 1 image.</source>
        <translation>Aggiunta 1 immagine.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n images.</source>
        <translation>
            <numerusform>Aggiunta %n immagine.</numerusform>
            <numerusform>Aggiunte %n immagini.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped 1 file: %1.</source>
        <translation>Saltato 1 file: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files: %1.</source>
        <translation>
            <numerusform>Saltato %n file: %1.</numerusform>
            <numerusform>Saltati %n file: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildMessages</name>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted.</source>
        <translation>Il file non esiste più: è stato spostato, rinominato o eliminato.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Il file non può essere letto.</translation>
    </message>
    <message>
        <source>Decoded, the image would take more than the %1 of memory a photo may take.</source>
        <translation>Decodificata, l’immagine occuperebbe più dei %1 di memoria consentiti per una foto.</translation>
    </message>
    <message>
        <source>The file is damaged: it ends before its image does.</source>
        <translation>Il file è danneggiato: finisce prima della sua immagine.</translation>
    </message>
    <message>
        <source>The file is not an image, or it is damaged.</source>
        <translation>Il file non è un’immagine, oppure è danneggiato.</translation>
    </message>
    <message>
        <source>The video is %1 × %2: MP4 video needs an even width and height, so a black edge was added.</source>
        <translation>Il video è %1 × %2: un video MP4 richiede larghezza e altezza pari, quindi è stato aggiunto un bordo nero.</translation>
    </message>
    <message>
        <source>%1 of %2 photos cannot be used:</source>
        <translation>Non è possibile usare %1 foto su %2:</translation>
    </message>
    <message>
        <source>The photo cannot be used:</source>
        <translation>La foto non può essere usata:</translation>
    </message>
    <message>
        <source>None of the %1 photos can be used:</source>
        <translation>Nessuna delle %1 foto può essere usata:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altra</numerusform>
            <numerusform>e altre %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildPanel</name>
    <message>
        <source>Create &amp;Video</source>
        <translation>&amp;Crea video</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>F&amp;erma</translation>
    </message>
    <message>
        <source>No Images</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Add at least one image first.</source>
        <translation>Aggiungi prima almeno un’immagine.</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>La creazione è stata fermata.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arresto in corso...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>&amp;Create Video</source>
        <translation>Crea &amp;video</translation>
    </message>
    <message>
        <source>Checking the photo...</source>
        <translation>Verifica della foto...</translation>
    </message>
    <message numerus="yes">
        <source>Checking %n photos...</source>
        <translation>
            <numerusform>Verifica di %n foto...</numerusform>
            <numerusform>Verifica di %n foto...</numerusform>
        </translation>
    </message>
    <message>
        <source>No Photos to Build</source>
        <translation>Nessuna foto utilizzabile</translation>
    </message>
    <message>
        <source>Nothing was built.</source>
        <translation>Non è stato creato nulla.</translation>
    </message>
    <message>
        <source>Nothing was built: none of the photos can be used.</source>
        <translation>Non è stato creato nulla: nessuna delle foto può essere usata.</translation>
    </message>
</context>
<context>
    <name>BuildProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>circa %1 s rimanenti</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>circa %1 min rimanenti</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>circa %1 min %2 s rimanenti</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>circa %1 h %2 min rimanenti</translation>
    </message>
</context>
<context>
    <name>BuildStatus</name>
    <message>
        <source>Checking ffmpeg...</source>
        <translation>Verifica di ffmpeg...</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Making the video: %1 of %2 photos</source>
        <translation>Creazione del video: %1 di %2 foto</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Select Images</source>
        <translation>Seleziona immagini</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Salva elenco</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Apri elenco</translation>
    </message>
    <message>
        <source>Lumarin List (*.lumarin)</source>
        <translation>Elenco di Lumarin (*.lumarin)</translation>
    </message>
    <message>
        <source>Output Video</source>
        <translation>Video in uscita</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>Video MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>ffmpeg (ffmpeg.exe);;Programs (*.exe);;All Files (*)</source>
        <translation>ffmpeg (ffmpeg.exe);;Programmi (*.exe);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Locate ffmpeg</source>
        <translation>Individua ffmpeg</translation>
    </message>
</context>
<context>
    <name>FramePipes</name>
    <message>
        <source>ffmpeg stopped reading: it took nothing of frame %1 of %2 for %3 seconds.</source>
        <translation>ffmpeg ha smesso di leggere: non ha preso nulla del fotogramma %1 di %2 per %3 secondi.</translation>
    </message>
    <message>
        <source>The frame pipe %1 was replaced by another file; nothing was written to it.</source>
        <translation>La pipe del fotogramma %1 è stata sostituita da un altro file; non vi è stato scritto nulla.</translation>
    </message>
    <message>
        <source>ffmpeg closed frame %1 of %2 before reading it to its end.</source>
        <translation>ffmpeg ha chiuso il fotogramma %1 di %2 prima di averlo letto fino in fondo.</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>ffmpeg ha scritto %1 di %2 immagini.</translation>
    </message>
</context>
<context>
    <name>ImageListPanel</name>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>A&amp;dd Images...</source>
        <translation>Aggiungi &amp;immagini...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Aggiungi cartella...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Rim&amp;uovi</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Spos&amp;ta su</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Sposta gi&amp;ù</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Sposta in fondo</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>S&amp;vuota</translation>
    </message>
    <message>
        <source>Add Folder with Subfolders</source>
        <translation>Aggiungi cartella con sottocartelle</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altra</numerusform>
            <numerusform>e altre %n</numerusform>
        </translation>
    </message>
    <message>
        <source>1 image is missing: %1.</source>
        <translation>Manca 1 immagine: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n images are missing: %1.</source>
        <translation>
            <numerusform>Manca %n immagine: %1.</numerusform>
            <numerusform>Mancano %n immagini: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding images... %L1 of %L2</source>
        <translation>Aggiunta delle immagini... %L1 di %L2</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>%n immagine nel progetto.</numerusform>
            <numerusform>%n immagini nel progetto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared 1 image. Undo with Ctrl+Z.</source>
        <translation>Rimossa 1 immagine. Annulla con Ctrl+Z.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n images. Undo with Ctrl+Z.</source>
        <translation>
            <numerusform>Rimossa %n immagine. Annulla con Ctrl+Z.</numerusform>
            <numerusform>Rimosse %n immagini. Annulla con Ctrl+Z.</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag and drop images onto the list, or use Add Images.</source>
        <translation>Trascina le immagini nell’elenco, oppure usa «Aggiungi immagini».</translation>
    </message>
    <message>
        <source>Add &amp;Images...</source>
        <translation>Aggiungi &amp;immagini...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Aggiungi &amp;cartella...</translation>
    </message>
    <message>
        <source>Add Folder with &amp;Subfolders...</source>
        <translation>Aggiungi cartella con &amp;sottocartelle...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>S&amp;vuota</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Sposta in &amp;cima</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Sposta in &amp;fondo</translation>
    </message>
</context>
<context>
    <name>ImageListWidget</name>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 di %3</translation>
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
        <translation>Ordina per &amp;nome</translation>
    </message>
    <message>
        <source>Sort by &amp;Date Taken</source>
        <translation>Ordina per &amp;data di scatto</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message numerus="yes">
        <source>Remove %n Image(s)</source>
        <translation>
            <numerusform>Rimuovi %n immagine</numerusform>
            <numerusform>Rimuovi %n immagini</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordina per nome</translation>
    </message>
    <message>
        <source>Sort by Date Taken</source>
        <translation>Ordina per data di scatto</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Apri %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Image(s)</source>
        <translation>
            <numerusform>Aggiungi %n immagine</numerusform>
            <numerusform>Aggiungi %n immagini</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>List Not Saved</source>
        <translation>Elenco non salvato</translation>
    </message>
    <message>
        <source>The list could not be saved as %1: %2</source>
        <translation>Non è stato possibile salvare l’elenco come %1: %2</translation>
    </message>
    <message>
        <source>Saved the list as %1.</source>
        <translation>Elenco salvato come %1.</translation>
    </message>
    <message>
        <source>List Not Opened</source>
        <translation>Elenco non aperto</translation>
    </message>
    <message>
        <source>%1 cannot be opened. %2</source>
        <translation>%1 non può essere aperto. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n image(s).</source>
        <translation>
            <numerusform>Aperto %1: %n immagine.</numerusform>
            <numerusform>Aperto %1: %n immagini.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>The file is not a Lumarin list, or it is damaged.</source>
        <translation>Il file non è un elenco di Lumarin, oppure è danneggiato.</translation>
    </message>
    <message>
        <source>The list was saved by a newer Lumarin (format version %1); this one reads up to version %2.</source>
        <translation>L’elenco è stato salvato da un Lumarin più recente (versione del formato %1); questo legge fino alla versione %2.</translation>
    </message>
    <message>
        <source>The list cannot be read: %1</source>
        <translation>L’elenco non può essere letto: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The list of the last session could not be restored: %1</source>
        <translation>Non è stato possibile ripristinare l’elenco dell’ultima sessione: %1</translation>
    </message>
    <message>
        <source>The list of the last session could not be restored: %1 It was kept as %2.</source>
        <translation>Non è stato possibile ripristinare l’elenco dell’ultima sessione: %1 È stato conservato come %2.</translation>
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
        <translation>1 immagine · %1 a %L2 fps, %L3 fotogrammi</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images · %1 at %L2 fps, %L3 frames</source>
        <translation>
            <numerusform>%Ln immagine · %1 a %L2 fps, %L3 fotogrammi</numerusform>
            <numerusform>%Ln immagini · %1 a %L2 fps, %L3 fotogrammi</numerusform>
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
        <translation>Sostituire il file?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Apri video</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Could Not Open the Video</source>
        <translation>Impossibile aprire il video</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Nessun programma è riuscito ad aprire %1.</translation>
    </message>
    <message>
        <source>No program is set to open MP4 files: choose one in your desktop&apos;s settings, or with xdg-mime.</source>
        <translation>Nessun programma è impostato per aprire i file MP4: scegline uno nelle impostazioni del desktop, oppure con xdg-mime.</translation>
    </message>
    <message>
        <source>Could Not Show the Folder</source>
        <translation>Impossibile mostrare la cartella</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Nessun gestore di file è riuscito a mostrare la cartella %1.</translation>
    </message>
    <message>
        <source>Stop the Video?</source>
        <translation>Fermare il video?</translation>
    </message>
    <message>
        <source>A video is being made. Stop it and close Lumarin?</source>
        <translation>È in corso la creazione di un video. Fermarla e chiudere Lumarin?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Ferma e chiudi</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>Continua a lavorare</translation>
    </message>
    <message>
        <source>Save List?</source>
        <translation>Salvare l’elenco?</translation>
    </message>
    <message>
        <source>The list %1 has changes that are not saved.</source>
        <translation>L’elenco %1 ha modifiche non salvate.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Salvarle prima di chiudere?</translation>
    </message>
    <message>
        <source>Some Photos Cannot Be Used</source>
        <translation>Alcune foto non possono essere usate</translation>
    </message>
    <message>
        <source>Build the video without them?</source>
        <translation>Creare il video senza queste foto?</translation>
    </message>
    <message>
        <source>Build Without Them</source>
        <translation>Crea senza queste foto</translation>
    </message>
</context>
<context>
    <name>OutputPath</name>
    <message>
        <source>%1 is open in another program. Close it there, or choose another name.</source>
        <translation>%1 è aperto in un altro programma. Chiudilo lì, oppure scegli un altro nome.</translation>
    </message>
    <message>
        <source>%1 is a folder. Choose a file name for the video.</source>
        <translation>%1 è una cartella. Scegli un nome di file per il video.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Impossibile scrivere nella cartella %1.</translation>
    </message>
</context>
<context>
    <name>PhotoCheck</name>
    <message>
        <source>no longer there</source>
        <translation>non esiste più</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non leggibile</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>non è un’immagine</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danneggiata</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>danneggiata (troncata)</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <source>Too large to decode</source>
        <translation>Troppo grande da decodificare</translation>
    </message>
    <message>
        <source>Damaged (cut short)</source>
        <translation>Danneggiata (troncata)</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Non leggibile</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixel</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Scattata il %1</translation>
    </message>
    <message>
        <source>Modified %1</source>
        <translation>Modificata il %1</translation>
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
        <translation>verticale</translation>
    </message>
    <message>
        <source>square</source>
        <translation>quadrato</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Each image is shown for exactly one second. With fps = 1 an image is a single frame; with fps = 24 an image is repeated 24 times.</source>
        <translation>Ogni immagine resta visibile esattamente un secondo. Con fps = 1 un’immagine è un solo fotogramma; con fps = 24 un’immagine viene ripetuta 24 volte.</translation>
    </message>
    <message>
        <source>Common frame rates</source>
        <translation>Frequenze dei fotogrammi comuni</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Più piccola</translation>
    </message>
    <message>
        <source>Standard: the encoder&apos;s own balance. High: more detail, larger files. Smaller: smaller files, softer detail.</source>
        <translation>Standard: l’equilibrio proprio del codificatore. Alta: più dettaglio, file più grandi. Più piccola: file più piccoli, dettaglio più morbido.</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>Dime&amp;nsione:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>Larg&amp;hezza:</translation>
    </message>
    <message>
        <source>He&amp;ight:</source>
        <translation>&amp;Altezza:</translation>
    </message>
    <message>
        <source>F&amp;PS:</source>
        <translation>F&amp;PS:</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualità:</translation>
    </message>
    <message>
        <source>Stretch &amp;to fill</source>
        <translation>A&amp;llunga per riempire</translation>
    </message>
    <message>
        <source>Fit with letterbo&amp;x</source>
        <translation>Adatta con &amp;bande nere</translation>
    </message>
    <message>
        <source>&amp;Crop to fill</source>
        <translation>&amp;Ritaglia per riempire</translation>
    </message>
    <message>
        <source>If aspect ratio doesn&apos;t match:</source>
        <translation>Se le proporzioni non corrispondono:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Impostazioni video</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>Output &amp;MP4:</source>
        <translation>MP&amp;4 in uscita:</translation>
    </message>
    <message>
        <source>ffmpeg (uses system PATH if left as-is)</source>
        <translation>ffmpeg (usa il PATH di sistema se lasciato così)</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>Sfo&amp;glia...</translation>
    </message>
    <message>
        <source>ffmpe&amp;g Path:</source>
        <translation>Perc&amp;orso di ffmpeg:</translation>
    </message>
    <message>
        <source>No Output File</source>
        <translation>Nessun file in uscita</translation>
    </message>
    <message>
        <source>Choose an output .mp4 file.</source>
        <translation>Scegli un file .mp4 in uscita.</translation>
    </message>
    <message>
        <source>Invalid Output File</source>
        <translation>File in uscita non valido</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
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
        <translation>La cartella temporanea %1 non esiste.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not a folder.</source>
        <translation>La cartella temporanea %1 non è una cartella.</translation>
    </message>
    <message>
        <source>Could not create a folder in the temporary folder %1: %2</source>
        <translation>Impossibile creare una cartella nella cartella temporanea %1: %2</translation>
    </message>
    <message>
        <source>Could not write in the temporary folder %1.</source>
        <translation>Impossibile scrivere nella cartella temporanea %1.</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>La creazione è stata fermata.</translation>
    </message>
    <message>
        <source>Could not start ffmpeg. Check the ffmpeg path field.</source>
        <translation>Impossibile avviare ffmpeg. Controlla il campo del percorso di ffmpeg.</translation>
    </message>
    <message>
        <source>ffmpeg was ended by %1.</source>
        <translation>ffmpeg è stato terminato da %1.</translation>
    </message>
    <message>
        <source>ffmpeg stopped unexpectedly (%1).
%2</source>
        <translation>ffmpeg si è fermato in modo inatteso (%1).
%2</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal.</source>
        <translation>ffmpeg è stato terminato da un segnale.</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1.</source>
        <translation>ffmpeg non è riuscito, con codice di uscita %1.</translation>
    </message>
    <message>
        <source>ffmpeg failed:
%1</source>
        <translation>ffmpeg non è riuscito:
%1</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>ffmpeg ha scritto %1 di %2 immagini.</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 frames instead of %2.</source>
        <translation>ffmpeg ha scritto %1 fotogrammi invece di %2.</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote cannot be read back:
%1</source>
        <translation>Il video scritto da ffmpeg non può essere riletto:
%1</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote holds %1 of its %2 frames.</source>
        <translation>Il video scritto da ffmpeg contiene %1 dei suoi %2 fotogrammi.</translation>
    </message>
    <message>
        <source>No ffmpeg was found on the PATH.</source>
        <translation>Nessun ffmpeg trovato nel PATH.</translation>
    </message>
    <message>
        <source>No program %1 was found on the PATH.</source>
        <translation>Nessun programma %1 trovato nel PATH.</translation>
    </message>
    <message>
        <source>Failed to write temporary frame: %1</source>
        <translation>Impossibile scrivere il fotogramma temporaneo: %1</translation>
    </message>
    <message>
        <source>Failed to write in the temporary folder %1.</source>
        <translation>Impossibile scrivere nella cartella temporanea %1.</translation>
    </message>
    <message>
        <source>Failed to write the ffmpeg input list.</source>
        <translation>Impossibile scrivere l’elenco di ingresso di ffmpeg.</translation>
    </message>
    <message>
        <source>Not enough space for the temporary frames in %1: they need about %2, and %3 are free.</source>
        <translation>Spazio insufficiente per i fotogrammi temporanei in %1: servono circa %2, e ne sono liberi %3.</translation>
    </message>
    <message>
        <source>it is open in another program. Close it there, or choose another name.</source>
        <translation>è aperto in un altro programma. Chiudilo lì, oppure scegli un altro nome.</translation>
    </message>
    <message>
        <source>No images to process.</source>
        <translation>Nessuna immagine da elaborare.</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Impossibile caricare l’immagine: %1</translation>
    </message>
    <message>
        <source>Image too large to decode: %1</source>
        <translation>Immagine troppo grande da decodificare: %1</translation>
    </message>
    <message>
        <source>Image cut short (damaged): %1</source>
        <translation>Immagine troncata (danneggiata): %1</translation>
    </message>
    <message>
        <source>Could not save the video as %1: %2</source>
        <translation>Impossibile salvare il video come %1: %2</translation>
    </message>
    <message>
        <source>Video created: %1</source>
        <translation>Video creato: %1</translation>
    </message>
    <message>
        <source>ffmpeg for Windows is free: download a build linked from https://ffmpeg.org/download.html (for example the &quot;essentials&quot; build from gyan.dev), unpack it, and choose its bin\ffmpeg.exe with the Browse… button beside the ffmpeg field.</source>
        <translation>ffmpeg per Windows è gratuito: scarica una build indicata su https://ffmpeg.org/download.html (per esempio la build «essentials» di gyan.dev), estraila e scegli il suo bin\ffmpeg.exe con il pulsante «Sfoglia…» accanto al campo del percorso di ffmpeg.</translation>
    </message>
    <message>
        <source>Install ffmpeg, or choose the program with the Browse… button beside the ffmpeg field.</source>
        <translation>Installa ffmpeg, oppure scegli il programma con il pulsante «Sfoglia…» accanto al campo del percorso di ffmpeg.</translation>
    </message>
    <message>
        <source>%1 does not exist. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 non esiste. Scegli il programma ffmpeg con il pulsante «Sfoglia…» accanto al campo del percorso di ffmpeg.</translation>
    </message>
    <message>
        <source>%1 is not a program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 non è un programma. Scegli il programma ffmpeg con il pulsante «Sfoglia…» accanto al campo del percorso di ffmpeg.</translation>
    </message>
    <message>
        <source>%1 did not answer in time. Try again, or choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 non ha risposto in tempo. Riprova, oppure scegli il programma ffmpeg con il pulsante «Sfoglia…» accanto al campo del percorso di ffmpeg.</translation>
    </message>
    <message>
        <source>%1 is not an ffmpeg program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 non è un programma ffmpeg. Scegli il programma ffmpeg con il pulsante «Sfoglia…» accanto al campo del percorso di ffmpeg.</translation>
    </message>
    <message>
        <source>%1, included with Lumarin</source>
        <translation>%1, incluso in Lumarin</translation>
    </message>
    <message>
        <source>1 photo was left out.</source>
        <translation>1 foto è stata esclusa.</translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left out.</source>
        <translation>
            <numerusform>%n foto è stata esclusa.</numerusform>
            <numerusform>%n foto sono state escluse.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>&amp;Apri elenco...</translation>
    </message>
    <message>
        <source>&amp;Save List...</source>
        <translation>Sa&amp;lva elenco...</translation>
    </message>
    <message>
        <source>Save List &amp;As...</source>
        <translation>Salva elenco con &amp;nome...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>Organi&amp;zza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Gui&amp;da</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>&amp;About Lumarin</source>
        <translation>&amp;Informazioni su Lumarin</translation>
    </message>
</context>
</TS>
