// SPDX-License-Identifier: GPL-3.0-or-later
#include "qui_s_entraine.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Letters compared as a pupil types them: "e" finds "Émile".
QString folded(const QString& text)
{
    QString plain;
    for (QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c.toLower();
    }
    return plain;
}

// What the window manager's frame and title take around a window, about.
constexpr QSize kFrame(32, 64);

} // namespace

QuiSEntraine::QuiSEntraine(const QStringList& eleves, double scale, QWidget* parent)
    : QDialog(parent), scroll_(new QScrollArea(this))
{
    setObjectName("QuiSEntraine");
    setWindowTitle(QString::fromUtf8("Qui s'entraîne ?"));
    QFont large = font();
    large.setPixelSize(qRound(18 * scale));
    setFont(large);
    auto* question = new QLabel(QString::fromUtf8("Qui s'entraîne ?"), this);
    const QSize buttonSize = QSize(160, 48) * scale;

    // In the window from the start, for Tab to go through the names first.
    auto* names = new QWidget;
    scroll_->setWidget(names);
    auto* grid = new QGridLayout(names);
    grid->setContentsMargins(0, 0, 0, 0);
    int widest = buttonSize.width();
    for (const QString& nom : eleves) {
        // "&" shown as typed, not taken for a shortcut's letter.
        auto* b = new QPushButton(QString(nom).replace(QLatin1Char('&'), QStringLiteral("&&")), names);
        b->setObjectName(QStringLiteral("eleve_") + nom);
        b->setMinimumSize(buttonSize);
        widest = std::max(widest, b->sizeHint().width());
        connect(b, &QPushButton::clicked, this, [this, nom] { choose(nom); });
        eleves_.push_back({nom, b});
    }
    // After the names, as Tab goes.
    sansNom_ = new QPushButton(QStringLiteral("Sans nom"), this);
    sansNom_->setObjectName(QStringLiteral("SansNom"));
    sansNom_->setMinimumSize(buttonSize);
    connect(sansNom_, &QPushButton::clicked, this, [this] { choose(QString()); });

    // As many columns as make the grid about square, as the screen's width
    // allows; the rows scroll past its height.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen->availableGeometry().size() - kFrame;
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    const int margins = 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int square = static_cast<int>(std::ceil(std::sqrt(eleves.size() + 1.0)));
    const int columns = std::clamp((room.width() - margins - bar) / (widest + spacing), 1, std::max(1, square));
    for (std::size_t i = 0; i < eleves_.size(); ++i)
        grid->addWidget(eleves_[i].bouton, static_cast<int>(i) / columns, static_cast<int>(i) % columns);

    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    const QSize need = names->sizeHint();
    const int besides = question->sizeHint().height() + sansNom_->sizeHint().height() + margins + 2 * spacing;
    const int height = std::min(need.height(), room.height() - besides);
    scroll_->setMinimumSize(std::min(need.width() + (height < need.height() ? bar : 0), room.width() - margins),
                            height);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(scroll_, 1);
    layout->addWidget(sansNom_, 0, Qt::AlignLeft);
    setMaximumSize(room);

    // No default button, and no name has the focus: Entrée alone chooses
    // nobody. The buttons' keys come here first, to be typed.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

void QuiSEntraine::choose(const QString& eleve)
{
    choisi_ = eleve;
    accept();
}

bool QuiSEntraine::typed(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The name the letters or Tab went to; none at first.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()))
            b->click();
        return true;
    }
    const QString text = event->text();
    const bool character = text.size() == 1 && text[0].isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // A space inside a name ("Léa M."), else the focused button's own key.
    if (!character || (text == QStringLiteral(" ") && typed_.isEmpty()))
        return false;
    typed_ += text;
    // The first name the characters typed so far begin; else the last one
    // alone starts again.
    for (const QString& prefix : {folded(typed_), folded(text)}) {
        for (const Eleve& eleve : eleves_) {
            if (folded(eleve.nom).startsWith(prefix)) {
                eleve.bouton->setFocus();
                scroll_->ensureWidgetVisible(eleve.bouton);
                typed_ = prefix == folded(typed_) ? typed_ : text;
                return true;
            }
        }
    }
    typed_.clear();
    return true;
}

void QuiSEntraine::keyPressEvent(QKeyEvent* event)
{
    if (!typed(event))
        QDialog::keyPressEvent(event);
}

bool QuiSEntraine::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && typed(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

std::optional<QString> demanderQuiSEntraine(const QStringList& eleves, double scale, QWidget* parent)
{
    QuiSEntraine dialog(eleves, scale, parent);
    dialog.exec();
    return dialog.choisi();
}
