#pragma once

#include <QImage>
#include <QString>
#include <QThreadPool>
#include <QWidget>

#include <atomic>

// A photo on its own, as large as the screen allows, in a window that deletes itself when
// closed. It is decoded on a worker thread, within the memory budget, for the screen's size.
class PhotoWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PhotoWindow(const QString &photoPath, QWidget *parent = nullptr);
    // Gives up the decode under way and waits for it.
    ~PhotoWindow() override;

    QString imagePath() const { return path; }
    bool isLoaded() const { return !photo.isNull(); }

signals:
    void loaded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    const QString path;
    QImage photo;
    std::atomic<bool> closing { false };
    QThreadPool worker;
};
