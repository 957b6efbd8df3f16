// The tips that the first span list of a Swedish session shows, by the
// random number r = 1..35 (26..35 all give the last one).
#include "project/tips.h"

namespace {

// The tips in the order the number r reaches them: entry k is returned for r = k + 1, so r = 1
// gives the first entry. There are 26 entries, indexed 0 to 25. Some texts stand more than once,
// and each copy answers to its own r. The space-bar tip sits at indexes 8 and 10. The "a (alla)"
// tip sits at 9, 11 and 18. The triangle-load tip sits at 15 and 16. Adding or removing an entry
// shifts every r after it, and the last entry must stay at index 25.
const char* const kTips[] = {
    "Tips: Om du anger koordinater för styvheter som t ex s1 och s2 gäller det för stöd 1 till stöd 2 och styvheter följer med om du flyttar stöden.",
    "Tips: Om du anger koordinater för styvheter som t ex l1 och l2 gäller det för led 1 till led 2 och styvheter följer med om du flyttar lederna.",
    "Obs: Glöm inte att välja ök eller uk för krympmax om du vill  att  krympningen skall påverka bruksstadiet!",
    "Obs: Egna lastfall för PK-laster numreras som 8 eller 9. Lastfall 8 kommer alltid upp med de laster du använde senast. Filen kan vara tom.",
    "Tips: Du kan flytta ett stöd genom att klicka på det nya läget.",
    "Du kan ha flera Veltrumar igång samtidigt, t ex för att även belasta i y-led eller för att beräkna fjäderkonstanter.",
    "Tips: Högerklickning i nedre delen av skärmen startar ny beräkning.",
    "Tänk på att sprickvidd och nedböjning baseras på angiven minimiarmering om denna är större än vad som krävs i brottstadiet.",
    "Tips: Senaste kommando upprepas med mellanslag.",
    "Om du anger a (alla) eller p (proportionerligt) som andra koordinat i Pk-laster får du triangellaster i varje fack.",
    "Tips: Senaste kommando upprepas med mellanslag.",
    "Om du anger a (alla) eller p (proportionerligt) som andra koordinat i Pk-laster får du triangellaster i varje fack.",
    "Tips: Glöm inte att du kan ange stödbredder om du vill reducera stödmomenten, kolla tvärkraft i rätt snitt eller anliggningstryck trä.",
    "Tips: Om en kontinuerlig stålbalk är något underdimensionerad kan du pröva med gränslastteori.",
    "Tips: Du kan alltid gå tillbaka till de 99 senaste körningarna med genom att striva sst, sst1, sst2 och så vidare i stället för spännvidder.",
    " Om du väljer t (triangel) som första lastbredd får du en triangellast mellan de två koordinaterna.",
    " Om du väljer t (triangel) som första lastbredd får du en triangellast mellan de två koordinaterna.",
    "Tips: Du kan välja lutande balk om du vill kombinera inverkan av vind, egentyngd och annan last. Erhållna utböjningar, upplagsreaktioner mm gäller vinkelrätt balken.",
    "Om du anger a (alla) eller p (proportionerligt) som andra koordinat i Pk-laster får du triangellaster i varje fack.",
    "Tips: Kortkomando för beräkning: F5 (eller högerklick i nedre del av skärm). Kortkomando för utskrift: F1",
    "Tips: Exakta värden på styvhet får du under Arkiv/Data/Styvhet",
    "Tips: Du kan spara uppkomna sprickor till nästa beräkning och göra flera beräkningar med ändrad last och/eller fi-tal.",
    "Obs: Tänk på att zeta långtid beror på miljö, armering och livslängd enl tabell 4.5.4 i BBK, samt att hänsyn skall tas till dragspänning av yttre last!",
    "Obs: Tänk på att värdet av zeta i brukstadie skall ta hänsyn till dragspänning av yttre last samt konsekvenserna av en felbedömning!",
    "Obs: Vid huvudsakligen negativ last, typ källargolv med vattentryck, måste man betrakta en upp och nervänd balk, där egentyngd blir negativ. Välj då negativ egentyngd!",
    "Om du bara trycker på + eller - när du räknat valsad profil, trä eller betong får du automatisk dimensionsändring!",
};

}  // namespace

// The index is r - 1 for r up to 25, and 25 for any larger r. For example, r = 1 gives kTips[0], r
// = 25 gives kTips[24], and r = 30 gives kTips[25]. So the ten values 26 to 35 all land on the
// final tip. The returned pointer refers to the static table, so the caller must not free it.
const char* tipstext(int r) { return kTips[r <= 25 ? r - 1 : 25]; }
