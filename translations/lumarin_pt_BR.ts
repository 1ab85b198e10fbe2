<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutLumarin</name>
    <message>
        <source>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;Lumarin turns an ordered list of photos into an MP4 video in which every photo stays on screen for one second.&lt;/p&gt;&lt;p&gt;Lumarin is free software under the MIT License.&lt;/p&gt;&lt;p&gt;It uses Qt %2, under the GNU Lesser General Public License (LGPL) version 3. The videos are encoded by ffmpeg, a program of its own under its own licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumarin %1&lt;/h3&gt;&lt;p&gt;O Lumarin transforma uma lista ordenada de fotos em um vídeo MP4 no qual cada foto fica na tela por um segundo.&lt;/p&gt;&lt;p&gt;O Lumarin é software livre, sob a Licença MIT.&lt;/p&gt;&lt;p&gt;Ele usa o Qt %2, sob a GNU Lesser General Public License (LGPL) versão 3. Os vídeos são codificados pelo ffmpeg, um programa independente, com licença própria.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Lumarin</source>
        <translation>Sobre o Lumarin</translation>
    </message>
</context>
<context>
    <name>AddedFiles</name>
    <message>
        <source>name cannot be read in this system&apos;s encoding</source>
        <translation>o nome não pode ser lido na codificação deste sistema</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>não existe mais</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>danificada (cortada)</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danificada</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>não é uma imagem</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>%n imagem no projeto.</numerusform>
            <numerusform>%n imagens no projeto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Added 1 image.</source>
        <translation>1 imagem adicionada.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n images.</source>
        <translation>
            <numerusform>%n imagem adicionada.</numerusform>
            <numerusform>%n imagens adicionadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped 1 file: %1.</source>
        <translation>1 arquivo ignorado: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files: %1.</source>
        <translation>
            <numerusform>%n arquivo ignorado: %1.</numerusform>
            <numerusform>%n arquivos ignorados: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildMessages</name>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted.</source>
        <translation>O arquivo não existe mais: foi movido, renomeado ou excluído.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>O arquivo não pode ser lido.</translation>
    </message>
    <message>
        <source>Decoded, the image would take more than the %1 of memory a photo may take.</source>
        <translation>Decodificada, a imagem ocuparia mais do que os %1 de memória que uma foto pode ocupar.</translation>
    </message>
    <message>
        <source>The file is damaged: it ends before its image does.</source>
        <translation>O arquivo está danificado: ele termina antes da sua imagem.</translation>
    </message>
    <message>
        <source>The file is not an image, or it is damaged.</source>
        <translation>O arquivo não é uma imagem, ou está danificado.</translation>
    </message>
    <message>
        <source>The video is %1 × %2: MP4 video needs an even width and height, so a black edge was added.</source>
        <translation>O vídeo tem %1 × %2: vídeo MP4 precisa de largura e altura pares, por isso foi adicionada uma borda preta.</translation>
    </message>
    <message>
        <source>%1 of %2 photos cannot be used:</source>
        <translation>%1 de %2 fotos não podem ser usadas:</translation>
    </message>
    <message>
        <source>The photo cannot be used:</source>
        <translation>A foto não pode ser usada:</translation>
    </message>
    <message>
        <source>None of the %1 photos can be used:</source>
        <translation>Nenhuma das %1 fotos pode ser usada:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildPanel</name>
    <message>
        <source>Create &amp;Video</source>
        <translation>Criar v&amp;ídeo</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>No Images</source>
        <translation>Nenhuma imagem</translation>
    </message>
    <message>
        <source>Add at least one image first.</source>
        <translation>Adicione pelo menos uma imagem primeiro.</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>A criação foi interrompida.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Parando...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>&amp;Create Video</source>
        <translation>&amp;Criar vídeo</translation>
    </message>
    <message>
        <source>Checking the photo...</source>
        <translation>Verificando a foto...</translation>
    </message>
    <message numerus="yes">
        <source>Checking %n photos...</source>
        <translation>
            <numerusform>Verificando %n foto...</numerusform>
            <numerusform>Verificando %n fotos...</numerusform>
        </translation>
    </message>
    <message>
        <source>No Photos to Build</source>
        <translation>Nenhuma foto para o vídeo</translation>
    </message>
    <message>
        <source>Nothing was built.</source>
        <translation>Nenhum vídeo foi criado.</translation>
    </message>
    <message>
        <source>Nothing was built: none of the photos can be used.</source>
        <translation>Nenhum vídeo foi criado: nenhuma das fotos pode ser usada.</translation>
    </message>
</context>
<context>
    <name>BuildProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>cerca de %1 s restantes</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>cerca de %1 min restantes</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>cerca de %1 min %2 s restantes</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>cerca de %1 h %2 min restantes</translation>
    </message>
</context>
<context>
    <name>BuildStatus</name>
    <message>
        <source>Checking ffmpeg...</source>
        <translation>Verificando o ffmpeg...</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Making the video: %1 of %2 photos</source>
        <translation>Criando o vídeo: %1 de %2 fotos</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Select Images</source>
        <translation>Selecionar imagens</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Salvar lista</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Abrir lista</translation>
    </message>
    <message>
        <source>Lumarin List (*.lumarin)</source>
        <translation>Lista do Lumarin (*.lumarin)</translation>
    </message>
    <message>
        <source>Output Video</source>
        <translation>Vídeo de saída</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>ffmpeg (ffmpeg.exe);;Programs (*.exe);;All Files (*)</source>
        <translation>ffmpeg (ffmpeg.exe);;Programas (*.exe);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Locate ffmpeg</source>
        <translation>Localizar o ffmpeg</translation>
    </message>
</context>
<context>
    <name>FramePipes</name>
    <message>
        <source>ffmpeg stopped reading: it took nothing of frame %1 of %2 for %3 seconds.</source>
        <translation>O ffmpeg parou de ler: não recebeu nada do quadro %1 de %2 por %3 segundos.</translation>
    </message>
    <message>
        <source>The frame pipe %1 was replaced by another file; nothing was written to it.</source>
        <translation>O pipe de quadros %1 foi substituído por outro arquivo; nada foi escrito nele.</translation>
    </message>
    <message>
        <source>ffmpeg closed frame %1 of %2 before reading it to its end.</source>
        <translation>O ffmpeg fechou o quadro %1 de %2 antes de lê-lo até o fim.</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>O ffmpeg gravou %1 de %2 imagens.</translation>
    </message>
</context>
<context>
    <name>ImageListPanel</name>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>A&amp;dd Images...</source>
        <translation>Adicionar &amp;imagens...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Adicionar pasta...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Remo&amp;ver</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover para o início</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Su&amp;bir</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>&amp;Descer</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Mover para o fim</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Add Folder with Subfolders</source>
        <translation>Adicionar pasta com subpastas</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>1 image is missing: %1.</source>
        <translation>Falta 1 imagem: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n images are missing: %1.</source>
        <translation>
            <numerusform>Falta %n imagem: %1.</numerusform>
            <numerusform>Faltam %n imagens: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding images... %L1 of %L2</source>
        <translation>Adicionando imagens... %L1 de %L2</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>%n imagem no projeto.</numerusform>
            <numerusform>%n imagens no projeto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared 1 image. Undo with Ctrl+Z.</source>
        <translation>1 imagem removida. Desfaça com Ctrl+Z.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n images. Undo with Ctrl+Z.</source>
        <translation>
            <numerusform>%n imagem removida. Desfaça com Ctrl+Z.</numerusform>
            <numerusform>%n imagens removidas. Desfaça com Ctrl+Z.</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag and drop images onto the list, or use Add Images.</source>
        <translation>Arraste e solte imagens na lista, ou use “Adicionar imagens”.</translation>
    </message>
    <message>
        <source>Add &amp;Images...</source>
        <translation>Adicionar &amp;imagens...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Adicionar &amp;pasta...</translation>
    </message>
    <message>
        <source>Add Folder with &amp;Subfolders...</source>
        <translation>Adicionar pasta com &amp;subpastas...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descer</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Mover para o &amp;início</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Mover para o &amp;fim</translation>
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
        <translation>Ordenar por &amp;nome</translation>
    </message>
    <message>
        <source>Sort by &amp;Date Taken</source>
        <translation>Ordenar por d&amp;ata da foto</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message numerus="yes">
        <source>Remove %n Image(s)</source>
        <translation>
            <numerusform>Remover %n imagem</numerusform>
            <numerusform>Remover %n imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nome</translation>
    </message>
    <message>
        <source>Sort by Date Taken</source>
        <translation>Ordenar por data da foto</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Image(s)</source>
        <translation>
            <numerusform>Adicionar %n imagem</numerusform>
            <numerusform>Adicionar %n imagens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>List Not Saved</source>
        <translation>Lista não salva</translation>
    </message>
    <message>
        <source>The list could not be saved as %1: %2</source>
        <translation>Não foi possível salvar a lista como %1: %2</translation>
    </message>
    <message>
        <source>Saved the list as %1.</source>
        <translation>Lista salva como %1.</translation>
    </message>
    <message>
        <source>List Not Opened</source>
        <translation>Lista não aberta</translation>
    </message>
    <message>
        <source>%1 cannot be opened. %2</source>
        <translation>%1 não pode ser aberto. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %n image(s).</source>
        <translation>
            <numerusform>%1 aberto: %n imagem.</numerusform>
            <numerusform>%1 aberto: %n imagens.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>The file is not a Lumarin list, or it is damaged.</source>
        <translation>O arquivo não é uma lista do Lumarin, ou está danificado.</translation>
    </message>
    <message>
        <source>The list was saved by a newer Lumarin (format version %1); this one reads up to version %2.</source>
        <translation>A lista foi salva por um Lumarin mais novo (versão de formato %1); este lê até a versão %2.</translation>
    </message>
    <message>
        <source>The list cannot be read: %1</source>
        <translation>A lista não pode ser lida: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The list of the last session could not be restored: %1</source>
        <translation>Não foi possível restaurar a lista da última sessão: %1</translation>
    </message>
    <message>
        <source>The list of the last session could not be restored: %1 It was kept as %2.</source>
        <translation>Não foi possível restaurar a lista da última sessão: %1 Ela foi guardada como %2.</translation>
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
        <translation>1 imagem · %1 a %L2 fps, %L3 quadros</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images · %1 at %L2 fps, %L3 frames</source>
        <translation>
            <numerusform>%Ln imagem · %1 a %L2 fps, %L3 quadros</numerusform>
            <numerusform>%Ln imagens · %1 a %L2 fps, %L3 quadros</numerusform>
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
        <translation>Substituir arquivo?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Could Not Open the Video</source>
        <translation>Não foi possível abrir o vídeo</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Nenhum programa conseguiu abrir %1.</translation>
    </message>
    <message>
        <source>No program is set to open MP4 files: choose one in your desktop&apos;s settings, or with xdg-mime.</source>
        <translation>Nenhum programa está definido para abrir arquivos MP4: escolha um nas configurações do seu ambiente de trabalho, ou com xdg-mime.</translation>
    </message>
    <message>
        <source>Could Not Show the Folder</source>
        <translation>Não foi possível mostrar a pasta</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Nenhum gerenciador de arquivos conseguiu mostrar a pasta %1.</translation>
    </message>
    <message>
        <source>Stop the Video?</source>
        <translation>Parar o vídeo?</translation>
    </message>
    <message>
        <source>A video is being made. Stop it and close Lumarin?</source>
        <translation>Um vídeo está sendo criado. Pará-lo e fechar o Lumarin?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Parar e fechar</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>Continuar trabalhando</translation>
    </message>
    <message>
        <source>Save List?</source>
        <translation>Salvar a lista?</translation>
    </message>
    <message>
        <source>The list %1 has changes that are not saved.</source>
        <translation>A lista %1 tem alterações não salvas.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Salvá-las antes de fechar?</translation>
    </message>
    <message>
        <source>Some Photos Cannot Be Used</source>
        <translation>Algumas fotos não podem ser usadas</translation>
    </message>
    <message>
        <source>Build the video without them?</source>
        <translation>Criar o vídeo sem elas?</translation>
    </message>
    <message>
        <source>Build Without Them</source>
        <translation>Criar sem elas</translation>
    </message>
</context>
<context>
    <name>OutputPath</name>
    <message>
        <source>%1 is open in another program. Close it there, or choose another name.</source>
        <translation>%1 está aberto em outro programa. Feche-o lá, ou escolha outro nome.</translation>
    </message>
    <message>
        <source>%1 is a folder. Choose a file name for the video.</source>
        <translation>%1 é uma pasta. Escolha um nome de arquivo para o vídeo.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Não é possível gravar na pasta %1.</translation>
    </message>
</context>
<context>
    <name>PhotoCheck</name>
    <message>
        <source>no longer there</source>
        <translation>não existe mais</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>não é uma imagem</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danificada</translation>
    </message>
    <message>
        <source>damaged (cut short)</source>
        <translation>danificada (cortada)</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <source>Too large to decode</source>
        <translation>Grande demais para decodificar</translation>
    </message>
    <message>
        <source>Damaged (cut short)</source>
        <translation>Danificada (cortada)</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Não pode ser lida</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Tirada em %1</translation>
    </message>
    <message>
        <source>Modified %1</source>
        <translation>Modificada em %1</translation>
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
        <translation>quadrado</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Each image is shown for exactly one second. With fps = 1 an image is a single frame; with fps = 24 an image is repeated 24 times.</source>
        <translation>Cada imagem aparece por exatamente um segundo. Com fps = 1 uma imagem é um único quadro; com fps = 24 uma imagem é repetida 24 vezes.</translation>
    </message>
    <message>
        <source>Common frame rates</source>
        <translation>Taxas de quadros comuns</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Standard: the encoder&apos;s own balance. High: more detail, larger files. Smaller: smaller files, softer detail.</source>
        <translation>Padrão: o equilíbrio próprio do codificador. Alta: mais detalhes, arquivos maiores. Menor: arquivos menores, detalhes mais suaves.</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>Tama&amp;nho:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>Lar&amp;gura:</translation>
    </message>
    <message>
        <source>He&amp;ight:</source>
        <translation>Al&amp;tura:</translation>
    </message>
    <message>
        <source>F&amp;PS:</source>
        <translation>&amp;FPS:</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualidade:</translation>
    </message>
    <message>
        <source>Stretch &amp;to fill</source>
        <translation>E&amp;sticar para preencher</translation>
    </message>
    <message>
        <source>Fit with letterbo&amp;x</source>
        <translation>Encai&amp;xar com tarjas pretas</translation>
    </message>
    <message>
        <source>&amp;Crop to fill</source>
        <translation>&amp;Recortar para preencher</translation>
    </message>
    <message>
        <source>If aspect ratio doesn&apos;t match:</source>
        <translation>Se a proporção não corresponder:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Configurações do vídeo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Pro&amp;curar...</translation>
    </message>
    <message>
        <source>Output &amp;MP4:</source>
        <translation>&amp;MP4 de saída:</translation>
    </message>
    <message>
        <source>ffmpeg (uses system PATH if left as-is)</source>
        <translation>ffmpeg (usa o PATH do sistema se deixado assim)</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>Proc&amp;urar...</translation>
    </message>
    <message>
        <source>ffmpe&amp;g Path:</source>
        <translation>Camin&amp;ho do ffmpeg:</translation>
    </message>
    <message>
        <source>No Output File</source>
        <translation>Nenhum arquivo de saída</translation>
    </message>
    <message>
        <source>Choose an output .mp4 file.</source>
        <translation>Escolha um arquivo .mp4 de saída.</translation>
    </message>
    <message>
        <source>Invalid Output File</source>
        <translation>Arquivo de saída inválido</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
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
        <translation>A pasta temporária %1 não existe.</translation>
    </message>
    <message>
        <source>The temporary folder %1 is not a folder.</source>
        <translation>A pasta temporária %1 não é uma pasta.</translation>
    </message>
    <message>
        <source>Could not create a folder in the temporary folder %1: %2</source>
        <translation>Não foi possível criar uma pasta na pasta temporária %1: %2</translation>
    </message>
    <message>
        <source>Could not write in the temporary folder %1.</source>
        <translation>Não é possível gravar na pasta temporária %1.</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>A criação foi interrompida.</translation>
    </message>
    <message>
        <source>Could not start ffmpeg. Check the ffmpeg path field.</source>
        <translation>Não foi possível iniciar o ffmpeg. Verifique o campo do caminho do ffmpeg.</translation>
    </message>
    <message>
        <source>ffmpeg was ended by %1.</source>
        <translation>O ffmpeg foi encerrado por %1.</translation>
    </message>
    <message>
        <source>ffmpeg stopped unexpectedly (%1).
%2</source>
        <translation>O ffmpeg parou inesperadamente (%1).
%2</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal.</source>
        <translation>O ffmpeg foi encerrado por um sinal.</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1.</source>
        <translation>O ffmpeg falhou com o código de saída %1.</translation>
    </message>
    <message>
        <source>ffmpeg failed:
%1</source>
        <translation>O ffmpeg falhou:
%1</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 of %2 images.</source>
        <translation>O ffmpeg gravou %1 de %2 imagens.</translation>
    </message>
    <message>
        <source>ffmpeg wrote %1 frames instead of %2.</source>
        <translation>O ffmpeg gravou %1 quadros em vez de %2.</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote cannot be read back:
%1</source>
        <translation>O vídeo gravado pelo ffmpeg não pode ser lido de volta:
%1</translation>
    </message>
    <message>
        <source>The video ffmpeg wrote holds %1 of its %2 frames.</source>
        <translation>O vídeo gravado pelo ffmpeg contém %1 dos seus %2 quadros.</translation>
    </message>
    <message>
        <source>No ffmpeg was found on the PATH.</source>
        <translation>Nenhum ffmpeg foi encontrado no PATH.</translation>
    </message>
    <message>
        <source>No program %1 was found on the PATH.</source>
        <translation>Nenhum programa %1 foi encontrado no PATH.</translation>
    </message>
    <message>
        <source>Failed to write temporary frame: %1</source>
        <translation>Falha ao gravar o quadro temporário: %1</translation>
    </message>
    <message>
        <source>Failed to write in the temporary folder %1.</source>
        <translation>Falha ao gravar na pasta temporária %1.</translation>
    </message>
    <message>
        <source>Failed to write the ffmpeg input list.</source>
        <translation>Falha ao gravar a lista de entrada do ffmpeg.</translation>
    </message>
    <message>
        <source>Not enough space for the temporary frames in %1: they need about %2, and %3 are free.</source>
        <translation>Não há espaço suficiente para os quadros temporários em %1: eles precisam de cerca de %2, e há %3 livres.</translation>
    </message>
    <message>
        <source>it is open in another program. Close it there, or choose another name.</source>
        <translation>está aberto em outro programa. Feche-o lá, ou escolha outro nome.</translation>
    </message>
    <message>
        <source>No images to process.</source>
        <translation>Nenhuma imagem para processar.</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Falha ao carregar a imagem: %1</translation>
    </message>
    <message>
        <source>Image too large to decode: %1</source>
        <translation>Imagem grande demais para decodificar: %1</translation>
    </message>
    <message>
        <source>Image cut short (damaged): %1</source>
        <translation>Imagem cortada (danificada): %1</translation>
    </message>
    <message>
        <source>Could not save the video as %1: %2</source>
        <translation>Não foi possível salvar o vídeo como %1: %2</translation>
    </message>
    <message>
        <source>Video created: %1</source>
        <translation>Vídeo criado: %1</translation>
    </message>
    <message>
        <source>ffmpeg for Windows is free: download a build linked from https://ffmpeg.org/download.html (for example the &quot;essentials&quot; build from gyan.dev), unpack it, and choose its bin\ffmpeg.exe with the Browse… button beside the ffmpeg field.</source>
        <translation>O ffmpeg para Windows é gratuito: baixe uma compilação indicada em https://ffmpeg.org/download.html (por exemplo, a compilação “essentials” do gyan.dev), descompacte-a e escolha o bin\ffmpeg.exe dela com o botão “Procurar…” ao lado do campo do ffmpeg.</translation>
    </message>
    <message>
        <source>Install ffmpeg, or choose the program with the Browse… button beside the ffmpeg field.</source>
        <translation>Instale o ffmpeg, ou escolha o programa com o botão “Procurar…” ao lado do campo do ffmpeg.</translation>
    </message>
    <message>
        <source>%1 does not exist. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 não existe. Escolha o programa ffmpeg com o botão “Procurar…” ao lado do campo do ffmpeg.</translation>
    </message>
    <message>
        <source>%1 is not a program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 não é um programa. Escolha o programa ffmpeg com o botão “Procurar…” ao lado do campo do ffmpeg.</translation>
    </message>
    <message>
        <source>%1 did not answer in time. Try again, or choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 não respondeu a tempo. Tente novamente, ou escolha o programa ffmpeg com o botão “Procurar…” ao lado do campo do ffmpeg.</translation>
    </message>
    <message>
        <source>%1 is not an ffmpeg program. Choose the ffmpeg program with the Browse… button beside the ffmpeg field.</source>
        <translation>%1 não é um programa ffmpeg. Escolha o programa ffmpeg com o botão “Procurar…” ao lado do campo do ffmpeg.</translation>
    </message>
    <message>
        <source>%1, included with Lumarin</source>
        <translation>%1, incluído no Lumarin</translation>
    </message>
    <message>
        <source>1 photo was left out.</source>
        <translation>1 foto foi deixada de fora.</translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left out.</source>
        <translation>
            <numerusform>%n foto foi deixada de fora.</numerusform>
            <numerusform>%n fotos foram deixadas de fora.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>A&amp;brir lista...</translation>
    </message>
    <message>
        <source>&amp;Save List...</source>
        <translation>Sal&amp;var lista...</translation>
    </message>
    <message>
        <source>Save List &amp;As...</source>
        <translation>Salvar lista c&amp;omo...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Organizar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atalhos de teclado</translation>
    </message>
    <message>
        <source>&amp;About Lumarin</source>
        <translation>&amp;Sobre o Lumarin</translation>
    </message>
</context>
</TS>
