#pragma once

#include <QAbstractListModel>
#include <QBrush>
#include <QIcon>
#include <QList>
#include <QString>

// One row of the list as a value: what the list holds, and what undo keeps and brings back.
struct ListRow
{
    QString path;
    QIcon icon;
    // Why the file is not shown as an image ("no longer there"); empty for a row that is fine.
    QString problem;
};

// The image list's rows, held as values. Every change is made here in one step the view hears
// of once (a run of rows in or out, a new order, a new list), so that an edit of a long list
// costs about what the rows it concerns cost, and a whole list put back costs one copy.
//
// Qt's own editing calls (insertRows, removeRows, moveRows, setData) are left unimplemented:
// the list changes only through these, each of which the window's undo stack knows.
class ImageListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // A marked row's problem.
    static constexpr int problemRole = Qt::UserRole + 1;

    explicit ImageListModel(QObject *parent = nullptr);
    // A row's file name, as the list shows it.
    static QString fileNameOf(const QString &path);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // What a drag of rows carries: each row's name and path, and its problem.
    QMap<int, QVariant> itemData(const QModelIndex &index) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override;

    const QList<ListRow> &rows() const { return list; }
    const ListRow &row(int at) const { return list.at(at); }
    // A marked row is shown greyed, with this picture unless it has one of its own.
    void setMarkedLook(const QIcon &icon, const QBrush &text);
    bool hasMarkedLook() const { return !markedIcon.isNull(); }

    // `places` in ascending order: where the rows go, each once the rows before it are in.
    void insertAt(const QList<int> &places, const QList<ListRow> &rows);
    // `places` in ascending order.
    void removeAt(const QList<int> &places);
    // `order` names, for each place from the first, the row now that goes there. The rows keep
    // their selection and the current row, which follow them.
    void reorder(const QList<int> &order);
    void replace(const QList<ListRow> &rows);

private:
    QList<ListRow> list;
    QIcon markedIcon;
    QBrush markedText;
};
