#pragma once

#include <QStringList>
#include <QWidget>

class ImageListWidget;

// The list of the project's images with the buttons beside it that add, remove, move and clear
// them. What the list now holds, or how far adding files is, comes out as a status line.
class ImageListPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ImageListPanel(QWidget *parent = nullptr);
    ~ImageListPanel() override;

    ImageListWidget *list() const { return imageList; }
    // The full paths, in row order.
    QStringList imagePaths() const;
    // The photo the user looks at: the current row if it is selected, else the first selected
    // one; empty when none is.
    QString selectedImagePath() const;
    // Says how far adding files is; once the list has no file left to add, also emits addingDone.
    void showAddingState();

    // The status line of an empty list, which says how to fill it.
    static QString emptyListText();

public slots:
    // The files are decoded on worker threads; the rows follow in the order given, after those
    // of earlier calls, and the window stays responsive meanwhile.
    void addImages(const QStringList &paths);

signals:
    void statusChanged(const QString &text);
    // Every file given so far is in the list or was passed over.
    void addingDone();
    void selectedImageChanged(const QString &path);

private slots:
    void browseForImages();
    void removeSelectedImages();
    void moveSelectedUp();
    void moveSelectedDown();
    void clearImages();

private:
    void checkSelectedImage();

    ImageListWidget *imageList = nullptr;
    QString selectedImage;
};
