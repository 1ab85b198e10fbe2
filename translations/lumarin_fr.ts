<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutLumarin</name>
    <message>
        <source>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;Lumarin turns an ordered list of photos into an MP4 video in which every photo stays on screen for one second.&lt;/p&gt;&lt;p&gt;Lumarin is free software under the MIT License.&lt;/p&gt;&lt;p&gt;It uses Qt %2, under the GNU Lesser General Public License (LGPL) version 3. The videos are encoded by ffmpeg, a program of its own under its own licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;Lumarin transforme une liste ordonnée de photos en une vidéo MP4 dans laquelle chaque photo reste à l’écran pendant une seconde.&lt;/p&gt;&lt;p&gt;Lumarin est un logiciel libre distribué sous licence MIT.&lt;/p&gt;&lt;p&gt;Il utilise Qt %2, sous la GNU Lesser General Public License (LGPL) version 3. Les vidéos sont encodées par ffmpeg, un programme distinct soumis à sa propre licence.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Lumarin</source>
        <translation>À propos de Lumarin</translation>
    </message>
</context>
<context>
    <name>AddedFiles</name>
    <message>
        <source>name cannot be read in this system&apos;s encoding</source>
        <translation>nom illisible dans l’encodage de ce système</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>n’existe plus</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grande</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>endommagée (tronquée)</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagée</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>pas une image</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>%n image dans le projet.</numerusform>
            <numerusform>%n images dans le projet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Added 1 image.</source>
        <translation>1 image ajoutée.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n images.</source>
        <translation>
            <numerusform>%n image ajoutée.</numerusform>
            <numerusform>%n images ajoutées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped 1 file: %1.</source>
        <translation>1 fichier ignoré : %1.</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files: %1.</source>
        <translation>
            <numerusform>%n fichier ignoré : %1.</numerusform>
            <numerusform>%n fichiers ignorés : %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildMessages</name>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted.</source>
        <translation>Le fichier n’existe plus : il a été déplacé, renommé ou supprimé.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Decoded, the image would take more than the %1 of memory a photo may take.</source>
        <translation>Décodée, l’image occuperait plus que les %1 de mémoire permis pour une photo.</translation>
    </message>
    <message>
        <source>The file is damaged: it ends before its image does.</source>
        <translation>Le fichier est endommagé : il se termine avant la fin de son image.</translation>
    </message>
    <message>
        <source>The file is not an image, or it is damaged.</source>
        <translation>Le fichier n’est pas une image, ou il est endommagé.</translation>
    </message>
    <message>
        <source>The video is %1 × %2: MP4 video needs an even width and height, so a black edge was added.</source>
        <translation>La vidéo fait %1 × %2 : une vidéo MP4 exige une largeur et une hauteur paires, un bord noir a donc été ajouté.</translation>
    </message>
    <message>
        <source>%1 of %2 photos cannot be used:</source>
        <translation>Photos inutilisables (%1 sur %2) :</translation>
    </message>
    <message>
        <source>The photo cannot be used:</source>
        <translation>La photo ne peut pas être utilisée :</translation>
    </message>
    <message>
        <source>None of the %1 photos can be used:</source>
        <translation>Aucune des %1 photos ne peut être utilisée :</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildPanel</name>
    <message>
        <source>Create &amp;Video</source>
        <translation>&amp;Créer la vidéo</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Arr&amp;êter</translation>
    </message>
    <message>
        <source>No Images</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Add at least one image first.</source>
        <translation>Ajoutez d’abord au moins une image.</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>La création a été arrêtée.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>&amp;Create Video</source>
        <translation>&amp;Créer la vidéo</translation>
    </message>
    <message>
        <source>Checking the photo...</source>
        <translation>Vérification de la photo...</translation>
    </message>
    <message numerus="yes">
        <source>Checking %n photos...</source>
        <translation>
            <numerusform>Vérification de %n photo...</numerusform>
            <numerusform>Vérification des %n photos...</numerusform>
        </translation>
    </message>
    <message>
        <source>No Photos to Build</source>
        <translation>Aucune photo utilisable</translation>
    </message>
    <message>
        <source>Nothing was built.</source>
        <translation>Aucune vidéo n’a été créée.</translation>
    </message>
    <message>
        <source>Nothing was built: none of the photos can be used.</source>
        <translation>Aucune vidéo n’a été créée : aucune des photos n’est utilisable.</translation>
    </message>
</context>
<context>
    <name>BuildProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>environ %1 s restantes</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>environ %1 min restantes</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>environ %1 min %2 s restantes</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>environ %1 h %2 min restantes</translation>
    </message>
</context>
<context>
    <name>BuildStatus</name>
    <message>
        <source>Checking ffmpeg...</source>
        <translation>Vérification de ffmpeg...</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Making the video: %1 of %2 photos</source>
        <translation>Création de la vidéo : %1 sur %2 photos</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Select Images</source>
        <translation>Choisir des images</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Enregistrer la liste</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Ouvrir une liste</translation>
    </message>
    <message>
        <source>Lumarin List (*.lumarin)</source>
        <translation>Liste Lumarin (*.lumarin)</translation>
    </message>
    <message>
        <source>Output Video</source>
        <translation>Vidéo de sortie</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>Vidéo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>ffmpeg (ffmpeg.exe);;Programs (*.exe);;All Files (*)</source>
        <translation>ffmpeg (ffmpeg.exe);;Programmes (*.exe);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Locate ffmpeg</source>
        <translation>Localiser ffmpeg</translation>
    </message>
</context>
<context>
    <name>FramePipes</name>
    <message>
        <source>ffmpeg stopped reading: it took nothing of frame %1 of %2 for %3 seconds.</source>
        <translation>ffmpeg ne lit plus : il n’a rien pris de l’image %1 sur %2 pendant %3 secondes.</translation>
    </message>
    <message>
        <source>The frame pipe %1 was replaced by another file; nothing was written to it.</source>
        <translation>Le tube d’image %1 a été remplacé par un autre fichier ; rien n’y a été écrit.</translation>
    </message>
    <message>
        <source>ffmpeg closed frame %1 of %2 before reading it to its end.</source>
        <translation>ffmpeg a fermé l’image %1 sur %2 avant de l’avoir lue jusqu’au bout.</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>ffmpeg a écrit %1 images sur %2.</translation>
    </message>
</context>
<context>
    <name>ImageListPanel</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>A&amp;dd Images...</source>
        <translation>A&amp;jouter des images...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ajouter un dossier...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Tout en haut</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Desce&amp;ndre</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Tout en bas</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Add Folder with Subfolders</source>
        <translation>Ajouter un dossier et ses sous-dossiers</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>1 image is missing: %1.</source>
        <translation>1 image est manquante : %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n images are missing: %1.</source>
        <translation>
            <numerusform>%n image est manquante : %1.</numerusform>
            <numerusform>%n images sont manquantes : %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding images... %L1 of %L2</source>
        <translation>Ajout des images... %L1 sur %L2</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>%n image dans le projet.</numerusform>
            <numerusform>%n images dans le projet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared 1 image. Undo with Ctrl+Z.</source>
        <translation>1 image retirée. Annulez avec Ctrl+Z.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n images. Undo with Ctrl+Z.</source>
        <translation>
            <numerusform>%n image retirée. Annulez avec Ctrl+Z.</numerusform>
            <numerusform>%n images retirées. Annulez avec Ctrl+Z.</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag and drop images onto the list, or use Add Images.</source>
        <translation>Glissez-déposez des images sur la liste, ou utilisez « Ajouter des images ».</translation>
    </message>
    <message>
        <source>Add &amp;Images...</source>
        <translation>Ajouter des &amp;images...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Ajouter un &amp;dossier...</translation>
    </message>
    <message>
        <source>Add Folder with &amp;Subfolders...</source>
        <translation>Ajouter un dossier et ses so&amp;us-dossiers...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Tout en &amp;haut</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Tout en &amp;bas</translation>
    </message>
</context>
<context>
    <name>ImageListWidget</name>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Trier par &amp;nom</translation>
    </message>
    <message>
        <source>Sort by &amp;Date Taken</source>
        <translation>Trier par date de &amp;prise de vue</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message numerus="yes">
        <source>Remove %n Image(s)</source>
        <translation>
            <numerusform>Retirer %n image</numerusform>
            <numerusform>Retirer %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by Date Taken</source>
        <translation>Trier par date de prise de vue</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Image(s)</source>
        <translation>
            <numerusform>Ajouter %n image</numerusform>
            <numerusform>Ajouter %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>List Not Saved</source>
        <translation>Liste non enregistrée</translation>
    </message>
    <message>
        <source>The list could not be saved as %1: %2</source>
        <translation>La liste n’a pas pu être enregistrée sous %1 : %2</translation>
    </message>
    <message>
        <source>Saved the list as %1.</source>
        <translation>Liste enregistrée sous %1.</translation>
    </message>
    <message>
        <source>List Not Opened</source>
        <translation>Liste non ouverte</translation>
    </message>
    <message>
        <source>%1 cannot be opened. %2</source>
        <translation>%1 ne peut pas être ouvert. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n image(s).</source>
        <translation>
            <numerusform>%1 ouvert : %n image.</numerusform>
            <numerusform>%1 ouvert : %n images.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>The file is not a Lumarin list, or it is damaged.</source>
        <translation>Le fichier n’est pas une liste Lumarin, ou il est endommagé.</translation>
    </message>
    <message>
        <source>The list was saved by a newer Lumarin (format version %1); this one reads up to version %2.</source>
        <translation>La liste a été enregistrée par un Lumarin plus récent (version de format %1) ; celui-ci lit jusqu’à la version %2.</translation>
    </message>
    <message>
        <source>The list cannot be read: %1</source>
        <translation>La liste ne peut pas être lue : %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The list of the last session could not be restored: %1</source>
        <translation>La liste de la dernière session n’a pas pu être restaurée : %1</translation>
    </message>
    <message>
        <source>The list of the last session could not be restored: %1 It was kept as %2.</source>
        <translation>La liste de la dernière session n’a pas pu être restaurée : %1 Elle a été conservée sous %2.</translation>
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
        <translation>1 image · %1 à %L2 i/s, %L3 images vidéo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images · %1 at %L2 fps, %L3 frames</source>
        <translation>
            <numerusform>%Ln image · %1 à %L2 i/s, %L3 images vidéo</numerusform>
            <numerusform>%Ln images · %1 à %L2 i/s, %L3 images vidéo</numerusform>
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
        <translation>Remplacer le fichier ?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Ouvrir la vidéo</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Could Not Open the Video</source>
        <translation>Impossible d’ouvrir la vidéo</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Aucun programme n’a pu ouvrir %1.</translation>
    </message>
    <message>
        <source>No program is set to open MP4 files: choose one in your desktop&apos;s settings, or with xdg-mime.</source>
        <translation>Aucun programme n’est défini pour ouvrir les fichiers MP4 : choisissez-en un dans les paramètres de votre bureau, ou avec xdg-mime.</translation>
    </message>
    <message>
        <source>Could Not Show the Folder</source>
        <translation>Impossible d’afficher le dossier</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Aucun gestionnaire de fichiers n’a pu afficher le dossier %1.</translation>
    </message>
    <message>
        <source>Stop the Video?</source>
        <translation>Arrêter la vidéo ?</translation>
    </message>
    <message>
        <source>A video is being made. Stop it and close Lumarin?</source>
        <translation>Une vidéo est en cours de création. L’arrêter et fermer Lumarin ?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Arrêter et fermer</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Save List?</source>
        <translation>Enregistrer la liste ?</translation>
    </message>
    <message>
        <source>The list %1 has changes that are not saved.</source>
        <translation>La liste %1 a des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Les enregistrer avant de fermer ?</translation>
    </message>
    <message>
        <source>Some Photos Cannot Be Used</source>
        <translation>Certaines photos sont inutilisables</translation>
    </message>
    <message>
        <source>Build the video without them?</source>
        <translation>Créer la vidéo sans elles ?</translation>
    </message>
    <message>
        <source>Build Without Them</source>
        <translation>Créer sans elles</translation>
    </message>
</context>
<context>
    <name>OutputPath</name>
    <message>
        <source>%1 is open in another program. Close it there, or choose another name.</source>
        <translation>%1 est ouvert dans un autre programme. Fermez-le là-bas, ou choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is a folder. Choose a file name for the video.</source>
        <translation>%1 est un dossier. Choisissez un nom de fichier pour la vidéo.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Impossible d’écrire dans le dossier %1.</translation>
    </message>
</context>
<context>
    <name>PhotoCheck</name>
    <message>
        <source>no longer there</source>
        <translation>n’existe plus</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grande</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>pas une image</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagée</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>endommagée (tronquée)</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <source>Too large to decode</source>
        <translation>Trop grande pour être décodée</translation>
    </message>
    <message>
        <source>Damaged (cut short)</source>
        <translation>Endommagée (tronquée)</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Prise le %1</translation>
    </message>
    <message>
        <source>Modified %1</source>
        <translation>Modifiée le %1</translation>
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
        <translation>vertical</translation>
    </message>
    <message>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Each image is shown for exactly one second. With fps = 1 an image is a single frame; with fps = 24 an image is repeated 24 times.</source>
        <translation>Chaque image reste affichée exactement une seconde. Avec i/s = 1, une image est une seule image vidéo ; avec i/s = 24, une image est répétée 24 fois.</translation>
    </message>
    <message>
        <source>Common frame rates</source>
        <translation>Fréquences d’images courantes</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petite</translation>
    </message>
    <message>
        <source>Standard: the encoder&apos;s own balance. High: more detail, larger files. Smaller: smaller files, softer detail.</source>
        <translation>Standard : l’équilibre propre à l’encodeur. Haute : plus de détails, fichiers plus gros. Plus petite : fichiers plus petits, détails plus doux.</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>He&amp;ight:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
    <message>
        <source>F&amp;PS:</source>
        <translation>Images/&amp;s :</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualité :</translation>
    </message>
    <message>
        <source>Stretch &amp;to fill</source>
        <translation>Ét&amp;irer pour remplir</translation>
    </message>
    <message>
        <source>Fit with letterbo&amp;x</source>
        <translation>Ajuster avec &amp;bandes noires</translation>
    </message>
    <message>
        <source>&amp;Crop to fill</source>
        <translation>Reca&amp;drer pour remplir</translation>
    </message>
    <message>
        <source>If aspect ratio doesn&apos;t match:</source>
        <translation>Si les proportions ne correspondent pas :</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Paramètres vidéo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Output &amp;MP4:</source>
        <translation>Fichier MP&amp;4 de sortie :</translation>
    </message>
    <message>
        <source>ffmpeg (uses system PATH if left as-is)</source>
        <translation>ffmpeg (utilise le PATH du système si laissé tel quel)</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>Parco&amp;urir...</translation>
    </message>
    <message>
        <source>ffmpe&amp;g Path:</source>
        <translation>Chemin de ffmpe&amp;g :</translation>
    </message>
    <message>
        <source>No Output File</source>
        <translation>Aucun fichier de sortie</translation>
    </message>
    <message>
        <source>Choose an output .mp4 file.</source>
        <translation>Choisissez un fichier .mp4 de sortie.</translation>
    </message>
    <message>
        <source>Invalid Output File</source>
        <translation>Fichier de sortie non valide</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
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
        <translation>Le dossier temporaire %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not a folder.</source>
        <translation>Le dossier temporaire %1 n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Could not create a folder in the temporary folder %1: %2</source>
        <translation>Impossible de créer un dossier dans le dossier temporaire %1 : %2</translation>
    </message>
    <message>
        <source>Could not write in the temporary folder %1.</source>
        <translation>Impossible d’écrire dans le dossier temporaire %1.</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>La création a été arrêtée.</translation>
    </message>
    <message>
        <source>Could not start ffmpeg. Check the ffmpeg path field.</source>
        <translation>Impossible de lancer ffmpeg. Vérifiez le champ du chemin de ffmpeg.</translation>
    </message>
    <message>
        <source>ffmpeg was ended by %1.</source>
        <translation>ffmpeg a été arrêté par %1.</translation>
    </message>
    <message>
        <source>ffmpeg stopped unexpectedly (%1).
%2</source>
        <translation>ffmpeg s’est arrêté de façon inattendue (%1).
%2</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal.</source>
        <translation>ffmpeg a été arrêté par un signal.</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1.</source>
        <translation>ffmpeg a échoué avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>ffmpeg failed:
%1</source>
        <translation>ffmpeg a échoué :
%1</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>ffmpeg a écrit %1 images sur %2.</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 frames instead of %2.</source>
        <translation>ffmpeg a écrit %1 images vidéo au lieu de %2.</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote cannot be read back:
%1</source>
        <translation>La vidéo écrite par ffmpeg ne peut pas être relue :
%1</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote holds %1 of its %2 frames.</source>
        <translation>La vidéo écrite par ffmpeg contient %1 de ses %2 images.</translation>
    </message>
    <message>
        <source>No ffmpeg was found on the PATH.</source>
        <translation>Aucun ffmpeg n’a été trouvé dans le PATH.</translation>
    </message>
    <message>
        <source>No program %1 was found on the PATH.</source>
        <translation>Aucun programme %1 n’a été trouvé dans le PATH.</translation>
    </message>
    <message>
        <source>Failed to write temporary frame: %1</source>
        <translation>Impossible d’écrire l’image temporaire : %1</translation>
    </message>
    <message>
        <source>Failed to write in the temporary folder %1.</source>
        <translation>Impossible d’écrire dans le dossier temporaire %1.</translation>
    </message>
    <message>
        <source>Failed to write the ffmpeg input list.</source>
        <translation>Impossible d’écrire la liste d’entrée de ffmpeg.</translation>
    </message>
    <message>
        <source>Not enough space for the temporary frames in %1: they need about %2, and %3 are free.</source>
        <translation>Pas assez d’espace pour les images temporaires dans %1 : elles demandent environ %2, et %3 sont libres.</translation>
    </message>
    <message>
        <source>it is open in another program. Close it there, or choose another name.</source>
        <translation>il est ouvert dans un autre programme. Fermez-le là-bas, ou choisissez un autre nom.</translation>
    </message>
    <message>
        <source>No images to process.</source>
        <translation>Aucune image à traiter.</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Échec du chargement de l’image : %1</translation>
    </message>
    <message>
        <source>Image too large to decode: %1</source>
        <translation>Image trop grande pour être décodée : %1</translation>
    </message>
    <message>
        <source>Image cut short (damaged): %1</source>
        <translation>Image tronquée (endommagée) : %1</translation>
    </message>
    <message>
        <source>Could not save the video as %1: %2</source>
        <translation>Impossible d’enregistrer la vidéo sous %1 : %2</translation>
    </message>
    <message>
        <source>Video created: %1</source>
        <translation>Vidéo créée : %1</translation>
    </message>
    <message>
        <source>ffmpeg for Windows is free: download a build linked from https://ffmpeg.org/download.html (for example the &quot;essentials&quot; build from gyan.dev), unpack it, and choose its bin\ffmpeg.exe with the Browse… button beside the ffmpeg field.</source>
        <translation>ffmpeg pour Windows est gratuit : téléchargez une version proposée sur https://ffmpeg.org/download.html (par exemple la version « essentials » de gyan.dev), décompressez-la et choisissez son bin\ffmpeg.exe avec le bouton « Parcourir… » à côté du champ du chemin de ffmpeg.</translation>
    </message>
    <message>
        <source>Install ffmpeg, or choose the program with the Browse… button beside the ffmpeg field.</source>
        <translation>Installez ffmpeg, ou choisissez le programme avec le bouton « Parcourir… » à côté du champ du chemin de ffmpeg.</translation>
    </message>
    <message>
        <source>%1 does not exist. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 n’existe pas. Choisissez le programme ffmpeg avec le bouton « Parcourir… » à côté du champ du chemin de ffmpeg.</translation>
    </message>
    <message>
        <source>%1 is not a program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 n’est pas un programme. Choisissez le programme ffmpeg avec le bouton « Parcourir… » à côté du champ du chemin de ffmpeg.</translation>
    </message>
    <message>
        <source>%1 did not answer in time. Try again, or choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 n’a pas répondu à temps. Réessayez, ou choisissez le programme ffmpeg avec le bouton « Parcourir… » à côté du champ du chemin de ffmpeg.</translation>
    </message>
    <message>
        <source>%1 is not an ffmpeg program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 n’est pas un programme ffmpeg. Choisissez le programme ffmpeg avec le bouton « Parcourir… » à côté du champ du chemin de ffmpeg.</translation>
    </message>
    <message>
        <source>%1, included with Lumarin</source>
        <translation>%1, fourni avec Lumarin</translation>
    </message>
    <message>
        <source>1 photo was left out.</source>
        <translation>1 photo a été laissée de côté.</translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left out.</source>
        <translation>
            <numerusform>%n photo a été laissée de côté.</numerusform>
            <numerusform>%n photos ont été laissées de côté.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>&amp;Ouvrir une liste...</translation>
    </message>
    <message>
        <source>&amp;Save List...</source>
        <translation>&amp;Enregistrer la liste...</translation>
    </message>
    <message>
        <source>Save List &amp;As...</source>
        <translation>Enregistrer la liste &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Organiser</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About Lumarin</source>
        <translation>À &amp;propos de Lumarin</translation>
    </message>
</context>
</TS>
