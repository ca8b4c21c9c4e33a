// SPDX-License-Identifier: GPL-3.0-or-later
// The least a program with the same controls can do at start-up: a plain
// window with as many labels and buttons, the same texts, places and fonts
// (the same look-alikes of the design's families), but no colours, pictures,
// menu, keyboard or logic, and a hidden second window; shown and painted
// once, then exit.
#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

struct Control {
    const char* text;
    QRect rect;
    int font = 0; // 0 the window's, 1 the digits', 2 the message line's
};

const Control kLabels[] = {
    {"Millions", {73, 17, 34, 13}}, {"Mille", {157, 17, 21, 13}}, {"Unités simples", {216, 17, 67, 13}},
    {"c", {59, 34, 6, 13}},  {"d", {83, 34, 6, 13}},  {"u", {107, 34, 6, 13}},
    {"c", {139, 34, 6, 13}}, {"d", {164, 34, 6, 13}}, {"u", {187, 34, 6, 13}},
    {"c", {220, 34, 6, 13}}, {"d", {243, 34, 6, 13}}, {"u", {267, 34, 6, 13}},
    {"", {264, 56, 7, 24}, 1},  {"", {240, 56, 7, 24}, 1},  {"", {216, 56, 7, 24}, 1},
    {"", {184, 56, 7, 24}, 1},  {"", {160, 56, 7, 24}, 1},  {"", {136, 56, 7, 24}, 1},
    {"", {104, 56, 7, 24}, 1},  {"", {80, 56, 7, 24}, 1},   {"", {56, 56, 7, 24}, 1},
    {"", {46, 289, 3, 15}, 2},  {"", {404, 299, 33, 34}},
};

const Control kButtons[] = {
    {"&Ajouter 1", {296, 241, 113, 33}}, {"&7", {56, 96, 33, 33}},   {"&8", {112, 96, 33, 33}},
    {"&1", {56, 192, 33, 33}},           {"&2", {112, 192, 33, 33}}, {"&9", {168, 96, 33, 33}},
    {"&5", {111, 145, 33, 33}},          {"&6", {168, 144, 33, 33}}, {"&4", {56, 143, 33, 33}},
    {"&3", {168, 192, 33, 33}},          {"&0", {56, 240, 33, 33}},
    {"&Entrer un nombre", {297, 48, 112, 33}}, {"Nombre qui &suit", {296, 144, 113, 33}},
    {"Nombre qui &précède", {296, 96, 113, 33}}, {"&Valider", {112, 240, 90, 33}},
    {"&Retrancher 1", {296, 193, 113, 33}},
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("Rockwell", {"Roboto Slab", "DejaVu Serif"});
    QFont fonts[3] = {QFont("MS Sans Serif"), QFont("MS Sans Serif"), QFont("Rockwell")};
    fonts[0].setPixelSize(11);
    fonts[1].setPixelSize(21);
    fonts[1].setBold(true);
    fonts[2].setPixelSize(13);
    fonts[2].setBold(true);
    QWidget main;
    main.resize(444, 339);
    main.setFont(fonts[0]);
    for (const Control& c : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(c.text), &main);
        label->setGeometry(c.rect);
        if (c.font)
            label->setFont(fonts[c.font]);
    }
    for (const Control& c : kButtons)
        (new QPushButton(QString::fromUtf8(c.text), &main))->setGeometry(c.rect);
    QWidget second;
    second.resize(191, 181);
    second.setFont(fonts[0]);
    (new QLabel(QString::fromUtf8("©"), &second))->setGeometry(32, 35, 11, 20);
    (new QLabel(QString::fromUtf8("L'équipe Numerilo\ndécembre 2026"), &second))->setGeometry(49, 38, 114, 26);
    (new QPushButton("&Retour", &second))->setGeometry(58, 109, 75, 25);
    main.show();
    main.repaint();
    QApplication::processEvents();
    return 0;
}
