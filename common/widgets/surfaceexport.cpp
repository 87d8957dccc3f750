/*
 * Takes the picture of a surface to the clipboard or into a PNG file from a context menu. The
 * picture source is called when an item runs, not on attaching, so the result shows the surface as
 * it is by then. Both built-in and added items go through connectHandler, which gives them the
 * same error reporting as other commands.
 */
#include "surfaceexport.h"

#include "drawingsurface.h"
#include "handlers.h"
#include "latecontextmenufilter.h"
#include "runtimeerror.h"
#include "savefile.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

namespace {

QByteArray pngOf(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

SurfaceExport::SurfaceExport(QWidget *surface, PictureSource picture,
                             const QString &proposedFileName)
    : QObject(surface), m_surface(surface), m_picture(std::move(picture)),
      m_proposedFileName(proposedFileName), m_menu(new QMenu(surface))
{
    // of() looks the object up by this name, so the two strings must stay equal.
    setObjectName(QStringLiteral("SurfaceExport"));
    m_copy = m_menu->addAction(QStringLiteral("Копировать рисунок"));
    m_save = m_menu->addAction(QStringLiteral("Сохранить рисунок…"));
    connectHandler(m_copy, &QAction::triggered, this, [this] { copyPicture(); });
    connectHandler(m_save, &QAction::triggered, this, [this] { savePicture(); });

    // Both a right click and the menu key arrive as a context-menu request; those made while
    // a run held the program are dropped on the way.
    LateContextMenuFilter::install();
    // Under this policy the surface emits customContextMenuRequested instead of handling the
    // request itself; without it showMenu would not be called.
    surface->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(surface, &QWidget::customContextMenuRequested, this, &SurfaceExport::showMenu);
}

SurfaceExport *SurfaceExport::attach(DrawingSurface *surface, const QString &proposedFileName)
{
    // The lambda holds a bare pointer, which stays valid because the new object is a child of the
    // surface and is deleted with it.
    return new SurfaceExport(
        surface, [surface] { return shownPicture(*surface); }, proposedFileName);
}

SurfaceExport *SurfaceExport::of(const QWidget *surface)
{
    return surface->findChild<SurfaceExport *>(QStringLiteral("SurfaceExport"),
                                               Qt::FindDirectChildrenOnly);
}

QImage SurfaceExport::shownPicture(const DrawingSurface &surface)
{
    // The children are painted onto a deep copy, so they never end up in the raster.
    QImage picture = surface.canvas().image().copy();
    QPainter painter(&picture);
    for (QWidget *child : surface.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // isHidden() is true for a child hidden itself, not for one whose window is merely not
        // showing. isWindow() leaves out the context menu, which is also a child of the surface.
        if (child->isHidden() || child->isWindow())
            continue;
        // A label shows the surface through its background, a filled line does not.
        QWidget::RenderFlags flags = QWidget::DrawChildren;
        if (child->autoFillBackground())
            flags |= QWidget::DrawWindowBackground;
        child->render(&painter, child->pos(), QRegion(), flags);
    }
    return picture;
}

QMimeData *SurfaceExport::pictureMimeData(const QImage &picture)
{
    auto *data = new QMimeData;
    data->setImageData(picture);
    data->setData(QStringLiteral("image/png"), pngOf(picture));
    return data;
}

QAction *SurfaceExport::addSeparator()
{
    return m_menu->addSeparator();
}

QAction *SurfaceExport::addAction(const QString &text, std::function<void()> handler)
{
    QAction *action = m_menu->addAction(text);
    connectHandler(action, &QAction::triggered, this, std::move(handler));
    return action;
}

void SurfaceExport::copyPicture() const
{
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(pictureMimeData(m_picture()));
}

bool SurfaceExport::savePicture() const
{
    return saveThroughDialog({QStringLiteral("Сохранить рисунок"), m_proposedFileName,
                              QStringLiteral("Рисунки PNG (*.png)"), QStringLiteral("png")},
                             [this] { return pngOf(m_picture()); });
}

void SurfaceExport::showMenu(const QPoint &position)
{
    // The request comes in the surface's coordinates, while popup() wants global ones. It returns
    // at once; the choice arrives later through the action's triggered signal.
    m_menu->popup(m_surface->mapToGlobal(position));
}
