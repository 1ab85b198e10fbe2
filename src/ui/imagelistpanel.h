#pragma once

#include <QKeySequence>
#include <QStringList>
#include <QWidget>

#include <functional>

class ImageListWidget;
class QAction;

// What can be done to the list, one action each, which its buttons, its context menu, its keys
// and the window's menus all trigger, so that they are enabled and disabled together.
struct ImageListActions
{
    QAction *addImages = nullptr;
    QAction *addFolder = nullptr;
    QAction *addFolderTree = nullptr;
    QAction *remove = nullptr;
    QAction *clear = nullptr;
    QAction *selectAll = nullptr;
    QAction *moveUp = nullptr;
    QAction *moveDown = nullptr;
    QAction *moveToTop = nullptr;
    QAction *moveToBottom = nullptr;
    QAction *sortByName = nullptr;
    QAction *sortByDate = nullptr;
};

// The list of the project's images with the buttons beside it that add, remove, move and clear
// them. What the list now holds, or how far adding files is, comes out as a status line.
class ImageListPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ImageListPanel(QWidget *parent = nullptr);
    ~ImageListPanel() override;

    ImageListWidget *list() const { return imageList; }
    const ImageListActions &listActions() const { return actions; }
    // The full paths, in row order.
    QStringList imagePaths() const;
    // The photo the user looks at: the current row if it is selected, else the first selected
    // one; empty when none is.
    QString selectedImagePath() const;
    // Says how far adding files is; once the list has no file left to add, also emits addingDone.
    void showAddingState();

    // Brings back the rows of a kept list; a file that is gone comes back as a marked row.
    // `done` runs once they are all in.
    void restoreImages(const QStringList &paths, const std::function<void()> &done);
    // The files that are gone or no longer decode, named: " 2 images are missing: a.jpg, b.jpg."
    // with a leading space, or nothing.
    QString markedSummary() const;

    // The status line of an empty list, which says how to fill it.
    static QString emptyListText();
    // How many images the list holds and which are missing, for the status line; nothing while
    // files are being added, whose state says more.
    void showListState();

public slots:
    // The files are decoded on worker threads; the rows follow in the order given, after those
    // of earlier calls, and the window stays responsive meanwhile.
    void addImages(const QStringList &paths);
    void browseForFolder();
    void browseForFolderTree();

signals:
    void statusChanged(const QString &text);
    // Every file given so far is in the list or was passed over.
    void addingDone();
    void selectedImageChanged(const QString &path);

private slots:
    void browseForImages();
    void removeSelectedImages();
    void selectAllImages();
    void moveSelectedUp();
    void moveSelectedDown();
    void moveSelectedToTop();
    void moveSelectedToBottom();
    void clearImages();

private:
    QAction *makeAction(const QString &text, const char *name, void (ImageListPanel::*slot)(),
        const QKeySequence &keys = {});
    void addFolder(bool withSubfolders);
    void checkSelectedImage();

    ImageListWidget *imageList = nullptr;
    ImageListActions actions;
    QString selectedImage;
};
