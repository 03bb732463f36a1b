/*
 * An event filter sees the target's drag events before the widget does, and accepts those that
 * carry local files and allow copying. Other events, and drags it declines, go on to the widget.
 * On a drop the paths are copied into a zero timer, which calls the handler from the event loop.
 */
#include "dialogs/FileDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

std::vector<Path> LocalFilesOf(const QMimeData& data)
{
    std::vector<Path> files;
    for (const QUrl& url : data.urls()) {
        // QUrl::toLocalFile would spoil a name that is not valid UTF-8.
        if (url.isLocalFile())
            files.emplace_back(
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
    }
    return files;
}

class CDropFilter : public QObject {
public:
    // The target is the filter's parent, so the filter is deleted with the widget.
    CDropFilter(QWidget& target, DropHandler onDrop) : QObject(&target), m_onDrop(std::move(onDrop)) {}

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        // Qt derives the enter and move events from QDropEvent, so one cast serves all three
        // types.
        auto& drag = static_cast<QDropEvent&>(*event);
        const std::vector<Path> files = LocalFilesOf(*drag.mimeData());
        // Never a move, after which the source may delete the files.
        if (files.empty() || !drag.possibleActions().testFlag(Qt::CopyAction))
            return false;
        drag.setDropAction(Qt::CopyAction);
        drag.accept();
        if (type == QEvent::Drop)
            QTimer::singleShot(0, this, [this, files] { m_onDrop(files); });
        return true;
    }

    DropHandler m_onDrop;
};

} // namespace

void AcceptFileDrops(QWidget& target, DropHandler onDrop)
{
    target.setAcceptDrops(true);
    target.installEventFilter(new CDropFilter(target, std::move(onDrop)));
}
