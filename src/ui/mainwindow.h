#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class ImageListWidget;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class ThumbnailLoader;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void browseForImages();
    void addImages(const QStringList &paths);
    void removeSelectedImages();
    void moveSelectedUp();
    void moveSelectedDown();
    void clearImages();
    void browseOutputFile();
    void browseFfmpeg();
    void startEncode();
    void onProgressChanged(int percent, const QString &message);
    void onEncodingStarted();
    void onEncodeFinished(bool success, const QString &message);

private:
    void buildUi();
    void stopBuilds();
    void restoreSettings();
    void saveFitMode();
    QStringList imagePaths() const;
    int currentFitMode() const;

    ImageListWidget *imageList = nullptr;
    QSpinBox *widthSpin = nullptr;
    QSpinBox *heightSpin = nullptr;
    QSpinBox *fpsSpin = nullptr;
    QRadioButton *stretchRadio = nullptr;
    QRadioButton *letterboxRadio = nullptr;
    QRadioButton *cropRadio = nullptr;
    QLineEdit *outputEdit = nullptr;
    QLineEdit *ffmpegEdit = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *statusLabel = nullptr;
    QPushButton *createButton = nullptr;
    // Made on the first addImages.
    ThumbnailLoader *thumbnailLoader = nullptr;
    // The output just chosen in the Save dialog, which has asked about replacing it itself; the
    // next build does not ask again.
    QString confirmedOutputPath;
    // Set once the window closes: a build that ends after that shows no box.
    bool closing = false;
};
