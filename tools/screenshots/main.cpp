// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the screenshots of the README: the main window at rest with the
// editor and network options under it and the start of the chat beside them,
// in every shipped language, area 10; and the about box. Run headless
// (QT_QPA_PLATFORM=offscreen), with the font of the desktop the pictures
// should show (the platform's default unless --points N).
#include "ui/aboutdialog.h"
#include "ui/feedback.h"
#include "ui/mainwindow.h"
#include "ui/resources.h"
#include "ui/widgets.h"
#include "util/translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

using namespace tw;

namespace {

// The windows as the player sees them, in their places, cut at the foot of
// the editor.
QImage composite(const QList<QWidget *> &windows, int bottom)
{
    QRect all;
    for (const QWidget *window : windows)
        all |= window->geometry();
    all.setBottom(bottom);
    QImage image(all.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (QWidget *window : windows)
        painter.drawPixmap(window->geometry().topLeft() - all.topLeft(), window->grab());
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Files of its own, a silent game, no router asked.
    QTemporaryDir data;
    QTemporaryDir runtime;
    qputenv("TARNWAKE_DATA_DIR", data.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("TARNWAKE_SILENT", "1");
    qputenv("TARNWAKE_PORT_MAPPING", "off");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("where the PNGs go"));
    const QCommandLineOption points(QStringLiteral("points"), QStringLiteral("font size"),
                                    QStringLiteral("N"));
    parser.addOption(points);
    const QCommandLineOption centres(
        QStringLiteral("centres"),
        QStringLiteral("also list where each control's middle is in its window, in English, "
                       "for the whole-program tests' click positions"));
    parser.addOption(centres);
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QDir folder(parser.positionalArguments().constFirst());
    if (parser.isSet(points)) {
        QFont font = QApplication::font();
        font.setPointSize(parser.value(points).toInt());
        QApplication::setFont(font);
    }

    initResources();
    Feedback feedback;
    auto main = std::make_unique<MainWindow>(feedback);
    main->restoreSession();
    main->createCompanions();
    auto *editor = main->findChild<QWidget *>(QStringLiteral("EditorWindow"));
    auto *chat = main->findChild<QWidget *>(QStringLiteral("ChatWindow"));
    main->findChild<QPushButton *>(QStringLiteral("generateButton"))->click();
    bool ok = true;
    for (const QString &code : Translations::shippedLanguages()) {
        main->setLanguage(code);
        const QImage image = composite({main.get(), editor, chat}, editor->geometry().bottom());
        const QString path = folder.filePath(QStringLiteral("idle-%1-10.png").arg(code));
        ok = image.save(path) && ok;
        QTextStream(stdout) << path << ' ' << image.width() << 'x' << image.height() << '\n';
    }
    if (parser.isSet(centres)) {
        main->setLanguage(QStringLiteral("en"));
        // The dialogs are laid out when shown; here at once.
        for (QWidget *window : main->findChildren<QWidget *>())
            if (window->isWindow())
                settleLayouts(window);
        for (QWidget *widget : main->findChildren<QWidget *>()) {
            if (widget->isWindow() || widget->objectName().isEmpty())
                continue;
            const QPoint corner = widget->mapTo(widget->window(), QPoint(0, 0));
            const QPoint centre = corner + QPoint(widget->width() / 2, widget->height() / 2);
            QTextStream(stdout) << widget->window()->objectName() << ' ' << widget->objectName()
                                << " centre " << centre.x() << ' ' << centre.y() << " at "
                                << corner.x() << ' ' << corner.y() << " size " << widget->width()
                                << 'x' << widget->height() << '\n';
        }
    }
    auto *about = main->findChild<AboutDialog *>();
    ok = about->grab().save(folder.filePath(QStringLiteral("about.png"))) && ok;
    return ok ? 0 : 1;
}
