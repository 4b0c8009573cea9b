// SPDX-License-Identifier: GPL-3.0-or-later
// The window shown while the peer confirms a match.
#include "waitingdialog.h"

#include "match/gamestate.h"
#include "widgets.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace tw {

WaitingDialog::WaitingDialog(const Settings &settings, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      m_settings(settings)
{
    setObjectName(QStringLiteral("WaitingDialog"));
    m_messageLabel = make<QLabel>(this, "messageLabel");
    // As first drawn for an 11 pixel face (see fontScaled()), taller where
    // the message wraps.
    m_messageLabel->setMinimumSize(fontScaled(m_messageLabel, 257), fontScaled(m_messageLabel, 48));
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSizeConstraint(QLayout::SetFixedSize);
    window->addWidget(m_messageLabel);
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAutoFillBackground(true);
    QPalette palette = m_messageLabel->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    m_messageLabel->setPalette(palette);
}

void WaitingDialog::showEvent(QShowEvent *event)
{
    m_messageLabel->setText(
        catalogueOf(m_settings)
            .translate("WaitingDialog", "Waiting confirmation from opponent side..."));
    layout()->activate();
    centerOnScreen(this);
    QDialog::showEvent(event);
}

void WaitingDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void WaitingDialog::keyPressEvent(QKeyEvent *event)
{
    event->ignore(); // Escape must not close it either
}

void WaitingDialog::retranslate()
{
    setWindowTitle(catalogueOf(m_settings).translate("WaitingDialog", "Waiting confirmation"));
}

void WaitingDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace tw
