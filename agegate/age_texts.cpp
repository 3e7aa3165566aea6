/*
 * Looks up the age gate's texts by language code in a constant table and falls back to English for
 * a code without an entry. Callers get a reference to the stored entry, not a copy. The entries
 * and the literals they point to last until the program ends, which is why the texts can be plain
 * pointers that nobody frees.
 */
#include "agegate/age_texts.h"

#include <map>

namespace agegate {

namespace {
// The strings fill AgeTexts by position: request, confirm, link, title, ok, cancel. All are const
// char*, so two swapped strings still compile and simply appear on the wrong control. The entries
// of kTexts follow the same order.
const AgeTexts kEnglish{
    "Before your kids begin playing, we require an adult to configure the appropriate setting. Please select your "
    "birth year to confirm your status as an adult.",
    "Confirm", "Privacy policy", "Year", "OK", "Cancel"};

const std::map<std::string, AgeTexts> kTexts{
    {"de",
     {"Bevor Ihre Kinder anfangen zu spielen, benötigen wir einen Erwachsenen, um die entsprechenden Einstellungen "
      "vorzunehmen. Bitte wählen Sie Ihr Geburtsjahr aus, um Ihren Status als Erwachsener zu bestätigen.",
      "Bestätigen", "Datenschutzerklärung", "Jahr", "OK", "Abbrechen"}},
    {"es",
     {"Antes de que sus hijos comiencen a jugar, necesitamos que un adulto configure la configuración apropiada. Por "
      "favor, seleccione su año de nacimiento para confirmar su estatus de adulto.",
      "Confirmar", "Políticas de privacidad", "Año", "OK", "Cancelar"}},
    {"fr",
     {"Avant que vos enfants commencent à jouer, nous avons besoin qu'un adulte configure les paramètres appropriés. "
      "Veuillez sélectionner votre année de naissance pour confirmer votre statut d'adulte.",
      "Confirmer", "Politique de confidentialité", "Année", "D'accord", "Annuler"}},
    {"it",
     {"Prima che i tuoi figli inizino a giocare, richiediamo che un adulto configuri l'impostazione appropriata. "
      "Seleziona il tuo anno di nascita per confermare il tuo status di adulto.",
      "Conferma", "Informativa privacy", "Anno", "OK", "Annulla"}},
    {"pl",
     {"Zanim Twoje dzieci zaczną grać, wymagamy, aby dorosły skonfigurował odpowiednie ustawienia. Proszę wybrać rok "
      "urodzenia, aby potwierdzić swój status dorosłego.",
      "Potwierdź", "Polityka prywatności", "Rok", "OK", "Anuluj"}},
    {"pt",
     {"Antes de seus filhos começarem a jogar, precisamos que um adulto configure a configuração apropriada. Por "
      "favor, selecione seu ano de nascimento para confirmar seu status de adulto.",
      "Confirmar", "Política de privacidade", "Ano", "OK", "Cancelar"}},
};
}  // namespace

// The match is exact and case-sensitive: "de" finds German, while "DE" or "de-DE" gets English.
const AgeTexts& ageTexts(const std::string& code) {
  const auto it = kTexts.find(code);
  return it == kTexts.end() ? kEnglish : it->second;
}

}  // namespace agegate
