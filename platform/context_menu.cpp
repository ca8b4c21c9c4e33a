// SPDX-License-Identifier: GPL-3.0-or-later
#include "context_menu.h"

#include <QApplication>
#include <QMenu>

ContextMenu::ContextMenu(QWidget* window)
    : QObject(window), window_(window), font_(QApplication::font("QMenu"))
{
}

void ContextMenu::addPart(std::function<void(QMenu*)> fill)
{
    parts_.push_back(std::move(fill));
}

QMenu* ContextMenu::menu()
{
    if (menu_)
        return menu_;
    menu_ = new QMenu(window_);
    menu_->setObjectName("PopupMenu1");
    menu_->setFont(font_);
    for (const std::function<void(QMenu*)>& fill : parts_)
        fill(menu_);
    return menu_;
}

void ContextMenu::popup(QPoint at)
{
    menu()->popup(at);
}

void ContextMenu::setFont(const QFont& font)
{
    font_ = font;
    if (menu_)
        menu_->setFont(font_);
}
