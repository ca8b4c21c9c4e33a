#include "Unit1.h"

#include "Unit3.h"
#include "focus_ring_button.h"
#include "keyboard.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <map>

using compteur::Button;
using compteur::Counter;

namespace {

// The standard 16-colour palette's colours that the design names.
const QColor kNavy(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kLime(0, 255, 0);
const QColor kAqua(0, 255, 255);
const QColor kRed(255, 0, 0);

constexpr char kSansSerif[] = "MS Sans Serif";

struct LabelDesc {
    const char* name;
    QRect rect;
    const char* caption;
    QColor colour;
};

// Column headings, in "MS Sans Serif" 11 px.
const LabelDesc kHeadings[] = {
    {"Milliards", {73, 17, 34, 13}, "Millions", kYellow},
    {"Label1", {157, 17, 21, 13}, "Mille", kLime},
    {"Label2", {216, 17, 67, 13}, "Unités simples", kAqua},
    {"Label3", {59, 34, 6, 13}, "c", kYellow},
    {"Label4", {83, 34, 6, 13}, "d", kYellow},
    {"Label5", {107, 34, 6, 13}, "u", kYellow},
    {"Label6", {139, 34, 6, 13}, "c", kLime},
    {"Label7", {164, 34, 6, 13}, "d", kLime},
    {"Label8", {187, 34, 6, 13}, "u", kLime},
    {"Label9", {220, 34, 6, 13}, "c", kAqua},
    {"Label10", {243, 34, 6, 13}, "d", kAqua},
    {"Label11", {267, 34, 6, 13}, "u", kAqua},
};

// Digit cells by position 1 to 9, all at top 56, 7 x 24, bold 21 px, with the
// column's name that a screen reader says.
struct CellDesc {
    const char* name;
    int left;
    QColor colour;
    const char* column;
};
const CellDesc kCells[compteur::kCellCount] = {
    {"Unites", 264, kAqua, "unités"},
    {"Dizaines", 240, kAqua, "dizaines"},
    {"Centaines", 216, kAqua, "centaines"},
    {"Udemille", 184, kLime, "unités de mille"},
    {"Ddemille", 160, kLime, "dizaines de mille"},
    {"Cdemille", 136, kLime, "centaines de mille"},
    {"Udemillions", 104, kYellow, "unités de millions"},
    {"Ddemillions", 80, kYellow, "dizaines de millions"},
    {"Cdemillions", 56, kYellow, "centaines de millions"},
};

// The buttons in tab order, with the keys that press them without Alt ('\r'
// is Return and Enter; see keyCharacter).
struct ButtonDesc {
    const char* name;
    const char* caption;
    QRect rect;
    Button button;
    void (Counter::*handler)();
    const char* keys;
};
const ButtonDesc kButtons[compteur::kButtonCount] = {
    {"Ajouter", "&Ajouter 1", {296, 241, 113, 33}, Button::Ajouter, &Counter::AjouterClick, "a+"},
    {"sept", "&7", {56, 96, 33, 33}, Button::sept, &Counter::septClick, "7"},
    {"huit", "&8", {112, 96, 33, 33}, Button::huit, &Counter::huitClick, "8"},
    {"un", "&1", {56, 192, 33, 33}, Button::un, &Counter::unClick, "1"},
    {"deux", "&2", {112, 192, 33, 33}, Button::deux, &Counter::deuxClick, "2"},
    {"neuf", "&9", {168, 96, 33, 33}, Button::neuf, &Counter::neufClick, "9"},
    {"cinq", "&5", {111, 145, 33, 33}, Button::cinq, &Counter::cinqClick, "5"},
    {"six", "&6", {168, 144, 33, 33}, Button::six, &Counter::sixClick, "6"},
    {"quatre", "&4", {56, 143, 33, 33}, Button::quatre, &Counter::quatreClick, "4"},
    {"trois", "&3", {168, 192, 33, 33}, Button::trois, &Counter::troisClick, "3"},
    {"zero", "&0", {56, 240, 33, 33}, Button::zero, &Counter::zeroClick, "0"},
    {"Raz", "&Entrer un nombre", {297, 48, 112, 33}, Button::Raz, &Counter::RazClick, "e"},
    {"Suivant", "Nombre qui &suit", {296, 144, 113, 33}, Button::Suivant, &Counter::SuivantClick, "s"},
    {"Precedent", "Nombre qui &précède", {296, 96, 113, 33}, Button::Precedent,
     &Counter::PrecedentClick, "p"},
    {"Valider", "&Valider", {112, 240, 90, 33}, Button::Valider, &Counter::ValiderClick, "v\r"},
    {"Retrancher", "&Retrancher 1", {296, 193, 113, 33}, Button::Retrancher,
     &Counter::RetrancherClick, "r-"},
};

bool enabledAtStart(Button button)
{
    return button == Button::Raz || button >= Button::Suivant;
}

QFont designFont(const char* family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int kWindowFontPixels = 11;
constexpr QSize kMonogramSize(32, 32);

} // namespace

void initialiserApplication()
{
    // The pictures are compiled into a static library: register them by hand.
    Q_INIT_RESOURCE(numerilo);
    // Not the display name: Qt would append it to every window title.
    QApplication::setApplicationName(kTitreApplication);
    QApplication::setWindowIcon(artwork(QStringLiteral("icone")));
    QFont::insertSubstitutions(kSansSerif, {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("Rockwell", {"Roboto Slab", "DejaVu Serif"});
}

QIcon artwork(const QString& name)
{
    // Qt finds the @2x file by itself only on a high-density screen; icons
    // rendered larger need it everywhere.
    QIcon icon;
    icon.addFile(QStringLiteral(":/%1.xpm").arg(name));
    icon.addFile(QStringLiteral(":/%1@2x.xpm").arg(name));
    return icon;
}

void NavyWindow::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), kNavy);
}

TCompteur::TCompteur(QWidget* parent) : NavyWindow(parent)
{
    setObjectName("Compteur");
    setWindowTitle(QString("Numerilo (Compteur) (%1, %2)")
                       .arg(QString::fromUtf8(kAuteur), QString::fromUtf8(kMoisDeSortie)));
    // The frame's corner goes where the design puts the window.
    move(197, 120);
    resize(kDesignSize);
    const QFont sansSerif = designFont(kSansSerif, kWindowFontPixels);
    const QFont digitFont = designFont(kSansSerif, 21, true);
    setFont(sansSerif);

    // One palette for each text colour, shared by the labels of that colour.
    // Marked as wholly their own, the labels take it as it is instead of
    // merging it with the window's, which is most of a label's construction.
    std::map<QRgb, QPalette> palettes;
    auto addLabel = [this, &palettes](const char* name, QRect rect, QColor colour,
                                      const QFont& font) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        auto [it, added] = palettes.try_emplace(colour.rgb(), palette());
        if (added) {
            it->second.setColor(QPalette::WindowText, colour);
            it->second.setResolveMask(~QPalette::ResolveMask(0));
        }
        label->setPalette(it->second);
        // Labels in the window's own font inherit it, which costs nothing.
        const bool ownFont = font != this->font();
        if (ownFont)
            label->setFont(font);
        label->setGeometry(rect);
        label->setMinimumSize(rect.size());
        places_.push_back({label, rect, ownFont ? font.pixelSize() : 0, true});
        return label;
    };
    for (const LabelDesc& d : kHeadings) {
        QLabel* label = addLabel(d.name, d.rect, d.colour, sansSerif);
        label->setText(QString::fromUtf8(d.caption));
        fitToText(label);
    }
    for (int p = 1; p <= compteur::kCellCount; ++p) {
        const CellDesc& d = kCells[p - 1];
        QLabel* cell = addLabel(d.name, QRect(d.left, 56, 7, 24), d.colour, digitFont);
        cell->setAccessibleName(QString::fromUtf8(d.column));
        cell->setAccessibleDescription(QStringLiteral("vide"));
        cells_[static_cast<std::size_t>(p)] = cell;
    }
    describeNumber();
    messagevalid = addLabel("messagevalid", QRect(46, 289, 3, 15), kRed,
                            designFont("Rockwell", 13, true));

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(404, 299, 33, 34);
    Image1->setAccessibleName(QStringLiteral("Auteur"));
    showMonogram();
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    places_.push_back({Image1, Image1->geometry(), 0, false});

    QWidget* previous = nullptr;
    for (const ButtonDesc& d : kButtons) {
        auto* button = new FocusRingButton(QString::fromUtf8(d.caption), this);
        button->setObjectName(d.name);
        button->setGeometry(d.rect);
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
        button->setEnabled(enabledAtStart(d.button));
        connect(button, &QPushButton::clicked, this, [this, d] {
            (this->*d.handler)();
            describeNumber();
            // A validated number is stepped next: the focus goes back to the
            // first counting button, where it stood at start.
            QPushButton* ajouter = buttons_[static_cast<std::size_t>(Button::Ajouter)];
            if (d.button == Button::Valider && ajouter->isEnabled())
                ajouter->setFocus();
        });
        buttons_[static_cast<std::size_t>(d.button)] = button;
        places_.push_back({button, d.rect, 0, false});
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    buttons_[static_cast<std::size_t>(Button::Ajouter)]->setFocus();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Aide1 = PopupMenu1->addAction("Aide");
    Aide1->setObjectName("Aide1");
    Aide1->setShortcut(Qt::Key_F1);
    Aide1->setShortcutContext(Qt::WindowShortcut);
    // Also an action of the window itself, so F1 works with the menu closed.
    addAction(Aide1);
    connect(Aide1, &QAction::triggered, this, &TCompteur::Aide1Click);

    // Full screen, for the classroom board.
    auto* pleinEcran = new QAction(this);
    pleinEcran->setObjectName("PleinEcran");
    pleinEcran->setShortcut(Qt::Key_F11);
    pleinEcran->setShortcutContext(Qt::WindowShortcut);
    addAction(pleinEcran);
    connect(pleinEcran, &QAction::triggered, this, [this] {
        setWindowState(windowState() ^ Qt::WindowFullScreen);
    });

    // Below half the design the panel would no longer shrink with the window.
    setMinimumSize(kDesignSize / 2);
}

void TCompteur::resizeEvent(QResizeEvent* event)
{
    NavyWindow::resizeEvent(event);
    layoutPanel();
}

// Scales the whole panel uniformly to the window, positions, sizes and fonts
// alike, centred on the navy ground. At the design size every control stands
// exactly where the design puts it.
void TCompteur::layoutPanel()
{
    const double scale = std::max(0.5, std::min(width() / double(kDesignSize.width()),
                                                height() / double(kDesignSize.height())));
    const QPointF origin((width() - kDesignSize.width() * scale) / 2,
                         (height() - kDesignSize.height() * scale) / 2);
    const QPoint roundedOrigin = origin.toPoint();
    if (scale == scale_ && roundedOrigin == origin_)
        return;
    scale_ = scale;
    origin_ = roundedOrigin;

    auto scaled = [scale](int length) { return qRound(length * scale); };
    auto scaledRect = [&](const QRect& r) {
        return QRect(qRound(origin.x() + r.x() * scale), qRound(origin.y() + r.y() * scale),
                     scaled(r.width()), scaled(r.height()));
    };
    // Buttons and headings take the window's font.
    QFont windowFont = font();
    windowFont.setPixelSize(std::max(1, scaled(kWindowFontPixels)));
    setFont(windowFont);
    for (const DesignPlace& place : places_) {
        const QRect rect = scaledRect(place.rect);
        if (place.fontPixels > 0) {
            QFont own = place.widget->font();
            own.setPixelSize(std::max(1, scaled(place.fontPixels)));
            place.widget->setFont(own);
        }
        if (place.growsWithText) {
            auto* label = static_cast<QLabel*>(place.widget);
            label->setMinimumSize(rect.size());
            label->move(rect.topLeft());
            fitToText(label);
        } else {
            place.widget->setGeometry(rect);
        }
    }
    showMonogram();
}

// The monogram drawn for the picture's size and the screen's pixel density:
// the 2x artwork is used where it is sharper than the 1x scaled up. Kept in
// the pixmap cache, since reading the artwork costs more than the rest of
// the window's construction.
void TCompteur::showMonogram()
{
    const QSize size(qRound(kMonogramSize.width() * scale_),
                     qRound(kMonogramSize.height() * scale_));
    const qreal density = devicePixelRatio();
    const QString key = QStringLiteral("numerilo/monogramme/%1x%2@%3")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(density);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = artwork(QStringLiteral("monogramme")).pixmap(size, density);
        if (picture.deviceIndependentSize().toSize() != size) {
            picture = picture.scaled(size * density, Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation);
            picture.setDevicePixelRatio(density);
        }
        QPixmapCache::insert(key, picture);
    }
    Image1->setPixmap(picture);
}

// The whole number as a sentence, for screen readers.
void TCompteur::describeNumber()
{
    QString digits;
    for (int p = compteur::kCellCount; p >= 1; --p)
        digits += cells_[static_cast<std::size_t>(p)]->text();
    if (digits.isEmpty()) {
        setAccessibleDescription(QStringLiteral("Aucun nombre affiché"));
        return;
    }
    // Groups of three from the right, as the number is read aloud.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    setAccessibleDescription(QStringLiteral("Nombre affiché : ") + digits);
}

// The button that a key presses, from the keys listed in the button table.
QPushButton* TCompteur::buttonForKey(char key) const
{
    if (key == 0)
        return nullptr;
    for (const ButtonDesc& d : kButtons) {
        if (std::string_view(d.keys).find(key) != std::string_view::npos)
            return buttons_[static_cast<std::size_t>(d.button)];
    }
    return nullptr;
}

void TCompteur::keyPressEvent(QKeyEvent* event)
{
    QPushButton* button = buttonForKey(keyCharacter(*event));
    if (!button) {
        NavyWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    // Each press, auto-repeated ones included, is one click, made now and in
    // order; click() does nothing on a disabled button. While a pop-up is
    // open its keys are its own, even one sent straight to the panel.
    if (!QApplication::activeModalWidget())
        button->click();
}

void TCompteur::fitToText(QLabel* label)
{
    // Empty, a label keeps its design size; with text it grows to show it
    // whole. Every label here holds one line, so the font's metrics are enough
    // (and much cheaper than QLabel::sizeHint).
    const QSize design = label->minimumSize();
    const QString text = label->text();
    if (text.isEmpty()) {
        label->resize(design);
        return;
    }
    const QFontMetrics metrics = label->fontMetrics();
    label->resize(QSize(metrics.horizontalAdvance(text), metrics.height()).expandedTo(design));
}

std::string TCompteur::cellText(int position) const
{
    return cells_.at(static_cast<std::size_t>(position))->text().toStdString();
}

void TCompteur::setCellText(int position, std::string_view text)
{
    QLabel* cell = cells_.at(static_cast<std::size_t>(position));
    const QString digit = fromUtf8(text);
    cell->setText(digit);
    cell->setAccessibleDescription(digit.isEmpty() ? QStringLiteral("vide") : digit);
    fitToText(cell);
}

void TCompteur::setMessageLine(std::string_view text)
{
    messagevalid->setText(fromUtf8(text));
    fitToText(messagevalid);
    // A screen reader says a new message at once, wherever the focus is.
    if (!text.empty()) {
        QAccessibleEvent alert(messagevalid, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void TCompteur::setButtonEnabled(Button button, bool enabled)
{
    buttons_.at(static_cast<std::size_t>(button))->setEnabled(enabled);
}

void TCompteur::showPopup(std::string_view text)
{
    // No parent: the box is centred on the screen, not on the window.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), fromUtf8(text),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // A plain "OK", without the picture some desktop styles put on it.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void TCompteur::Image1Click()
{
    if (!Form3)
        return;
    Form3->show();
    Form3->raise();
    Form3->activateWindow();
}

QString fichierAide()
{
    const QString name = QStringLiteral("Numerilo.txt");
    const QDir programDir(QApplication::applicationDirPath());
    // The current folder first; started from a desktop menu that is the
    // user's home, so the copy beside the program comes next, then the
    // installed one.
    for (const QString& folder : {QDir::currentPath(), programDir.path(),
                                  programDir.filePath(QStringLiteral(NUMERILO_DATA_FROM_BIN))}) {
        const QFileInfo help(QDir(folder), name);
        if (help.isFile() && help.isReadable())
            return help.absoluteFilePath();
    }
    return {};
}

void TCompteur::Aide1Click()
{
    const QString help = fichierAide();
    if (!help.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(help));
}

bool TCompteur::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Image1Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TCompteur::contextMenuEvent(QContextMenuEvent* event)
{
    PopupMenu1->popup(event->globalPos());
}
