#include "imagelistmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

// A row's path is absolute and clean, with '/' between its parts: its name is what follows the
// last, without the cost of a QFileInfo for each of thousands of rows.
QString ImageListModel::fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

ImageListModel::ImageListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int ImageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(list.size());
}

// Worked out when asked, for the rows on screen, so that changing the list costs nothing more.
// The texts keep the context of the list they are shown in, which their translations have.
QVariant ImageListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= list.size())
        return {};
    const ListRow &row = list.at(index.row());
    const bool marked = !row.problem.isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        // A marked row is named with its problem: the user sees which photo is gone instead
        // of a list silently shorter.
        return marked ? QCoreApplication::translate("ImageListWidget", "%1 (%2)")
                            .arg(fileNameOf(row.path), row.problem)
                      : fileNameOf(row.path);
    case Qt::DecorationRole:
        return marked && row.icon.isNull() ? markedIcon : row.icon;
    case Qt::ToolTipRole:
        if (marked)
            return QCoreApplication::translate("ImageListWidget", "%1: %2")
                .arg(QDir::toNativeSeparators(row.path), row.problem);
        return {};
    case Qt::ForegroundRole:
        if (marked)
            return markedText;
        return {};
    case Qt::AccessibleTextRole: {
        // A screen reader says where a row stands, "IMG_0042.jpg, 3 of 40".
        const QLocale locale;
        return QCoreApplication::translate("ImageListWidget", "%1, %2 of %3")
            .arg(data(index, Qt::DisplayRole).toString(), locale.toString(index.row() + 1),
                locale.toString(list.size()));
    }
    case Qt::UserRole:
        return row.path;
    case problemRole:
        if (marked)
            return row.problem;
        return {};
    default:
        return {};
    }
}

QMap<int, QVariant> ImageListModel::itemData(const QModelIndex &index) const
{
    QMap<int, QVariant> roles;
    for (int role : { int(Qt::DisplayRole), int(Qt::UserRole), problemRole }) {
        const QVariant value = data(index, role);
        if (value.isValid())
            roles.insert(role, value);
    }
    return roles;
}

// Rows are dropped between rows, never onto one.
Qt::ItemFlags ImageListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled
        | Qt::ItemNeverHasChildren;
}

Qt::DropActions ImageListModel::supportedDropActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

void ImageListModel::setMarkedLook(const QIcon &icon, const QBrush &text)
{
    markedIcon = icon;
    markedText = text;
}

// One notice for each run of places.
void ImageListModel::insertAt(const QList<int> &places, const QList<ListRow> &rows)
{
    for (qsizetype first = 0; first < places.size();) {
        qsizetype last = first;
        while (last + 1 < places.size() && places.at(last + 1) == places.at(last) + 1)
            ++last;
        beginInsertRows({}, places.at(first), places.at(last));
        list.insert(places.at(first), last - first + 1, ListRow());
        for (qsizetype i = first; i <= last; ++i)
            list[places.at(i)] = rows.at(i);
        endInsertRows();
        first = last + 1;
    }
}

// From the last run of places to the first, each run at once.
void ImageListModel::removeAt(const QList<int> &places)
{
    if (places.size() == list.size() && !list.isEmpty()) {
        replace({});
        return;
    }
    for (qsizetype last = places.size() - 1; last >= 0;) {
        qsizetype first = last;
        while (first > 0 && places.at(first - 1) == places.at(first) - 1)
            --first;
        beginRemoveRows({}, places.at(first), places.at(last));
        list.remove(places.at(first), last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
}

void ImageListModel::reorder(const QList<int> &order)
{
    if (order.size() != list.size())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> places(order.size());
    QList<ListRow> reordered;
    reordered.reserve(list.size());
    for (int i = 0; i < int(order.size()); ++i) {
        places[order.at(i)] = i;
        reordered.append(list.at(order.at(i)));
    }
    list.swap(reordered);
    // The selection and the current row are kept as persistent indexes: they go with their rows.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from)
        to.append(
            index.row() < places.size() ? this->index(places.at(index.row())) : QModelIndex());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ImageListModel::replace(const QList<ListRow> &rows)
{
    beginResetModel();
    list = rows;
    endResetModel();
}
