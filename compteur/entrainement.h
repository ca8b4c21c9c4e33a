// SPDX-License-Identifier: GPL-3.0-or-later
// A series of questions as a pupil works through it, on the counter's own
// keys: what "Entrer un nombre", a digit and "Valider" mean at each moment,
// the question's number, the score. Written in digits, dictated and calculations are
// answered in the cells; "chiffre des, nombre de" keeps its number fixed in
// the cells and takes the answer in a field of its own; "Écrire en lettres"
// too, its answer a text typed in the window's field and judged by
// repondre(). Decimal questions
// need the counter in decimal mode: answers are keyed with the comma and read
// in thousandths.
#pragma once

#include "compteur/counter.h"
#include "compteur/ecriture_en_lettres.h"
#include "compteur/exercices.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compteur {

// Shows `n` in the cells, fixed, as if keyed and validated; in decimal mode
// `n` is in thousandths and keyed as the class writes it (45 200 as 45,2).
void montrerFixe(Counter& compteur, std::int64_t n);

class Entrainement {
public:
    enum class Etape {
        Reponse, // a question waits for its answer
        Verdict, // answered; Valider (Enter) or "Entrer un nombre" asks the next
        Score,   // the last answered: the score holds the panel until a new
                 // series (Valider or "Entrer un nombre") or a stop
        Arrete,  // stopped: the partial score holds the panel as the score does
    };
    // What a press did, for the window to show and say.
    enum class Evenement {
        Rien,         // the counter's own press, or nothing
        Question,     // a new question is shown
        Saisie,       // the answer changed: its field, or the cells keyed
        Verdict,      // an answer was judged
        Score,        // the last answer was judged: the series is over
        NouvelleSerie, // asked for after the score: the same series again
        TropDeChiffres, // a digit too many was dropped: limite() says so
        SansReponse,  // Enter before any word: the message line asks for them
    };

    // Shows the first question on `compteur`, whose decimal mode is the
    // questions' and stays so until the series is over.
    Entrainement(Counter& compteur, std::vector<Question> questions);

    // A button pressed during the series, instead of the counter's handler:
    // it runs the counter's own where the press is the counter's. Effacer
    // takes back the answer's last digit, in its field or in the cells; not
    // the words typed, which their field takes back.
    Evenement appuyer(Button bouton);
    // "Écrire en lettres": the words typed, `texte` in UTF-8, judged in
    // either spelling, `orthographe` the class's; none typed, the message
    // line asks for them and nothing is judged.
    Evenement repondre(std::string_view texte, Orthographe orthographe, Region region);
    // Stops a running series. Its last verdict leaves the message line,
    // the counter's again: "Bravo !" would stay under a number nobody asked
    // about. After the score, only that.
    void arreter();

    Etape etape() const { return etape_; }
    // Whether the questions still hold the panel: counting is off.
    bool enCours() const { return etape_ == Etape::Reponse || etape_ == Etape::Verdict; }
    const Question& question() const { return questions_[index_]; }
    int numero() const { return static_cast<int>(index_) + 1; }
    int bonnes() const { return bonnes_; }
    int repondues() const { return repondues_; }
    bool derniereJuste() const { return derniereJuste_; }
    // The last answer judged, in thousandths for a decimal number; not
    // for "Écrire en lettres".
    std::int64_t derniereReponse() const { return derniereReponse_; }
    // "Chiffre des, nombre de": the answer typed so far, digits only;
    // "Écrire en lettres": the words judged, as typed.
    const std::string& saisie() const { return saisie_; }
    // "Écrire en lettres": the last words judged.
    const Jugement& jugement() const { return jugement_; }

    // The enabled flag that the series holds `bouton` to, whatever the
    // counter wants; none when the counter's own stands.
    std::optional<bool> etatImpose(Button bouton) const;

    // "Question 3 sur 10".
    std::string entete() const;
    // "2 bonnes réponses" once an answer is judged; else empty.
    std::string scoreEnCours() const;
    // "Ta réponse : 474", for "chiffre des, nombre de"; "Ta réponse : "
    // then the words once judged, for "Écrire en lettres"; else empty.
    std::string reponseAffichee() const;
    // What to do next: "Écris ta réponse, puis Valider." (after
    // limite() when a digit too many was dropped), "Entrée : question
    // suivante." or, after the score or a stop, "Entrée : une nouvelle
    // série. Échap : revenir au compteur.".
    std::string suite() const;
    // "Neuf chiffres au plus.", "Six chiffres avant la virgule au plus."
    // or "Trois décimales au plus." right after a digit too many was
    // dropped; else empty.
    const std::string& limite() const { return limite_; }
    // "Série terminée : 5 bonnes réponses sur 10." or "Exercice arrêté :
    // 3 bonnes réponses sur 4."; empty while the series runs.
    std::string bilan() const;

private:
    Evenement appui(Button bouton);
    Evenement effacer();
    void poser();
    Evenement juger(std::int64_t reponse);
    Evenement conclure(bool juste);
    // The cells hold the question's number, or a refused empty answer,
    // fixed: a digit or the comma starts the answer anew.
    bool cellulesFixees() const;

    Counter& compteur_;
    std::vector<Question> questions_;
    std::size_t index_ = 0;
    Etape etape_ = Etape::Reponse;
    int bonnes_ = 0;
    int repondues_ = 0;
    std::int64_t derniereReponse_ = -1;
    bool derniereJuste_ = false;
    Jugement jugement_;
    std::string saisie_;
    std::string limite_;
    // The cells still show the question's number, fixed.
    bool nombreDeLaQuestion_ = false;
};

} // namespace compteur
