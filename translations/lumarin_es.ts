<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutLumarin</name>
    <message>
        <source>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;Lumarin turns an ordered list of photos into an MP4 video in which every photo stays on screen for one second.&lt;/p&gt;&lt;p&gt;Lumarin is free software under the MIT License.&lt;/p&gt;&lt;p&gt;It uses Qt %2, under the GNU Lesser General Public License (LGPL) version 3. The videos are encoded by ffmpeg, a program of its own under its own licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;Lumarin convierte una lista ordenada de fotos en un vídeo MP4 en el que cada foto permanece en pantalla un segundo.&lt;/p&gt;&lt;p&gt;Lumarin es software libre con la licencia MIT.&lt;/p&gt;&lt;p&gt;Usa Qt %2, con la Licencia Pública General Reducida de GNU (LGPL) versión 3. Los vídeos los codifica ffmpeg, un programa independiente con su propia licencia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Lumarin</source>
        <translation>Acerca de Lumarin</translation>
    </message>
</context>
<context>
    <name>AddedFiles</name>
    <message>
        <source>name cannot be read in this system&apos;s encoding</source>
        <translation>el nombre no se puede leer con la codificación de este sistema</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>ya no existe</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>dañado (cortado)</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>no es una imagen</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>%n imagen en el proyecto.</numerusform>
            <numerusform>%n imágenes en el proyecto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Added 1 image.</source>
        <translation>Se añadió 1 imagen.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n images.</source>
        <translation>
            <numerusform>Se añadió %n imagen.</numerusform>
            <numerusform>Se añadieron %n imágenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped 1 file: %1.</source>
        <translation>Se omitió 1 archivo: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files: %1.</source>
        <translation>
            <numerusform>Se omitió %n archivo: %1.</numerusform>
            <numerusform>Se omitieron %n archivos: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildMessages</name>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted.</source>
        <translation>El archivo ya no existe: se movió, se renombró o se eliminó.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>El archivo no se puede leer.</translation>
    </message>
    <message>
        <source>Decoded, the image would take more than the %1 of memory a photo may take.</source>
        <translation>Una vez decodificada, la imagen ocuparía más de los %1 de memoria que puede ocupar una foto.</translation>
    </message>
    <message>
        <source>The file is damaged: it ends before its image does.</source>
        <translation>El archivo está dañado: termina antes que su imagen.</translation>
    </message>
    <message>
        <source>The file is not an image, or it is damaged.</source>
        <translation>El archivo no es una imagen, o está dañado.</translation>
    </message>
    <message>
        <source>The video is %1 × %2: MP4 video needs an even width and height, so a black edge was added.</source>
        <translation>El vídeo mide %1 × %2: el vídeo MP4 necesita un ancho y un alto pares, así que se añadió un borde negro.</translation>
    </message>
    <message>
        <source>%1 of %2 photos cannot be used:</source>
        <translation>No se pueden usar %1 de %2 fotos:</translation>
    </message>
    <message>
        <source>The photo cannot be used:</source>
        <translation>La foto no se puede usar:</translation>
    </message>
    <message>
        <source>None of the %1 photos can be used:</source>
        <translation>No se puede usar ninguna de las %1 fotos:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildPanel</name>
    <message>
        <source>Create &amp;Video</source>
        <translation>&amp;Crear vídeo</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>No Images</source>
        <translation>No hay imágenes</translation>
    </message>
    <message>
        <source>Add at least one image first.</source>
        <translation>Añada primero al menos una imagen.</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>Se detuvo la creación.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Create Video</source>
        <translation>Crear &amp;vídeo</translation>
    </message>
    <message>
        <source>Checking the photo...</source>
        <translation>Comprobando la foto...</translation>
    </message>
    <message numerus="yes">
        <source>Checking %n photos...</source>
        <translation>
            <numerusform>Comprobando %n foto...</numerusform>
            <numerusform>Comprobando %n fotos...</numerusform>
        </translation>
    </message>
    <message>
        <source>No Photos to Build</source>
        <translation>No hay fotos para crear el vídeo</translation>
    </message>
    <message>
        <source>Nothing was built.</source>
        <translation>No se creó ningún vídeo.</translation>
    </message>
    <message>
        <source>Nothing was built: none of the photos can be used.</source>
        <translation>No se creó ningún vídeo: no se puede usar ninguna de las fotos.</translation>
    </message>
</context>
<context>
    <name>BuildProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>quedan unos %1 min</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>quedan unos %1 min %2 s</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>quedan unas %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>BuildStatus</name>
    <message>
        <source>Checking ffmpeg...</source>
        <translation>Comprobando ffmpeg...</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Making the video: %1 of %2 photos</source>
        <translation>Creando el vídeo: %1 de %2 fotos</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Select Images</source>
        <translation>Seleccionar imágenes</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Guardar lista</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Abrir lista</translation>
    </message>
    <message>
        <source>Lumarin List (*.lumarin)</source>
        <translation>Lista de Lumarin (*.lumarin)</translation>
    </message>
    <message>
        <source>Output Video</source>
        <translation>Vídeo de salida</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>ffmpeg (ffmpeg.exe);;Programs (*.exe);;All Files (*)</source>
        <translation>ffmpeg (ffmpeg.exe);;Programas (*.exe);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Locate ffmpeg</source>
        <translation>Buscar ffmpeg</translation>
    </message>
</context>
<context>
    <name>FramePipes</name>
    <message>
        <source>ffmpeg stopped reading: it took nothing of frame %1 of %2 for %3 seconds.</source>
        <translation>ffmpeg dejó de leer: no tomó nada del fotograma %1 de %2 durante %3 segundos.</translation>
    </message>
    <message>
        <source>The frame pipe %1 was replaced by another file; nothing was written to it.</source>
        <translation>La tubería de fotogramas %1 fue reemplazada por otro archivo; no se escribió nada en ella.</translation>
    </message>
    <message>
        <source>ffmpeg closed frame %1 of %2 before reading it to its end.</source>
        <translation>ffmpeg cerró el fotograma %1 de %2 antes de leerlo hasta el final.</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>ffmpeg escribió %1 de %2 imágenes.</translation>
    </message>
</context>
<context>
    <name>ImageListPanel</name>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>A&amp;dd Images...</source>
        <translation>Añadir imá&amp;genes...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Añadir carpeta...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Mover al final</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Add Folder with Subfolders</source>
        <translation>Añadir carpeta con subcarpetas</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>1 image is missing: %1.</source>
        <translation>Falta 1 imagen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n images are missing: %1.</source>
        <translation>
            <numerusform>Falta %n imagen: %1.</numerusform>
            <numerusform>Faltan %n imágenes: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding images... %L1 of %L2</source>
        <translation>Añadiendo imágenes... %L1 de %L2</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>%n imagen en el proyecto.</numerusform>
            <numerusform>%n imágenes en el proyecto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared 1 image. Undo with Ctrl+Z.</source>
        <translation>Se quitó 1 imagen. Deshaga con Ctrl+Z.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n images. Undo with Ctrl+Z.</source>
        <translation>
            <numerusform>Se quitó %n imagen. Deshaga con Ctrl+Z.</numerusform>
            <numerusform>Se quitaron %n imágenes. Deshaga con Ctrl+Z.</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag and drop images onto the list, or use Add Images.</source>
        <translation>Arrastre y suelte imágenes en la lista, o use «Añadir imágenes».</translation>
    </message>
    <message>
        <source>Add &amp;Images...</source>
        <translation>Añadir &amp;imágenes...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Añadir &amp;carpeta...</translation>
    </message>
    <message>
        <source>Add Folder with &amp;Subfolders...</source>
        <translation>Añadir carpeta con &amp;subcarpetas...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Mover al &amp;principio</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Mover al &amp;final</translation>
    </message>
</context>
<context>
    <name>ImageListWidget</name>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 de %3</translation>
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
        <translation>Ordenar por &amp;nombre</translation>
    </message>
    <message>
        <source>Sort by &amp;Date Taken</source>
        <translation>Ordenar por fecha de &amp;captura</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message numerus="yes">
        <source>Remove %n Image(s)</source>
        <translation>
            <numerusform>Quitar %n imagen</numerusform>
            <numerusform>Quitar %n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>Sort by Date Taken</source>
        <translation>Ordenar por fecha de captura</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Image(s)</source>
        <translation>
            <numerusform>Añadir %n imagen</numerusform>
            <numerusform>Añadir %n imágenes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>List Not Saved</source>
        <translation>Lista no guardada</translation>
    </message>
    <message>
        <source>The list could not be saved as %1: %2</source>
        <translation>No se pudo guardar la lista como %1: %2</translation>
    </message>
    <message>
        <source>Saved the list as %1.</source>
        <translation>Lista guardada como %1.</translation>
    </message>
    <message>
        <source>List Not Opened</source>
        <translation>Lista no abierta</translation>
    </message>
    <message>
        <source>%1 cannot be opened. %2</source>
        <translation>%1 no se puede abrir. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n image(s).</source>
        <translation>
            <numerusform>%1 abierta: %n imagen.</numerusform>
            <numerusform>%1 abierta: %n imágenes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>The file is not a Lumarin list, or it is damaged.</source>
        <translation>El archivo no es una lista de Lumarin, o está dañado.</translation>
    </message>
    <message>
        <source>The list was saved by a newer Lumarin (format version %1); this one reads up to version %2.</source>
        <translation>La lista se guardó con un Lumarin más reciente (versión de formato %1); este lee hasta la versión %2.</translation>
    </message>
    <message>
        <source>The list cannot be read: %1</source>
        <translation>La lista no se puede leer: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The list of the last session could not be restored: %1</source>
        <translation>No se pudo restaurar la lista de la última sesión: %1</translation>
    </message>
    <message>
        <source>The list of the last session could not be restored: %1 It was kept as %2.</source>
        <translation>No se pudo restaurar la lista de la última sesión: %1 Se guardó como %2.</translation>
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
        <translation>1 imagen · %1 a %L2 fps, %L3 fotogramas</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images · %1 at %L2 fps, %L3 frames</source>
        <translation>
            <numerusform>%Ln imagen · %1 a %L2 fps, %L3 fotogramas</numerusform>
            <numerusform>%Ln imágenes · %1 a %L2 fps, %L3 fotogramas</numerusform>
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
        <translation>¿Reemplazar el archivo?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Could Not Open the Video</source>
        <translation>No se pudo abrir el vídeo</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Ningún programa pudo abrir %1.</translation>
    </message>
    <message>
        <source>No program is set to open MP4 files: choose one in your desktop&apos;s settings, or with xdg-mime.</source>
        <translation>No hay ningún programa configurado para abrir archivos MP4: elija uno en la configuración de su escritorio, o con xdg-mime.</translation>
    </message>
    <message>
        <source>Could Not Show the Folder</source>
        <translation>No se pudo mostrar la carpeta</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Ningún gestor de archivos pudo mostrar la carpeta %1.</translation>
    </message>
    <message>
        <source>Stop the Video?</source>
        <translation>¿Detener el vídeo?</translation>
    </message>
    <message>
        <source>A video is being made. Stop it and close Lumarin?</source>
        <translation>Se está creando un vídeo. ¿Detenerlo y cerrar Lumarin?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Detener y cerrar</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>Seguir trabajando</translation>
    </message>
    <message>
        <source>Save List?</source>
        <translation>¿Guardar la lista?</translation>
    </message>
    <message>
        <source>The list %1 has changes that are not saved.</source>
        <translation>La lista %1 tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>¿Guardarlos antes de cerrar?</translation>
    </message>
    <message>
        <source>Some Photos Cannot Be Used</source>
        <translation>Algunas fotos no se pueden usar</translation>
    </message>
    <message>
        <source>Build the video without them?</source>
        <translation>¿Crear el vídeo sin ellas?</translation>
    </message>
    <message>
        <source>Build Without Them</source>
        <translation>Crear sin ellas</translation>
    </message>
</context>
<context>
    <name>OutputPath</name>
    <message>
        <source>%1 is open in another program. Close it there, or choose another name.</source>
        <translation>%1 está abierto en otro programa. Ciérrelo allí, o elija otro nombre.</translation>
    </message>
    <message>
        <source>%1 is a folder. Choose a file name for the video.</source>
        <translation>%1 es una carpeta. Elija un nombre de archivo para el vídeo.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>No se puede escribir en la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>PhotoCheck</name>
    <message>
        <source>no longer there</source>
        <translation>ya no existe</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>dañado (cortado)</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <source>Too large to decode</source>
        <translation>Demasiado grande para decodificarla</translation>
    </message>
    <message>
        <source>Damaged (cut short)</source>
        <translation>Dañada (cortada)</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>No se puede leer</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 píxeles</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Tomada el %1</translation>
    </message>
    <message>
        <source>Modified %1</source>
        <translation>Modificada el %1</translation>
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
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Each image is shown for exactly one second. With fps = 1 an image is a single frame; with fps = 24 an image is repeated 24 times.</source>
        <translation>Cada imagen se muestra exactamente un segundo. Con fps = 1 una imagen es un solo fotograma; con fps = 24 una imagen se repite 24 veces.</translation>
    </message>
    <message>
        <source>Common frame rates</source>
        <translation>Frecuencias de fotogramas habituales</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeña</translation>
    </message>
    <message>
        <source>Standard: the encoder&apos;s own balance. High: more detail, larger files. Smaller: smaller files, softer detail.</source>
        <translation>Estándar: el equilibrio propio del codificador. Alta: más detalle, archivos más grandes. Más pequeña: archivos más pequeños, detalle más suave.</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>Anc&amp;ho:</translation>
    </message>
    <message>
        <source>He&amp;ight:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <source>F&amp;PS:</source>
        <translation>&amp;FPS:</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>Cal&amp;idad:</translation>
    </message>
    <message>
        <source>Stretch &amp;to fill</source>
        <translation>Estirar &amp;para rellenar</translation>
    </message>
    <message>
        <source>Fit with letterbo&amp;x</source>
        <translation>Enca&amp;jar con bandas negras</translation>
    </message>
    <message>
        <source>&amp;Crop to fill</source>
        <translation>&amp;Recortar para rellenar</translation>
    </message>
    <message>
        <source>If aspect ratio doesn&apos;t match:</source>
        <translation>Si la relación de aspecto no coincide:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Ajustes del vídeo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Exami&amp;nar...</translation>
    </message>
    <message>
        <source>Output &amp;MP4:</source>
        <translation>&amp;MP4 de salida:</translation>
    </message>
    <message>
        <source>ffmpeg (uses system PATH if left as-is)</source>
        <translation>ffmpeg (usa el PATH del sistema si se deja así)</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>ffmpe&amp;g Path:</source>
        <translation>R&amp;uta de ffmpeg:</translation>
    </message>
    <message>
        <source>No Output File</source>
        <translation>No hay archivo de salida</translation>
    </message>
    <message>
        <source>Choose an output .mp4 file.</source>
        <translation>Elija un archivo .mp4 de salida.</translation>
    </message>
    <message>
        <source>Invalid Output File</source>
        <translation>Archivo de salida no válido</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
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
        <translation>La carpeta temporal %1 no existe.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not a folder.</source>
        <translation>La carpeta temporal %1 no es una carpeta.</translation>
    </message>
    <message>
        <source>Could not create a folder in the temporary folder %1: %2</source>
        <translation>No se pudo crear una carpeta en la carpeta temporal %1: %2</translation>
    </message>
    <message>
        <source>Could not write in the temporary folder %1.</source>
        <translation>No se puede escribir en la carpeta temporal %1.</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>Se detuvo la creación.</translation>
    </message>
    <message>
        <source>Could not start ffmpeg. Check the ffmpeg path field.</source>
        <translation>No se pudo iniciar ffmpeg. Compruebe el campo de la ruta de ffmpeg.</translation>
    </message>
    <message>
        <source>ffmpeg was ended by %1.</source>
        <translation>ffmpeg fue terminado por %1.</translation>
    </message>
    <message>
        <source>ffmpeg stopped unexpectedly (%1).
%2</source>
        <translation>ffmpeg se detuvo inesperadamente (%1).
%2</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal.</source>
        <translation>ffmpeg fue terminado por una señal.</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1.</source>
        <translation>ffmpeg falló con el código de salida %1.</translation>
    </message>
    <message>
        <source>ffmpeg failed:
%1</source>
        <translation>ffmpeg falló:
%1</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>ffmpeg escribió %1 de %2 imágenes.</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 frames instead of %2.</source>
        <translation>ffmpeg escribió %1 fotogramas en lugar de %2.</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote cannot be read back:
%1</source>
        <translation>El vídeo que escribió ffmpeg no se puede volver a leer:
%1</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote holds %1 of its %2 frames.</source>
        <translation>El vídeo que escribió ffmpeg contiene %1 de sus %2 fotogramas.</translation>
    </message>
    <message>
        <source>No ffmpeg was found on the PATH.</source>
        <translation>No se encontró ningún ffmpeg en el PATH.</translation>
    </message>
    <message>
        <source>No program %1 was found on the PATH.</source>
        <translation>No se encontró ningún programa %1 en el PATH.</translation>
    </message>
    <message>
        <source>Failed to write temporary frame: %1</source>
        <translation>No se pudo escribir el fotograma temporal: %1</translation>
    </message>
    <message>
        <source>Failed to write in the temporary folder %1.</source>
        <translation>No se pudo escribir en la carpeta temporal %1.</translation>
    </message>
    <message>
        <source>Failed to write the ffmpeg input list.</source>
        <translation>No se pudo escribir la lista de entrada de ffmpeg.</translation>
    </message>
    <message>
        <source>Not enough space for the temporary frames in %1: they need about %2, and %3 are free.</source>
        <translation>No hay espacio suficiente para los fotogramas temporales en %1: necesitan unos %2, y hay %3 libres.</translation>
    </message>
    <message>
        <source>it is open in another program. Close it there, or choose another name.</source>
        <translation>está abierto en otro programa. Ciérrelo allí, o elija otro nombre.</translation>
    </message>
    <message>
        <source>No images to process.</source>
        <translation>No hay imágenes que procesar.</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>No se pudo cargar la imagen: %1</translation>
    </message>
    <message>
        <source>Image too large to decode: %1</source>
        <translation>Imagen demasiado grande para decodificarla: %1</translation>
    </message>
    <message>
        <source>Image cut short (damaged): %1</source>
        <translation>Imagen cortada (dañada): %1</translation>
    </message>
    <message>
        <source>Could not save the video as %1: %2</source>
        <translation>No se pudo guardar el vídeo como %1: %2</translation>
    </message>
    <message>
        <source>Video created: %1</source>
        <translation>Vídeo creado: %1</translation>
    </message>
    <message>
        <source>ffmpeg for Windows is free: download a build linked from https://ffmpeg.org/download.html (for example the &quot;essentials&quot; build from gyan.dev), unpack it, and choose its bin\ffmpeg.exe with the Browse… button beside the ffmpeg field.</source>
        <translation>ffmpeg para Windows es gratuito: descargue una compilación enlazada desde https://ffmpeg.org/download.html (por ejemplo, la compilación «essentials» de gyan.dev), descomprímala y elija su bin\ffmpeg.exe con el botón «Examinar…» junto al campo de la ruta de ffmpeg.</translation>
    </message>
    <message>
        <source>Install ffmpeg, or choose the program with the Browse… button beside the ffmpeg field.</source>
        <translation>Instale ffmpeg, o elija el programa con el botón «Examinar…» junto al campo de la ruta de ffmpeg.</translation>
    </message>
    <message>
        <source>%1 does not exist. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 no existe. Elija el programa ffmpeg con el botón «Examinar…» junto al campo de la ruta de ffmpeg.</translation>
    </message>
    <message>
        <source>%1 is not a program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 no es un programa. Elija el programa ffmpeg con el botón «Examinar…» junto al campo de la ruta de ffmpeg.</translation>
    </message>
    <message>
        <source>%1 did not answer in time. Try again, or choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 no respondió a tiempo. Inténtelo de nuevo, o elija el programa ffmpeg con el botón «Examinar…» junto al campo de la ruta de ffmpeg.</translation>
    </message>
    <message>
        <source>%1 is not an ffmpeg program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 no es un programa ffmpeg. Elija el programa ffmpeg con el botón «Examinar…» junto al campo de la ruta de ffmpeg.</translation>
    </message>
    <message>
        <source>%1, included with Lumarin</source>
        <translation>%1, incluido con Lumarin</translation>
    </message>
    <message>
        <source>1 photo was left out.</source>
        <translation>Se omitió 1 foto.</translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left out.</source>
        <translation>
            <numerusform>Se omitió %n foto.</numerusform>
            <numerusform>Se omitieron %n fotos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>A&amp;brir lista...</translation>
    </message>
    <message>
        <source>&amp;Save List...</source>
        <translation>&amp;Guardar lista...</translation>
    </message>
    <message>
        <source>Save List &amp;As...</source>
        <translation>Guardar lista co&amp;mo...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>S&amp;alir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Organizar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>&amp;About Lumarin</source>
        <translation>A&amp;cerca de Lumarin</translation>
    </message>
</context>
</TS>
