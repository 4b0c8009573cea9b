// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowplacement.h"

#include "boardview.h"
#include "widgets.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <algorithm>

namespace tw {

void WindowPlacement::arrange(int cellCount) const
{
    // The boards take their size from the cell count, the frames and the
    // control column from their layouts; the windows from there on are
    // placed by those sizes.
    for (BoardView *board : {ownBoard, opponentBoard})
        if (board->cellCount() != cellCount) // a new count resets the board's cursor
            board->setCellCount(cellCount);
    // A group box's layout leaves its title out; the box's minimum holds it.
    const auto fullSize = [](const QWidget *box) {
        return box->sizeHint().expandedTo(box->minimumSizeHint());
    };
    for (QWidget *window : {controlPanel, static_cast<QWidget *>(ownFrame),
                            static_cast<QWidget *>(opponentFrame), editorWindow})
        settleLayouts(window);
    controlPanel->setFixedSize(fullSize(controlPanel));
    // The titles may differ in width: both frames take the wider size.
    const QSize frameSize = fullSize(ownFrame).expandedTo(fullSize(opponentFrame));
    ownFrame->setFixedSize(frameSize);
    opponentFrame->setFixedSize(frameSize);
    ownFrame->move(controlPanel->width(), 0);
    opponentFrame->move(ownFrame->x() + ownFrame->width(), 0);

    QWidget &main = *mainWindow;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int clientWidth = 2 * ownFrame->width() + controlPanel->width();
    const int clientHeight = std::max(controlPanel->height(), ownFrame->height());
    main.setFixedSize(clientWidth, clientHeight);
    centerOnScreen(&main);
    generatingPanel->resize(generatingPanel->sizeHint());
    generatingPanel->move((clientWidth - generatingPanel->width()) / 2,
                          (clientHeight - generatingPanel->height()) / 2);

    // The frame adds to the client size once the window manager has decorated
    // the window; before that both are the same.
    const int frameExtra = main.frameGeometry().height() - main.height();
    const int editorHeight = editorWindow->frameGeometry().height();
    const int top = screen.y() + screen.height() - (clientHeight + frameExtra) - editorHeight - 32;
    main.move(main.x(), top);
    const QRect mainFrame(main.x(), top, clientWidth + main.frameGeometry().width() - main.width(),
                          clientHeight + frameExtra);

    editorWindow->move(mainFrame.left(), mainFrame.bottom() + 1);
    logWindow->setGeometry(editorWindow->geometry());
    const int chatTop = mainFrame.bottom() + 1;
    const int editorWidth = editorWindow->frameGeometry().width();
    chatWindow->move(mainFrame.left() + editorWidth, chatTop);
    chatWindow->resize(
        std::max(100, mainFrame.width() - editorWidth),
        std::max(60, screen.y() + screen.height() - chatTop - 32 -
                         (chatWindow->frameGeometry().height() - chatWindow->height())));
}

} // namespace tw
