// SPDX-License-Identifier: GPL-3.0-or-later
// The player list window.
#include "playersdialog.h"

#include "compactbutton.h"
#include "cp1251validator.h"
#include "feedback.h"
#include "match/gamestate.h"
#include "match/session.h"
#include "records/players.h"
#include "widgets.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tw {

namespace {

// An entry of the player list, which keeps alphabetical order: letter case
// counts only between names that are otherwise equal.
class NameItem : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;

    bool operator<(const QListWidgetItem &other) const override
    {
        const int order = text().compare(other.text(), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : text() < other.text();
    }
};

} // namespace

PlayersDialog::PlayersDialog(GameState &game, Feedback &feedback, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_game(game), m_feedback(feedback)
{
    setObjectName(QStringLiteral("PlayersDialog"));
    m_nameEdit = make<QLineEdit>(this, "nameEdit");
    m_nameEdit->setValidator(new Cp1251Validator(m_nameEdit));
    m_nameEdit->setMaxLength(32);
    m_playerList = make<QListWidget>(this, "playerList");
    m_playerList->setSortingEnabled(true);
    m_removeButton = make<CompactButton>(this, "removeButton");
    m_removeButton->setAutoDefault(false);
    m_okButton = make<CompactButton>(this, "okButton");
    m_okButton->setText(QStringLiteral("Ok"));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    // The window as first drawn for an 11 pixel face (see fontScaled()): the
    // name over the list, the two buttons under it; captions may widen it.
    m_nameEdit->setMinimumWidth(fontScaled(m_nameEdit, 281));
    m_nameEdit->setFixedHeight(fontScaled(m_nameEdit, 21));
    m_playerList->setMinimumWidth(fontScaled(m_playerList, 281));
    m_playerList->setFixedHeight(fontScaled(m_playerList, 97)); // it scrolls
    setFloorWidth(m_removeButton, 217);
    setFloorWidth(m_okButton, 61);
    for (QPushButton *button : {m_removeButton, m_okButton})
        button->setFixedHeight(fontScaled(button, 21));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(3);
    buttons->addWidget(m_removeButton, 1);
    buttons->addWidget(m_okButton);
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(3);
    window->setSizeConstraint(QLayout::SetFixedSize);
    window->addWidget(m_nameEdit);
    window->addWidget(m_playerList);
    window->addLayout(buttons);
    connect(m_playerList, &QListWidget::itemClicked, this, &PlayersDialog::takeClickedName);
    connect(m_removeButton, &QPushButton::clicked, this, &PlayersDialog::removeTickedPlayers);
}

QString PlayersDialog::name() const
{
    return m_nameEdit->text();
}

void PlayersDialog::setName(const QString &name)
{
    m_nameEdit->setText(name);
}

void PlayersDialog::fillPlayerList()
{
    m_playerList->clear();
    for (const QString &name : usedPlayerNames(m_game.scores())) {
        auto *item = new NameItem(name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        m_playerList->addItem(item); // the list sorts its entries
    }
}

void PlayersDialog::takeClickedName()
{
    const int row = m_playerList->currentRow();
    if (row >= 0 && row < m_playerList->count())
        m_nameEdit->setText(m_playerList->item(row)->text());
}

void PlayersDialog::removeTickedPlayers()
{
    QStringList ticked;
    for (int row = 0; row < m_playerList->count(); ++row) {
        const QListWidgetItem *item = m_playerList->item(row);
        if (item->checkState() == Qt::Checked)
            ticked.append(item->text());
    }
    if (ticked.isEmpty())
        return;
    m_feedback.message(this,
                       catalogueOf(m_game.settings())
                           .translate("PlayersDialog", "Do you want to remove selected users?"),
                       QStringLiteral(":-?"), BoxIcon::Exclamation, BoxButtons::OkCancel,
                       BoxAnswer::Cancel, [this, ticked](BoxAnswer answer) {
                           if (answer != BoxAnswer::Ok)
                               return;
                           removePlayers(m_game.scores(), ticked);
                           // Kept at once: a crash later in the run must not bring them back.
                           saveSession(m_game);
                           fillPlayerList();
                       });
}

void PlayersDialog::retranslate()
{
    setWindowTitle(catalogueOf(m_game.settings()).translate("PlayersDialog", "Enter your name"));
    m_removeButton->setText(
        catalogueOf(m_game.settings()).translate("PlayersDialog", "Remove selected users"));
    applyFloorWidths(this);
}

void PlayersDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace tw
