<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddedFiles</name>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>%n image in the project.</numerusform>
            <numerusform>%n images in the project.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n images.</source>
        <translation>
            <numerusform>Added %n image.</numerusform>
            <numerusform>Added %n images.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files: %1.</source>
        <translation>
            <numerusform>Skipped %n file: %1.</numerusform>
            <numerusform>Skipped %n files: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildMessages</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildPanel</name>
    <message numerus="yes">
        <source>Checking %n photos...</source>
        <translation>
            <numerusform>Checking %n photo...</numerusform>
            <numerusform>Checking %n photos...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageListPanel</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images are missing: %1.</source>
        <translation>
            <numerusform>%n image is missing: %1.</numerusform>
            <numerusform>%n images are missing: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) in the project.</source>
        <translation>
            <numerusform>%n image in the project.</numerusform>
            <numerusform>%n images in the project.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n images. Undo with Ctrl+Z.</source>
        <translation>
            <numerusform>Cleared %n image. Undo with Ctrl+Z.</numerusform>
            <numerusform>Cleared %n images. Undo with Ctrl+Z.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message numerus="yes">
        <source>Remove %n Image(s)</source>
        <translation>
            <numerusform>Remove %n Image</numerusform>
            <numerusform>Remove %n Images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n Image(s)</source>
        <translation>
            <numerusform>Add %n Image</numerusform>
            <numerusform>Add %n Images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message numerus="yes">
        <source>Opened %1: %n image(s).</source>
        <translation>
            <numerusform>Opened %1: %n image.</numerusform>
            <numerusform>Opened %1: %n images.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%Ln images · %1 at %L2 fps, %L3 frames</source>
        <translation>
            <numerusform>%Ln image · %1 at %L2 fps, %L3 frames</numerusform>
            <numerusform>%Ln images · %1 at %L2 fps, %L3 frames</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VideoBuilder</name>
    <message numerus="yes">
        <source>%n photos were left out.</source>
        <translation>
            <numerusform>%n photo was left out.</numerusform>
            <numerusform>%n photos were left out.</numerusform>
        </translation>
    </message>
</context>
</TS>
