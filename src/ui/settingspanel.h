#pragma once

#include "buildsettings.h"

#include <QSize>
#include <QString>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;

// The video's settings: its size (one of the common ones or any other) and frame rate, the
// encoder's quality, how an image of another shape is fitted, where
// the video goes and which ffmpeg makes it. Each is remembered as it changes, except the output,
// whose folder is remembered once a build takes it.
class SettingsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsPanel(QWidget *parent = nullptr);

    QSize outputSize() const;
    int fps() const;
    FitMode fitMode() const;
    VideoQuality quality() const;
    // Empty for the `ffmpeg` on the PATH.
    QString ffmpegPath() const;
    // The output field's text, as typed.
    QString outputText() const;
    // Takes the settings of an opened list.
    void setOutput(const QSize &size, int fps, FitMode fitMode, const QString &path);

    // Where a build writes the video, made absolute and shown so in the field; empty, after
    // telling the user why, when the field names no place a video can go, or when the user chose
    // not to replace the file there.
    QString outputPathForBuild();

signals:
    // Any of the video's settings or the output field changed.
    void changed();
    // The frame's size or fit mode changed.
    void frameChanged();

private slots:
    void browseOutputFile();
    void browseFfmpeg();

private:
    void restoreSettings();
    void saveFitMode();
    // The size choice follows the width and height, and sets them when a common size is chosen.
    void showSizeChoice();
    void applySizeChoice(int index);

    QComboBox *sizeCombo = nullptr;
    QSpinBox *widthSpin = nullptr;
    QSpinBox *heightSpin = nullptr;
    QSpinBox *fpsSpin = nullptr;
    QToolButton *fpsPresets = nullptr;
    QComboBox *qualityCombo = nullptr;
    // While a chosen size sets the two fields, their first change is not a size of its own.
    bool applyingSize = false;
    QRadioButton *stretchRadio = nullptr;
    QRadioButton *letterboxRadio = nullptr;
    QRadioButton *cropRadio = nullptr;
    QLineEdit *outputEdit = nullptr;
    QLineEdit *ffmpegEdit = nullptr;
    // The output just chosen in the Save dialog, which has asked about replacing it itself; the
    // next build does not ask again.
    QString confirmedOutputPath;
};
