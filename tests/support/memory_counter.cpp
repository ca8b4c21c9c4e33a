/*
 * Maps each Button value to the matching click handler of a Counter, so tests can drive a Counter
 * from a sequence of Button values rather than by naming each handler; press forwards exactly one
 * click and adds no state of its own.
 */
#include "memory_counter.h"

namespace compteur {

void press(Counter& counter, Button button)
{
    // The switch has no default, so a value outside the listed enumerators calls nothing and
    // leaves the counter unchanged.
    switch (button) {
    case Button::Raz: counter.RazClick(); break;
    case Button::zero: counter.zeroClick(); break;
    case Button::un: counter.unClick(); break;
    case Button::deux: counter.deuxClick(); break;
    case Button::trois: counter.troisClick(); break;
    case Button::quatre: counter.quatreClick(); break;
    case Button::cinq: counter.cinqClick(); break;
    case Button::six: counter.sixClick(); break;
    case Button::sept: counter.septClick(); break;
    case Button::huit: counter.huitClick(); break;
    case Button::neuf: counter.neufClick(); break;
    case Button::Valider: counter.ValiderClick(); break;
    case Button::Suivant: counter.SuivantClick(); break;
    case Button::Ajouter: counter.AjouterClick(); break;
    case Button::Precedent: counter.PrecedentClick(); break;
    case Button::Retrancher: counter.RetrancherClick(); break;
    }
}

} // namespace compteur
