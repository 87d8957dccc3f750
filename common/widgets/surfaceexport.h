#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

class DrawingSurface;
class QAction;
class QMenu;
class QMimeData;
class QPoint;
class QWidget;

// The context menu through which a student takes a drawing surface's picture away: "Копировать
// рисунок" puts it on the clipboard, "Сохранить рисунок…" writes it as a PNG file. Callers may
// append items of their own. The menu opens on a right click and on the menu key; it belongs to
// the surface and goes with it.
class SurfaceExport : public QObject
{
    Q_OBJECT

public:
    using PictureSource = std::function<QImage()>;

    // `proposedFileName` is what the save dialog proposes, e.g. "orvik-график.png".
    SurfaceExport(QWidget *surface, PictureSource picture, const QString &proposedFileName);

    // The menu for a drawing surface, whose picture is what it shows (shownPicture).
    static SurfaceExport *attach(DrawingSurface *surface, const QString &proposedFileName);
    // The menu attached to a surface, or nullptr.
    static SurfaceExport *of(const QWidget *surface);

    // What a drawing surface shows, in device pixels: its raster with the visible labels and
    // lines placed inside it painted over.
    static QImage shownPicture(const DrawingSurface &surface);

    // The clipboard's contents for a picture: the image itself and its PNG encoding as image/png.
    static QMimeData *pictureMimeData(const QImage &picture);

    // Items after the two of the picture, in the order added. A run-time error in a handler is
    // reported and ends that handler only, as for any other command.
    QAction *addSeparator();
    QAction *addAction(const QString &text, std::function<void()> handler);

    QMenu *menu() const { return m_menu; }
    QAction *copyAction() const { return m_copy; }
    QAction *saveAction() const { return m_save; }

    void copyPicture() const;
    // Asks where to save and writes the PNG; true when a file was written.
    bool savePicture() const;

private:
    void showMenu(const QPoint &position);

    QWidget *m_surface;
    PictureSource m_picture;
    QString m_proposedFileName;
    QMenu *m_menu;
    QAction *m_copy;
    QAction *m_save;
};
