#include "imagelistpanel.h"

#include "addedfiles.h"
#include "controls.h"
#include "filedialogs.h"
#include "imagelistwidget.h"
#include "preferences.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

ImageListPanel::ImageListPanel(QWidget *parent)
    : QWidget(parent)
{
    imageList = named(new ImageListWidget(this), "imageList");
    connect(imageList, &ImageListWidget::imagesDropped, this, &ImageListPanel::addImages);
    connect(
        imageList, &ImageListWidget::filesHandledChanged, this, &ImageListPanel::showAddingState);
    connect(
        imageList, &QListWidget::itemSelectionChanged, this, &ImageListPanel::checkSelectedImage);
    connect(imageList, &QListWidget::currentItemChanged, this, &ImageListPanel::checkSelectedImage);
    // Clearing the list resets its model without a word about the selection.
    connect(imageList->model(), &QAbstractItemModel::modelReset, this,
        &ImageListPanel::checkSelectedImage);
    connect(imageList->model(), &QAbstractItemModel::rowsRemoved, this,
        &ImageListPanel::checkSelectedImage);

    auto *buttonColumn = new QVBoxLayout;
    const auto addButton = [this, buttonColumn](const QString &text, const char *name,
                               void (ImageListPanel::*slot)()) {
        auto *button = named(new QPushButton(text, this), name);
        connect(button, &QPushButton::clicked, this, slot);
        buttonColumn->addWidget(button);
    };
    addButton(tr("Add Images..."), "addButton", &ImageListPanel::browseForImages);
    addButton(tr("Remove"), "removeButton", &ImageListPanel::removeSelectedImages);
    addButton(tr("Move Up"), "upButton", &ImageListPanel::moveSelectedUp);
    addButton(tr("Move Down"), "downButton", &ImageListPanel::moveSelectedDown);
    addButton(tr("Clear"), "clearButton", &ImageListPanel::clearImages);
    buttonColumn->addStretch(0);
    // Delete on the list does what "Remove" does; only while the list has the focus, so that it
    // never takes the key from a text field.
    new QShortcut(QKeySequence::Delete, imageList, this, &ImageListPanel::removeSelectedImages,
        Qt::WidgetShortcut);

    auto *listRow = new QHBoxLayout(this);
    listRow->setContentsMargins(0, 0, 0, 0);
    listRow->addWidget(imageList, 1);
    listRow->addLayout(buttonColumn, 0);
}

// The list, deleted after this panel's members, clears its model on the way: the selection it
// leaves is nobody's concern by then.
ImageListPanel::~ImageListPanel()
{
    disconnect(imageList->model(), nullptr, this, nullptr);
    disconnect(imageList, nullptr, this, nullptr);
}

QStringList ImageListPanel::imagePaths() const
{
    return imageList->imagePaths();
}

QString ImageListPanel::selectedImagePath() const
{
    const QListWidgetItem *current = imageList->currentItem();
    if (current && current->isSelected())
        return current->data(Qt::UserRole).toString();
    const QList<QListWidgetItem *> selected = imageList->selectedItems();
    return selected.isEmpty() ? QString() : selected.constFirst()->data(Qt::UserRole).toString();
}

void ImageListPanel::checkSelectedImage()
{
    const QString path = selectedImagePath();
    if (path == selectedImage)
        return;
    selectedImage = path;
    emit selectedImageChanged(path);
}

void ImageListPanel::browseForImages()
{
    const QStringList paths = askForImages(window(), Preferences::lastImageFolder());
    if (!paths.isEmpty())
        addImages(paths);
}

void ImageListPanel::addImages(const QStringList &paths)
{
    if (!paths.isEmpty()) {
        const QFileInfo last(paths.constLast());
        Preferences::setLastImageFolder(
            last.isDir() ? last.absoluteFilePath() : last.absolutePath());
    }
    imageList->addFiles(paths);
    showAddingState();
}

void ImageListPanel::showAddingState()
{
    if (imageList->isAdding()) {
        emit statusChanged(tr("Adding images... %1 of %2")
                               .arg(imageList->filesHandled())
                               .arg(imageList->filesRequested()));
        return;
    }
    emit statusChanged(
        addedSummary(imageList->filesAdded(), imageList->filesSkipped(), imageList->count()));
    emit addingDone();
}

void ImageListPanel::removeSelectedImages()
{
    imageList->removeSelected();
    emit statusChanged(tr("%n image(s) in the project.", nullptr, imageList->count()));
}

void ImageListPanel::moveSelectedUp()
{
    imageList->moveSelected(-1);
}

void ImageListPanel::moveSelectedDown()
{
    imageList->moveSelected(1);
}

void ImageListPanel::clearImages()
{
    imageList->clearImages();
    emit statusChanged(emptyListText());
}

QString ImageListPanel::emptyListText()
{
    return tr("Drag and drop images onto the list, or use Add Images.");
}
