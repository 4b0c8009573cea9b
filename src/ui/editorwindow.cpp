// SPDX-License-Identifier: GPL-3.0-or-later
// The field editor and network options window.
#include "editorwindow.h"

#include "addressbox.h"
#include "compactbutton.h"
#include "match/gamestate.h"
#include "pictures.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace tw {

namespace {

// The space between two controls of the window.
constexpr int Gap = 3;

} // namespace

EditorWindow::EditorWindow(GameState &game, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_game(game)
{
    setObjectName(QStringLiteral("EditorWindow"));
    const Pictures &pictures = Pictures::get();

    m_shipTypeLabel = make<SunkenLabel>(this, "shipTypeLabel");
    m_previousShipTypeButton = makeArrowButton(this, "previousShipTypeButton", pictures.arrowLeft);
    m_nextShipTypeButton = makeArrowButton(this, "nextShipTypeButton", pictures.arrowRight);
    m_rotateLabel = make<SunkenLabel>(this, "rotateLabel");
    // The other arrows take the pictures of the first two.
    m_rotateLeftButton = makeArrowButton(this, "rotateLeftButton", pictures.arrowLeft);
    m_rotateRightButton = makeArrowButton(this, "rotateRightButton", pictures.arrowRight);

    m_sampleFrame = make<QGroupBox>(this, "sampleFrame");
    m_sampleView = make<BoardView>(m_sampleFrame, "sampleView");
    m_sampleView->setBoard(m_game, BoardView::Role::ShipSample);

    m_clearButton = make<CompactButton>(this, "clearButton");
    m_generateButton = make<CompactButton>(this, "generateButton");
    m_areaSizeLabel = make<SunkenLabel>(this, "areaSizeLabel");
    m_areaSizeEdit = make<QLineEdit>(this, "areaSizeEdit");
    m_smallerAreaButton = makeArrowButton(this, "smallerAreaButton", pictures.arrowLeft);
    m_largerAreaButton = makeArrowButton(this, "largerAreaButton", pictures.arrowRight);
    m_changeAreaButton = make<CompactButton>(this, "changeAreaButton");
    m_saveLogCheck = make<QCheckBox>(this, "saveLogCheck");

    m_networkGroup = make<QGroupBox>(this, "networkGroup");
    m_addressLabel = make<SunkenLabel>(m_networkGroup, "addressLabel");
    m_addressLabel->setText(QStringLiteral("IP"));
    m_addressEdit = make<QLineEdit>(m_networkGroup, "addressEdit");
    m_hostLabel = make<SunkenLabel>(m_networkGroup, "hostLabel");
    m_hostEdit = make<QLineEdit>(m_networkGroup, "hostEdit");
    m_portLabel = make<SunkenLabel>(m_networkGroup, "portLabel");
    m_portEdit = make<QLineEdit>(m_networkGroup, "portEdit");
    m_connectButton = make<CompactButton>(m_networkGroup, "connectButton");
    // Cyrillic letters, as the button has always read.
    m_connectButton->setText(QStringLiteral("\u041e\u043a!"));
    m_disconnectButton = make<CompactButton>(m_networkGroup, "disconnectButton");
    m_disconnectButton->setText(QStringLiteral("No!"));
    m_connectionLamp = make<Lamp>(m_networkGroup, "connectionLamp");
    m_connectionLamp->setBrushColor(Qt::black);
    m_connectionLamp->setPen(Qt::darkCyan, 5);
    m_networkStatusLabel = make<SunkenLabel>(m_networkGroup, "networkStatusLabel");
    m_ownAddressLabel = make<SunkenLabel>(m_networkGroup, "ownAddressLabel");
    m_portMappingCheck = make<QCheckBox>(m_networkGroup, "portMappingCheck");
    m_copyAddressButton = make<CompactButton>(m_networkGroup, "copyAddressButton");
    m_copyAddressButton->setEnabled(false);
    setTabOrder(m_addressEdit, m_hostEdit);
    setTabOrder(m_hostEdit, m_portEdit);

    for (QLineEdit *edit : {m_areaSizeEdit, m_addressEdit, m_portEdit, m_hostEdit})
        edit->setTextMargins(0, 0, 0, 0);
    layOut();

    connect(m_previousShipTypeButton, &QToolButton::clicked, this, [this] { stepShipType(false); });
    connect(m_nextShipTypeButton, &QToolButton::clicked, this, [this] { stepShipType(true); });
    connect(m_rotateLeftButton, &QToolButton::clicked, this, [this] { stepRotation(false); });
    connect(m_rotateRightButton, &QToolButton::clicked, this, [this] { stepRotation(true); });
    connect(m_smallerAreaButton, &QToolButton::clicked, this, [this] { stepAreaSize(false); });
    connect(m_largerAreaButton, &QToolButton::clicked, this, [this] { stepAreaSize(true); });
    connect(m_clearButton, &QPushButton::clicked, this, &EditorWindow::fleetCleared);
    connect(m_generateButton, &QPushButton::clicked, this, &EditorWindow::generateRequested);
    connect(m_changeAreaButton, &QPushButton::clicked, this, [this] {
        const BoardState &b = m_game.boards();
        if (b.pendingAreaSize != b.areaSize)
            emit areaSizeChosen(b.pendingAreaSize);
    });
    connect(m_areaSizeEdit, &QLineEdit::textChanged, this, &EditorWindow::onAreaSizeEdited);
    connect(m_saveLogCheck, &QCheckBox::clicked, this, &EditorWindow::onSaveLogToggled);
    connect(m_connectButton, &QPushButton::clicked, this, &EditorWindow::connectRequested);
    for (QLineEdit *edit : {m_addressEdit, m_hostEdit, m_portEdit})
        connect(edit, &QLineEdit::textEdited, this, &EditorWindow::peerInputEdited);
    connect(m_disconnectButton, &QPushButton::clicked, this, &EditorWindow::disconnectRequested);
    connect(m_portMappingCheck, &QCheckBox::clicked, this, &EditorWindow::portMappingToggled);
    connect(m_copyAddressButton, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_ownAddress); });
}

void EditorWindow::layOut()
{
    // The lengths are those of the window as first drawn for an 11 pixel
    // face (see fontScaled()); every caption may widen its control, and the
    // window follows its layout's size.
    setRowSize(m_shipTypeLabel, 85);
    setRowSize(m_rotateLabel, 85);
    setRowSize(m_clearButton, 89);
    setRowSize(m_generateButton, 153);
    setRowSize(m_areaSizeLabel, 105);
    // Two digits.
    m_areaSizeEdit->setFixedSize(fontScaled(m_areaSizeEdit, 25), rowHeight(m_areaSizeEdit));
    setRowSize(m_changeAreaButton, 73);
    setRowSize(m_saveLogCheck, 0);
    for (SunkenLabel *label : {m_addressLabel, m_hostLabel, m_portLabel})
        setRowSize(label, 45);
    // A field's own wish (some 17 letters) is no measure: it gets its width
    // of the first drawing, or what the captions leave it.
    for (QLineEdit *edit : {m_addressEdit, m_hostEdit, m_portEdit})
        edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (QLineEdit *edit : {m_addressEdit, m_hostEdit, m_portEdit}) {
        edit->setMinimumWidth(fontScaled(edit, 113));
        edit->setFixedHeight(rowHeight(edit));
    }
    // The status and the address to give are news of the moment, some of it
    // long: they wrap, and the window grows downwards, not into the chat.
    for (SunkenLabel *line : {m_networkStatusLabel, m_ownAddressLabel}) {
        line->setMinimumSize(fontScaled(line, 237), rowHeight(line));
        line->setWordWrap(true);
        // A wrapped label would ask for the width of a long line.
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    setRowSize(m_portMappingCheck, 0);
    setRowSize(m_copyAddressButton, 71);
    for (QPushButton *button : {m_connectButton, m_disconnectButton}) {
        setFloorWidth(button, 33);
        button->setFixedHeight(fontScaled(button, 25));
    }
    m_connectionLamp->setFixedSize(37, 37);

    const auto row = [](std::initializer_list<QWidget *> widgets, int spacing = Gap) {
        auto *line = new QHBoxLayout;
        line->setSpacing(spacing);
        for (QWidget *widget : widgets)
            line->addWidget(widget);
        return line;
    };
    // Each pair of arrows touches; a gap parts it from its neighbours.
    QHBoxLayout *shipRow = row({m_shipTypeLabel, m_previousShipTypeButton, m_nextShipTypeButton,
                                m_rotateLabel, m_rotateLeftButton, m_rotateRightButton},
                               0);
    shipRow->insertSpacing(1, Gap);
    shipRow->insertSpacing(4, 2);
    shipRow->insertSpacing(6, Gap);
    QHBoxLayout *buttonRow = row({m_clearButton, m_generateButton});
    buttonRow->setStretch(0, 89);
    buttonRow->setStretch(1, 153);
    QHBoxLayout *areaRow = row({m_areaSizeLabel, m_areaSizeEdit, m_smallerAreaButton,
                                m_largerAreaButton, m_changeAreaButton},
                               0);
    areaRow->setStretch(0, 1);
    areaRow->setStretch(4, 1);
    areaRow->insertSpacing(1, Gap);
    areaRow->insertSpacing(3, Gap);
    areaRow->insertSpacing(6, 2);

    auto *sampleBox = new QVBoxLayout(m_sampleFrame);
    sampleBox->setContentsMargins(4, 0, 4, 4);
    sampleBox->addWidget(m_sampleView);

    auto *network = new QGridLayout(m_networkGroup);
    network->setContentsMargins(4, 0, 4, 4);
    network->setSpacing(Gap);
    auto *fields = new QGridLayout;
    fields->setSpacing(Gap);
    QWidget *labels[] = {m_addressLabel, m_hostLabel, m_portLabel};
    QWidget *edits[] = {m_addressEdit, m_hostEdit, m_portEdit};
    for (int i = 0; i < 3; ++i) {
        fields->addWidget(labels[i], i, 0);
        fields->addWidget(edits[i], i, 1);
    }
    fields->setColumnStretch(1, 1);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(Gap);
    buttons->addWidget(m_connectButton);
    buttons->addWidget(m_disconnectButton);
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->setSpacing(Gap);
    top->addLayout(fields, 1);
    top->addLayout(buttons);
    top->addWidget(m_connectionLamp, 0, Qt::AlignTop);
    network->addLayout(top, 0, 0);
    network->addWidget(m_networkStatusLabel, 1, 0);
    network->addWidget(m_ownAddressLabel, 2, 0);
    QHBoxLayout *mappingRow = row({m_portMappingCheck, m_copyAddressButton});
    mappingRow->setStretch(0, 1);
    network->addLayout(mappingRow, 3, 0);

    auto *editor = new QVBoxLayout;
    editor->setSpacing(Gap);
    editor->addLayout(shipRow);
    editor->addLayout(buttonRow);
    editor->addLayout(areaRow);
    editor->addWidget(m_saveLogCheck);
    editor->addWidget(m_networkGroup);

    auto *window = new QHBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(Gap);
    window->setSizeConstraint(QLayout::SetFixedSize);
    window->addLayout(editor);
    window->addWidget(m_sampleFrame, 0, Qt::AlignTop);
}

void EditorWindow::showOwnAddress(const QString &line, const QString &explanation,
                                  const QString &address)
{
    // Shown again at every idle tick: only a change reaches assistive
    // technology, which hears of every description set.
    m_ownAddressLabel->setText(line);
    if (m_ownAddressLabel->toolTip() != explanation) {
        m_ownAddressLabel->setToolTip(explanation);
        m_ownAddressLabel->setAccessibleDescription(explanation);
    }
    m_ownAddress = address;
    m_copyAddressButton->setEnabled(!address.isEmpty());
}

void EditorWindow::setPortMappingOn(bool on)
{
    m_portMappingCheck->setChecked(on);
}

void EditorWindow::setSaveLog(bool on)
{
    m_saveLogCheck->setChecked(on);
}

void EditorWindow::showAreaSize(int n)
{
    m_areaSizeEdit->setText(QString::number(n));
}

QString EditorWindow::address() const
{
    return m_addressEdit->text();
}

QString EditorWindow::host() const
{
    return m_hostEdit->text();
}

QString EditorWindow::port() const
{
    return m_portEdit->text();
}

void EditorWindow::setAddress(const QString &text)
{
    m_addressEdit->setText(text);
}

void EditorWindow::setHost(const QString &text)
{
    m_hostEdit->setText(text);
}

void EditorWindow::setPort(const QString &text)
{
    m_portEdit->setText(text);
}

void EditorWindow::setConnectEnabled(bool enabled)
{
    m_connectButton->setEnabled(enabled);
}

void EditorWindow::offerFoundGames(QAbstractItemModel *games)
{
    auto *addressBox = new AddressBox(m_addressEdit, games);
    connect(addressBox, &AddressBox::gameChosen, this, &EditorWindow::gameChosen);
}

QString EditorWindow::networkStatus() const
{
    return m_networkStatusLabel->text();
}

void EditorWindow::setNetworkStatus(const QString &text)
{
    m_networkStatusLabel->setText(text);
    // A failure with its reason and address may be wider than the line:
    // the whole of it is a hover away.
    const bool fits = m_networkStatusLabel->fontMetrics().horizontalAdvance(text) <=
                      m_networkStatusLabel->contentsRect().width();
    m_networkStatusLabel->setToolTip(fits ? QString() : text);
}

void EditorWindow::setLinked(bool linked)
{
    // The lamp colours of the network options: lime, or red.
    m_connectionLamp->setBrushColor(linked ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0x00, 0x00));
}

void EditorWindow::updateAccessibleTexts()
{
    const auto name = [](QWidget *widget, const QString &text) {
        if (widget->accessibleName() != text)
            widget->setAccessibleName(text);
    };
    const Settings &s = m_game.settings();
    name(m_previousShipTypeButton, catalogueOf(s).translate("EditorWindow", "Previous ship type"));
    name(m_nextShipTypeButton, catalogueOf(s).translate("EditorWindow", "Next ship type"));
    name(m_rotateLeftButton, catalogueOf(s).translate("EditorWindow", "Rotate anticlockwise"));
    name(m_rotateRightButton, catalogueOf(s).translate("EditorWindow", "Rotate clockwise"));
    name(m_smallerAreaButton, catalogueOf(s).translate("EditorWindow", "Smaller area"));
    name(m_largerAreaButton, catalogueOf(s).translate("EditorWindow", "Larger area"));
    name(m_areaSizeEdit, m_areaSizeLabel->text());
    name(m_sampleView, m_sampleFrame->title().trimmed());
    name(m_addressEdit, m_addressLabel->text());
    name(m_hostEdit, m_hostLabel->text());
    name(m_portEdit, m_portLabel->text());
}

void EditorWindow::repaintSample()
{
    m_sampleView->repaintBoard();
}

void EditorWindow::stepShipType(bool up)
{
    BoardState &b = m_game.boards();
    int type = b.selectedShipType + (up ? 1 : -1);
    if (type < 1)
        type = ShipTypeCount;
    if (type > ShipTypeCount)
        type = 1;
    b.selectedShipType = static_cast<std::uint8_t>(type);
    repaintSample();
}

void EditorWindow::stepRotation(bool on)
{
    BoardState &b = m_game.boards();
    int turn = b.rotation + (on ? 1 : -1);
    if (turn < 0)
        turn = 3;
    if (turn > 3)
        turn = 0;
    b.rotation = static_cast<std::int8_t>(turn);
    repaintSample();
}

void EditorWindow::stepAreaSize(bool up)
{
    BoardState &b = m_game.boards();
    int size = b.pendingAreaSize + (up ? 1 : -1);
    if (size < MinAreaSize)
        size = MaxAreaSize;
    if (size > MaxAreaSize)
        size = MinAreaSize;
    b.pendingAreaSize = static_cast<std::uint8_t>(size);
    m_areaSizeEdit->setText(QString::number(size));
}

void EditorWindow::onAreaSizeEdited(const QString &text)
{
    bool isNumber = false;
    const double value = text.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return;
    const double rounded = std::nearbyint(value); // a half goes to the even neighbour
    if (rounded < MinAreaSize || rounded > MaxAreaSize)
        return;
    const int size = static_cast<int>(rounded);
    m_game.boards().pendingAreaSize = static_cast<std::uint8_t>(size);
    if (text != QString::number(size))
        m_areaSizeEdit->setText(QString::number(size));
}

void EditorWindow::onSaveLogToggled()
{
    m_game.settings().saveLog = m_saveLogCheck->isChecked();
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void EditorWindow::retranslate()
{
    const Catalogue &texts = catalogueOf(m_game.settings());
    setWindowTitle(texts.translate("EditorWindow", "Area editor and network options"));
    m_shipTypeLabel->setText(texts.translate("EditorWindow", "Ship type"));
    m_rotateLabel->setText(texts.translate("EditorWindow", "Rotate"));
    m_areaSizeLabel->setText(texts.translate("EditorWindow", "Area size"));
    //: The label of the peer's host name field.
    m_hostLabel->setText(texts.translate("EditorWindow", "Host"));
    m_portLabel->setText(texts.translate("EditorWindow", "Port"));
    m_clearButton->setText(texts.translate("EditorWindow", "Clear"));
    m_generateButton->setText(texts.translate("EditorWindow", "Generate"));
    m_changeAreaButton->setText(texts.translate("EditorWindow", "Change"));
    m_sampleFrame->setTitle(u' ' + texts.translate("EditorWindow", "Sample") + u' ');
    m_networkGroup->setTitle(u' ' + texts.translate("EditorWindow", "Network game") + u' ');
    m_portMappingCheck->setText(texts.translate("EditorWindow", "Open the port on the router"));
    m_copyAddressButton->setText(texts.translate("EditorWindow", "Copy"));
    m_saveLogCheck->setText(texts.translate("EditorWindow", "Save game log to TWLog.txt"));
    applyFloorWidths(this);
}

void EditorWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace tw
