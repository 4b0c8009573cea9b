// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every shipped language, with a small and a large desktop
// font: no caption is cut and no two controls overlap. The screen scale is
// the process's (QT_SCALE_FACTOR): ctest runs this binary once per scale.
#include "uitest.h"
#include "util/translations.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

using namespace tw;

namespace {

// What is wrong with how one widget shows its text, or an empty string.
QString cutText(const QWidget *widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    const auto fits = [&](const QString &text, QRect room) {
        const QSize need = metrics.size(Qt::TextShowMnemonic, text);
        return need.width() <= room.width() && metrics.height() <= room.height();
    };
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height()
                       ? QString()
                       : QStringLiteral("wrapped text taller than the label");
        const int margin = label->margin();
        return fits(label->text(), label->contentsRect().adjusted(margin, margin, -margin, -margin))
                   ? QString()
                   : QStringLiteral("text wider or taller than the label");
    }
    if (const auto *check = qobject_cast<const QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        const QRect room =
            check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        return fits(check->text(), room) ? QString() : QStringLiteral("check box text cut");
    }
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return button->text().isEmpty() || fits(button->text(), room)
                   ? QString()
                   : QStringLiteral("button caption cut");
    }
    if (const auto *button = qobject_cast<const QToolButton *>(widget)) {
        // Picture and caption side by side: the style's own need.
        if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        return button->sizeHint().width() <= button->width() && metrics.height() <= button->height()
                   ? QString()
                   : QStringLiteral("tool button caption cut");
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
        return group->minimumSizeHint().width() <= group->width()
                   ? QString()
                   : QStringLiteral("group title cut");
    }
    return {};
}

// Widgets that Qt places inside its own compound controls, not the windows.
bool isQtInternal(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(up) || qobject_cast<const QComboBox *>(up))
            return true;
    return false;
}

QString rectText(QRect rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QString describe(const QWidget *widget)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        text = group->title();
    return QStringLiteral("%1 \"%2\" %3x%4")
        .arg(widget->objectName(), text)
        .arg(widget->width())
        .arg(widget->height());
}

// Every fault of a shown window: cut texts, controls reaching out of their
// parent, and siblings that overlap.
QStringList faultsOf(QWidget *window)
{
    QStringList faults;
    const QString where = window->objectName() + QStringLiteral(": ");
    const auto shownPart = [window](QWidget *widget) {
        return widget->window() == window && !widget->isWindow() && widget->isVisibleTo(window) &&
               !isQtInternal(widget, window);
    };
    QList<QWidget *> widgets = {window};
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (shownPart(widget))
            widgets << widget;
    for (QWidget *widget : widgets) {
        if (const QString cut = cutText(widget); !cut.isEmpty())
            faults << where + describe(widget) + QStringLiteral(": ") + cut;
        if (widget == window)
            continue;
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            faults << where + describe(widget) + QStringLiteral(" at ") +
                          rectText(widget->geometry()) + QStringLiteral(": out of its parent ") +
                          rectText(widget->parentWidget()->rect());
    }
    // Siblings, each pair once.
    for (QWidget *parent : widgets) {
        QList<QWidget *> shown;
        for (QObject *child : parent->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (widget && shownPart(widget))
                shown << widget;
        }
        for (qsizetype i = 0; i < shown.size(); ++i)
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    faults << where + describe(shown[i]) + QStringLiteral(" overlaps ") +
                                  describe(shown[j]);
    }
    return faults;
}

} // namespace

class LayoutFitTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextFits_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("9 pt") << 9;
        QTest::newRow("16 pt") << 16;
    }

    // The windows are made after the font is set, as at start-up: their rows
    // take the font's height then. Each language comes from the switch's
    // menu, as a player changes it.
    void everyTextFits()
    {
        QFETCH(int, points);
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
        test::RecordingFeedback feedback;
        std::unique_ptr<MainWindow> main(test::startMainWindow(feedback, true));
        QVERIFY(main);

        QStringList faults;
        for (const QString &code : Translations::shippedLanguages()) {
            main->setLanguage(code);
            const QString language = code + QStringLiteral(" ");
            QList<QWidget *> windows = {main.get()};
            for (const char *name : {"EditorWindow", "ChatWindow", "PlayersDialog",
                                     "StatisticsDialog", "AboutDialog", "WaitingDialog"}) {
                auto *window = test::child<QWidget>(main.get(), name);
                QVERIFY2(window, name);
                window->show();
                windows << window;
            }
            for (QWidget *window : windows) {
                QVERIFY(QTest::qWaitForWindowExposed(window));
                for (const QString &fault : faultsOf(window))
                    faults << language + fault;
            }
            // The generating panel, over the boards, with the longest try it
            // can show.
            auto *panel = test::child<QLabel>(main.get(), "generatingPanel");
            panel->setText(catalogueOf(main->game().settings())
                               .translate("GeneratingPanel", "Generating ships ") +
                           QStringLiteral("151515151515"));
            if (const QString cut = cutText(panel); !cut.isEmpty())
                faults << language + describe(panel) + QStringLiteral(": ") + cut;
            if (!main->rect().contains(panel->geometry()))
                faults << language + QStringLiteral("generating panel out of the main window");

            // The about text on its picture.
            auto *about = test::child<AboutDialog>(main.get(), "AboutDialog");
            const QRect drawn = about->fontMetrics().boundingRect(
                about->textBox(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, about->text());
            if (!about->textBox().contains(drawn) || !about->rect().contains(about->textBox()))
                faults << language + QStringLiteral("about text out of its box");

            // The windows of the family do not overlap, where the screen
            // holds them (the headless screen is small: 800 by 600 pixels,
            // less at a larger scale).
            auto *editor = test::child<QWidget>(main.get(), "EditorWindow");
            auto *chat = test::child<QWidget>(main.get(), "ChatWindow");
            const QRect screen = main->screen()->availableGeometry();
            const bool held =
                main->frameGeometry().height() + editor->frameGeometry().height() + 32 <=
                screen.height();
            if (held && (main->frameGeometry().intersects(editor->frameGeometry()) ||
                         editor->frameGeometry().intersects(chat->frameGeometry())))
                faults << language + QStringLiteral("the main window, editor and chat overlap: ") +
                              rectText(main->frameGeometry()) + u' ' +
                              rectText(editor->frameGeometry()) + u' ' +
                              rectText(chat->frameGeometry());

            for (const char *name :
                 {"PlayersDialog", "StatisticsDialog", "AboutDialog", "WaitingDialog"})
                test::child<QWidget>(main.get(), name)->hide();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

int main(int argc, char **argv)
{
    return test::runWindowTest<LayoutFitTest>(argc, argv);
}

#include "layout_fit_test.moc"
